// The start lists: the path as they keep it, and what saving writes for every choice and every
// answer of the registry.

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <tuple>

#include "base/StartLists.h"




namespace kurdop {

void PrintTo(const StartChoiceResult& r, std::ostream* out) {
    *out << "{Auto " << (r.autoValue ? "\"" + *r.autoValue + "\"" : std::string("unchanged")) << ", warning "
         << static_cast<int>(r.warning) << "}";
}

namespace {

TEST(StartListPath, FolderNameAndCase) {
    EXPECT_EQ(StartListPath("C:\\Program Files\\Kurdop", "Kurdop.EXE"), "c:\\program files\\kurdop\\kurdop.exe");
    EXPECT_EQ(StartListPath("C:\\", "kurdop.exe"), "c:\\\\kurdop.exe");
    EXPECT_EQ(StartListPath("D:\\Saját Programok\\ÁRVÍZTŰRŐ", "Kurdop.exe"),
              "d:\\saját programok\\árvíztűrő\\kurdop.exe");
    EXPECT_EQ(StartListPath("C:\\x", "noext"), "c:\\x\\noext.exe");
    // Only the last dot starts the extension.
    EXPECT_EQ(StartListPath("C:\\x", "Kurdop-1.2.exe"), "c:\\x\\kurdop-1.2.exe");
    EXPECT_EQ(StartListPath("C:\\v1.0", "kurdop.exe"), "c:\\v1.0\\kurdop.exe");
    EXPECT_EQ(QuotedStartValue("c:\\program files\\kurdop\\kurdop.exe"), "\"c:\\program files\\kurdop\\kurdop.exe\"");
}

// The logon runs a start-list command of at most 260 UTF-16 units; the quotation marks count.
TEST(IsRunnableStartValue, TheLogonsLimitInUtf16Units) {
    const auto value = [](std::size_t units, std::string_view unit = "a") {
        std::string path = "c:\\";
        for (std::size_t i = 0; i < units - 5 - 4; ++i) path += unit;
        return QuotedStartValue(path + ".exe");
    };
    struct Case {
        const char* what;
        std::string value;
        bool ok;
    } cases[] = {
        {"short", QuotedStartValue("c:\\kurdop\\kurdop.exe"), true},
        {"260 units", value(260), true},
        {"261 units", value(261), false},
        {"260 accented units (more bytes)", value(260, "á"), true},
        {"261 accented units", value(261, "á"), false},
        {"no path at all", "", false},
        {"a long path cut nowhere", QuotedStartValue("z:\\" + std::string(270, 'd') + "\\kurdop.exe"), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsRunnableStartValue(c.value), c.ok) << c.what;
}

TEST(InsideProfile, WholeFolderNamesWithoutRegardToCase) {
    struct Case {
        const char* path;
        const char* profile;
        bool inside;
    } cases[] = {
        {"C:\\Users\\Éva\\AppData\\Local\\Programs\\Kurdop\\kurdop.exe", "C:\\Users\\Éva", true},
        {"c:\\users\\ÉVA\\appdata\\local\\programs\\kurdop\\kurdop.exe", "C:\\Users\\éva", true},
        {"C:\\Users\\Éva\\kurdop.exe", "C:\\Users\\Éva\\", true},
        {"C:/Users/Éva/Asztal/kurdop.exe", "C:\\Users\\Éva", true},
        {"\\\\?\\C:\\Users\\Éva\\mély\\kurdop.exe", "C:\\Users\\Éva", true},
        {"C:\\Users\\Éva2\\kurdop.exe", "C:\\Users\\Éva", false},
        {"C:\\Users\\Évaxkurdop.exe", "C:\\Users\\Éva", false},
        {"C:\\Users\\Éva", "C:\\Users\\Éva", false},
        {"C:\\Users\\kurdop.exe", "C:\\Users\\Éva", false},
        {"C:\\Program Files\\Kurdop\\kurdop.exe", "C:\\Users\\Éva", false},
        {"D:\\Users\\Éva\\kurdop.exe", "C:\\Users\\Éva", false},
        {"C:\\Kurdop\\kurdop.exe", "", false},
        {"\\\\szerver\\megosztas\\kurdop.exe", "C:\\Users\\Éva", false},
    };
    for (const Case& c : cases) EXPECT_EQ(InsideProfile(c.path, c.profile), c.inside) << c.path << " in " << c.profile;
}

// A registry in memory whose lists can refuse writes and deletes, as they do for a user without
// administrator rights or under a permission set on the key.
class FakeRegistry : public StartList {
public:
    bool machineWritable = true;
    bool machineDeletable = true;
    bool userWritable = true;
    std::map<std::tuple<RegistryRoot, std::string, std::string>, std::string> values;

    bool SaveRegString(RegistryRoot root, std::string_view key, std::string_view name, std::string_view value) override {
        if (!Writable(root)) return false;
        values[{root, std::string(key), std::string(name)}] = std::string(value);
        return true;
    }
    bool SaveRegDword(RegistryRoot root, std::string_view key, std::string_view name, std::uint32_t value) override {
        return SaveRegString(root, key, name, std::to_string(value));
    }
    bool DeleteRegValue(RegistryRoot root, std::string_view key, std::string_view name) override {
        const auto it = values.find({root, std::string(key), std::string(name)});
        if (it == values.end()) return true;
        if (root == RegistryRoot::LocalMachine ? !machineDeletable : !userWritable) return false;
        values.erase(it);
        return true;
    }
    std::optional<std::string> ReadRegString(RegistryRoot root, std::string_view key, std::string_view name) override {
        const auto it = values.find({root, std::string(key), std::string(name)});
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    std::string Run(RegistryRoot root) const {
        const auto it = values.find({root, std::string(kRunKey), std::string(kRunValue)});
        return it == values.end() ? "<none>" : it->second;
    }

private:
    bool Writable(RegistryRoot root) const { return root == RegistryRoot::LocalMachine ? machineWritable : userWritable; }
};

// What was asked and what the registry let happen, to what is left in the two lists, what "Auto"
// becomes and what the user is told.
TEST(SaveStartChoice, EveryChoiceAndRegistryAnswer) {
    const std::string value = "\"c:\\kurdop\\kurdop.exe\"";
    const std::string tooLong = QuotedStartValue("z:\\" + std::string(270, 'd') + "\\kurdop.exe");
    using enum SaveWarning;
    enum Rights { All, NoMachineWrite, NoMachineAtAll, NoUserWrite, Neither };
    struct Case {
        const char* what;
        std::int32_t startCheck;
        bool justMeOption;
        Rights rights;
        bool userBefore, machineBefore;
        std::string user, machine;
        StartChoiceResult result;
        std::string start = "";
    };
    const Case cases[] = {
        {"not ticked", 0, true, All, true, true, "<none>", "<none>", {"0"}},
        {"greyed counts as not ticked", 2, false, All, true, false, "<none>", "<none>", {"0"}},
        {"just me", 1, true, All, false, true, value, "<none>", {"1"}},
        {"all users", 1, false, All, true, false, "<none>", value, {"2"}},
        {"all users without the right", 1, false, NoMachineAtAll, true, false, value, "<none>", {std::nullopt, MachineListRefused}},
        {"all users without the right, no own entry", 1, false, NoMachineAtAll, false, false, "<none>", "<none>",
         {std::nullopt, MachineListRefused}},
        {"just me, no machine entry and no right to it", 1, true, NoMachineAtAll, false, false, value, "<none>", {"1"}},
        {"not ticked, no machine entry and no right to it", 0, true, NoMachineAtAll, true, false, "<none>", "<none>",
         {"0"}},
        // A machine-wide entry the user may not remove starts Kurdop for everybody: "Auto" says so,
        // the user is told, and the user's own entry goes so that it does not start twice.
        {"not ticked, machine entry stays", 0, true, NoMachineAtAll, true, true, "<none>", value, {"2", MachineEntryStays}},
        {"just me, machine entry stays", 1, true, NoMachineAtAll, false, true, "<none>", value, {"2", MachineEntryStays}},
        {"just me over my own entry, machine entry stays", 1, true, NoMachineAtAll, true, true, "<none>", value,
         {"2", MachineEntryStays}},
        // The machine-wide entry already there (an administrator's) needs no writing: saved again
        // unchanged, nothing is refused; another program's entry there is no entry of ours.
        {"all users over an entry that stays", 1, false, NoMachineWrite, false, true, "<none>", value, {"2"}},
        {"all users over an entry that stays, own entry too", 1, false, NoMachineWrite, true, true, "<none>", value,
         {"2"}},
        {"all users over our entry written in other letters' case", 1, false, NoMachineWrite, false, true, "<none>", value,
         {"2"}, "\"C:\\KURDOP\\Kurdop.EXE\""},
        {"all users over another program's entry", 1, false, NoMachineWrite, false, true, "<none>", value,
         {std::nullopt, MachineListRefused}, "\"c:\\mas\\kurdop.exe\""},
        // The user's own list locked.
        {"not ticked, own entry stays", 0, true, NoUserWrite, true, false, value, "<none>", {"1", OwnListLocked}},
        {"just me, own list locked", 1, true, NoUserWrite, false, true, "<none>", value, {std::nullopt, OwnListLocked}},
        // An own entry that stays starts the program for this user: a machine-wide one beside it
        // would start it twice, so the machine-wide list is left without one.
        {"all users, own entry stays", 1, false, NoUserWrite, true, false, value, "<none>", {"1", OwnListLocked}},
        {"all users over both entries, own entry stays", 1, false, NoUserWrite, true, true, value, "<none>",
         {"1", OwnListLocked}},
        {"neither list, not ticked", 0, true, Neither, true, true, value, value, {"2", MachineEntryStays}},
        // A path the logon cannot run is never written; unticking still works.
        {"just me, path too long", 1, true, All, false, false, "<none>", "<none>", {std::nullopt, PathTooLong}, tooLong},
        {"all users, path too long", 1, false, All, true, false, value, "<none>", {std::nullopt, PathTooLong}, tooLong},
        {"not ticked, path too long", 0, true, All, true, true, "<none>", "<none>", {"0"}, tooLong},
    };
    for (const Case& c : cases) {
        FakeRegistry registry;
        if (c.userBefore) registry.values[{RegistryRoot::CurrentUser, std::string(kRunKey), "Kurdop"}] = value;
        if (c.machineBefore) registry.values[{RegistryRoot::LocalMachine, std::string(kRunKey), "Kurdop"}] = value;
        registry.machineWritable = c.rights == All || c.rights == NoUserWrite;
        registry.machineDeletable = c.rights != NoMachineAtAll && c.rights != Neither;
        registry.userWritable = c.rights != NoUserWrite && c.rights != Neither;
        EXPECT_EQ(SaveStartChoice(c.startCheck, c.justMeOption, c.start.empty() ? value : c.start, registry), c.result) << c.what;
        EXPECT_EQ(registry.Run(RegistryRoot::CurrentUser), c.user) << c.what;
        EXPECT_EQ(registry.Run(RegistryRoot::LocalMachine), c.machine) << c.what;
    }
}

TEST(StartupTexts, ProgramFolder) {
    struct Case { const char* path; const char* folder; };
    const Case cases[] = {
        {R"(C:\Program Files\Kurdop\kurdop.exe)", R"(C:\Program Files\Kurdop)"},
        {R"(C:\kurdop.exe)", R"(C:\)"},
        {R"(Z:\work\main\build\win32\src\kurdop.exe)", R"(Z:\work\main\build\win32\src)"},
        {R"(\\szerver\megosztas\kurdop.exe)", R"(\\szerver\megosztas)"},
        {"kurdop.exe", "kurdop.exe"},
    };
    for (const Case& c : cases) EXPECT_EQ(ProgramFolder(c.path), c.folder) << c.path;
}

}  // namespace
}  // namespace kurdop

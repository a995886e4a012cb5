// The settings dialog's decisions: the controls from "Auto", the start-list path, and what
// saving writes for every choice and every answer of the registry.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "shell/frmBeallit.h"

namespace kurdop {
namespace {

// AutoBeallitas reads the stored "Auto" text: "0" gives 0 with no second part, "1" gives 1 with
// true, and "2" gives 1 with false. Any other text gives a result that tests false, including an
// empty string, a padded digit, a leading zero or an unknown digit.
TEST(AutoBeallitas, ValuesSetTheControls) {
    EXPECT_EQ(AutoBeallitas("0"), (AutoAllapot{0, std::nullopt}));
    EXPECT_EQ(AutoBeallitas("1"), (AutoAllapot{1, true}));
    EXPECT_EQ(AutoBeallitas("2"), (AutoAllapot{1, false}));
    for (const char* other : {"", "3", "x", " 1", "01", "1 "}) EXPECT_FALSE(AutoBeallitas(other)) << other;
}

// The user name goes in brackets after the fixed caption. Each '&' is doubled, so "R&D" becomes
// "R&&D", and a Windows caption then shows it literally instead of as an access-key marker. An
// empty name still gets its brackets.
TEST(CsakNekem, CaptionWithTheUserName) {
    EXPECT_EQ(CsakNekemFelirat("Kovács Éva"), "Csak nekem [Kovács Éva]");
    EXPECT_EQ(CsakNekemFelirat("R&D"), "Csak nekem [R&&D]");
    EXPECT_EQ(CsakNekemFelirat(""), "Csak nekem []");
}

// The folder and the file name are both lowercased, accented letters included. They are joined
// with a backslash, and ".exe" is appended when the name has no extension, so "noext" becomes
// "noext.exe".
TEST(ProgramUtvonal, FolderNameAndCase) {
    EXPECT_EQ(ProgramUtvonal("C:\\Program Files\\Kurdop", "Kurdop.EXE"), "c:\\program files\\kurdop\\kurdop.exe");
    EXPECT_EQ(ProgramUtvonal("C:\\", "kurdop.exe"), "c:\\\\kurdop.exe");
    EXPECT_EQ(ProgramUtvonal("D:\\Saját Programok\\ÁRVÍZTŰRŐ", "Kurdop.exe"),
              "d:\\saját programok\\árvíztűrő\\kurdop.exe");
    EXPECT_EQ(ProgramUtvonal("C:\\x", "noext"), "c:\\x\\noext.exe");
    // InditasiErtek wraps the path in double quotes, so a folder with spaces stays a single
    // command in the start list.
    EXPECT_EQ(InditasiErtek("c:\\program files\\kurdop\\kurdop.exe"), "\"c:\\program files\\kurdop\\kurdop.exe\"");
}

// A registry in memory; the machine-wide list may refuse writes, as it does for a user without
// administrator rights.
class FakeRegistry : public StartList {
public:
    // When false, every LocalMachine write fails and every LocalMachine delete is ignored, while
    // CurrentUser is unaffected.
    bool machineWritable = true;
    // Keyed by root, key and value name; a DWORD is kept as its decimal text.
    std::map<std::tuple<Gyoker, std::string, std::string>, std::string> values;

    // Returns false only for a refused machine-wide write; otherwise the value replaces any
    // earlier one under the same key and name.
    bool SaveRegString(Gyoker root, std::string_view key, std::string_view name, std::string_view value) override {
        if (root == Gyoker::LocalMachine && !machineWritable) return false;
        values[{root, std::string(key), std::string(name)}] = std::string(value);
        return true;
    }
    bool SaveRegDword(Gyoker root, std::string_view key, std::string_view name, std::uint32_t value) override {
        return SaveRegString(root, key, name, std::to_string(value));
    }
    // A refused delete leaves the entry in place, so the test sees exactly what Ment managed to
    // remove.
    void DeleteRegValue(Gyoker root, std::string_view key, std::string_view name) override {
        if (root == Gyoker::LocalMachine && !machineWritable) return;
        values.erase({root, std::string(key), std::string(name)});
    }
    std::string Run(Gyoker root) const {
        const auto it = values.find({root, std::string(kRunKulcs), std::string(kRunErtek)});
        return it == values.end() ? "<none>" : it->second;
    }
};

TEST(Ment, EveryChoiceAndRegistryAnswer) {
    const std::string value = "\"c:\\kurdop\\kurdop.exe\"";
    struct Case {
        const char* what;
        std::int32_t chk;
        bool optOMe;
        bool machineWritable;
        bool userBefore, machineBefore;
        std::string user, machine;
        // The expected MentEredmeny holds the "Auto" text in the same "0"/"1"/"2" form that
        // AutoBeallitas reads, plus a flag. The flag is set, with no text, only in the rows where
        // the machine-wide write is refused.
        MentEredmeny result;
    };
    // Traces: "just me" writes the user entry and removes the machine entry, giving "1". "all
    // users" does the reverse, giving "2". Value 2 is treated like 0, so both entries are removed.
    // With the machine write refused, an existing user entry is left as it was.
    const Case cases[] = {
        {"not ticked", 0, true, true, true, true, "<none>", "<none>", {"0", false}},
        {"greyed counts as not ticked", 2, false, true, true, false, "<none>", "<none>", {"0", false}},
        {"just me", 1, true, true, false, true, value, "<none>", {"1", false}},
        {"all users", 1, false, true, true, false, "<none>", value, {"2", false}},
        {"all users without the right", 1, false, false, true, false, value, "<none>", {std::nullopt, true}},
        {"all users without the right, no own entry", 1, false, false, false, false, "<none>", "<none>",
         {std::nullopt, true}},
    };
    for (const Case& c : cases) {
        // A fresh registry for each case, so no entry leaks from one row to the next.
        FakeRegistry registry;
        // The seeds use the name "Kurdop", while Run reads kRunErtek, so the removal checks only
        // mean something if both name the same value.
        if (c.userBefore) registry.values[{Gyoker::CurrentUser, std::string(kRunKulcs), "Kurdop"}] = value;
        if (c.machineBefore) registry.values[{Gyoker::LocalMachine, std::string(kRunKulcs), "Kurdop"}] = value;
        registry.machineWritable = c.machineWritable;
        EXPECT_EQ(Ment(c.chk, c.optOMe, value, registry), c.result) << c.what;
        EXPECT_EQ(registry.Run(Gyoker::CurrentUser), c.user) << c.what;
        EXPECT_EQ(registry.Run(Gyoker::LocalMachine), c.machine) << c.what;
    }
}

}  // namespace
}  // namespace kurdop

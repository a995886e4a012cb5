// Two running copies saving the people's store against each other (at the same moment, and the
// same person from both), values of the store that are not people, the keys of "Ismerőseim" where
// they mean something else than in a plain field, and the calendar file onto what cannot take it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Harness.h"
#include "PeopleCopies.h"
#include "PeopleFixture.h"
#include "TestBuild.h"
#include "Waits.h"
#include "Version.h"
#include "people/People.h"
#include "people/PersonValue.h"
#include "base/win/Wide.h"
#include "dialogs/PeopleDialogIds.h"

namespace e2e {
namespace {

using namespace kurdop::dialogs;


// The forms of address of the people whose values the store holds.
std::vector<std::string> StoredValues() {
    std::vector<std::string> people;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_QUERY_VALUE, &key) != 0) return people;
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        DWORD length = 256;
        if (RegEnumValueW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != 0) break;
        const std::wstring n(name, length);
        if (n.rfind(L"Ismeros", 0) != 0) continue;
        if (const auto p = kurdop::people::PersonFromValue(kurdop::win::Narrow(Setting(n)))) people.push_back(p->formOfAddress);
    }
    RegCloseKey(key);
    return people;
}

std::size_t Count(const std::vector<std::string>& people, const std::string& who) {
    return static_cast<std::size_t>(std::count(people.begin(), people.end(), who));
}

// The dialog's controls, for the tests without a second copy below.

class HostilePeople : public PeopleCopiesTest {};

// One copy's save is held after it has read the store again (the test build's pause point)
// while the other copy saves a person of its own; then the first save goes on. Each save took
// the store's next free number: without one save at a time both would take the same one, and the
// later write would overwrite the other copy's person.
TEST_F(HostilePeople, TwoCopiesSavingAtTheSameMoment) {
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring mark = std::wstring(temp) + L"kurdop-attack-paused";
    DeleteFileW(mark.c_str());
    std::unique_ptr<Program> a, b;
    HWND first = StartWithDialog(a, {{L"KURDOP_PAUSE", L"Ismerosok.Ment"}, {L"KURDOP_PAUSE_FILE", mark}});
    ASSERT_NE(first, nullptr) << a->State();
    HWND second = StartWithDialog(b);
    ASSERT_NE(second, nullptr) << b->State();
    Add(first, L"Ferenc", L"Feri");
    ASSERT_TRUE(WaitUntil([&] { return GetFileAttributesW(mark.c_str()) != INVALID_FILE_ATTRIBUTES; }, 5s))
        << "the first copy's save did not reach its pause point";
    Add(second, L"Pál", L"Pali");
    // The second copy's save waits for the first one's. Were there no lock, it would be written
    // now, while the first copy holds the store as it read it: a while for that, then the first
    // save goes on.
    WaitUntil([] { return Count(StoredValues(), "Pali") == 1; }, 2s);
    DeleteFileW(mark.c_str());
    EXPECT_TRUE(WaitUntil([] {
        const auto stored = StoredValues();
        return Count(stored, "Feri") == 1 && Count(stored, "Pali") == 1;
    }, 10s));
    const std::vector<std::string> stored = StoredValues();
    EXPECT_EQ(Count(stored, "Kati néni"), 1u);
    EXPECT_EQ(Count(stored, "Feri"), 1u) << "the first copy's person";
    EXPECT_EQ(Count(stored, "Pali"), 1u) << "the second copy's person was overwritten by the first copy's save";
    EXPECT_EQ(stored.size(), 3u);
}

// The same person (name, address, days) added in both copies, the second after the first saved:
// the store takes it once, and the second copy's list shows it once.
TEST_F(HostilePeople, BothCopiesAddTheSamePerson) {
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    std::unique_ptr<Program> a, b;
    HWND first = StartWithDialog(a);
    ASSERT_NE(first, nullptr) << a->State();
    HWND second = StartWithDialog(b);
    ASSERT_NE(second, nullptr) << b->State();
    Add(first, L"Ferenc", L"Feri");
    ASSERT_TRUE(WaitUntil([] { return Count(StoredValues(), "Feri") == 1; }, 5s));
    Add(second, L"Ferenc", L"Feri");
    ASSERT_TRUE(WaitForProgram(MainWindowOf(second))) << b->State();
    EXPECT_EQ(Count(StoredValues(), "Feri"), 1u) << "the same person stored twice";
    EXPECT_EQ(SendDlgItemMessageW(second, kPeopleList, LB_GETCOUNT, 0, 0), 2);
}

// "-ics" onto a target that cannot take the calendar: a box says so, what stood there stays as it
// was, and no temporary file is left beside it.
TEST_F(HostilePeople, CalendarOntoWhatCannotTakeIt) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"kurdop-attack-ics";
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::string old = "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n";
    auto cleanUp = [&] {
        for (const std::wstring& name : FilesIn(folder)) {
            const std::wstring path = folder + L"\\" + name;
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (!DeleteFileW(path.c_str())) RemoveDirectoryW(path.c_str());
        }
    };
    struct Case {
        const char* what;
        std::wstring name;
        bool readOnly;  // an old file marked read-only
        bool folder;    // a folder of that name
    } cases[] = {
        {"a read-only old file", L"Csakolvas.ics", true, false},
        {"a folder", L"Mappa.ics", false, true},
    };
    for (const Case& c : cases) {
        cleanUp();
        const std::wstring target = folder + L"\\" + c.name;
        if (c.folder) {
            ASSERT_TRUE(CreateDirectoryW(target.c_str(), nullptr)) << c.what;
        } else {
            ASSERT_TRUE(WriteWhole(target, old)) << c.what;
            if (c.readOnly) SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY);
        }
        Program copy(L"-ics \"" + target + L"\"", {{L"KURDOP_TODAY", L"2025-01-03"}}, exe_);
        HWND box = WaitForBox(copy.Pid(), kurdop::win::Wide(KURDOP_PRODUCT), 30s);
        EXPECT_NE(box, nullptr) << c.what << ": nothing said; " << copy.State();
        if (box) {
            EXPECT_NE(BoxText(box).find(L"A korábbi fájl változatlan maradt."), std::wstring::npos)
                << c.what << ": " << kurdop::win::Narrow(BoxText(box));
            PressOk(box);
        }
        EXPECT_TRUE(copy.WaitExit(10s)) << c.what;
        if (c.folder) {
            const DWORD attributes = GetFileAttributesW(target.c_str());
            EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) << c.what;
        } else {
            EXPECT_EQ(ReadFileText(target), old) << c.what << ": the old file was replaced";
        }
        EXPECT_EQ(FilesIn(folder), std::set<std::wstring>{c.name}) << c.what << ": a file was left beside it";
    }
    cleanUp();
    RemoveDirectoryW(folder.c_str());
}

// "Ismerőseim" from the keyboard where a key means something else than in a plain field.
class HostilePeopleKeys : public PeopleTest {
protected:
    HWND StartWithTheDialog() {
        StartAt();
        return Open() ? dialog_ : nullptr;
    }
    // Feri typed and not added, and Esc: the question asked before closing, or nullptr.
    HWND FeriTypedAndClosed() {
        TypePerson(L"Fer", L"Feri");
        Press(VK_ESCAPE);
        return WaitForBoxOver(dialog_, 5s);
    }
};

// Enter in the name's open drop-down list chooses the name there: it closes the list and neither
// adds anyone nor warns that the form of address is missing.
TEST_F(HostilePeopleKeys, EnterInTheOpenNameListChoosesTheName) {
    HWND dialog = StartWithTheDialog();
    ASSERT_NE(dialog, nullptr) << program_->State();
    Press('N', true);
    Type(L"Fer");
    PointerOffTheLists(dialog);
    Press(VK_F4);
    ASSERT_TRUE(WaitUntil([&] { return SendDlgItemMessageW(dialog, kPeopleName, CB_GETDROPPEDSTATE, 0, 0) != 0; }, 5s));
    Press(VK_DOWN);
    const std::set<HWND> boxes = Boxes();
    Press(VK_RETURN);
    HWND box = BoxSince(boxes);
    EXPECT_EQ(box, nullptr) << "Enter in the open list acted as Hozzáadás: " << kurdop::win::Narrow(BoxText(box));
    EXPECT_EQ(SendDlgItemMessageW(dialog, kPeopleName, CB_GETDROPPEDSTATE, 0, 0), 0);
    EXPECT_TRUE(IsOpen(dialog));
    EXPECT_TRUE(StoredValues().empty());
}

// Enter held down in the form of address: one person added, and its repeats do not go on to
// "add" the emptied fields (a warning box that Enter's repeats would close and bring back).
TEST_F(HostilePeopleKeys, EnterHeldDownAddsOnce) {
    HWND dialog = StartWithTheDialog();
    ASSERT_NE(dialog, nullptr) << program_->State();
    Press('N', true);
    Type(L"Fer");
    Press('M', true);
    Type(L"Feri");
    // A box that a later repeat closes again is looked for as each key-down has been handled.
    const std::set<HWND> boxes = Boxes();
    std::wstring seen;
    Hold(VK_RETURN, 7, [&] {
        HWND box = BoxSince(boxes);
        if (box && seen.empty()) {
            seen = BoxText(box);
            Screenshot("attack-enter-held");
        }
    });
    if (HWND box = BoxSince(boxes)) {
        if (seen.empty()) seen = BoxText(box);
        PressOk(box);
    }
    EXPECT_EQ(Count(StoredValues(), "Feri"), 1u);
    EXPECT_EQ(seen, L"") << "a box while Enter was held";
    EXPECT_TRUE(IsOpen(dialog));
}

// Esc in the question asked before closing is Mégse: the dialog stays with what was typed, and
// nothing is stored.
TEST_F(HostilePeopleKeys, EscInTheClosingQuestionKeepsTheDialog) {
    HWND dialog = StartWithTheDialog();
    ASSERT_NE(dialog, nullptr) << program_->State();
    HWND box = FeriTypedAndClosed();
    ASSERT_NE(box, nullptr) << "no question";
    const std::set<HWND> boxes = Boxes();
    Press(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen(box); }, 5s));
    HWND again = BoxSince(boxes);
    EXPECT_TRUE(IsOpen(dialog));
    EXPECT_EQ(again, nullptr) << "the question came back: " << kurdop::win::Narrow(BoxText(again));
    wchar_t text[64] = {};
    GetDlgItemTextW(dialog, kPeopleFormOfAddress, text, 64);
    EXPECT_EQ(std::wstring(text), L"Feri");
    EXPECT_TRUE(StoredValues().empty());
}

// Midnight passes while the question before closing is open, and the list under it is ordered
// afresh: Igen still saves the change onto the person who was chosen, not onto the one now
// standing at that line.
TEST_F(HostilePeopleKeys, MidnightWhileTheClosingQuestionIsOpen) {
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    SetSetting(L"Ismeros002", L"1|Ferenc|Feri|1203");
    StartAt(L"2025-11-25T10:00:00");
    ASSERT_TRUE(Open());
    HWND dialog = dialog_;
    HWND list = GetDlgItem(dialog, kPeopleList);
    Press('I', true);
    Press(VK_HOME);
    Press(VK_DOWN);  // Feri, the second before midnight
    wchar_t text[64] = {};
    GetDlgItemTextW(dialog, kPeopleFormOfAddress, text, 64);
    ASSERT_EQ(std::wstring(text), L"Feri");
    Press('M', true);
    Type(L"Feri bácsi");
    Press(VK_ESCAPE);
    HWND box = WaitForBoxOver(dialog, 5s);
    ASSERT_NE(box, nullptr) << "no question";
    // The clock set to a second before midnight, as a user sets it; then midnight passes. Feri
    // comes first once the list is ordered from the new day.
    ASSERT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 1);
    ASSERT_TRUE(ClockSetTo(main_, {2025, 11, 25, 23, 59, 59})) << program_->State();
    EXPECT_TRUE(WaitUntil([&] { return SendMessageW(list, LB_GETCURSEL, 0, 0) == 0; }, 15s)) << "no new day";
    PostMessageW(GetDlgItem(box, IDYES), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s));
    const std::vector<std::string> stored = StoredValues();
    EXPECT_EQ(Count(stored, "Feri bácsi"), 1u);
    EXPECT_EQ(Count(stored, "Kati néni"), 1u) << "the change went onto the other person";
    EXPECT_EQ(stored.size(), 2u);
}

// A text value of any length (the harness's reader takes short ones).
std::wstring LongSetting(const wchar_t* name) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_QUERY_VALUE, &key) != 0) return L"<none>";
    DWORD bytes = 0;
    std::wstring text;
    if (RegQueryValueExW(key, name, nullptr, nullptr, nullptr, &bytes) == 0) {
        text.resize(bytes / 2 + 1);
        RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text.data()), &bytes);
        text.resize(wcsnlen(text.c_str(), text.size()));
    } else {
        text = L"<none>";
    }
    RegCloseKey(key);
    return text;
}

void SetRaw(const wchar_t* name, DWORD type, const void* data, DWORD bytes) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) != 0) {
        return;
    }
    RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), bytes);
    RegCloseKey(key);
}

// Values that are not people (garbage, an identity that is no identity, a number, an expandable
// text, a huge text, a name in capitals) beside two people who share one identity: the list
// shows the people, a person added takes a number no value uses, every other value stays as it
// was, and the calendar gives the two people events of their own.
TEST_F(HostilePeople, DamagedValuesAreKeptAndTheirNumbersNotReused) {
    SetSetting(L"Ismeros001", L"szemét|||");
    SetSetting(L"Ismeros002", L"2|rossz azonosító|Ferenc|Feri|1004");
    const DWORD number = 42;
    SetRaw(L"Ismeros003", REG_DWORD, &number, sizeof number);
    const std::wstring expandable = L"1|Katalin|%USERNAME%|430";
    SetRaw(L"Ismeros004", REG_EXPAND_SZ, expandable.c_str(), static_cast<DWORD>((expandable.size() + 1) * 2));
    const std::wstring huge = L"1|Katalin|" + std::wstring(20000, L'x') + L"|430";
    SetSetting(L"Ismeros005", huge);
    ASSERT_EQ(LongSetting(L"Ismeros005").size(), huge.size()) << "the huge value was not stored";
    SetSetting(L"ISMEROS006", L"2|d0b1|Katalin|Kati néni|430,1125");
    SetSetting(L"Ismeros007", L"2|d0b1|Katalin|Kata|430");
    std::unique_ptr<Program> copy;
    HWND dialog = StartWithDialog(copy);
    ASSERT_NE(dialog, nullptr) << copy->State();
    EXPECT_EQ(SendDlgItemMessageW(dialog, kPeopleList, LB_GETCOUNT, 0, 0), 2) << "the two people";
    Add(dialog, L"Pál", L"Pali");
    EXPECT_TRUE(WaitUntil([] { return Count(StoredValues(), "Pali") == 1; }, 5s));
    EXPECT_EQ(Setting(L"Ismeros008").find(L"|Pál|Pali|"), 34u) << kurdop::win::Narrow(Setting(L"Ismeros008"));
    EXPECT_EQ(Setting(L"Ismeros001"), L"szemét|||");
    EXPECT_EQ(Setting(L"Ismeros002"), L"2|rossz azonosító|Ferenc|Feri|1004");
    EXPECT_EQ(Setting(L"Ismeros003"), L"dword:42");
    EXPECT_TRUE(LongSetting(L"Ismeros005") == huge);
    EXPECT_EQ(Setting(L"ISMEROS006"), L"2|d0b1|Katalin|Kati néni|430,1125");
    EXPECT_EQ(Setting(L"Ismeros007"), L"2|d0b1|Katalin|Kata|430");
    copy.reset();

    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring ics = std::wstring(temp) + L"kurdop-attack-uid.ics";
    DeleteFileW(ics.c_str());
    Program calendar(L"-ics \"" + ics + L"\"", {{L"KURDOP_TODAY", L"2025-01-03"}}, exe_);
    ASSERT_TRUE(calendar.WaitExit(30s)) << calendar.State();
    const std::string text = ReadFileText(ics);
    DeleteFileW(ics.c_str());
    std::set<std::string> uids;
    std::size_t ofPeople = 0;
    for (std::size_t at = text.find("UID:ismeros-"); at != std::string::npos; at = text.find("UID:ismeros-", at + 1)) {
        ++ofPeople;
        uids.insert(text.substr(at, text.find("\r\n", at) - at));
    }
    std::string all;
    for (const std::string& u : uids) all += u + " ";
    EXPECT_EQ(ofPeople, 7u) << "Kati néni's two days, Kata's one, Pali's four: " << all;
    EXPECT_EQ(uids.size(), ofPeople) << "two events share an identity: calendar programs keep one";
}

// The dialog told to close (WM_CLOSE, as another program closes a window) while its question
// before closing is open: no second question on top of the first, and Igen adds the person once.
TEST_F(HostilePeopleKeys, CloseWhileTheClosingQuestionIsOpen) {
    HWND dialog = StartWithTheDialog();
    ASSERT_NE(dialog, nullptr) << program_->State();
    HWND box = FeriTypedAndClosed();
    ASSERT_NE(box, nullptr) << "no question";
    const std::set<HWND> boxes = Boxes();
    PostMessageW(dialog, WM_CLOSE, 0, 0);
    const HWND second = BoxSince(boxes);
    EXPECT_EQ(second, nullptr) << "a second question: " << kurdop::win::Narrow(BoxText(second));
    if (second) {
        PostMessageW(second, WM_COMMAND, IDYES, 0);
        WaitUntil([&] { return !IsOpen(second); }, 5s);
    }
    if (IsOpen(box)) PostMessageW(GetDlgItem(box, IDYES), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s));
    ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
    EXPECT_EQ(Count(StoredValues(), "Feri"), 1u);
}

}  // namespace
}  // namespace e2e

// The import and the people dialog as a hostile user meets them: a list that is nearly full,
// another copy saving people while the import list is open, a file another program holds locked,
// a contact whose birthday is still to come, held and list keys; the reminder at midnight while
// the day balloon is still up.

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "Harness.h"
#include "ImportFiles.h"
#include "PeopleCopies.h"
#include "PeopleFixture.h"
#include "TestBuild.h"
#include "Waits.h"
#include "base/win/Wide.h"
#include "dialogs/ImportDialog.h"
#include "dialogs/ImportDialogIds.h"
#include "dialogs/PeopleDialog.h"
#include "dialogs/PeopleDialogIds.h"
#include "people/ContactFile.h"
#include "people/People.h"
#include "people/PersonValue.h"

using namespace kurdop::win;
using namespace kurdop::dialogs;
using namespace kurdop::people;

namespace e2e {
namespace {

// A 3.0 card of a register name.
std::string Card(const std::string& family, const std::string& given, const std::string& more = "") {
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nN:" + family + ";" + given + ";;;\r\nFN:" + family + " " + given + "\r\n" + more +
           "END:VCARD\r\n";
}

// The people the store holds, as the program reads them.
std::vector<Person> StoredPeople() {
    std::vector<Person> people;
    for (const std::wstring& name : PeopleValueNames()) {
        if (auto p = PersonFromValue(Narrow(Setting(name)))) people.push_back(*p);
    }
    return people;
}

std::size_t CountAddressed(const std::vector<Person>& people, const std::string& address) {
    std::size_t n = 0;
    for (const Person& p : people) n += p.formOfAddress == address;
    return n;
}

class AttackImport : public PeopleCopiesTest {
protected:
    void TearDown() override {
        PeopleCopiesTest::TearDown();
        for (const std::wstring& f : files_) DeleteFileW(f.c_str());
    }

    std::wstring File(const wchar_t* name, const std::string& bytes) {
        const std::wstring path = TempFile(name);
        EXPECT_TRUE(WriteWhole(path, bytes));
        files_.push_back(path);
        return path;
    }

    // "Importálás…" in the people dialog, answered with the file: the import list.
    HWND ImportFrom(Program& copy, HWND people, const std::wstring& file) {
        PostMessageW(people, WM_COMMAND, MAKEWPARAM(kPeopleImport, BN_CLICKED), 0);
        return ImportListFrom(copy.Pid(), file);
    }

    // "Hozzáadás" in the import list and the box that follows: its text, once closed.
    std::wstring AddAndReadBox(Program& copy, HWND importDialog, HWND people) {
        PostMessageW(importDialog, WM_COMMAND, MAKEWPARAM(kImportAdd, BN_CLICKED), 0);
        if (!WaitUntil([&] { return !IsOpen(importDialog); }, 10s)) return L"<the import list stayed open>";
        HWND box = WaitForBoxOver(copy.Pid(), people, 10s);
        if (!box) return L"<no box>";
        const std::wstring text = BoxText(box);
        PressOk(box);
        WaitUntil([&] { return !IsOpen(box); }, 5s);
        return text;
    }

    std::vector<std::wstring> files_;
};

// 195 people kept, 8 new ones imported: 5 fit, and the box says why the other 3 did not; the store
// holds exactly 200 people and the list shows them all.
TEST_F(AttackImport, NearTheLimitOnlyWhatFitsIsAddedAndTheBoxSaysWhy) {
    for (int i = 1; i <= 195; ++i) {
        wchar_t name[16], value[64];
        swprintf(name, 16, L"Ismeros%03d", i);
        swprintf(value, 64, L"1|Katalin|Kati %03d|1125", i);
        SetSetting(name, value);
    }
    const char* given[] = {"Ferenc", "Pál", "Péter", "János", "Mária", "Éva", "Zoltán", "Gábor"};
    std::string cards;
    for (const char* g : given) cards += Card("Nagy", g);
    const std::wstring file = File(L"kurdop-attack-eight.vcf", cards);
    std::unique_ptr<Program> copy;
    HWND people = StartWithDialog(copy);
    ASSERT_NE(people, nullptr) << copy->State();
    ASSERT_EQ(SendDlgItemMessageW(people, kPeopleList, LB_GETCOUNT, 0, 0), 195);
    HWND list = ImportFrom(*copy, people, file);
    ASSERT_NE(list, nullptr) << copy->State();
    EXPECT_EQ(WindowText(GetDlgItem(list, kImportCountLine)), L"8 névjegy, ebből 8 bejelölve a hozzáadásra.");
    ImportCount count;
    count.added = 5;
    count.full = 3;
    EXPECT_EQ(Narrow(AddAndReadBox(*copy, list, people)), ImportResultText(count));
    EXPECT_EQ(StoredPeople().size(), kPeopleMax);
    EXPECT_EQ(SendDlgItemMessageW(people, kPeopleList, LB_GETCOUNT, 0, 0), static_cast<LRESULT>(kPeopleMax));
}

// While one copy's import list is open, another copy changes a person and adds one: the import
// keeps both.
TEST_F(AttackImport, AnotherCopySavesWhileTheListIsOpen) {
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    std::unique_ptr<Program> a, b;
    HWND first = StartWithDialog(a);
    ASSERT_NE(first, nullptr) << a->State();
    HWND second = StartWithDialog(b);
    ASSERT_NE(second, nullptr) << b->State();
    const std::wstring file = DataFile(L"contacts21.vcf");
    HWND list = ImportFrom(*a, first, file);
    ASSERT_NE(list, nullptr) << a->State();

    // The other copy changes the person both copies read, and adds one.
    ASSERT_EQ(SendDlgItemMessageW(second, kPeopleList, LB_SETCURSEL, 0, 0), 0);
    SendMessageW(second, WM_COMMAND, MAKEWPARAM(kPeopleList, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(second, kPeopleList)));
    ASSERT_EQ(WindowText(GetDlgItem(second, kPeopleFormOfAddress)), L"Kati néni");
    SetDlgItemTextW(second, kPeopleFormOfAddress, L"Kati");
    PostMessageW(second, WM_COMMAND, MAKEWPARAM(kPeopleChange, BN_CLICKED), 0);
    ASSERT_TRUE(WaitUntil([] { return CountAddressed(StoredPeople(), "Kati") == 1; }, 5s)) << "the second copy's change";
    Add(second, L"Pál", L"Pali");
    ASSERT_TRUE(WaitUntil([] { return CountAddressed(StoredPeople(), "Pali") == 1; }, 5s)) << "the second copy's save";

    ImportCount count;
    count.added = 4;
    EXPECT_EQ(Narrow(AddAndReadBox(*a, list, first)), ImportResultText(count));
    std::vector<Person> stored = StoredPeople();
    EXPECT_EQ(CountAddressed(stored, "Pali"), 1u) << "the other copy's person was lost";
    EXPECT_EQ(CountAddressed(stored, "Kati"), 1u) << "the other copy's change was undone";
    EXPECT_EQ(CountAddressed(stored, "Kati néni"), 0u);
    for (const char* who : {"Kovács Győző", "Szűcs Erzsébet", "Kiss Hanna", "Tóth Ödön"}) {
        EXPECT_EQ(CountAddressed(stored, who), 1u) << who;
    }
    EXPECT_EQ(stored.size(), 6u);
    EXPECT_EQ(SendDlgItemMessageW(first, kPeopleList, LB_GETCOUNT, 0, 0), 6) << "the importing copy's list";
}

// Logging off while the import list is open over "Ismerőseim": nothing is asked, the program
// ends, and nobody is added.
TEST_F(AttackImport, LoggingOffWithTheImportListOpen) {
    std::unique_ptr<Program> copy;
    HWND people = StartWithDialog(copy);
    ASSERT_NE(people, nullptr) << copy->State();
    HWND list = ImportFrom(*copy, people, DataFile(L"contacts21.vcf"));
    ASSERT_NE(list, nullptr) << copy->State();
    HWND main = WaitForMainWindow(copy->Pid());
    ASSERT_NE(main, nullptr);
    DWORD_PTR answer = 0;
    for (HWND window : {list, people, main}) {
        ASSERT_TRUE(SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &answer))
            << "a window of the program hangs";
        EXPECT_NE(answer, 0u) << "the session may end";
    }
    for (HWND window : {list, people, main}) {
        SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &answer);
    }
    EXPECT_TRUE(copy->WaitExit(10s)) << copy->State();
    EXPECT_TRUE(StoredPeople().empty()) << "the import added people as the session ended";
}

// "Kilépés" from the tray's menu while the import list is open over "Ismerőseim": the program
// ends cleanly, and nobody is added.
TEST_F(AttackImport, ExitFromTheTrayWithTheImportListOpen) {
    std::unique_ptr<Program> copy;
    HWND people = StartWithDialog(copy);
    ASSERT_NE(people, nullptr) << copy->State();
    HWND list = ImportFrom(*copy, people, DataFile(L"contacts21.vcf"));
    ASSERT_NE(list, nullptr) << copy->State();
    HWND main = WaitForMainWindow(copy->Pid());
    ASSERT_NE(main, nullptr);
    PostMessageW(main, RegisterWindowMessageW(L"Kurdop.TestCommand"), 11, 0);  // Kilépés
    // The program ends, or a box comes and holds it.
    HWND box = nullptr;
    WaitUntil(
        [&] {
            for (const WindowInfo& w : TopLevelWindows()) {
                if (w.pid == copy->Pid() && w.visible && w.className == L"#32770" && w.handle != people && w.handle != list) {
                    box = w.handle;
                }
            }
            return box || !copy->Running();
        },
        10s);
    EXPECT_EQ(box, nullptr) << "a box: " << (box ? Narrow(BoxText(box)) : "");
    if (box) PressOk(box);
    EXPECT_TRUE(copy->WaitExit(10s)) << copy->State();
    EXPECT_EQ(copy->ExitCode(), 0u) << copy->State();
    EXPECT_TRUE(StoredPeople().empty());
}

// The test build's own import (no people dialog): what the dialog gives, written to a file.
class AttackImportAlone : public ImportByItselfTest {
protected:
    void TearDown() override {
        ImportByItselfTest::TearDown();
        DeleteFileW(file_.c_str());
    }
    HWND Open(const std::string& bytes) {
        file_ = TempFile(L"kurdop-attack-import.vcf");
        EXPECT_TRUE(WriteWhole(file_, bytes));
        PostMessageW(main_, RegisterWindowMessageW(L"Kurdop.TestImport"), 0, 0);
        return ImportListFrom(program_->Pid(), file_);
    }
    std::wstring file_;
};

// A file another program holds open without sharing it: a box names the file, no list comes.
TEST_F(AttackImportAlone, AFileHeldLockedGivesABox) {
    file_ = TempFile(L"kurdop-attack-import.vcf");
    ASSERT_TRUE(WriteWhole(file_, Card("Nagy", "Ferenc")));
    HANDLE held = CreateFileW(file_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    PostMessageW(main_, RegisterWindowMessageW(L"Kurdop.TestImport"), 0, 0);
    HWND open = WaitForFileDialog(program_->Pid());
    ASSERT_NE(open, nullptr);
    AnswerOpenDialog(open, file_);
    HWND box = WaitForBoxOver(program_->Pid(), nullptr, 10s);
    ASSERT_NE(box, nullptr) << "no box for a locked file";
    EXPECT_EQ(GetDlgItem(box, kImportList), nullptr);
    EXPECT_EQ(Narrow(BoxText(box)), ContactFileErrorText(ContactFileError::NoAccess, Narrow(file_)));
    PressOk(box);
    CloseHandle(held);
    EXPECT_EQ(Result(), "-\n");
}

// A birthday that a card puts in a year still to come is none the people dialog would take
// ("még nem jött el"): the import keeps its day and takes its year as unknown, for a name of the
// register and for one outside it that has nothing else to be remembered by.
TEST_F(AttackImportAlone, ABirthdayStillToComeKeepsItsDayWithoutTheYear) {
    HWND dialog = Open(Card("Nagy", "Ferenc", "BDAY:2030-05-15\r\n") + Card("Kiss", "Hanna", "BDAY:2028-02-29\r\n"));
    ASSERT_NE(dialog, nullptr) << program_->State();
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(kImportAdd, BN_CLICKED), 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s)) << "Hozzáadás refused them";
    std::string days;
    for (const MonthDay& d : DaysOfName("Ferenc")) {
        days += (days.empty() ? "" : ",") + std::string(d.month < 10 ? "0" : "") + std::to_string(d.month * 100 + d.day);
    }
    EXPECT_EQ(Result(), "Hanna|Kiss Hanna||00000229\n"
                        "Ferenc|Nagy Ferenc|" + days + "|00000515\n");
}

// The keyboard where the list and its fields mean more than a plain field: Space held down on a
// row changes its tick once; a day chosen in the open drop-down list with Enter is taken and
// closes nothing; Esc in an open drop-down list closes only that list.
TEST_F(AttackImportAlone, HeldSpaceAndTheOpenDayListsKeys) {
    HWND dialog = Open(ReadFileText(DataFile(L"contacts21.vcf")));
    ASSERT_NE(dialog, nullptr) << program_->State();
    HWND list = GetDlgItem(dialog, kImportList);
    HWND count = GetDlgItem(dialog, kImportCountLine);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == dialog && FocusIn(dialog) == list; }, 3s));
    auto chosen = [&] { return SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED); };
    Press(VK_HOME);
    Press(VK_DOWN);
    ASSERT_TRUE(WaitUntil([&] { return chosen() == 1; }, 5s));
    Hold(VK_SPACE, 6);  // a held key: its repeats
    EXPECT_EQ(WindowText(count), L"5 névjegy, ebből 3 bejelölve a hozzáadásra. 1 névjegyet nem lehetett beolvasni.")
        << "a held Space changed the tick more than once";

    // Hanna's first day from the open list: F4, the first day, Enter.
    Press(VK_UP);
    ASSERT_TRUE(WaitUntil([&] { return chosen() == 0; }, 5s));
    HWND day1 = GetDlgItem(dialog, kImportDay1);
    Press('1', true);
    ASSERT_EQ(FocusIn(dialog), day1);
    PointerOffTheLists(dialog);
    Press(VK_F4);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(day1, CB_GETDROPPEDSTATE, 0, 0) != 0; }, 5s));
    Press(VK_DOWN);
    Press(VK_RETURN);
    EXPECT_TRUE(IsOpen(dialog)) << "Enter in the open day list closed the dialog";
    EXPECT_EQ(SendMessageW(day1, CB_GETDROPPEDSTATE, 0, 0), 0);
    EXPECT_EQ(WindowText(day1), L"január 1.");
    // Esc in the open list: the list closes, the dialog stays, the day stays.
    Press(VK_F4);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(day1, CB_GETDROPPEDSTATE, 0, 0) != 0; }, 5s));
    Press(VK_ESCAPE);
    EXPECT_TRUE(IsOpen(dialog)) << "Esc in the open day list closed the dialog";
    EXPECT_EQ(WindowText(day1), L"január 1.");

    Press('H', true);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s));
    EXPECT_EQ(Result(), "Hanna|Kiss Hanna|0101|20150314\n"
                        "Erzsébet|Szűcs Erzsébet|1119|\n"
                        "Ödön|Tóth Ödön|1116|\n");
}

// In "Ismerőseim" a combo box's open drop-down list takes Enter and Esc for itself: Enter chooses
// the line (adding nobody: a half birthday is no reason for a warning), Esc closes the list (no
// closing question), in the birthday's month and day and in an own day's month.
class AttackPeople : public PeopleCopiesTest {};

TEST_F(AttackPeople, EnterAndEscInAnOpenDropDownListStayInIt) {
    struct Case {
        const wchar_t* name;
        WORD accessKey;  // puts the focus in the month's box
        int id;          // the box opened
        const char* what;
    } cases[] = {
        {L"Katalin", 'S', kPeopleBirthMonth, "the birthday's month"},
        {L"Katalin", 0, kPeopleBirthDay, "the birthday's day"},
        {L"Noel", '1', OwnMonthId(0), "the first own day's month"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Program> copy;  // a copy each: the fields as the dialog opens
        HWND dialog = StartWithDialog(copy);
        ASSERT_NE(dialog, nullptr) << copy->State();
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == dialog; }, 5s));
        HWND list = GetDlgItem(dialog, kPeopleList);
        const PeopleHands hands(dialog);
        const std::set<HWND> boxes = hands.Boxes();
        auto noBox = [&] {
            HWND box = hands.BoxSince(boxes);
            if (box) ADD_FAILURE() << Narrow(BoxText(box));
            return box == nullptr;
        };
        Press('N', true);
        Type(c.name);
        Press('M', true);
        Type(L"Próba");
        if (c.accessKey) {
            Press(c.accessKey, true);
        } else {
            Press('S', true);
            Press(VK_DOWN);  // January
            Press(VK_TAB);
        }
        HWND box = GetDlgItem(dialog, c.id);
        ASSERT_EQ(FocusIn(dialog), box) << c.what;
        PointerOffTheLists(dialog);
        Press(VK_F4);
        ASSERT_TRUE(WaitUntil([&] { return SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0) != 0; }, 5s)) << c.what;
        Press(VK_DOWN);
        Press(VK_RETURN);
        EXPECT_EQ(SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0), 0) << c.what;
        EXPECT_TRUE(noBox()) << "Enter in the open list of " << c.what << " went on to the dialog";
        EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 0) << "Enter in the open list of " << c.what << " added";
        EXPECT_GT(SendMessageW(box, CB_GETCURSEL, 0, 0), 0) << "the line Enter chose, in " << c.what;
        Press(VK_F4);
        ASSERT_TRUE(WaitUntil([&] { return SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0) != 0; }, 5s)) << c.what;
        Press(VK_ESCAPE);
        EXPECT_EQ(SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0), 0) << c.what;
        EXPECT_TRUE(noBox()) << "Esc in the open list of " << c.what << " asked to close";
        EXPECT_TRUE(IsOpen(dialog)) << c.what;
        EXPECT_TRUE(PeopleValueNames().empty()) << c.what;
    }
}

// Midnight while the start's day balloon is still up (the program's clock set to a second before
// it just after the balloon showed): the reminder waits for it to go, then comes once (not over
// it, not lost, not twice). The balloon's 15 seconds are the program's own count of real time.
class AttackReminder : public TestBuildTest {};

TEST_F(AttackReminder, MidnightWhileTheDayBalloonIsUpWaitsForIt) {
    ClearPeople();
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    const std::wstring log = Env(L"KURDOP_MAIL_RECORD") + L".attack-reminder";
    DeleteFileW(log.c_str());
    auto balloons = [&] { return LoggedBalloons(log); };
    // The start's balloon is left up (it is up for 15 seconds).
    Launch({{L"KURDOP_TODAY", L"2025-11-24T10:00:00"}, {L"KURDOP_BALLOON_LOG", log}});
    ASSERT_TRUE(WaitUntil([&] { return balloons().size() == 1; }, 10s)) << "the start's day balloon";
    const auto shown = Clock::now();
    ASSERT_GE(SetProgramClock(main_, {2025, 11, 24, 23, 59, 59}), 0) << program_->State();
    ASSERT_TRUE(WaitUntil([&] { return balloons().size() >= 2; }, 40s)) << "the reminder never came";
    EXPECT_GE(Clock::now() - shown, 12s) << "the reminder came over the balloon still up";
    EXPECT_EQ(balloons()[1].rfind("Ma Kati néni névnapja van (Katalin)!", 0), 0u) << balloons()[1];
    ASSERT_TRUE(WaitForTicks(main_, 4));
    EXPECT_EQ(balloons().size(), 2u) << ReadFileText(log);
    program_.reset();
    ClearPeople();
    DeleteFileW(log.c_str());
}

}  // namespace
}  // namespace e2e

// "Ismerőseim" from the keyboard: Enter in the person's fields adds the person (or changes the
// chosen one) and leaves the dialog open; closing it with a person typed but not added asks
// first; logging off asks nothing; and the list follows the day when midnight passes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Harness.h"
#include "PeopleFixture.h"
#include "TestBuild.h"
#include "Waits.h"
#include "base/win/Wide.h"
#include "dialogs/PeopleDialogIds.h"

namespace e2e {
namespace {

using namespace kurdop::dialogs;


const std::wstring kPeopleTitle = L"Ismerőseim";
const std::wstring kNoDayText = L"Jelöljön meg legalább egy névnapot, vagy adja meg a születésnapját!";
const std::wstring kAddQuestion = L"A beírt ismerőst még nem adta hozzá a listához. Hozzáadja, mielőtt bezárja az ablakot?";
const std::wstring kChangeQuestion =
    L"A kiválasztott ismerős módosítását még nem mentette. Menti, mielőtt bezárja az ablakot?";

using PeopleKeys = PeopleTest;

// Enter in each of the person's fields adds the person as "Hozzáadás" does, and the dialog stays
// open for the next one; with a person chosen from the list it changes that person instead.
TEST_F(PeopleKeys, EnterInEachFieldAddsThePersonAndTheDialogStaysOpen) {
    StartAt();
    HWND dialog = OpenPeopleByCommand();
    ASSERT_NE(dialog, nullptr) << program_->State();
    HWND list = GetDlgItem(dialog, kPeopleList);
    struct Case {
        const wchar_t* name;
        const wchar_t* address;
        WORD field;  // the access key that puts the focus in the field where Enter is pressed
        const char* where;
    } cases[] = {
        {L"Kat", L"Kati néni", 'N', "the name"},
        {L"Fer", L"Feri", 'M', "the form of address"},
        {L"Ann", L"Panni", 'A', "the days"},
    };
    int count = 0;
    for (const Case& c : cases) {
        TypePerson(c.name, c.address);
        Press(c.field, true);
        const std::set<HWND> boxes = Boxes();
        Press(VK_RETURN);
        ++count;
        EXPECT_TRUE(WaitUntil([&] { return SendMessageW(list, LB_GETCOUNT, 0, 0) == count; }, 5s))
            << "Enter in " << c.where;
        EXPECT_TRUE(IsOpen(dialog)) << "Enter in " << c.where;
        HWND box = BoxSince(boxes);
        EXPECT_EQ(box, nullptr) << "Enter in " << c.where << ": " << kurdop::win::Narrow(BoxText(box));
        EXPECT_EQ(WindowText(GetDlgItem(dialog, kPeopleFormOfAddress)), L"") << "the fields are ready for the next person";
    }
    const std::vector<std::wstring> stored = StoredPeopleValues();
    ASSERT_EQ(stored.size(), 3u) << Joined(stored);
    EXPECT_NE(stored[0].find(L"|Katalin|Kati néni|"), std::wstring::npos) << Joined(stored);
    EXPECT_NE(stored[1].find(L"|Ferenc|Feri|"), std::wstring::npos) << Joined(stored);
    EXPECT_NE(stored[2].find(L"|Anna|Panni|"), std::wstring::npos) << Joined(stored);

    // Enter in the list of people neither closes the dialog nor changes anyone.
    Press('I', true);
    Press(VK_HOME);
    const std::set<HWND> boxes = Boxes();
    Press(VK_RETURN);
    EXPECT_TRUE(IsOpen(dialog)) << "Enter in the list of people";
    HWND box = BoxSince(boxes);
    EXPECT_EQ(box, nullptr) << "Enter in the list of people: " << kurdop::win::Narrow(BoxText(box));
    EXPECT_EQ(StoredPeopleValues(), stored);

    // A person chosen from the list: Enter in the form of address changes that person.
    int panni = 0;
    while (panni < 3 && !StartsWith(ListBoxLine(list, panni), L"Panni (Anna)")) ++panni;
    ASSERT_LT(panni, 3);
    Press(VK_HOME);  // the list still has the focus; the line chosen fills the fields
    Presses(VK_DOWN, panni);
    ASSERT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), panni);
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kPeopleFormOfAddress)), L"Panni");
    Press('M', true);
    Type(L"Panni néni");  // the access key selects the whole field, so this replaces it
    Press(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return StartsWith(ListBoxLine(list, panni), L"Panni néni (Anna)"); }, 5s))
        << kurdop::win::Narrow(ListBoxLine(list, panni));
    EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 3) << "changed, not added";
    EXPECT_TRUE(IsOpen(dialog));
    EXPECT_EQ(StoredPeopleValues().size(), 3u) << Joined(StoredPeopleValues());
}

// Enter with a name outside the register and no day chosen for it shows the usual warning, owned
// by the dialog; the dialog stays open with what was typed.
TEST_F(PeopleKeys, EnterWithANameOutsideTheRegisterAndNoDayWarnsAndKeepsTheFields) {
    StartAt();
    HWND dialog = OpenPeopleByCommand();
    ASSERT_NE(dialog, nullptr) << program_->State();
    TypePerson(L"Qwerty", L"Valaki");
    Press(VK_RETURN);
    HWND box = WaitForBoxOver(dialog, 5s);
    ASSERT_NE(box, nullptr) << "the register warning";
    EXPECT_EQ(WindowText(box), kPeopleTitle);
    EXPECT_EQ(BoxText(box), kNoDayText);
    EXPECT_EQ(GetWindow(box, GW_OWNER), dialog) << "the box belongs to the dialog";
    EXPECT_TRUE(WaitForSteadyPicture(main_, box));
    Screenshot("people-enter-warning");
    PressOk(box);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(box); }, 5s));
    ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
    EXPECT_TRUE(IsOpen(dialog));
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kPeopleName)), L"Qwerty");
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kPeopleFormOfAddress)), L"Valaki");
    EXPECT_TRUE(StoredPeopleValues().empty()) << Joined(StoredPeopleValues());
}

// Closing with a person typed but not added asks, whichever way the dialog is closed:
// Igen adds and closes, Nem closes and stores nothing, Mégse keeps the dialog and the fields.
TEST_F(PeopleKeys, ClosingWithATypedPersonAsksFirst) {
    enum class Way { Esc, CloseBox, Ok };
    struct Case {
        Way way;
        int answer;
        bool closes;
        bool stored;
    } cases[] = {
        {Way::Esc, IDNO, true, false},       {Way::Esc, IDCANCEL, false, false}, {Way::Esc, IDYES, true, true},
        {Way::CloseBox, IDNO, true, false},  {Way::CloseBox, IDYES, true, true}, {Way::Ok, IDCANCEL, false, false},
        {Way::Ok, IDYES, true, true},
    };
    StartAt();
    int n = 0;
    for (const Case& c : cases) {
        const std::string what = "way " + std::to_string(static_cast<int>(c.way)) + ", answer " +
                                 std::to_string(c.answer);
        // Each case types a person of its own, and looks for it alone among those stored.
        const std::wstring address = L"Kati " + std::to_wstring(++n);
        const auto storedOfCase = [&] {
            std::vector<std::wstring> found;
            for (const std::wstring& v : StoredPeopleValues()) {
                if (v.find(L"|Katalin|" + address + L"|") != std::wstring::npos) found.push_back(v);
            }
            return found;
        };
        HWND dialog = OpenPeopleByCommand();
        ASSERT_NE(dialog, nullptr) << what;
        TypePerson(L"Kat", address);
        switch (c.way) {
            case Way::Esc: Press(VK_ESCAPE); break;
            case Way::CloseBox: PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); break;
            case Way::Ok: Press('O', true); break;
        }
        HWND box = WaitForBoxOver(dialog, 5s);
        ASSERT_NE(box, nullptr) << what << ": no question";
        EXPECT_EQ(WindowText(box), kPeopleTitle) << what;
        EXPECT_EQ(BoxText(box), kAddQuestion)
            << what;
        EXPECT_EQ(GetWindow(box, GW_OWNER), dialog) << what << ": the question belongs to the dialog";
        EXPECT_NE(GetDlgItem(box, IDYES), nullptr) << what;
        EXPECT_NE(GetDlgItem(box, IDNO), nullptr) << what;
        EXPECT_NE(GetDlgItem(box, IDCANCEL), nullptr) << what;
        if (c.way == Way::Esc && c.answer == IDNO) {
            EXPECT_TRUE(WaitForSteadyPicture(main_, box));
            Screenshot("people-close-question");
        }
        PostMessageW(GetDlgItem(box, c.answer), BM_CLICK, 0, 0);
        ASSERT_TRUE(WaitUntil([&] { return !IsOpen(box); }, 5s)) << what;
        if (c.closes) {
            EXPECT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s)) << what;
            // Hidden at once, the dialog goes on a message of its own: what its going stores is
            // there once the program has handled that.
            ASSERT_TRUE(WaitForProgram(main_)) << what << ": " << program_->State();
        } else {
            ASSERT_TRUE(WaitForProgram(main_)) << what << ": " << program_->State();
            EXPECT_TRUE(IsOpen(dialog)) << what;
        }
        EXPECT_EQ(storedOfCase().size(), c.stored ? 1u : 0u) << what << ": " << Joined(StoredPeopleValues());
        if (!c.closes) {
            EXPECT_EQ(WindowText(GetDlgItem(dialog, kPeopleName)), L"Katalin") << what;
            EXPECT_EQ(WindowText(GetDlgItem(dialog, kPeopleFormOfAddress)), address) << what;
            EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kPeopleDays), LB_GETSELCOUNT, 0, 0), 2) << what;
            // Asked again, Nem closes it.
            Press(VK_ESCAPE);
            HWND again = WaitForBoxOver(dialog, 5s);
            ASSERT_NE(again, nullptr) << what;
            PostMessageW(GetDlgItem(again, IDNO), BM_CLICK, 0, 0);
            EXPECT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s)) << what;
            ASSERT_TRUE(WaitForProgram(main_)) << what << ": " << program_->State();
            EXPECT_TRUE(storedOfCase().empty()) << what;
        }
    }
}

// Igen whose adding fails (a name outside the register, no day chosen): the warning, and the
// dialog stays.
TEST_F(PeopleKeys, YesWithAPersonThatCannotBeAddedKeepsTheDialog) {
    StartAt();
    HWND dialog = OpenPeopleByCommand();
    ASSERT_NE(dialog, nullptr) << program_->State();
    TypePerson(L"Qwerty", L"Valaki");
    Press(VK_ESCAPE);
    HWND question = WaitForBoxOver(dialog, 5s);
    ASSERT_NE(question, nullptr);
    PostMessageW(GetDlgItem(question, IDYES), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(question); }, 5s));
    HWND warning = WaitForBoxOver(dialog, 5s);
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(BoxText(warning), kNoDayText);
    EXPECT_EQ(GetWindow(warning, GW_OWNER), dialog);
    PressOk(warning);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(warning); }, 5s));
    ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
    EXPECT_TRUE(IsOpen(dialog));
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kPeopleName)), L"Qwerty");
    EXPECT_TRUE(StoredPeopleValues().empty()) << Joined(StoredPeopleValues());
}

// Nothing typed, or a chosen person shown unchanged: closing asks nothing.
TEST_F(PeopleKeys, ClosingWithNothingNewAsksNothing) {
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    StartAt();
    for (const bool choose : {false, true}) {
        HWND dialog = OpenPeopleByCommand();
        ASSERT_NE(dialog, nullptr) << program_->State();
        if (choose) {
            Press('I', true);
            Press(VK_HOME);
            ASSERT_EQ(WindowText(GetDlgItem(dialog, kPeopleFormOfAddress)), L"Kati néni");
        }
        const std::set<HWND> boxes = Boxes();
        Press(VK_ESCAPE);
        EXPECT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s)) << "chosen: " << choose;
        HWND box = BoxSince(boxes);
        EXPECT_EQ(box, nullptr) << "chosen: " << choose << ": " << kurdop::win::Narrow(BoxText(box));
    }
    EXPECT_EQ(StoredPeopleValues(), std::vector<std::wstring>{L"1|Katalin|Kati néni|430,1125"});
}

// A chosen person changed but not saved: closing asks whether to save the change, and Igen
// changes that person rather than adding another.
TEST_F(PeopleKeys, ClosingWithAChosenPersonChangedAsksToSaveTheChange) {
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    StartAt();
    HWND dialog = OpenPeopleByCommand();
    ASSERT_NE(dialog, nullptr) << program_->State();
    Press('I', true);
    Press(VK_HOME);
    ASSERT_EQ(WindowText(GetDlgItem(dialog, kPeopleFormOfAddress)), L"Kati néni");
    Press('A', true);
    Press(VK_HOME);
    Press(VK_SPACE);  // 30 April unticked
    Press(VK_ESCAPE);
    HWND box = WaitForBoxOver(dialog, 5s);
    ASSERT_NE(box, nullptr) << "a day unticked is a change";
    EXPECT_EQ(BoxText(box), kChangeQuestion);
    EXPECT_EQ(GetWindow(box, GW_OWNER), dialog);
    PostMessageW(GetDlgItem(box, IDYES), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s));
    const std::vector<std::wstring> stored = StoredPeopleValues();
    ASSERT_EQ(stored.size(), 1u) << Joined(stored);
    EXPECT_NE(stored[0].find(L"|Katalin|Kati néni|1125"), std::wstring::npos) << Joined(stored);
}

// Logging off ends the program with its dialogs at once: nothing is asked and the half-typed
// person is not added.
TEST_F(PeopleKeys, LoggingOffAsksNothing) {
    StartAt();
    HWND dialog = OpenPeopleByCommand();
    ASSERT_NE(dialog, nullptr) << program_->State();
    TypePerson(L"Kat", L"Kati néni");
    // The system asks every top-level window, then tells each that the session ends.
    const std::set<HWND> boxes = Boxes();
    DWORD_PTR answer = 0;
    for (HWND window : {dialog, main_}) {
        ASSERT_TRUE(SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000,
                                        &answer));
        EXPECT_NE(answer, 0u) << "the session may end";
    }
    EXPECT_EQ(BoxSince(boxes), nullptr) << "asked as the session ends";
    SendMessageTimeoutW(dialog, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &answer);
    EXPECT_EQ(BoxSince(boxes), nullptr) << "asked as the session ended";
    SendMessageTimeoutW(main_, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &answer);
    EXPECT_TRUE(program_->WaitExit(10s)) << program_->State();
    EXPECT_TRUE(StoredPeopleValues().empty()) << Joined(StoredPeopleValues());
}

// Midnight passes with the dialog open (the clock set to a second before it, as a user sets it):
// Kati's day has gone and Feri's is now the soonest; the chosen person stays chosen and the fields
// keep what they show.
TEST_F(PeopleKeys, MidnightReordersTheOpenList) {
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    SetSetting(L"Ismeros002", L"1|Ferenc|Feri|1203");
    StartAt(L"2025-11-25T10:00:00");
    HWND dialog = OpenPeopleByCommand();
    ASSERT_NE(dialog, nullptr) << program_->State();
    HWND list = GetDlgItem(dialog, kPeopleList);
    ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 2);
    ASSERT_EQ(ListBoxLine(list, 0), L"Kati néni (Katalin) – november 25. · 1 nappal előtte") << "opened before midnight";
    ASSERT_EQ(ListBoxLine(list, 1), L"Feri (Ferenc) – december 3. · 1 nappal előtte");
    Press('I', true);
    Press(VK_HOME);
    Press(VK_DOWN);  // Feri chosen
    ASSERT_EQ(WindowText(GetDlgItem(dialog, kPeopleFormOfAddress)), L"Feri");
    ASSERT_TRUE(ClockSetTo(main_, {2025, 11, 25, 23, 59, 59})) << program_->State();
    EXPECT_TRUE(WaitUntil([&] { return ListBoxLine(list, 0) == L"Feri (Ferenc) – december 3. · 1 nappal előtte"; }, 15s))
        << kurdop::win::Narrow(ListBoxLine(list, 0));
    EXPECT_EQ(ListBoxLine(list, 1), L"Kati néni (Katalin) – április 30. · 1 nappal előtte");
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 0) << "Feri is still the chosen one";
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kPeopleFormOfAddress)), L"Feri");
    EXPECT_TRUE(WaitForSteadyPicture(main_, dialog));
    Screenshot("people-after-midnight");
    Press(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s)) << "unchanged: closes without a question";
}

}  // namespace
}  // namespace e2e

// "Ismerőseim" beyond the register: a name outside it added with the day the user chose, a name
// typed without its accents offered in the register's spelling, a birthday added and its line in
// the day balloon on the day before and on the day, and Enter and Esc in the new fields.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Harness.h"
#include "PeopleFixture.h"
#include "TestBuild.h"
#include "base/win/Wide.h"
#include "dialogs/PeopleDialogIds.h"

namespace e2e {
namespace {

using namespace kurdop::dialogs;
using kurdop::win::Narrow;

const std::wstring kTitle = L"Ismerőseim";

bool EndsWith(const std::wstring& text, const std::wstring& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class MorePeople : public PeopleTest {
protected:
    void Close(HWND dialog) {
        Press('O', true);
        EXPECT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s));
        PostMessageW(main_, WM_CLOSE, 0, 0);
        EXPECT_TRUE(program_->WaitExit(10s));
    }
    // A month and day chosen from the keyboard: the access key puts the focus in the month's box,
    // Down moves from "—" to the month, Tab to the day's box, Down to the day.
    void ChooseDay(WORD accessKey, int month, int day) {
        Press(accessKey, true);
        Press(VK_HOME);
        Presses(VK_DOWN, month);
        Press(VK_TAB);
        Press(VK_HOME);
        Presses(VK_DOWN, day);
    }
    // The day balloon's text of a start on that day.
    std::string BalloonOn(const std::wstring& today) {
        const std::wstring log = Env(L"KURDOP_MAIL_RECORD") + L".more-balloons";
        DeleteFileW(log.c_str());
        Launch({{L"KURDOP_TODAY", today}, {L"KURDOP_BALLOON_LOG", log}});
        WaitUntil([&] { return ReadFileText(log).find("----") != std::string::npos; }, 10s);
        const std::string balloon = ReadFileText(log);
        PostMessageW(main_, WM_CLOSE, 0, 0);
        program_->WaitExit(10s);
        return balloon;
    }
};

// Hanna is no name of the register: the dialog shows the hint and the three days to choose
// instead of the register's days; her day chosen from the keyboard is kept, listed and stored in
// the third form, and the balloon names her on the day.
TEST_F(MorePeople, HannaAddedWithTheDayChosenForHerAtEveryScale) {
    StartAt(L"2025-01-03T10:00:00");
    HWND dialog = OpenPeopleByCommand();
    ASSERT_NE(dialog, nullptr) << program_->State();
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, kPeopleDays)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, kPeopleOwnMonth1))) << "nothing typed yet";
    TypePerson(L"Hanna", L"Hanna");
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kPeopleName)), L"Hanna") << "not completed to another name";
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, kPeopleDays)));
    for (const int id : {kPeopleOwnDaysFrame, kPeopleOwnHint, kPeopleOwnMonth1, kPeopleOwnDay1, kPeopleOwnMonth3,
                         kPeopleOwnDay3}) {
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, id))) << id;
    }
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kPeopleOwnHint)),
              L"Ez a név nincs a névnaptárban. Névnapját Ön tudja a legjobban: nézze meg a naptárban, vagy kérdezze meg "
              L"tőle.");
    ChooseDay('1', 5, 15);
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kPeopleOwnMonth1), CB_GETCURSEL, 0, 0), 5);
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kPeopleOwnDay1), CB_GETCURSEL, 0, 0), 15);
    // February has 28 days to choose from: 29 February is nobody's name day.
    ChooseDay('2', 2, 1);
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kPeopleOwnDay2), CB_GETCOUNT, 0, 0), 29) << "— and 1. to 28.";
    Press('2', true);
    Press(VK_HOME);  // back to "—": the second day is not wanted
    Press(VK_TAB);
    Press(VK_HOME);
    EXPECT_TRUE(WaitForSteadyPicture(main_, dialog));
    Screenshot("dialog-ismerosok-sajat-nev-" + std::to_string(ScreenDpi()));
    Press('H', true);
    HWND list = GetDlgItem(dialog, kPeopleList);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(list, LB_GETCOUNT, 0, 0) == 1; }, 3s));
    EXPECT_EQ(ListBoxLine(list, 0), L"Hanna – május 15. · 1 nappal előtte");
    const std::vector<std::wstring> stored = StoredPeopleValues();
    ASSERT_EQ(stored.size(), 1u) << Joined(stored);
    EXPECT_EQ(stored[0].rfind(L"3|", 0), 0u) << Joined(stored);
    EXPECT_TRUE(EndsWith(stored[0], L"|Hanna|Hanna|515|")) << Joined(stored);
    // Chosen again from the list, the fields show her own day.
    SendMessageW(list, LB_SETCURSEL, 0, 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kPeopleList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kPeopleOwnMonth1), CB_GETCURSEL, 0, 0), 5);
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kPeopleOwnDay1), CB_GETCURSEL, 0, 0), 15);
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kPeopleOwnMonth2), CB_GETCURSEL, 0, 0), 0);
    Close(dialog);

    const std::string onTheDay = BalloonOn(L"2025-05-15T09:00:00");
    EXPECT_NE(onTheDay.find("\r\nMa Hanna névnapja van!"), std::string::npos) << onTheDay;
    const std::string before = BalloonOn(L"2025-05-14T09:00:00");
    EXPECT_NE(before.find("\r\nHolnap Hanna névnapja lesz!"), std::string::npos) << before;
}

// "agnes" differs from the register's "Ágnes" only in its accents: saving asks. Igen takes the
// register's name with its days; Nem keeps "Agnes" as a name of the user's own, with the day the
// user chose, and is not asked again for the same name.
TEST_F(MorePeople, ANameWithoutItsAccentsIsOfferedInTheRegistersSpelling) {
    StartAt(L"2025-01-03T10:00:00");
    HWND dialog = OpenPeopleByCommand();
    ASSERT_NE(dialog, nullptr) << program_->State();
    TypePerson(L"agnes", L"Ági");
    Press('H', true);
    HWND box = WaitForBoxOver(dialog, 5s);
    ASSERT_NE(box, nullptr) << "no offer";
    EXPECT_EQ(WindowText(box), kTitle);
    EXPECT_EQ(BoxText(box),
              L"A névnaptárban így szerepel: „Ágnes”. Erre a névre gondolt?\r\n\r\n"
              L"Igen: „Ágnes”, a névnaptár napjaival.\r\n"
              L"Nem: „Agnes”, saját névként, a napokkal, amelyeket Ön választ.\r\n"
              L"Mégse: vissza a beírt adatokhoz.");
    EXPECT_EQ(GetWindow(box, GW_OWNER), dialog);
    EXPECT_TRUE(WaitForSteadyPicture(main_, box));
    Screenshot("people-accent-offer");
    // Esc (Mégse): back to the fields as typed, nobody added, and the offer comes again.
    Press(VK_ESCAPE);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(box); }, 5s));
    ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kPeopleList), LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kPeopleName)), L"Agnes") << "the name as it would be kept";
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kPeopleFormOfAddress)), L"Ági");
    EXPECT_TRUE(StoredPeopleValues().empty());
    Press('H', true);
    box = WaitForBoxOver(dialog, 5s);
    ASSERT_NE(box, nullptr) << "no offer after Mégse";
    PostMessageW(GetDlgItem(box, IDYES), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(box); }, 5s));
    HWND list = GetDlgItem(dialog, kPeopleList);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(list, LB_GETCOUNT, 0, 0) == 1; }, 3s));
    EXPECT_EQ(ListBoxLine(list, 0).rfind(L"Ági (Ágnes) – január 21.", 0), 0u) << Narrow(ListBoxLine(list, 0));
    std::vector<std::wstring> stored = StoredPeopleValues();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_NE(stored[0].find(L"|Ágnes|Ági|121"), std::wstring::npos) << Joined(stored);

    TypePerson(L"agnes", L"Agi");
    ChooseDay('1', 3, 8);
    Press(VK_RETURN);
    box = WaitForBoxOver(dialog, 5s);
    ASSERT_NE(box, nullptr) << "no offer the second time";
    PostMessageW(GetDlgItem(box, IDNO), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(box); }, 5s));
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(list, LB_GETCOUNT, 0, 0) == 2; }, 3s))
        << "Nem: added under the name typed";
    stored = StoredPeopleValues();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_TRUE(EndsWith(stored[1], L"|Agnes|Agi|308|")) << Joined(stored);

    // Nem, then a warning (no day chosen): the next Enter asks no more, only warns again.
    TypePerson(L"agnes", L"Agnes néni");
    Press(VK_RETURN);
    box = WaitForBoxOver(dialog, 5s);
    ASSERT_NE(box, nullptr);
    PostMessageW(GetDlgItem(box, IDNO), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(box); }, 5s));
    HWND warning = WaitForBoxOver(dialog, 5s);
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(BoxText(warning), L"Jelöljön meg legalább egy névnapot, vagy adja meg a születésnapját!");
    PressOk(warning);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(warning); }, 5s));
    Press('M', true);
    Press(VK_RETURN);
    warning = WaitForBoxOver(dialog, 5s);
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(BoxText(warning), L"Jelöljön meg legalább egy névnapot, vagy adja meg a születésnapját!")
        << "asked about the accents again";
    PressOk(warning);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(warning); }, 5s));
    EXPECT_EQ(StoredPeopleValues().size(), 2u);
}

// A birthday with its year: the list shows it when it is the next day, the fields show it when the
// person is chosen, the store keeps it, and the balloon says it with the age on the day before and
// on the day.
TEST_F(MorePeople, ABirthdayAddedAndRemindedAtEveryScale) {
    StartAt(L"2025-04-20T10:00:00");
    HWND dialog = OpenPeopleByCommand();
    ASSERT_NE(dialog, nullptr) << program_->State();
    TypePerson(L"Fer", L"Feri");
    ChooseDay('S', 5, 3);
    Press('V', true);
    Type(L"1985");
    Press(VK_RETURN);
    HWND list = GetDlgItem(dialog, kPeopleList);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(list, LB_GETCOUNT, 0, 0) == 1; }, 3s));
    EXPECT_EQ(ListBoxLine(list, 0), L"Feri (Ferenc) – május 3., születésnap · 1 nappal előtte");
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kPeopleBirthYear)), L"") << "the fields are ready for the next person";
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kPeopleBirthMonth), CB_GETCURSEL, 0, 0), 0);
    const std::vector<std::wstring> stored = StoredPeopleValues();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_TRUE(EndsWith(stored[0], L"|Ferenc|Feri|511,1004,1203|19850503")) << Joined(stored);
    SendMessageW(list, LB_SETCURSEL, 0, 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kPeopleList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kPeopleBirthMonth), CB_GETCURSEL, 0, 0), 5);
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kPeopleBirthDay), CB_GETCURSEL, 0, 0), 3);
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kPeopleBirthYear)), L"1985");
    EXPECT_TRUE(WaitForSteadyPicture(main_, dialog));
    Screenshot("dialog-ismerosok-szuletesnap-" + std::to_string(ScreenDpi()));

    // A birthday that is no day of the calendar, or still to come: the birthday's warning.
    struct Bad {
        int month;
        int day;
        const wchar_t* year;
    } bad[] = {{5, 0, L""}, {2, 29, L"2001"}, {5, 3, L"2030"}, {5, 3, L"1700"}};
    for (const Bad& b : bad) {
        TypePerson(L"Kat", L"Kati " + std::to_wstring(b.month));
        ChooseDay('S', b.month, b.day);
        Press('V', true);
        Type(b.year);
        Press('H', true);
        HWND warning = WaitForBoxOver(dialog, 5s);
        ASSERT_NE(warning, nullptr) << Narrow(b.year);
        EXPECT_EQ(BoxText(warning), L"A megadott születésnap nincs a naptárban, vagy még nem jött el.");
        PressOk(warning);
        ASSERT_TRUE(WaitUntil([&] { return !IsOpen(warning); }, 5s));
    }
    EXPECT_EQ(StoredPeopleValues().size(), 1u);
    // The rejected birthday stays in the fields: closing asks rather than dropping it.
    Press(VK_ESCAPE);
    HWND question = WaitForBoxOver(dialog, 5s);
    ASSERT_NE(question, nullptr);
    PostMessageW(GetDlgItem(question, IDNO), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s));
    PostMessageW(main_, WM_CLOSE, 0, 0);
    ASSERT_TRUE(program_->WaitExit(10s));

    const std::string before = BalloonOn(L"2025-05-02T09:00:00");
    EXPECT_NE(before.find("\r\nHolnap Feri 40. születésnapja lesz!"), std::string::npos) << before;
    const std::string onTheDay = BalloonOn(L"2025-05-03T09:00:00");
    EXPECT_NE(onTheDay.find("\r\nMa Feri 40. születésnapja van!"), std::string::npos) << onTheDay;
}

// Enter in each new field adds the person as in the other fields, and the dialog stays open;
// a release of Enter alone adds nothing.
TEST_F(MorePeople, EnterInEachNewFieldAddsThePerson) {
    StartAt(L"2025-01-03T10:00:00");
    ASSERT_TRUE(Open());
    HWND dialog = dialog_;
    HWND list = GetDlgItem(dialog, kPeopleList);
    struct Case {
        const wchar_t* name;
        const wchar_t* address;
        WORD dayKey;      // the access key of the day's month box
        bool back;        // Enter in the month's box (else in the day's box)
        const char* where;
    } cases[] = {
        {L"Kat", L"Kati 1", 'S', true, "the birthday's month"},
        {L"Kat", L"Kati 2", 'S', false, "the birthday's day"},
        {L"Zoé", L"Zoé 1", '1', true, "the first own day's month"},
        {L"Zoé", L"Zoé 2", '2', false, "the second own day's day"},
        {L"Zoé", L"Zoé 3", '3', false, "the third own day's day"},
    };
    int count = 0;
    for (const Case& c : cases) {
        TypePerson(c.name, c.address);
        ChooseDay(c.dayKey, 6, 1 + count);
        if (c.back) Press(c.dayKey, true);
        const std::set<HWND> boxes = Hands().Boxes();
        SendKey(VK_RETURN, false);  // a release alone
        ASSERT_TRUE(InputHandled(dialog)) << program_->State();
        EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), count) << "a release of Enter in " << c.where;
        Press(VK_RETURN);
        ++count;
        EXPECT_TRUE(WaitUntil([&] { return SendMessageW(list, LB_GETCOUNT, 0, 0) == count; }, 5s))
            << "Enter in " << c.where;
        EXPECT_TRUE(IsOpen(dialog)) << c.where;
        HWND box = Hands().BoxSince(boxes);
        EXPECT_EQ(box, nullptr) << "Enter in " << c.where << ": " << Narrow(BoxText(box));
    }
    // The year's field.
    TypePerson(L"Kat", L"Kati 3");
    ChooseDay('S', 7, 7);
    Press('V', true);
    Type(L"1990");
    Press(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return SendMessageW(list, LB_GETCOUNT, 0, 0) == count + 1; }, 5s)) << "Enter in the year";
    const std::vector<std::wstring> stored = StoredPeopleValues();
    ASSERT_EQ(stored.size(), 6u) << Joined(stored);
    EXPECT_TRUE(EndsWith(stored[0], L"|Katalin|Kati 1|430,1125|0601")) << Joined(stored);
    EXPECT_TRUE(EndsWith(stored[2], L"|Zoé|Zoé 1|603|")) << Joined(stored);
    EXPECT_TRUE(EndsWith(stored[5], L"|Katalin|Kati 3|430,1125|19900707")) << Joined(stored);
}

// Esc with only a birthday or only an own day chosen (no name, no form of address): closing asks
// first, as with a typed person; Mégse keeps what was chosen.
TEST_F(MorePeople, EscWithOnlyABirthdayAsksFirst) {
    StartAt(L"2025-01-03T10:00:00");
    ASSERT_TRUE(Open());
    HWND dialog = dialog_;
    ChooseDay('S', 8, 20);
    Press(VK_ESCAPE);
    HWND question = WaitForBoxOver(dialog, 5s);
    ASSERT_NE(question, nullptr) << "a birthday dropped without asking";
    EXPECT_EQ(BoxText(question),
              L"A beírt ismerőst még nem adta hozzá a listához. Hozzáadja, mielőtt bezárja az ablakot?");
    PostMessageW(GetDlgItem(question, IDCANCEL), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(question); }, 5s));
    ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
    EXPECT_TRUE(IsOpen(dialog));
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kPeopleBirthMonth), CB_GETCURSEL, 0, 0), 8);
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kPeopleBirthDay), CB_GETCURSEL, 0, 0), 20);
    // A right click on the birthday's boxes changes nothing.
    for (const int id : {kPeopleBirthMonth, kPeopleBirthDay}) {
        PointerTo(CentreOf(GetDlgItem(dialog, id)));
        MouseButton(true, true);
        MouseButton(false, true);
        ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
        const std::set<HWND> boxes = Hands().Boxes();
        Press(VK_ESCAPE);  // whatever the click opened; the question comes again
        Hands().Answer(Hands().BoxSince(boxes), IDCANCEL);
    }
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kPeopleBirthMonth), CB_GETCURSEL, 0, 0), 8);
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kPeopleBirthDay), CB_GETCURSEL, 0, 0), 20);
    Press(VK_ESCAPE);
    question = WaitForBoxOver(dialog, 5s);
    ASSERT_NE(question, nullptr);
    PostMessageW(GetDlgItem(question, IDNO), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s));
    // Hidden at once, the dialog goes on a message of its own: nothing stored once that is handled.
    ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
    EXPECT_TRUE(StoredPeopleValues().empty()) << Joined(StoredPeopleValues());
}

// The new fields from the keyboard: each access key puts the focus in its field, Tab goes from a
// month to its day, from the year to "Emlékeztető" and on to "E-mail", and a screen reader names each field by the
// label before it.
TEST_F(MorePeople, AccessKeysTabAndNamesOfTheNewFields) {
    StartAt(L"2025-01-03T10:00:00");
    HWND dialog = OpenPeopleByCommand();
    ASSERT_NE(dialog, nullptr) << program_->State();
    TypePerson(L"Hanna", L"Hanna");
    struct Case {
        WORD key;
        int field;
        int next;  // where Tab goes from it
        const wchar_t* name;
    } cases[] = {
        {'1', kPeopleOwnMonth1, kPeopleOwnDay1, L"&1. névnap:"},
        {'2', kPeopleOwnMonth2, kPeopleOwnDay2, L"&2. névnap:"},
        {'3', kPeopleOwnMonth3, kPeopleOwnDay3, L"&3. névnap:"},
        {'S', kPeopleBirthMonth, kPeopleBirthDay, L"&Születésnap:"},
        {'V', kPeopleBirthYear, kPeopleLead, L"é&v:"},
        {'E', kPeopleLead, kPeopleEmail, L"&Emlékeztető:"},
        {'L', kPeopleEmail, kPeopleNew, L"E-mai&l:"},
    };
    for (const Case& c : cases) {
        Press(c.key, true);
        EXPECT_EQ(FocusIn(dialog), GetDlgItem(dialog, c.field)) << "Alt+" << static_cast<char>(c.key);
        Press(VK_TAB);
        EXPECT_EQ(FocusIn(dialog), GetDlgItem(dialog, c.next)) << "Tab after Alt+" << static_cast<char>(c.key);
        // A screen reader names a field by the label just before it (Wine's own accessible
        // objects do so for a text field; for a list box they give its chosen line instead).
        EXPECT_EQ(WindowText(GetWindow(GetDlgItem(dialog, c.field), GW_HWNDPREV)), c.name) << c.field;
    }
    EXPECT_EQ(AccessibleName(GetDlgItem(dialog, kPeopleBirthYear)), L"év:");
    for (const int day : {kPeopleOwnDay1, kPeopleOwnDay2, kPeopleOwnDay3, kPeopleBirthDay}) {
        EXPECT_EQ(WindowText(GetWindow(GetDlgItem(dialog, day), GW_HWNDPREV)), L"nap:") << day;
    }
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kPeopleImport)), L"Im&portálás…");
    // A name of the register: its days again, and Tab passes over the hidden own days.
    Press('N', true);
    Press(VK_END);
    Presses(VK_BACK, 5);
    Type(L"Kat");
    ASSERT_EQ(WindowText(GetDlgItem(dialog, kPeopleName)), L"Katalin");
    Press('A', true);
    EXPECT_EQ(FocusIn(dialog), GetDlgItem(dialog, kPeopleDays));
    Press(VK_TAB);
    EXPECT_EQ(FocusIn(dialog), GetDlgItem(dialog, kPeopleBirthMonth));
    Press('1', true);
    EXPECT_NE(FocusIn(dialog), GetDlgItem(dialog, kPeopleOwnMonth1)) << "a hidden field took the focus";
}

}  // namespace
}  // namespace e2e

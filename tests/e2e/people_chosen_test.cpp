// "Ismerőseim" with a person chosen from the list, as a user works with the keyboard and the
// mouse: a new person typed over the chosen one is asked about and never overwrites it, "Új
// ismerős" empties the fields, "Módosítás" and "Törlés" wait for a choice and "Törlés" asks; a
// blank or another letter case in the name keeps the person's days as kept; the register's
// spelling is not offered again for a person kept under its own, and its question's default keeps
// what was typed; an import keeps the person being changed chosen; and each edit path through the
// fields stores exactly what was changed.

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "Harness.h"
#include "ImportFiles.h"
#include "PeopleFixture.h"
#include "TestBuild.h"
#include "Waits.h"
#include "base/win/Wide.h"
#include "dialogs/ImportDialogIds.h"
#include "dialogs/PeopleDialogIds.h"

using namespace kurdop::dialogs;
using kurdop::win::Narrow;

namespace e2e {
namespace {

class ChosenPerson : public PeopleTest {
protected:
    LRESULT Lines() { return Hands().Lines(); }
    LRESULT ChosenLine() { return Hands().ChosenLine(); }
    int LineOf(const std::wstring& start) { return Hands().LineOf(start); }
    std::vector<std::wstring> Days() { return Hands().Days(); }
    bool Focused(int id) { return Hands().Focused(id); }

    // A click on the list's line that starts so, as a hand does it, waited for until it is chosen.
    void ClickLine(const std::wstring& start) {
        ASSERT_GE(LineOf(start), 0) << Narrow(start);
        ASSERT_TRUE(Choose(start)) << "the click chose no line: " << Narrow(start);
    }

    // A click on a window's middle (a button of the dialog or of a box), the press and the release
    // carrying their point; waited for until the program has handled it.
    void Click(HWND window) {
        RECT r{};
        GetClientRect(window, &r);
        POINT p{r.right / 2, r.bottom / 2};
        ClientToScreen(window, &p);
        MouseButtonAt(p, true, false);
        MouseButtonAt(p, false, false);
        ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
    }

    // The box over the dialog, its text checked; nullptr when none came.
    HWND Box(const std::wstring& text) {
        HWND box = WaitForBoxOver(dialog_, 5s);
        EXPECT_NE(box, nullptr) << "no box: " << Narrow(text);
        if (!box) return nullptr;
        EXPECT_EQ(BoxText(box), text);
        EXPECT_EQ(GetWindow(box, GW_OWNER), dialog_);
        return box;
    }
    void Gone(HWND box) { EXPECT_TRUE(WaitUntil([&] { return !IsOpen(box); }, 5s)); }
    // Nothing since the person was last chosen from the list has brought a box.
    void NoBox(const char* what) { NoBoxSinceChosen(what); }

    void ExpectNobodyChosen(const char* what) {
        EXPECT_EQ(ChosenLine(), LB_ERR) << what;
        EXPECT_FALSE(IsWindowEnabled(Item(kPeopleChange))) << what;
        EXPECT_FALSE(IsWindowEnabled(Item(kPeopleRemove))) << what;
        EXPECT_EQ(WindowText(Item(kPeopleName)), L"") << what;
        EXPECT_EQ(WindowText(Item(kPeopleFormOfAddress)), L"") << what;
    }

    // "Importálás…" by its access key, the file chosen, every row ticked, "Hozzáadás": the box's text.
    std::wstring Import(const std::string& cards) {
        HWND importDialog = ImportList(File(L"kurdop-chosen-import.vcf", cards));
        if (!importDialog) return L"<no import list>";
        HWND list = GetDlgItem(importDialog, kImportList);
        SetFocus(list);
        Press(VK_HOME);
        const int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
        for (int row = 0; row < rows; ++row) {
            EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), row);
            // A kept person is offered unticked: ticked all the same, to see that it is not added twice.
            if (!Ticked(list, row)) {
                Press(VK_SPACE);
                WaitUntil([&] { return Ticked(list, row); }, 5s);
            }
            Press(VK_DOWN);
        }
        Press('H', true);
        if (!WaitUntil([&] { return !IsOpen(importDialog); }, 10s)) return L"<the import list stayed>";
        HWND box = WaitForBoxOver(dialog_, 10s);
        if (!box) return L"<no box>";
        const std::wstring text = BoxText(box);
        PressOk(box);
        WaitUntil([&] { return !IsOpen(box); }, 5s);
        return text;
    }
};

// Kati néni chosen to look at her, then "Ferenc" and "Feri" typed and Enter: the question, whose
// default adds Feri and keeps Kati néni as she was; Nem changes her, Mégse goes back. "Új ismerős"
// empties the fields and the choice; "Módosítás" and "Törlés" wait for someone chosen.
TEST_F(ChosenPerson, ANewPersonTypedOverTheChosenOneAtEveryScale) {
    SetSetting(L"Ismeros001", L"2|k1|Katalin|Kati néni|430,1125");
    StartAt();
    ASSERT_TRUE(Open());
    ExpectNobodyChosen("opened");
    EXPECT_TRUE(IsWindowEnabled(Item(kPeopleNew)));
    EXPECT_EQ(WindowText(Item(kPeopleNew)), L"Ú&j ismerős");
    EXPECT_TRUE(WaitForSteadyPicture(main_, dialog_));
    Screenshot("people-new-button-" + std::to_string(ScreenDpi()));

    ClickLine(L"Kati néni (Katalin)");
    EXPECT_EQ(WindowText(Item(kPeopleFormOfAddress)), L"Kati néni");
    EXPECT_TRUE(IsWindowEnabled(Item(kPeopleRemove)));
    TypePerson(L"Ferenc", L"Feri");
    ASSERT_EQ(WindowText(Item(kPeopleName)), L"Ferenc");
    Press(VK_RETURN);
    HWND box = Box(L"A beírt név nem a kiválasztott ismerősé.\r\nKiválasztott: Kati néni (Katalin)\r\nBeírt: Feri (Ferenc)"
                   L"\r\n\r\nÚj ismerősként veszi fel?\r\n\r\n"
                   L"Igen: új ismerős lesz, a kiválasztott marad, ahogy volt.\r\n"
                   L"Nem: a kiválasztott ismerős adatai módosulnak.\r\n"
                   L"Mégse: vissza a beírt adatokhoz.");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(WaitForSteadyPicture(main_, box));
    Screenshot("people-change-or-add-" + std::to_string(ScreenDpi()));
    Press(VK_RETURN);  // the default
    Gone(box);
    ASSERT_TRUE(WaitUntil([&] { return Lines() == 2; }, 5s)) << "Feri added";
    std::vector<std::wstring> stored = StoredPeopleValues();
    ASSERT_EQ(stored.size(), 2u) << Joined(stored);
    EXPECT_EQ(stored[0], L"2|k1|Katalin|Kati néni|430,1125") << "Kati néni as she was";
    EXPECT_NE(stored[1].find(L"|Ferenc|Feri|"), std::wstring::npos) << Joined(stored);
    ExpectNobodyChosen("after adding");

    // Mégse (a click): back to the fields as typed, nothing stored; then Nem: she is changed.
    ClickLine(L"Kati néni (Katalin)");
    TypePerson(L"Ferenc", L"Feri 2");
    Press(VK_RETURN);
    box = WaitForBoxOver(dialog_, 5s);
    ASSERT_NE(box, nullptr);
    Click(GetDlgItem(box, IDCANCEL));
    Gone(box);
    EXPECT_EQ(WindowText(Item(kPeopleFormOfAddress)), L"Feri 2");
    EXPECT_EQ(ChosenLine(), LineOf(L"Kati néni (Katalin)")) << "still chosen";
    EXPECT_EQ(StoredPeopleValues(), stored);
    Press('M', true);
    Press(VK_RETURN);
    box = WaitForBoxOver(dialog_, 5s);
    ASSERT_NE(box, nullptr);
    Click(GetDlgItem(box, IDNO));
    Gone(box);
    ASSERT_TRUE(WaitUntil([&] { return LineOf(L"Feri 2 (Ferenc)") >= 0; }, 5s));
    EXPECT_EQ(Lines(), 2);
    stored = StoredPeopleValues();
    ASSERT_EQ(stored.size(), 2u) << Joined(stored);
    EXPECT_TRUE(StartsWith(stored[0], L"2|k1|Ferenc|Feri 2|")) << "changed, its identity kept: " << Joined(stored);

    // "Új ismerős" by its access key: the fields and the choice emptied, the name's field next.
    ClickLine(L"Feri (Ferenc)");
    Press('J', true);
    ExpectNobodyChosen("Alt+J");
    EXPECT_TRUE(Focused(kPeopleName));
    // With the chosen person changed, a click on it asks first: Mégse keeps the change, Nem drops it.
    ClickLine(L"Feri (Ferenc)");
    Press('M', true);
    Type(L"Feri bácsi");
    Click(Item(kPeopleNew));
    box = Box(L"A kiválasztott ismerős módosítását még nem mentette. Menti, mielőtt új ismerőst vesz fel?");
    ASSERT_NE(box, nullptr);
    Press(VK_ESCAPE);
    Gone(box);
    EXPECT_EQ(WindowText(Item(kPeopleFormOfAddress)), L"Feri bácsi");
    EXPECT_GE(ChosenLine(), 0);
    Press('J', true);
    box = WaitForBoxOver(dialog_, 5s);
    ASSERT_NE(box, nullptr);
    Click(GetDlgItem(box, IDNO));
    Gone(box);
    ExpectNobodyChosen("Új ismerős, Nem");
    EXPECT_EQ(StoredPeopleValues(), stored);

    // "Módosítás" with nobody chosen (its command sent, the button being disabled) says so.
    PostMessageW(dialog_, WM_COMMAND, MAKEWPARAM(kPeopleChange, BN_CLICKED), 0);
    box = Box(L"Válassza ki a listából az ismerőst, akinek az adatait módosítani szeretné!");
    if (box) PressOk(box);
    EXPECT_EQ(StoredPeopleValues(), stored);
}

// "Törlés" asks, naming the person: the default keeps the person, Igen removes it; the button
// waits for the next choice.
TEST_F(ChosenPerson, TorlesAsksNamingThePerson) {
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    SetSetting(L"Ismeros002", L"1|Ferenc|Feri|1004,1203");
    StartAt();
    ASSERT_TRUE(Open());
    // Feri from the keyboard: the list's access key, then the arrows.
    Press('I', true);
    Press(VK_HOME);
    Press(VK_DOWN);
    ASSERT_EQ(WindowText(Item(kPeopleFormOfAddress)), L"Feri");
    Press('T', true);
    HWND box = Box(L"Törli a listáról ezt az ismerősét?\r\n\r\nFeri (Ferenc)");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(WaitForSteadyPicture(main_, box));
    Screenshot("people-remove-question");
    Press(VK_RETURN);  // the default: Nem
    Gone(box);
    EXPECT_EQ(Lines(), 2);
    EXPECT_EQ(PeopleValueNames().size(), 2u);
    Click(Item(kPeopleRemove));
    box = WaitForBoxOver(dialog_, 5s);
    ASSERT_NE(box, nullptr);
    Click(GetDlgItem(box, IDYES));
    Gone(box);
    ASSERT_TRUE(WaitUntil([&] { return Lines() == 1; }, 5s));
    EXPECT_EQ(StoredPeopleValues(), std::vector<std::wstring>{L"1|Katalin|Kati néni|430,1125"});
    ExpectNobodyChosen("removed");
    EXPECT_TRUE(Focused(kPeopleName));
}

// Kati néni keeps one of Katalin's days and has a birthday. A blank after her name, before it, or
// one letter in another case: the register's days, ticked as she keeps them, and Módosítás or
// Enter keeps her exactly as stored. A new person typed "Katalin " with a birthday keeps both
// days; and Kati néni's change is saved through the closing question's Igen as through the others.
TEST_F(ChosenPerson, ABlankOrAnotherLetterCaseKeepsTheDays) {
    const std::wstring kati = L"3|k1|Katalin|Kati néni|1125|19500308";
    SetSetting(L"Ismeros001", kati);
    StartAt();
    ASSERT_TRUE(Open());
    const std::vector<std::wstring> herDays = {L"április 30.", L"november 25.+"};
    // One letter typed over in another case: typing a whole name would complete it to the register's.
    const auto upperA = [] {
        Press(VK_HOME);
        Press(VK_RIGHT);
        SendKey(VK_SHIFT, true);
        Press(VK_RIGHT);
        SendKey(VK_SHIFT, false);
        Type(L"A");
    };
    struct Case {
        const char* what;
        std::function<void()> keys;  // after Alt+N
        const wchar_t* name;
        bool enter;  // else Módosítás by its access key
    } cases[] = {
        {"a blank after", [] { Press(VK_END); Press(VK_SPACE); }, L"Katalin ", false},
        {"a blank before", [] { Press(VK_HOME); Press(VK_SPACE); }, L" Katalin", true},
        {"a letter in another case", upperA, L"KAtalin", false},
    };
    for (const Case& c : cases) {
        ClickLine(L"Kati néni (Katalin)");
        ASSERT_EQ(Days(), herDays) << c.what;
        Press('N', true);
        c.keys();
        ASSERT_EQ(WindowText(Item(kPeopleName)), c.name) << c.what;
        EXPECT_EQ(Days(), herDays) << c.what;
        EXPECT_TRUE(IsWindowEnabled(Item(kPeopleDays))) << c.what;
        EXPECT_TRUE(IsWindowVisible(Item(kPeopleDays))) << c.what;
        EXPECT_FALSE(GetDlgItem(dialog_, kPeopleOwnMonth1) && IsWindowVisible(Item(kPeopleOwnMonth1))) << c.what;
        if (c.enter) Press(VK_RETURN);
        else Press('D', true);
        EXPECT_TRUE(WaitUntil([&] { return WindowText(Item(kPeopleName)).empty(); }, 5s)) << c.what << ": not saved";
        NoBox(c.what);
        EXPECT_EQ(StoredPeopleValues(), std::vector<std::wstring>{kati}) << c.what;
    }

    // A new person typed "Katalin " with a birthday.
    Press('N', true);
    Type(L"Katalin ");
    ASSERT_EQ(WindowText(Item(kPeopleName)), L"Katalin ");
    EXPECT_EQ(Days(), (std::vector<std::wstring>{L"április 30.+", L"november 25.+"}));
    Press('M', true);
    Type(L"Kati 2");
    Press('S', true);
    Press(VK_HOME);
    Presses(VK_DOWN, 5);
    Press(VK_TAB);
    Press(VK_HOME);
    Presses(VK_DOWN, 3);
    Press(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return Lines() == 2; }, 5s));
    std::vector<std::wstring> stored = StoredPeopleValues();
    ASSERT_EQ(stored.size(), 2u) << Joined(stored);
    EXPECT_EQ(stored[0], kati);
    EXPECT_NE(stored[1].find(L"|Katalin|Kati 2|430,1125|0503"), std::wstring::npos) << Joined(stored);

    // Through the closing question: a blank after the name and a new form of address.
    ClickLine(L"Kati néni (Katalin)");
    Press('N', true);
    Press(VK_END);
    Press(VK_SPACE);
    Press('M', true);
    Type(L"Kati");
    Press(VK_ESCAPE);
    HWND box = Box(L"A kiválasztott ismerős módosítását még nem mentette. Menti, mielőtt bezárja az ablakot?");
    ASSERT_NE(box, nullptr);
    Press(VK_RETURN);  // Igen
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(dialog_); }, 5s));
    stored = StoredPeopleValues();
    ASSERT_EQ(stored.size(), 2u) << Joined(stored);
    EXPECT_EQ(stored[0], L"3|k1|Katalin|Kati|1125|19500308");
    EXPECT_NE(stored[1].find(L"|Katalin|Kati 2|430,1125|0503"), std::wstring::npos) << Joined(stored);
}

// Reni is kept as "Renata" with a day of her own: a change of her asks nothing about the
// register's "Renáta". A new "renata" is asked about, and Enter (the default) keeps what the user
// typed and chose.
TEST_F(ChosenPerson, TheAccentsAreNotAskedAgainAndTheDefaultKeepsWhatWasTyped) {
    SetSetting(L"Ismeros001", L"3|r1|Renata|Reni|315|");
    StartAt();
    ASSERT_TRUE(Open());
    ClickLine(L"Reni (Renata)");
    EXPECT_EQ(SendMessageW(Item(kPeopleOwnMonth1), CB_GETCURSEL, 0, 0), 3);
    EXPECT_EQ(SendMessageW(Item(kPeopleOwnDay1), CB_GETCURSEL, 0, 0), 15);
    Press('M', true);
    Type(L"Reni néni");
    Press(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return LineOf(L"Reni néni (Renata)") >= 0; }, 5s));
    NoBox("her form of address changed");
    EXPECT_EQ(StoredPeopleValues(), std::vector<std::wstring>{L"3|r1|Renata|Reni néni|315|"});
    // Her own day moved from the keyboard, saved with Módosítás.
    ClickLine(L"Reni néni (Renata)");
    Press('1', true);
    Press(VK_DOWN);
    Press('D', true);
    EXPECT_TRUE(WaitUntil([&] { return WindowText(Item(kPeopleName)).empty(); }, 5s));
    NoBox("her own day changed");
    EXPECT_EQ(StoredPeopleValues(), std::vector<std::wstring>{L"3|r1|Renata|Reni néni|415|"});

    TypePerson(L"renata", L"Reni 2");
    Press('1', true);
    Press(VK_HOME);
    Presses(VK_DOWN, 3);
    Press(VK_TAB);
    Press(VK_HOME);
    Presses(VK_DOWN, 16);
    Press(VK_RETURN);
    HWND box = Box(L"A névnaptárban így szerepel: „Renáta”. Erre a névre gondolt?\r\n\r\n"
                   L"Igen: „Renáta”, a névnaptár napjaival.\r\n"
                   L"Nem: „Renata”, saját névként, a napokkal, amelyeket Ön választ.\r\n"
                   L"Mégse: vissza a beírt adatokhoz.");
    ASSERT_NE(box, nullptr);
    Press(VK_RETURN);  // the default
    Gone(box);
    ASSERT_TRUE(WaitUntil([&] { return Lines() == 2; }, 5s));
    const std::vector<std::wstring> stored = StoredPeopleValues();
    ASSERT_EQ(stored.size(), 2u) << Joined(stored);
    EXPECT_EQ(stored[0], L"3|r1|Renata|Reni néni|415|");
    EXPECT_NE(stored[1].find(L"|Renata|Reni 2|316|"), std::wstring::npos) << Joined(stored);
}

// Kati néni chosen and her form of address changed, not saved; an import adds another person: she
// stays chosen, found again in the new order, her change in the fields, and Módosítás saves it
// without a second Kati.
TEST_F(ChosenPerson, AnImportKeepsThePersonBeingChanged) {
    SetSetting(L"Ismeros001", L"2|k1|Katalin|Kati néni|430,1125");
    StartAt();
    ASSERT_TRUE(Open());
    ClickLine(L"Kati néni (Katalin)");
    Press('M', true);
    Type(L"Kati");
    // Ágnes's day (21 January) comes first: Kati's line moves down the list.
    const std::wstring text = Import("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Nagy;Ágnes;;;\r\nFN:Nagy Ágnes\r\nEND:VCARD\r\n");
    EXPECT_EQ(text, L"1 ismerős felkerült a listára.");
    ASSERT_EQ(Lines(), 2);
    EXPECT_EQ(ChosenLine(), LineOf(L"Kati néni (Katalin)")) << "the chosen person lost";
    EXPECT_TRUE(IsWindowEnabled(Item(kPeopleChange)));
    EXPECT_EQ(WindowText(Item(kPeopleFormOfAddress)), L"Kati");
    Press('D', true);
    ASSERT_TRUE(WaitUntil([&] { return LineOf(L"Kati (Katalin)") >= 0; }, 5s));
    const std::vector<std::wstring> stored = StoredPeopleValues();
    ASSERT_EQ(stored.size(), 2u) << Joined(stored);
    EXPECT_EQ(stored[0], L"2|k1|Katalin|Kati|430,1125");
    Press(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen(dialog_); }, 5s)) << "nothing left to ask about";
}

// Each edit path through the dialog's own fields (the days list, the birthday's boxes and year,
// the buttons, Enter, the closing question, an import of the same person) stores exactly the
// change: every other part of the value stays as it was, the identity too.
TEST_F(ChosenPerson, EachEditPathStoresOnlyItsChange) {
    SetSetting(L"Ismeros001", L"3|k1|Katalin|Kati néni|1125|19500308");
    StartAt();
    ASSERT_TRUE(Open());
    const auto expect = [&](const char* what, const std::wstring& value) {
        EXPECT_TRUE(WaitUntil([&] { return WindowText(Item(kPeopleFormOfAddress)).empty(); }, 5s)) << what;
        NoBox(what);
        EXPECT_EQ(StoredPeopleValues(), std::vector<std::wstring>{value}) << what;
    };
    // Chosen, Módosítás (a click) unchanged.
    ClickLine(L"Kati néni (Katalin)");
    Click(Item(kPeopleChange));
    expect("unchanged", L"3|k1|Katalin|Kati néni|1125|19500308");
    // Only the form of address, Módosítás by its access key.
    ClickLine(L"Kati néni (Katalin)");
    Press('M', true);
    Type(L"Kati");
    Press('D', true);
    expect("the form of address", L"3|k1|Katalin|Kati|1125|19500308");
    // Only a day: 30 April ticked with Space, Enter in the days list.
    ClickLine(L"Kati (Katalin)");
    Press('A', true);
    Press(VK_HOME);
    Press(VK_SPACE);
    Press(VK_RETURN);
    expect("a day", L"3|k1|Katalin|Kati|430,1125|19500308");
    // Only the birthday: its month one down (the day stays), Enter in the month's box.
    ClickLine(L"Kati (Katalin)");
    Press('S', true);
    Press(VK_DOWN);
    Press(VK_RETURN);
    expect("the birthday's month", L"3|k1|Katalin|Kati|430,1125|19500408");
    // Only the year, typed over.
    ClickLine(L"Kati (Katalin)");
    Press('V', true);
    Type(L"1951");
    Press(VK_RETURN);
    expect("the birthday's year", L"3|k1|Katalin|Kati|430,1125|19510408");
    // The year removed: the birthday stays without it.
    ClickLine(L"Kati (Katalin)");
    Press('V', true);
    Press(VK_BACK);
    Press('D', true);
    expect("the year removed", L"3|k1|Katalin|Kati|430,1125|0408");
    // An import of the same person (her full name is her form of address): nobody added.
    const std::wstring text =
        Import("BEGIN:VCARD\r\nVERSION:3.0\r\nN:;Katalin;;;\r\nFN:Kati\r\nBDAY:--0408\r\nEND:VCARD\r\n");
    EXPECT_EQ(text, L"Egy ismerős sem került fel a listára.\r\nNem került fel 1 ismerős: 1 már szerepel rajta.");
    EXPECT_EQ(StoredPeopleValues(), std::vector<std::wstring>{L"3|k1|Katalin|Kati|430,1125|0408"});
    // The closing question's Igen, the form of address changed.
    ClickLine(L"Kati (Katalin)");
    Press('M', true);
    Type(L"Kati néni");
    Press(VK_ESCAPE);
    HWND box = WaitForBoxOver(dialog_, 5s);
    ASSERT_NE(box, nullptr);
    Click(GetDlgItem(box, IDYES));
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(dialog_); }, 5s));
    EXPECT_EQ(StoredPeopleValues(), std::vector<std::wstring>{L"3|k1|Katalin|Kati néni|430,1125|0408"});
}

// A person stored by an earlier release (the first form) whose calendar was imported from a
// file: changed in the dialog (a new form of address, then a birthday), the next file names the
// person's events as the first did, so a calendar that imports it updates them, never doubles them.
TEST_F(ChosenPerson, AFirstFormPersonsCalendarEventsKeepTheirNamesThroughChanges) {
    SetSetting(L"Ismeros001", L"1|Katalin|Kati|430,1125");
    SetSetting(L"Ismeros002", L"1|Ferenc|Feri|1004");
    const auto uids = [&](const wchar_t* name) {
        const std::wstring file = TempFile(name);
        files_.push_back(file);
        DeleteFileW(file.c_str());
        Program p(L"-ics \"" + file + L"\"", {{L"KURDOP_TODAY", L"2025-01-03"}}, exe_);
        EXPECT_TRUE(p.WaitExit(20s));
        const std::string ics = ReadFileText(file);
        std::vector<std::string> found;
        for (std::size_t at = ics.find("UID:ismeros-"); at != std::string::npos; at = ics.find("UID:ismeros-", at + 1)) {
            found.push_back(ics.substr(at, ics.find("\r\n", at) - at));
        }
        return found;
    };
    const std::vector<std::string> before = uids(L"kurdop-events-1.ics");
    ASSERT_EQ(before.size(), 3u) << "two days of Kati's, one of Feri's";
    StartAt();
    ASSERT_TRUE(Open());
    ClickLine(L"Kati (Katalin)");
    Press('M', true);
    Type(L"Kati néni");
    Press('D', true);
    ASSERT_TRUE(WaitUntil([&] { return LineOf(L"Kati néni (Katalin)") >= 0; }, 5s));
    EXPECT_EQ(uids(L"kurdop-events-2.ics"), before) << "a new form of address renamed the events";
    ClickLine(L"Kati néni (Katalin)");
    ChooseLine(dialog_, kPeopleBirthMonth, 3);
    ChooseLine(dialog_, kPeopleBirthDay, 8);
    Press('D', true);
    ASSERT_TRUE(WaitUntil([&] { return LineOf(L"Kati néni (Katalin) – március 8., születésnap") >= 0; }, 5s));
    std::vector<std::string> after = uids(L"kurdop-events-3.ics");
    std::erase_if(after, [](const std::string& uid) { return uid.find("-szuletesnap@") != std::string::npos; });
    EXPECT_EQ(after, before) << "a birthday added renamed the name days' events";
    EXPECT_EQ(StoredPeopleValues().size(), 2u);
}

}  // namespace
}  // namespace e2e

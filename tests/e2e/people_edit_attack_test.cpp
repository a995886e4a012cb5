// "Ismerőseim" attacked as a user works it: a person typed or half changed and then another line of
// the list chosen, a name pasted with a no-break space after it, the chosen person's own spelling
// typed with Caps Lock on, each stored form of an earlier release round-tripped through the dialog
// with the calendar's event names read before and after, and the person being changed removed by
// another running copy before an import.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Harness.h"
#include "ImportFiles.h"
#include "PeopleCopies.h"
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

// The text on the clipboard, as a user copies it from a web page or a document.
bool OnClipboard(const std::wstring& text) {
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    if (memory) {
        std::memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
        GlobalUnlock(memory);
        if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
    }
    CloseClipboard();
    return memory != nullptr;
}

void Paste() {
    SendKey(VK_CONTROL, true);
    Press('V');
    SendKey(VK_CONTROL, false);
    InputHandled(GetForegroundWindow());
}

class PeopleEditAttack : public PeopleTest {
protected:

    // The calendar file as "-ics" writes it now: the names (UIDs) of the people's events, by the
    // register name their summaries give ("(Katalin)"); a birthday's by its whole summary.
    std::map<std::string, std::set<std::string>> PeoplesEvents() {
        const std::wstring file = TempFile(L"kurdop-edit-attack.ics");
        files_.push_back(file);
        DeleteFileW(file.c_str());
        Program ics(L"-ics \"" + file + L"\"", {{L"KURDOP_TODAY", L"2025-01-03"}}, exe_);
        EXPECT_TRUE(ics.WaitExit(20s));
        std::string text = ReadFileText(file);
        for (std::size_t at; (at = text.find("\r\n ")) != std::string::npos;) text.erase(at, 3);
        std::map<std::string, std::set<std::string>> events;
        for (std::size_t at = 0; (at = text.find("BEGIN:VEVENT\r\n", at)) != std::string::npos; ++at) {
            const std::size_t end = text.find("END:VEVENT", at);
            const std::string event = text.substr(at, end - at);
            const auto field = [&](const std::string& name) {
                const std::size_t f = event.find("\r\n" + name + ":");
                if (f == std::string::npos) return std::string();
                const std::size_t from = f + 3 + name.size();
                return event.substr(from, event.find("\r\n", from) - from);
            };
            const std::string uid = field("UID");
            if (uid.rfind("ismeros-", 0) != 0) continue;
            const std::string summary = field("SUMMARY");
            // "Kati néni névnapja (Katalin)", or "Hanna névnapja" where the name says it all.
            const std::size_t bracket = summary.rfind('(');
            events[bracket != std::string::npos ? summary.substr(bracket)
                                                : "(" + summary.substr(0, summary.find(" névnapja")) + ")"]
                .insert(uid);
        }
        return events;
    }
};

// A person typed but not added, or the chosen person changed but not saved, and then another line
// of the list chosen (a click, or an arrow key in the list): the fields are never emptied of it
// without a word. Closing the dialog and "Új ismerős" ask first; choosing another person must too
// (or keep what was typed).
TEST_F(PeopleEditAttack, ChoosingAnotherPersonNeverDropsWhatWasTypedWithoutAWord) {
    SetSetting(L"Ismeros001", L"2|k1|Katalin|Kati néni|430,1125");
    SetSetting(L"Ismeros002", L"2|f1|Ferenc|Feri|1004,1203");
    StartAt();
    ASSERT_TRUE(Open());
    const std::vector<std::wstring> stored = StoredPeopleValues();

    struct Case {
        const char* what;
        std::function<void()> type;    // what the user leaves in the fields
        std::wstring typedAddress;     // ... its form of address
        std::function<void()> choose;  // how another person is chosen then
    } cases[] = {
        {"a new person typed, then a click on a line",
         [&] { TypePerson(L"Zoltán", L"Zoli"); }, L"Zoli",
         [&] { Hands().ClickLine(L"Kati néni (Katalin)"); }},
        {"the chosen person changed, then a click on another line",
         [&] {
             ASSERT_TRUE(Hands().ChooseLine(L"Feri (Ferenc)"));
             Press('M', true);
             Type(L"Feri bácsi");
         },
         L"Feri bácsi", [&] { Hands().ClickLine(L"Kati néni (Katalin)"); }},
        {"the chosen person changed, then an arrow key in the list",
         [&] {
             ASSERT_TRUE(Hands().ChooseLine(L"Feri (Ferenc)"));
             Press('M', true);
             Type(L"Feri bácsi");
         },
         L"Feri bácsi",
         [&] {
             Press('I', true);  // the list, by its frame's access key
             Press(Hands().ChosenLine() == 0 ? VK_DOWN : VK_UP);
         }},
    };
    for (const Case& c : cases) {
        std::set<HWND> boxes = Boxes();
        Press('J', true);  // Új ismerős: a clean start, what an earlier case left dropped
        Hands().Answer(BoxSince(boxes), IDNO);
        c.type();
        ASSERT_EQ(Hands().Address(), c.typedAddress) << c.what;
        boxes = Boxes();
        c.choose();
        HWND box = BoxSince(boxes);
        const bool kept = Hands().Address() == c.typedAddress;
        EXPECT_TRUE(box || kept) << c.what << ": the fields now show " << Narrow(Hands().Name()) << " / "
                                 << Narrow(Hands().Address()) << ", what was typed is gone without a word";
        if (box) {
            EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(box) != FALSE; }, 5s)) << c.what;
            EXPECT_TRUE(WaitForSteadyPicture(main_, box));
            Screenshot("people-attack-choose-another-asks");
            Hands().Answer(box, IDCANCEL);
            EXPECT_EQ(Hands().Address(), c.typedAddress) << c.what << ": Mégse goes back to what was typed";
        }
        EXPECT_EQ(StoredPeopleValues(), stored) << c.what;
    }
}

// Kati néni keeps one of Katalin's days and has a birthday. "Katalin" with a no-break space after
// it, pasted into Név (as text copied from a web page or a document carries it), is her name as
// a blank after it is: her days stay shown and ticked as she keeps them, and Módosítás keeps her
// exactly as stored. A new person pasted so keeps the register's days.
TEST_F(PeopleEditAttack, ANameWithANoBreakSpacePastedKeepsTheDays) {
    const std::wstring kati = L"3|k1|Katalin|Kati néni|1125|19500308";
    SetSetting(L"Ismeros001", kati);
    StartAt();
    ASSERT_TRUE(Open());
    const std::vector<std::wstring> herDays = {L"április 30.", L"november 25.+"};
    ASSERT_TRUE(Hands().ChooseLine(L"Kati néni (Katalin)"));
    ASSERT_EQ(Hands().Days(), herDays);
    ASSERT_TRUE(OnClipboard(L"Katalin\u00A0"));
    Press('N', true);  // the whole name selected: the paste replaces it
    Paste();
    ASSERT_TRUE(WaitUntil([&] { return Hands().Name() == L"Katalin\u00A0"; }, 5s)) << Narrow(Hands().Name());
    EXPECT_EQ(Hands().Days(), herDays) << "her days are gone from the dialog";
    EXPECT_TRUE(WaitForSteadyPicture(main_, dialog_));
    Screenshot("people-attack-no-break-space");
    std::set<HWND> boxes = Boxes();
    Press('D', true);  // Módosítás
    if (HWND box = BoxSince(boxes)) {
        ADD_FAILURE() << "a box: " << Narrow(BoxText(box));
        Hands().Answer(box, IDCANCEL);
    }
    EXPECT_TRUE(WaitUntil([&] { return Hands().Name().empty(); }, 5s)) << "not saved";
    EXPECT_EQ(StoredPeopleValues(), std::vector<std::wstring>{kati});

    // A new person: Katalin's days to tick, not the rows of a name outside the register.
    boxes = Boxes();
    Press('J', true);
    Hands().Answer(BoxSince(boxes), IDNO);
    ASSERT_TRUE(WaitUntil([&] { return Hands().Name().empty(); }, 5s));
    ASSERT_TRUE(OnClipboard(L"\u00A0Katalin\u00A0"));
    Press('N', true);
    Paste();
    ASSERT_TRUE(WaitUntil([&] { return Hands().Name() == L"\u00A0Katalin\u00A0"; }, 5s)) << Narrow(Hands().Name());
    EXPECT_EQ(Hands().Days(), (std::vector<std::wstring>{L"április 30.+", L"november 25.+"}));
    EXPECT_FALSE(GetDlgItem(dialog_, kPeopleOwnMonth1) && IsWindowVisible(Hands().Item(kPeopleOwnMonth1)))
        << "the rows of a name outside the register";
}

// Reni is kept as "Renata", her own spelling, with a day of her own. Her name typed again with
// Caps Lock on: letter case does not count, so nothing about the register's "Renáta" is asked
// and she is kept as she was.
TEST_F(PeopleEditAttack, TheChosenPersonsOwnSpellingWithCapsLockAsksNothing) {
    const std::wstring reni = L"3|r1|Renata|Reni|315|";
    SetSetting(L"Ismeros001", reni);
    StartAt();
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Hands().ChooseLine(L"Reni (Renata)"));
    Press('N', true);
    Type(L"RENATA");
    // Typing completes from the register ("Ren" of "Renáta"): the rest stays in capitals.
    ASSERT_EQ(CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, Hands().Name().c_str(), -1, L"renata", -1), CSTR_EQUAL)
        << Narrow(Hands().Name());
    ASSERT_NE(Hands().Name(), L"Renata");
    const std::set<HWND> boxes = Boxes();
    Press(VK_RETURN);
    if (HWND box = BoxSince(boxes)) {
        ADD_FAILURE() << "asked again: " << Narrow(BoxText(box));
        WaitUntil([&] { return IsWindowVisible(box) != FALSE; }, 5s);
        WaitForSteadyPicture(main_, box);
        Screenshot("people-attack-caps-lock-asks");
        Press(VK_RETURN);  // its default
        WaitUntil([&] { return !IsOpen(box); }, 5s);
    }
    EXPECT_TRUE(WaitUntil([&] { return Hands().Name().empty(); }, 5s)) << "not saved";
    EXPECT_EQ(StoredPeopleValues(), std::vector<std::wstring>{reni});
}

// Space held down on a day of the days list (the keyboard repeats it): the day's tick changes once,
// as a held Space changes a row's tick in the import list once, not once per repeat, which leaves
// the day ticked or not by how long the key happened to be held.
TEST_F(PeopleEditAttack, SpaceHeldInTheDaysListChangesTheTickOnce) {
    StartAt();
    ASSERT_TRUE(Open());
    TypePerson(L"Katalin", L"Kati néni");
    ASSERT_EQ(Hands().Days(), (std::vector<std::wstring>{L"április 30.+", L"november 25.+"}));
    for (int repeats : {5, 6}) {
        Press('A', true);
        Press(VK_HOME);
        const std::vector<std::wstring> before = Hands().Days();
        Hold(VK_SPACE, repeats);  // a held key: its first press and its repeats
        const bool wasTicked = before[0].back() == L'+';
        EXPECT_EQ(Hands().Days()[0], wasTicked ? L"április 30." : L"április 30.+")
            << "Space held for " << repeats << " key-downs";
    }
}

// The chosen person's buttons from the keyboard alone: Tab from the birthday's year goes through
// "Emlékeztető", "E-mail", Új ismerős, Hozzáadás, Módosítás and Törlés to the list; Enter held down on Törlés asks once, as
// the key comes up; held again in the question it answers the default (Nem) and asks nothing more.
TEST_F(PeopleEditAttack, TheChosenPersonsButtonsFromTheKeyboardAloneAndEnterHeldOnTorles) {
    SetSetting(L"Ismeros001", L"2|k1|Katalin|Kati néni|430,1125");
    SetSetting(L"Ismeros002", L"2|f1|Ferenc|Feri|1004,1203");
    StartAt();
    ASSERT_TRUE(Open());
    const std::vector<std::wstring> stored = StoredPeopleValues();
    Press('I', true);
    Press(VK_HOME);
    Press(VK_DOWN);
    ASSERT_TRUE(WaitUntil([&] { return Hands().Address() == L"Feri"; }, 5s));
    Press('V', true);
    for (const int next : {kPeopleLead, kPeopleEmail, kPeopleNew, kPeopleAdd, kPeopleChange, kPeopleRemove, kPeopleList}) {
        Press(VK_TAB);
        EXPECT_TRUE(WaitUntil([&] { return FocusIn(dialog_) == Hands().Item(next); }, 5s)) << "Tab to " << next;
    }
    SendKey(VK_SHIFT, true);
    Press(VK_TAB);
    SendKey(VK_SHIFT, false);
    ASSERT_TRUE(WaitUntil([&] { return FocusIn(dialog_) == Hands().Item(kPeopleRemove); }, 5s));
    // Enter held down on Törlés (its first press and the keyboard's repeats): the button acts on
    // the key's release, once.
    Hold(VK_RETURN, 12);
    HWND box = Hands().BoxOver();
    ASSERT_NE(box, nullptr) << "Törlés asked nothing";
    EXPECT_EQ(BoxText(box), L"Törli a listáról ezt az ismerősét?\r\n\r\nFeri (Ferenc)");
    // Held again in the question: its default (Nem) answers it, and the key's repeats and release
    // on Törlés, where the focus comes back, ask nothing more.
    const std::set<HWND> boxes = Boxes();
    Hold(VK_RETURN, 12);
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen(box); }, 5s));
    HWND again = BoxSince(boxes);
    EXPECT_EQ(again, nullptr) << "asked again: " << Narrow(BoxText(again));
    if (again) {
        WaitUntil([&] { return IsWindowVisible(again) != FALSE; }, 5s);
        WaitForSteadyPicture(main_, again);
        Screenshot("people-attack-enter-held-on-torles");
        Hands().Answer(again, IDNO);
    }
    EXPECT_EQ(StoredPeopleValues(), stored);
    EXPECT_EQ(Hands().Lines(), 2);
}

// Reni (her own spelling, her own day) chosen and her day moved a month on, not saved; an import
// then adds another person. She stays chosen with her moved day in its boxes, and Módosítás
// saves it on her: nobody twice, nobody lost.
TEST_F(PeopleEditAttack, AnImportKeepsAHalfChangedOwnDay) {
    SetSetting(L"Ismeros001", L"3|r1|Renata|Reni|315|");
    SetSetting(L"Ismeros002", L"2|k1|Katalin|Kati néni|430,1125");
    StartAt();
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Hands().ChooseLine(L"Reni (Renata)"));
    Press('1', true);
    Press(VK_DOWN);
    ASSERT_EQ(WindowText(Hands().Item(kPeopleOwnMonth1)), L"április");

    HWND importDialog = ImportList(File(L"kurdop-edit-attack-own-day.vcf",
                                        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Nagy;Ágnes;;;\r\nFN:Nagy Ágnes\r\nEND:VCARD\r\n"));
    ASSERT_NE(importDialog, nullptr);
    Press('H', true);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(importDialog); }, 10s));
    HWND box = Hands().BoxOver(10s);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxText(box), L"1 ismerős felkerült a listára.");
    PressOk(box);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(box); }, 5s));

    EXPECT_EQ(Hands().ChosenLine(), Hands().LineOf(L"Reni (Renata)")) << "Reni is no longer chosen";
    EXPECT_EQ(WindowText(Hands().Item(kPeopleOwnMonth1)), L"április");
    EXPECT_EQ(WindowText(Hands().Item(kPeopleOwnDay1)), L"15.");
    const std::set<HWND> boxes = Boxes();
    Press('D', true);
    EXPECT_TRUE(WaitUntil([&] { return Hands().Name().empty(); }, 5s)) << "not saved";
    if (HWND more = BoxSince(boxes)) {
        ADD_FAILURE() << Narrow(BoxText(more));
        Hands().Answer(more, IDCANCEL);
    }
    const std::vector<std::wstring> stored = StoredPeopleValues();
    ASSERT_EQ(stored.size(), 3u) << Joined(stored);
    EXPECT_EQ(stored[0], L"3|r1|Renata|Reni|415|");
    EXPECT_EQ(stored[1], L"2|k1|Katalin|Kati néni|430,1125");
    EXPECT_NE(stored[2].find(L"|Ágnes|Nagy Ágnes|121"), std::wstring::npos) << Joined(stored);
}

// The people dialog told to close (its taskbar button's Close) while its import list is open over
// it, a person typed in its fields: the typed person is not dropped without the closing question,
// nothing is added behind the user's back, and the program goes on (the dialog opens again).
TEST_F(PeopleEditAttack, ClosingThePeopleDialogUnderItsOpenImportList) {
    StartAt();
    ASSERT_TRUE(Open());
    TypePerson(L"Zoltán", L"Zoli");
    HWND importDialog = ImportList(File(L"kurdop-edit-attack-close.vcf",
                                        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Nagy;Ágnes;;;\r\nFN:Nagy Ágnes\r\nEND:VCARD\r\n"));
    ASSERT_NE(importDialog, nullptr);
    std::set<HWND> boxes = Boxes();
    PostMessageW(dialog_, WM_SYSCOMMAND, SC_CLOSE, 0);
    HWND box = BoxSince(boxes);
    if (box) WaitUntil([&] { return IsWindowVisible(box) != FALSE; }, 5s);
    EXPECT_TRUE(WaitForSteadyPicture(main_, box ? box : importDialog));
    Screenshot("people-attack-close-under-import");
    if (IsOpen(dialog_)) {
        // It stays, or asks: either way the user decides. The question's Mégse keeps everything.
        Hands().Answer(box, IDCANCEL);
        EXPECT_EQ(Hands().Address(), L"Zoli") << "the typed person is gone";
    } else {
        ADD_FAILURE() << "the dialog closed with a person typed in it, asking nothing";
    }
    if (IsOpen(importDialog)) PostMessageW(importDialog, WM_COMMAND, MAKEWPARAM(kImportCancel, BN_CLICKED), 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen(importDialog); }, 5s));
    EXPECT_TRUE(StoredPeopleValues().empty()) << Joined(StoredPeopleValues());
    EXPECT_TRUE(program_->Running()) << program_->State();
    if (IsOpen(dialog_)) {
        boxes = Boxes();
        PostMessageW(dialog_, WM_SYSCOMMAND, SC_CLOSE, 0);
        Hands().Answer(BoxSince(boxes), IDNO);
        ASSERT_TRUE(WaitUntil([&] { return !IsOpen(dialog_); }, 5s));
    }
    dialog_ = OpenPeopleByCommand();
    EXPECT_NE(dialog_, nullptr) << "the dialog does not open again: " << program_->State();
}

// The dialog told to close (another program's WM_CLOSE, the taskbar's Close) while one of its own
// questions is open, the change-or-add question or Törlés's, with the chosen person changed in the
// fields: the open question decides, no second question is asked over it, and after its Mégse
// (or Nem) the dialog is there with what was typed, nothing stored, nobody removed.
TEST_F(PeopleEditAttack, TheDialogToldToCloseWhileItsQuestionIsOpen) {
    SetSetting(L"Ismeros001", L"2|k1|Katalin|Kati néni|430,1125");
    StartAt();
    ASSERT_TRUE(Open());
    const std::vector<std::wstring> stored = StoredPeopleValues();
    struct Case {
        const char* what;
        std::function<void()> ask;
        UINT answer;  // the open question's answer that changes nothing
    } cases[] = {
        {"the change-or-add question", [] { Press(VK_RETURN); }, IDCANCEL},
        {"Törlés's question", [] { Press('T', true); }, IDNO},
    };
    for (const Case& c : cases) {
        if (!IsOpen(dialog_)) {
            ASSERT_TRUE(Open()) << c.what;
        }
        ASSERT_TRUE(Hands().ChooseLine(L"Kati néni (Katalin)")) << c.what;
        TypePerson(L"Ferenc", L"Feri");
        c.ask();
        HWND question = Hands().BoxOver();
        ASSERT_NE(question, nullptr) << c.what;
        const std::wstring asked = BoxText(question);
        std::set<HWND> boxes = Boxes();
        PostMessageW(dialog_, WM_CLOSE, 0, 0);
        HWND second = BoxSince(boxes);
        EXPECT_EQ(second, nullptr) << c.what << ": asked over it: " << Narrow(BoxText(second));
        if (second) {
            WaitUntil([&] { return IsWindowVisible(second) != FALSE; }, 5s);
            WaitForSteadyPicture(main_, second);
            Screenshot("people-attack-close-over-question");
            Hands().Answer(second, IDCANCEL);
        }
        boxes = Boxes();
        if (IsOpen(question)) {
            EXPECT_EQ(BoxText(question), asked);
            Hands().Answer(question, c.answer);
        }
        if (HWND more = BoxSince(boxes)) {
            ADD_FAILURE() << c.what << ": then " << Narrow(BoxText(more));
            Hands().Answer(more, IDCANCEL);
        }
        EXPECT_EQ(StoredPeopleValues(), stored) << c.what;
        if (IsOpen(dialog_)) {
            EXPECT_EQ(Hands().Address(), L"Feri") << c.what;
            boxes = Boxes();
            Press('J', true);  // Új ismerős, the change dropped
            Hands().Answer(BoxSince(boxes), IDNO);
            WaitUntil([&] { return Hands().Address().empty(); }, 5s);
        }
    }
}

// Each stored form an earlier release wrote ("1|…", "2|…"), and the third of a name of the user's
// own, chosen and saved along each path a user has: Módosítás unchanged, one field changed with
// Enter, a day unticked, a birthday added and saved by the closing question's Igen, the name in
// another shape. Every other part of the value reads back byte for byte, and the calendar's
// events of the person keep their names (a calendar that imported the earlier file would
// otherwise hold each of them twice).
TEST_F(PeopleEditAttack, EachStoredFormRoundTripsThroughTheDialogAndKeepsItsEventNames) {
    SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    SetSetting(L"Ismeros002", L"2|f1|Ferenc|Feri|511,1004,1203");
    SetSetting(L"Ismeros003", L"1|Ágota|Ági néni|111,205");
    SetSetting(L"Ismeros004", L"3|h1|Hanna|Hanna|515|");
    StartAt();
    const auto before = PeoplesEvents();
    ASSERT_EQ(before.size(), 4u);
    ASSERT_TRUE(Open());
    const auto value = [](const wchar_t* name) { return Setting(name); };
    const auto saved = [&](const char* what) {
        EXPECT_TRUE(WaitUntil([&] { return Hands().Address().empty(); }, 5s)) << what << ": not saved";
        NoBoxSinceChosen(what);
    };

    // The first form, Módosítás unchanged (a click): the value stays as an earlier release wrote it.
    ASSERT_TRUE(Choose(L"Kati néni (Katalin)"));
    ClickAt(Hands().Item(kPeopleChange), 20, 10);
    saved("first form unchanged");
    EXPECT_EQ(value(L"Ismeros001"), L"1|Katalin|Kati néni|430,1125");
    // ... its form of address changed, Enter in the field.
    ASSERT_TRUE(Choose(L"Kati néni (Katalin)"));
    Press('M', true);
    Type(L"Kati");
    Press(VK_RETURN);
    saved("first form, the form of address");
    const std::wstring kati = value(L"Ismeros001");
    EXPECT_TRUE(StartsWith(kati, L"2|") && kati.size() > 2 &&
                kati.substr(kati.find(L'|', 2)) == L"|Katalin|Kati|430,1125")
        << Narrow(kati);
    // The second form: the name in lower case with a blank after it, Módosítás: nothing changes.
    ASSERT_TRUE(Choose(L"Feri (Ferenc)"));
    Press('N', true);
    Type(L"ferenc ");  // completed to the register's "Ferenc": its first letter typed over
    Press(VK_HOME);
    SendKey(VK_SHIFT, true);
    Press(VK_RIGHT);
    SendKey(VK_SHIFT, false);
    Type(L"f");
    ASSERT_EQ(Hands().Name(), L"ferenc ");
    Press('D', true);
    saved("second form, the name in another shape");
    EXPECT_EQ(value(L"Ismeros002"), L"2|f1|Ferenc|Feri|511,1004,1203");
    // ... a day unticked with Space, Enter in the days list.
    ASSERT_TRUE(Choose(L"Feri (Ferenc)"));
    Press('A', true);
    Press(VK_HOME);
    Press(VK_SPACE);
    Press(VK_RETURN);
    saved("second form, a day");
    EXPECT_EQ(value(L"Ismeros002"), L"2|f1|Ferenc|Feri|1004,1203");
    // The name of the user's own: its day moved, Enter in the day's box.
    ASSERT_TRUE(Choose(L"Hanna"));
    Press('1', true);
    Press(VK_DOWN);
    Press(VK_RETURN);
    saved("third form, an own day");
    EXPECT_EQ(value(L"Ismeros004"), L"3|h1|Hanna|Hanna|615|");
    // The first form: a birthday added, the dialog closed with Esc and the question's Igen.
    ASSERT_TRUE(Choose(L"Ági néni (Ágota)"));
    Press('S', true);
    Press(VK_HOME);
    for (int i = 0; i < 5; ++i) Press(VK_DOWN);
    Press(VK_TAB);
    Press(VK_HOME);
    for (int i = 0; i < 3; ++i) Press(VK_DOWN);
    Press(VK_ESCAPE);
    HWND box = Hands().BoxOver(5s);
    ASSERT_NE(box, nullptr) << "the closing question";
    Press(VK_RETURN);  // Igen
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(dialog_); }, 5s));
    const std::wstring agi = value(L"Ismeros003");
    EXPECT_TRUE(StartsWith(agi, L"3|") && agi.substr(agi.find(L'|', 2)) == L"|Ágota|Ági néni|111,205|0503") << Narrow(agi);

    const auto after = PeoplesEvents();
    for (const char* who : {"(Katalin)", "(Ferenc)", "(Ágota)", "(Hanna)"}) {
        ASSERT_EQ(before.count(who), 1u) << who;
        ASSERT_EQ(after.count(who), 1u) << who;
    }
    EXPECT_EQ(after.at("(Katalin)"), before.at("(Katalin)")) << "a new form of address keeps her events";
    EXPECT_EQ(after.at("(Ágota)"), before.at("(Ágota)")) << "a birthday added keeps her name days' events";
    for (const std::string& uid : after.at("(Ferenc)")) {
        EXPECT_EQ(before.at("(Ferenc)").count(uid), 1u) << "a day unticked renames none of the rest: " << uid;
    }
    EXPECT_EQ(after.at("(Hanna)").size(), 1u);
    EXPECT_EQ(after.at("(Hanna)").begin()->substr(0, 11), before.at("(Hanna)").begin()->substr(0, 11));
}

// Kati néni chosen and her form of address changed; meanwhile another running copy removes her;
// then an import in the first copy reads the store again: she is gone, so the change cannot be
// saved as hers. The dialog says so; Nem keeps what was typed, and Enter adds her as a new person,
// once.
class PeopleEditAttackCopies : public PeopleCopiesTest {};

TEST_F(PeopleEditAttackCopies, ThePersonBeingChangedIsRemovedByAnotherCopyBeforeAnImport) {
    SetSetting(L"Ismeros001", L"2|k1|Katalin|Kati néni|430,1125");
    std::unique_ptr<Program> first, second;
    HWND dialog = StartWithDialog(first);
    ASSERT_NE(dialog, nullptr);
    PeopleHands hands(dialog);
    SetForegroundWindow(dialog);
    ASSERT_TRUE(hands.ChooseLine(L"Kati néni (Katalin)"));
    Press('M', true);
    Type(L"Kati");
    ASSERT_EQ(hands.Address(), L"Kati");

    // The other copy removes her (Törlés, Igen).
    HWND other = StartWithDialog(second);
    ASSERT_NE(other, nullptr);
    SendDlgItemMessageW(other, kPeopleList, LB_SETCURSEL, 0, 0);
    SendMessageW(other, WM_COMMAND, MAKEWPARAM(kPeopleList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(other, kPeopleList)));
    PostMessageW(other, WM_COMMAND, MAKEWPARAM(kPeopleRemove, BN_CLICKED), 0);
    HWND question = WaitForWindow(
        second->Pid(), [&](const WindowInfo& w) { return w.className == L"#32770" && w.visible && w.handle != other; }, 5s);
    ASSERT_NE(question, nullptr);
    PostMessageW(question, WM_COMMAND, IDYES, 0);
    ASSERT_TRUE(WaitUntil([&] { return StoredPeopleValues().empty(); }, 5s)) << Joined(StoredPeopleValues());
    PostMessageW(other, WM_CLOSE, 0, 0);
    second.reset();

    // The first copy imports another person.
    const std::wstring file = TempFile(L"kurdop-edit-attack-import.vcf");
    ASSERT_TRUE(WriteWhole(file, "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Nagy;Ágnes;;;\r\nFN:Nagy Ágnes\r\nEND:VCARD\r\n"));
    SetForegroundWindow(dialog);
    WaitUntil([&] { return GetForegroundWindow() == dialog; }, 5s);
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(kPeopleImport, BN_CLICKED), 0);
    HWND importDialog = ImportListFrom(first->Pid(), file);
    ASSERT_NE(importDialog, nullptr);
    PostMessageW(importDialog, WM_COMMAND, MAKEWPARAM(kImportAdd, BN_CLICKED), 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(importDialog); }, 10s));
    HWND count = hands.BoxOver(10s);
    ASSERT_NE(count, nullptr) << "the import's box";
    EXPECT_EQ(BoxText(count), L"1 ismerős felkerült a listára.");
    PostMessageW(count, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(count); }, 5s));
    HWND gone = WaitForWindow(
        first->Pid(),
        [&](const WindowInfo& w) { return w.className == L"#32770" && w.visible && w.handle != dialog && w.handle != count; },
        5s);
    ASSERT_NE(gone, nullptr) << "nothing said about the person being changed";
    EXPECT_EQ(BoxText(gone),
              L"A kiválasztott ismerőst közben egy másik futó Kurdop módosította vagy törölte, ezért a módosítása nem "
              L"menthető.\r\n\r\nKiüríti a mezőket?\r\n\r\nIgen: a mezők kiürülnek.\r\n"
              L"Nem: a beírt adatok megmaradnak, és új ismerősként adhatók hozzá.");
    EXPECT_TRUE(WaitForSteadyPicture(hands.Main(), gone));
    Screenshot("people-attack-chosen-gone");
    PostMessageW(gone, WM_COMMAND, IDNO, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(gone); }, 5s));
    EXPECT_EQ(hands.Address(), L"Kati");
    EXPECT_EQ(hands.ChosenLine(), LB_ERR);
    EXPECT_FALSE(IsWindowEnabled(hands.Item(kPeopleChange)));
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(kPeopleAdd, BN_CLICKED), 0);
    ASSERT_TRUE(WaitUntil([&] { return StoredPeopleValues().size() == 2; }, 5s)) << Joined(StoredPeopleValues());
    ASSERT_TRUE(hands.Handled()) << first->State();
    const std::vector<std::wstring> stored = StoredPeopleValues();
    EXPECT_EQ(stored.size(), 2u) << Joined(stored);
    int katis = 0;
    for (const std::wstring& v : stored) katis += v.find(L"|Katalin|Kati|430,1125") != std::wstring::npos;
    EXPECT_EQ(katis, 1) << Joined(stored);
    DeleteFileW(file.c_str());
    PostMessageW(dialog, WM_CLOSE, 0, 0);
}

}  // namespace
}  // namespace e2e

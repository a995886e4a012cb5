// "Ismerőseim" with something typed and not saved when another line of the list is chosen (a
// click, an arrow key): the question's Igen saves what was typed and shows the person chosen, Nem
// drops it and shows that person, and Igen whose save is refused keeps what was typed, with the
// line chosen before.

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "Harness.h"
#include "PeopleFixture.h"
#include "TestBuild.h"
#include "base/win/Wide.h"
#include "dialogs/PeopleDialogIds.h"

using namespace kurdop::dialogs;
using kurdop::win::Narrow;

namespace e2e {
namespace {

class ChooseAnother : public PeopleTest {
protected:
    int ChosenLine() { return Hands().ChosenLine(); }
    int LineOf(const std::wstring& start) { return Hands().LineOf(start); }
    std::wstring Address() { return Hands().Address(); }
    std::wstring Name() { return Hands().Name(); }

    // A left click on the list's line that starts so (what it brings is looked for by the test).
    void ClickLine(const std::wstring& start) { ASSERT_TRUE(Hands().ClickLine(start)) << Narrow(start); }

    // The line below the chosen one (or the first, with none chosen) by the keyboard.
    void ArrowDownInTheList() {
        Press('I', true);  // the list, by its frame's access key
        Press(ChosenLine() < 0 ? VK_HOME : VK_DOWN);
    }

    // The box the choice brings, answered; its text.
    std::wstring Answer(UINT answer) { return Hands().Answer(Hands().BoxOver(), answer); }
};

constexpr const wchar_t* kKati = L"2|k1|Katalin|Kati néni|430,1125";
constexpr const wchar_t* kFeri = L"2|f1|Ferenc|Feri|1004,1203";
const std::wstring kChangedQuestion =
    L"A kiválasztott ismerős módosítását még nem mentette. Menti, mielőtt másik ismerőst választ?";
const std::wstring kNewQuestion = L"A beírt ismerőst még nem adta hozzá a listához. Hozzáadja, mielőtt másik ismerőst választ?";

// Feri's form of address changed, then Kati néni chosen: Igen saves Feri's change and shows Kati
// néni chosen; Nem drops it. By a click, and by an arrow key in the list.
TEST_F(ChooseAnother, TheChosenPersonsChangeIsSavedOrDropped) {
    struct Case {
        const char* what;
        bool byKey;
        UINT answer;
        std::wstring feriStored;
    } cases[] = {
        {"a click, Igen", false, IDYES, L"2|f1|Ferenc|Feri bácsi|1004,1203"},
        {"an arrow key, Nem", true, IDNO, kFeri},
    };
    for (const Case& c : cases) {
        ClearPeople();
        SetSetting(L"Ismeros001", kFeri);
        SetSetting(L"Ismeros002", kKati);
        StartAt(L"2025-10-01T10:00:00");  // Feri's day first, Kati néni's after it
        ASSERT_TRUE(Open());
        ASSERT_EQ(LineOf(L"Feri (Ferenc)"), 0) << c.what;
        ClickLine(L"Feri (Ferenc)");
        ASSERT_TRUE(WaitUntil([&] { return Address() == L"Feri"; }, 5s)) << c.what;
        Press('M', true);
        Type(L"Feri bácsi");
        if (c.byKey) ArrowDownInTheList();
        else ClickLine(L"Kati néni (Katalin)");
        HWND question = Hands().BoxOver();
        const std::set<HWND> boxes = Boxes();
        EXPECT_EQ(Hands().Answer(question, c.answer), kChangedQuestion) << c.what;
        EXPECT_TRUE(WaitUntil([&] { return Address() == L"Kati néni"; }, 5s)) << c.what << ": " << Narrow(Address());
        EXPECT_EQ(Name(), L"Katalin") << c.what;
        EXPECT_EQ(ChosenLine(), LineOf(L"Kati néni (Katalin)")) << c.what;
        EXPECT_TRUE(IsWindowEnabled(Item(kPeopleChange))) << c.what;
        EXPECT_EQ(StoredPeopleValues(), (std::vector<std::wstring>{c.feriStored, kKati})) << c.what;
        HWND another = BoxSince(boxes);
        EXPECT_EQ(another, nullptr) << c.what << ": another box: " << Narrow(BoxText(another));
        PostMessageW(dialog_, WM_CLOSE, 0, 0);
        EXPECT_TRUE(WaitUntil([&] { return !IsOpen(dialog_); }, 5s)) << c.what << ": closing asks, nothing is unsaved";
        program_.reset();
    }
}

// A new person typed with nobody chosen, then a line chosen: Igen adds the person and shows the
// one chosen; Igen for a person who cannot be added (a name outside the register, no day) warns
// and keeps what was typed, with no line chosen, as before.
TEST_F(ChooseAnother, ANewPersonIsAddedOrKept) {
    SetSetting(L"Ismeros001", kKati);
    StartAt();
    ASSERT_TRUE(Open());

    TypePerson(L"Kevin", L"Kevin");  // no day chosen, no birthday: refused
    ClickLine(L"Kati néni (Katalin)");
    EXPECT_EQ(Answer(IDYES), kNewQuestion);
    EXPECT_EQ(Answer(IDOK), L"Jelöljön meg legalább egy névnapot, vagy adja meg a születésnapját!");
    EXPECT_EQ(Address(), L"Kevin");
    EXPECT_EQ(ChosenLine(), LB_ERR);
    EXPECT_FALSE(IsWindowEnabled(Item(kPeopleChange)));
    EXPECT_EQ(StoredPeopleValues(), std::vector<std::wstring>{kKati});

    Press('J', true);  // Új ismerős, Kevin dropped
    EXPECT_EQ(Answer(IDNO), L"A beírt ismerőst még nem adta hozzá a listához. Hozzáadja, mielőtt új ismerőst vesz fel?");
    ASSERT_TRUE(WaitUntil([&] { return Address().empty(); }, 5s));
    TypePerson(L"Zoltán", L"Zoli");
    ArrowDownInTheList();
    HWND question = Hands().BoxOver();
    const std::set<HWND> boxes = Boxes();
    EXPECT_EQ(Hands().Answer(question, IDYES), kNewQuestion);
    EXPECT_TRUE(WaitUntil([&] { return Address() == L"Kati néni"; }, 5s)) << Narrow(Address());
    EXPECT_EQ(ChosenLine(), LineOf(L"Kati néni (Katalin)"));
    const std::vector<std::wstring> stored = StoredPeopleValues();
    ASSERT_EQ(stored.size(), 2u) << Joined(stored);
    EXPECT_EQ(stored[0], kKati);
    EXPECT_NE(stored[1].find(L"|Zoltán|Zoli|"), std::wstring::npos) << Joined(stored);
    HWND another = BoxSince(boxes);
    EXPECT_EQ(another, nullptr) << "another box: " << Narrow(BoxText(another));
}

}  // namespace
}  // namespace e2e

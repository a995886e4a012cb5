// The import list as a user works it, by keyboard and mouse: days chosen for a name outside the
// register, each key and click changing only the box it is in, put in order once the row is left;
// register names written without accents ("Laszlo") offered with the register's spelling and
// days, the card's spelling kept by choice; and contacts the import once took for others: two
// people of one name, a full name alone in Hungarian order, a Notepad "ANSI" file and a name
// no character set could read, which is never added, nor ticked by the program, as a contact
// named only by a kinship word is not.

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Harness.h"
#include "ImportFiles.h"
#include "TestBuild.h"
#include "base/win/Wide.h"
#include "dialogs/ImportDialog.h"
#include "dialogs/ImportDialogIds.h"

using namespace kurdop::dialogs;
using kurdop::win::Narrow;
using kurdop::win::Wide;

namespace e2e {
namespace {

std::string Card(const std::string& lines) { return "BEGIN:VCARD\r\nVERSION:3.0\r\n" + lines + "END:VCARD\r\n"; }

class ImportChoices : public ImportByItselfTest {
protected:
    void TearDown() override {
        ImportByItselfTest::TearDown();
        if (!file_.empty()) DeleteFileW(file_.c_str());
    }

    // The import of a file of these bytes: its list dialog, or nullptr.
    HWND Open(const std::string& bytes) {
        file_ = TempFile(L"kurdop-import-choices.vcf");
        if (!WriteWhole(file_, bytes)) return nullptr;
        return OpenFile(file_);
    }

    // The day a day box shows ("–" for none).
    static std::wstring Day(HWND dialog, int id) { return WindowText(GetDlgItem(dialog, id)); }

    // A left click where a hand would give it, waited for until the program has handled it.
    void Click(POINT screen) {
        PointerTo(screen);
        MouseButtonAt(screen, true, false);
        MouseButtonAt(screen, false, false);
        WaitForProgram(main_);
    }

    // A click on the row's text, away from its tick.
    void ClickRow(HWND list, int row) {
        const RECT r = Remote(list).ItemRect(list, row);
        POINT p{r.left + MulDiv(160, ScreenDpi(), 96), (r.top + r.bottom) / 2};
        ClientToScreen(list, &p);
        Click(p);
        WaitUntil([&] { return SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED) == row; }, 5s);
    }

    // The day box opened by a click and a line of its list clicked: true once the box shows it.
    bool ChooseWithTheMouse(HWND dialog, int id, int line, const std::wstring& shows) {
        HWND box = GetDlgItem(dialog, id);
        Click(CentreOf(box));
        HWND dropped = WaitForWindow(
            program_->Pid(), [](const WindowInfo& w) { return w.visible && w.className == L"ComboLBox"; }, 5s);
        if (!dropped) return false;
        const auto height = static_cast<int>(SendMessageW(dropped, LB_GETITEMHEIGHT, 0, 0));
        const auto top = static_cast<int>(SendMessageW(dropped, LB_GETTOPINDEX, 0, 0));
        RECT client{};
        GetClientRect(dropped, &client);
        POINT p{client.right / 2, (line - top) * height + height / 2};
        ClientToScreen(dropped, &p);
        Click(p);
        return WaitUntil([&] { return Day(dialog, id) == shows; }, 5s);
    }

    // A row's form of address, name, birthday and note, and its tick, as the screen shows them.
    static std::wstring RowWithoutDays(HWND list, int row) {
        Remote remote(list);
        return remote.ItemText(list, row, 0) + L" | " + remote.ItemText(list, row, 1) + L" | " +
               remote.ItemText(list, row, 3) + L" | " + remote.ItemText(list, row, 4) +
               (Ticked(list, row) ? L" [x]" : L" [ ]");
    }

    // The box the import shows over its list, answered: its text.
    std::wstring AnswerBox(HWND dialog) {
        HWND box = WaitForWindow(
            program_->Pid(),
            [&](const WindowInfo& w) { return w.visible && w.className == L"#32770" && w.handle != dialog; }, 5s);
        if (!box) return L"<no box>";
        const std::wstring text = BoxText(box);
        PressOk(box);
        WaitUntil([&] { return !IsOpen(box); }, 5s);
        return text;
    }

    std::wstring file_;
};

// Days for Noel, outside the register: 15 March by letter and arrow keys in the first box; then
// in the second box a letter and arrows, each key sending a change: the first box keeps 15 March
// through every key; a day chosen by the mouse in the third; the row left by a click and come back
// to: the three in calendar order; Hozzáadás by the mouse.
TEST_F(ImportChoices, EachKeyChangesTheDayBoxItIsInAndTheDaysAreOrderedWhenTheRowIsLeft) {
    HWND dialog = Open(Card("FN:Tóth Noel\r\nN:Tóth;Noel;;;\r\n") + Card("FN:Vass Anna\r\nN:Vass;Anna;;;\r\n"));
    ASSERT_NE(dialog, nullptr) << program_->State();
    HWND list = GetDlgItem(dialog, kImportList);
    ASSERT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 0) << "Noel's row";

    Press('1', true);
    ASSERT_TRUE(WaitUntil([&] { return FocusIn(dialog) == GetDlgItem(dialog, kImportDay1); }, 5s));
    Press('M');
    ASSERT_TRUE(WaitUntil([&] { return Day(dialog, kImportDay1) == L"március 1."; }, 5s)) << Narrow(Day(dialog, kImportDay1));
    Presses(VK_DOWN, 14);
    ASSERT_TRUE(WaitUntil([&] { return Day(dialog, kImportDay1) == L"március 15."; }, 5s)) << Narrow(Day(dialog, kImportDay1));
    EXPECT_TRUE(Ticked(list, 0)) << "a day given ticks the row";

    Press('2', true);
    ASSERT_TRUE(WaitUntil([&] { return FocusIn(dialog) == GetDlgItem(dialog, kImportDay2); }, 5s));
    struct Step {
        WORD key;
        const wchar_t* second;
    } steps[] = {{'J', L"január 1."}, {VK_DOWN, L"január 2."}, {VK_DOWN, L"január 3."}, {'M', L"március 1."}};
    for (const Step& s : steps) {
        Press(s.key);
        EXPECT_TRUE(WaitUntil([&] { return Day(dialog, kImportDay2) == s.second; }, 5s))
            << "the second box shows " << Narrow(Day(dialog, kImportDay2)) << ", not " << Narrow(s.second);
        EXPECT_EQ(Day(dialog, kImportDay1), L"március 15.") << "after the key that gave " << Narrow(s.second);
        EXPECT_EQ(FocusIn(dialog), GetDlgItem(dialog, kImportDay2));
    }
    Presses(VK_DOWN, 19);
    EXPECT_TRUE(WaitUntil([&] { return Day(dialog, kImportDay2) == L"március 20."; }, 5s)) << Narrow(Day(dialog, kImportDay2));
    EXPECT_EQ(Day(dialog, kImportDay1), L"március 15.");

    ASSERT_TRUE(ChooseWithTheMouse(dialog, kImportDay3, 5, L"január 5.")) << Narrow(Day(dialog, kImportDay3));
    EXPECT_EQ(Day(dialog, kImportDay1), L"március 15.");
    EXPECT_EQ(Day(dialog, kImportDay2), L"március 20.");
    EXPECT_EQ(Remote(list).ItemText(list, 0, 2), L"január 5., március 15., március 20.") << "the row lists them in order";
    EXPECT_TRUE(WaitForSteadyPicture(main_, dialog));
    Screenshot("import-days-being-chosen");

    ClickRow(list, 1);
    ASSERT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 1);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, kImportDay1))) << "Anna's days are the register's";
    Press(VK_UP);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(GetDlgItem(dialog, kImportDay1)) != FALSE; }, 5s));
    EXPECT_EQ(Day(dialog, kImportDay1), L"január 5.");
    EXPECT_EQ(Day(dialog, kImportDay2), L"március 15.");
    EXPECT_EQ(Day(dialog, kImportDay3), L"március 20.");

    Click(CentreOf(GetDlgItem(dialog, kImportAdd)));
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s));
    EXPECT_EQ(Result().substr(0, 32), "Noel|Tóth Noel|0105,0315,0320|\n");
}

// "Kiss Laszlo", "Agnes", "Szabo Istvan": offered as László, Ágnes and István with their days, the
// change shown in the row. Laszlo's row chosen by a click, his spelling kept by its access key, a
// day added to his; Ágnes's taken and given back by the mouse; István left as offered.
TEST_F(ImportChoices, ARegisterNameWrittenWithoutAccentsIsOfferedAndTheCardsSpellingCanBeKeptAtEveryScale) {
    HWND dialog = Open(Card("FN:Kiss Laszlo\r\nN:Kiss;Laszlo;;;\r\nBDAY:1980-02-03\r\n") + Card("FN:Agnes\r\n") +
                       Card("FN:Szabo Istvan\r\n") + Card("FN:Kiss Anna\r\n"));
    ASSERT_NE(dialog, nullptr) << program_->State();
    HWND list = GetDlgItem(dialog, kImportList);
    EXPECT_EQ(ListRows(list), (std::vector<std::wstring>{
                                  L"Agnes | Ágnes | január 21. |  | „Agnes” helyett [x]",
                                  L"Kiss Anna | Anna | július 26. |  |  [x]",
                                  L"Kiss Laszlo | László | június 27., augusztus 8. | 1980. február 3. | „Laszlo” helyett [x]",
                                  L"Szabo Istvan | István | augusztus 20., december 26. |  | „Istvan” helyett [x]",
                              }));
    ClickRow(list, 2);
    HWND registerOption = GetDlgItem(dialog, kImportRegisterSpelling);
    HWND cardOption = GetDlgItem(dialog, kImportCardSpelling);
    ASSERT_TRUE(IsWindowVisible(registerOption) && IsWindowVisible(cardOption)) << "the choice of spellings";
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, kImportNameText)));
    EXPECT_EQ(WindowText(registerOption), L"„László”, a né&vnaptár napjaival");
    EXPECT_EQ(WindowText(cardOption), L"„Laszlo”, &saját névként, választott napokkal");
    EXPECT_EQ(SendMessageW(registerOption, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kImportHint)),
              L"A névjegyen „Laszlo” áll, a névnaptárban „László”: válassza ki, melyik legyen a neve.");
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, kImportDay1)));
    EXPECT_TRUE(WaitForSteadyPicture(main_, dialog));
    Screenshot("import-spelling-offered-" + std::to_string(ScreenDpi()));

    Press('S', true);
    ASSERT_TRUE(WaitUntil([&] { return Remote(list).ItemText(list, 2, 1) == L"Laszlo"; }, 5s));
    EXPECT_EQ(SendMessageW(cardOption, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(Remote(list).ItemText(list, 2, 4), L"");
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, kImportDay1)));
    EXPECT_EQ(Day(dialog, kImportDay1), L"június 27.") << "the register's days to begin with";
    EXPECT_EQ(Day(dialog, kImportDay2), L"augusztus 8.");
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kImportHint)), Wide(kOwnDaysHint));
    Press('3', true);
    ASSERT_TRUE(WaitUntil([&] { return FocusIn(dialog) == GetDlgItem(dialog, kImportDay3); }, 5s));
    Press('D');
    Press(VK_DOWN);
    EXPECT_TRUE(WaitUntil([&] { return Day(dialog, kImportDay3) == L"december 2."; }, 5s)) << Narrow(Day(dialog, kImportDay3));
    EXPECT_TRUE(WaitForSteadyPicture(main_, dialog));
    Screenshot("import-spelling-kept-" + std::to_string(ScreenDpi()));

    ClickRow(list, 0);
    ASSERT_TRUE(WaitUntil([&] { return WindowText(cardOption) == L"„Agnes”, &saját névként, választott napokkal"; }, 5s));
    Click(CentreOf(cardOption));
    EXPECT_TRUE(WaitUntil([&] { return Remote(list).ItemText(list, 0, 1) == L"Agnes"; }, 5s)) << "Ágnes's spelling by a click";
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, kImportDay1)));
    Click(CentreOf(registerOption));
    EXPECT_TRUE(WaitUntil([&] { return Remote(list).ItemText(list, 0, 1) == L"Ágnes"; }, 5s)) << "and back";
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, kImportDay1)));

    // A row with nothing to choose shows its name; the hidden choice's access keys do nothing.
    ClickRow(list, 1);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(GetDlgItem(dialog, kImportNameText)) != FALSE; }, 5s));
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kImportNameText)), L"Anna");
    EXPECT_FALSE(IsWindowVisible(cardOption));
    ASSERT_EQ(FocusIn(dialog), list);
    Press('S', true);
    Press('V', true);
    Press(VK_SPACE);  // still on the list: Space unticks Anna's row, after the keys before it
    EXPECT_TRUE(WaitUntil([&] { return !Ticked(list, 1); }, 5s)) << "the focus left the list";
    EXPECT_EQ(FocusIn(dialog), list);
    EXPECT_EQ(Remote(list).ItemText(list, 1, 1), L"Anna");
    Press(VK_SPACE);
    EXPECT_TRUE(WaitUntil([&] { return Ticked(list, 1); }, 5s));

    Press('H', true);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s));
    EXPECT_EQ(Result(), "Ágnes|Agnes|0121|\n"
                        "Anna|Kiss Anna|0726|\n"
                        "Laszlo|Kiss Laszlo|0627,0808,1202|19800203\n"
                        "István|Szabo Istvan|0820,1226|\n");
}

// Two Nagy Péters with different birthdays and two Ábels of different families with one birthday
// are four people; "Simon Balázs" alone is Balázs; a file saved as "ANSI" on a Hungarian Windows
// reads right; a card whose name no character set could read is offered unticked, and ticked it
// is refused by name until it is unticked again.
TEST_F(ImportChoices, OnePersonOnlyByFullNameAHungarianFullNameAndUnreadableNamesNeverAdded) {
    const std::string file = Card("FN:Nagy Péter\r\nN:Nagy;Péter;;;\r\nBDAY:1970-03-01\r\n") +
                             Card("FN:Nagy Péter\r\nN:Nagy;Péter;;;\r\nBDAY:1985-09-30\r\n") +
                             Card("FN:Nagy Ábel\r\nN:Nagy;Ábel;;;\r\nBDAY:--0102\r\n") +
                             Card("FN:Gál-Kis Ábel\r\nN:Gál-Kis;Ábel;;;\r\nBDAY:--0102\r\n") +
                             Card("FN:Simon Balázs\r\n") +
                             Card("FN:K\xF5szegi \xD6" "d\xF6n\r\nN:K\xF5szegi;\xD6" "d\xF6n;;;\r\n") +
                             Card("FN;CHARSET=UTF-8:Gy\xF5z\xF5 Kiss\r\nN;CHARSET=UTF-8:Kiss;Gy\xF5z\xF5;;;\r\nBDAY:1975-05-05\r\n");
    HWND dialog = Open(file);
    ASSERT_NE(dialog, nullptr) << program_->State();
    HWND list = GetDlgItem(dialog, kImportList);
    const std::vector<std::wstring> expected = {
        L"Gál-Kis Ábel | Ábel | január 2. |  [x]",
        L"Gy\uFFFDz\uFFFD Kiss | Gy\uFFFDz\uFFFD | 1975. május 5. | hibás karakter [ ]",
        L"Kőszegi Ödön | Ödön |  |  [x]",
        L"Nagy Ábel | Ábel | január 2. |  [x]",
        L"Nagy Péter | Péter | 1970. március 1. |  [x]",
        L"Nagy Péter | Péter | 1985. szeptember 30. |  [x]",
        L"Simon Balázs | Balázs |  |  [x]",
    };
    ASSERT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), static_cast<LRESULT>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(RowWithoutDays(list, static_cast<int>(i)), expected[i]) << i;
    EXPECT_EQ(Remote(list).ItemText(list, 6, 2), L"február 3.") << "Balázs's day";
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kImportCountLine)), L"7 névjegy, ebből 6 bejelölve a hozzáadásra.");
    EXPECT_TRUE(WaitForSteadyPicture(main_, dialog));
    Screenshot("import-exact");

    // The unreadable row ticked: refused by name, for its form of address, then for its name.
    ChooseRow(list, 1);
    Press(VK_SPACE);
    ASSERT_TRUE(WaitUntil([&] { return Ticked(list, 1); }, 5s));
    Press('H', true);
    EXPECT_EQ(AnswerBox(dialog), L"A bejelölt „Gy\uFFFDz\uFFFD Kiss” névjegy megszólításában olvashatatlan vagy "
                                 L"vezérlőkarakter áll. Javítsa ki a megszólítást, vagy vegye ki a jelölést.");
    HWND formOfAddress = GetDlgItem(dialog, kImportFormOfAddress);
    ASSERT_TRUE(WaitUntil([&] { return FocusIn(dialog) == formOfAddress; }, 5s));
    SendMessageW(formOfAddress, EM_SETSEL, 0, -1);
    Type(L"Kiss Győző");
    Press('H', true);
    EXPECT_EQ(AnswerBox(dialog), L"A bejelölt „Kiss Győző” névjegy nevében olvashatatlan vagy vezérlőkarakter áll, "
                                 L"így nem lehet hozzáadni. Vegye ki a jelölést.");
    ASSERT_TRUE(WaitUntil([&] { return FocusIn(dialog) == list; }, 5s));
    Press(VK_SPACE);
    ASSERT_TRUE(WaitUntil([&] { return !Ticked(list, 1); }, 5s));
    Press('H', true);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s));
    const std::string result = Result();
    EXPECT_NE(result.find("Balázs|Simon Balázs|0203|\n"), std::string::npos) << result;
    EXPECT_NE(result.find("Ödön|Kőszegi Ödön|1116|\n"), std::string::npos) << result;
    EXPECT_NE(result.find("|Nagy Péter|"), result.rfind("|Nagy Péter|")) << "two Nagy Péters: " << result;
    EXPECT_NE(result.find("Ábel|Gál-Kis Ábel|0102|00000102\n"), std::string::npos) << result;
    EXPECT_EQ(result.find("Gy"), std::string::npos) << "nothing unreadable is added: " << result;
    EXPECT_EQ(std::count(result.begin(), result.end(), '\n'), 6) << result;
}

// A day chosen with the keyboard for a contact whose form of address no character set could read
// does not tick it; mended, the user ticks it and it is added. A contact named only "Nagyi" has no
// name in the row: no days to choose, a hint that says where she can be added, and ticked by the
// user, Hozzáadás names the row and adds nobody.
TEST_F(ImportChoices, TheProgramTicksNoRowItWouldRefuseAtEveryScale) {
    HWND dialog = Open(Card("FN;CHARSET=UTF-8:K\xF5szegi Noel\r\nN;CHARSET=UTF-8:K\xF5szegi;Noel;;;\r\n") +
                       Card("FN:Nagyi\r\nBDAY:1950-05-01\r\n") + Card("FN:Tóth Anna\r\nN:Tóth;Anna;;;\r\n"));
    ASSERT_NE(dialog, nullptr) << program_->State();
    HWND list = GetDlgItem(dialog, kImportList);
    HWND count = GetDlgItem(dialog, kImportCountLine);
    ASSERT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 0) << "Noel's row";
    EXPECT_EQ(WindowText(count), L"3 névjegy, ebből 1 bejelölve a hozzáadásra.");

    Press('1', true);
    ASSERT_TRUE(WaitUntil([&] { return FocusIn(dialog) == GetDlgItem(dialog, kImportDay1); }, 5s));
    Press('M');
    ASSERT_TRUE(WaitUntil([&] { return Remote(list).ItemText(list, 0, 2) == L"március 1."; }, 5s))
        << Narrow(Remote(list).ItemText(list, 0, 2));
    EXPECT_FALSE(Ticked(list, 0)) << "an unreadable row ticked by the program";
    EXPECT_EQ(WindowText(count), L"3 névjegy, ebből 1 bejelölve a hozzáadásra.");

    // The form of address mended, the row ticked by the user.
    Press('M', true);
    ASSERT_TRUE(WaitUntil([&] { return FocusIn(dialog) == GetDlgItem(dialog, kImportFormOfAddress); }, 5s));
    SendMessageW(GetDlgItem(dialog, kImportFormOfAddress), EM_SETSEL, 0, -1);
    Type(L"Kőszegi Noel");
    ASSERT_TRUE(WaitUntil([&] { return Remote(list).ItemText(list, 0, 4).empty(); }, 5s)) << "still unreadable";
    Press('T', true);
    ASSERT_TRUE(WaitUntil([&] { return FocusIn(dialog) == list; }, 5s));
    Press(VK_SPACE);
    EXPECT_TRUE(WaitUntil([&] { return Ticked(list, 0); }, 5s));

    // Nagyi: no name, no days to choose.
    Press(VK_DOWN);
    ASSERT_TRUE(WaitUntil([&] { return WindowText(GetDlgItem(dialog, kImportHint)) == Wide(kNoNameHint); }, 5s))
        << Narrow(WindowText(GetDlgItem(dialog, kImportHint)));
    EXPECT_EQ(RowWithoutDays(list, 1), L"Nagyi |  | 1950. május 1. | nincs név [ ]");
    EXPECT_EQ(Remote(list).ItemText(list, 1, 2), L"") << "no days to choose";
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kImportNameText)), L"");
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, kImportDay1)));
    EXPECT_TRUE(WaitForSteadyPicture(main_, dialog));
    Screenshot("import-no-name-" + std::to_string(ScreenDpi()));
    Press(VK_SPACE);
    ASSERT_TRUE(WaitUntil([&] { return Ticked(list, 1); }, 5s));
    Press('H', true);
    EXPECT_EQ(AnswerBox(dialog), L"A bejelölt „Nagyi” névjegyből nem derül ki az ismerős neve, így innen nem lehet "
                                 L"hozzáadni. Vegye ki a jelölést; az ismerőst az Ismerőseim ablakban veheti fel a "
                                 L"nevével együtt.");
    ASSERT_TRUE(WaitUntil([&] { return FocusIn(dialog) == list; }, 5s));
    Press(VK_SPACE);
    ASSERT_TRUE(WaitUntil([&] { return !Ticked(list, 1); }, 5s));
    Press('H', true);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s));
    EXPECT_EQ(Result(), "Noel|Kőszegi Noel|0301|\nAnna|Tóth Anna|0726|\n");
}

// A file in no order: the list shows it in Hungarian alphabetical order of the forms of address
// (Á with A, C before Cs, G before Gy, O before Ö). "Egyik sem" by the mouse unticks every row;
// "Mind" by its access key ticks every row that can be added and none other: not the person kept
// already, "Mama" without a name, the unreadable name, nor Noel without a day until he has one.
// The count line follows each; Hozzáadás adds the ticked in the list's order.
TEST_F(ImportChoices, TheRowsInAlphabeticalOrderAndMindAndEgyikSemAtEveryScale) {
    program_.reset();
    SetSetting(L"Ismeros001", L"1|Katalin|Nagy Katalin|430,1125");
    Start();
    HWND dialog = Open(Card("FN:Zsolnai Réka\r\n") + Card("FN:Csorba Pál\r\n") + Card("FN:Ottó\r\n") +
                       Card("FN:Mama\r\nBDAY:1950-05-01\r\n") + Card("FN:Tóth Noel\r\nN:Tóth;Noel;;;\r\n") +
                       Card("FN:Nagy Katalin\r\nN:Nagy;Katalin;;;\r\n") + Card("FN:Ödön bácsi\r\n") +
                       Card("FN;CHARSET=UTF-8:Gy\xF5z\xF5 Kiss\r\nN;CHARSET=UTF-8:Kiss;Gy\xF5z\xF5;;;\r\nBDAY:1975-05-05\r\n") +
                       Card("FN:Cudar Ilona\r\n") + Card("FN:Ágh Anna\r\n"));
    ASSERT_NE(dialog, nullptr) << program_->State();
    HWND list = GetDlgItem(dialog, kImportList);
    HWND count = GetDlgItem(dialog, kImportCountLine);
    const std::vector<std::wstring> order = {L"Ágh Anna",  L"Cudar Ilona", L"Csorba Pál",  L"Gy\uFFFDz\uFFFD Kiss",
                                             L"Mama",      L"Nagy Katalin", L"Ottó",       L"Ödön bácsi",
                                             L"Tóth Noel", L"Zsolnai Réka"};
    ASSERT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), static_cast<LRESULT>(order.size()));
    std::vector<std::wstring> shown;
    for (int row = 0; row < static_cast<int>(order.size()); ++row) shown.push_back(Remote(list).ItemText(list, row, 0));
    EXPECT_EQ(shown, order);
    auto ticks = [&] {
        std::wstring t;
        for (int row = 0; row < static_cast<int>(order.size()); ++row) t += Ticked(list, row) ? L'x' : L'-';
        return t;
    };
    auto becomes = [&](const std::wstring& expected) {
        const bool done = WaitUntil([&] { return ticks() == expected; }, 5s);
        if (!done) ADD_FAILURE() << "the ticks are " << Narrow(ticks()) << ", not " << Narrow(expected);
        return done;
    };
    const std::wstring byMind = L"xxx---xx-x";
    EXPECT_TRUE(becomes(byMind)) << "as the list opens";
    EXPECT_EQ(WindowText(count), L"10 névjegy, ebből 6 bejelölve a hozzáadásra.");

    Click(CentreOf(GetDlgItem(dialog, kImportTickNone)));
    EXPECT_TRUE(becomes(L"----------")) << "Egyik sem";
    EXPECT_EQ(WindowText(count), L"10 névjegy, ebből 0 bejelölve a hozzáadásra.");
    Press('I', true);  // Mind
    EXPECT_TRUE(becomes(byMind)) << "Mind";
    EXPECT_EQ(WindowText(count), L"10 névjegy, ebből 6 bejelölve a hozzáadásra.");
    EXPECT_TRUE(WaitForSteadyPicture(main_, dialog));
    Screenshot("import-mind-" + std::to_string(ScreenDpi()));

    // Noel given a day: he can be added now, and Mind ticks him too.
    Press('T', true);
    ASSERT_TRUE(WaitUntil([&] { return FocusIn(dialog) == list; }, 5s));
    ChooseRow(list, 8);
    Press('1', true);
    ASSERT_TRUE(WaitUntil([&] { return FocusIn(dialog) == GetDlgItem(dialog, kImportDay1); }, 5s));
    Press('M');
    ASSERT_TRUE(WaitUntil([&] { return Remote(list).ItemText(list, 8, 2) == L"március 1."; }, 5s))
        << Narrow(Remote(list).ItemText(list, 8, 2));
    Press('E', true);  // Egyik sem
    EXPECT_TRUE(becomes(L"----------")) << "Egyik sem from the keyboard";
    Click(CentreOf(GetDlgItem(dialog, kImportTickAll)));
    EXPECT_TRUE(becomes(L"xxx---xxxx")) << "Mind with Noel's day";
    EXPECT_EQ(WindowText(count), L"10 névjegy, ebből 7 bejelölve a hozzáadásra.");

    Press('H', true);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s));
    const std::string result = Result();
    std::vector<std::string> added;  // each line's form of address
    for (std::size_t at = 0; at < result.size();) {
        const std::size_t end = result.find('\n', at);
        const std::string line = result.substr(at, end - at);
        const std::size_t bar = line.find('|');
        added.push_back(line.substr(bar + 1, line.find('|', bar + 1) - bar - 1));
        at = end == std::string::npos ? result.size() : end + 1;
    }
    EXPECT_EQ(added, (std::vector<std::string>{"Ágh Anna", "Cudar Ilona", "Csorba Pál", "Ottó", "Ödön bácsi",
                                               "Tóth Noel", "Zsolnai Réka"}))
        << result;
    EXPECT_NE(result.find("Noel|Tóth Noel|0301|\n"), std::string::npos) << result;
}

}  // namespace
}  // namespace e2e

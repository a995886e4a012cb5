// "Névjegyek importálása" as a user meets it: the file chosen in the system's open dialog, the
// people of a hand-made 2.1 file and of a file python3-vobject wrote offered with the right names,
// days and ticks, ticks changed by Space and by a click on them (not by a right click), a name
// outside the register given a day, a ticked row without any day refused by name, Hozzáadás
// giving the ticked people and Esc none, and a file with nobody to offer only a box. The test build opens the
// dialog by a message of its own and writes what it gave into a file.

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
#include "dialogs/ImportDialogIds.h"
#include "dialogs/ImportDialog.h"
#include "people/ContactFile.h"
#include "people/VCard.h"

using namespace kurdop::win;
using namespace kurdop::dialogs;

namespace e2e {
namespace {

using Import = ImportByItselfTest;

TEST_F(Import, TheHandMade21FileOffersItsPeopleAndSpaceAndClickTick) {
    HWND dialog = OpenFile(DataFile(L"contacts21.vcf"));
    ASSERT_NE(dialog, nullptr) << program_->State();
    HWND list = GetDlgItem(dialog, kImportList);
    EXPECT_EQ(ListRows(list), (std::vector<std::wstring>{
                              L"Kiss Hanna | Hanna | nincs ismert névnap – válasszon | 2015. március 14. |  [x]",
                              L"Kovács Győző | Győző | november 3. | 1978. március 26. |  [x]",
                              L"Kovács Győző | Győző | november 3. |  | már szerepel [ ]",
                              L"Szűcs Erzsébet | Erzsébet | november 19. |  |  [x]",
                              L"Tóth Ödön | Ödön | november 16. |  |  [x]",
                          }));
    HWND count = GetDlgItem(dialog, kImportCountLine);
    EXPECT_EQ(WindowText(count), L"5 névjegy, ebből 4 bejelölve a hozzáadásra. 1 névjegyet nem lehetett beolvasni.");
    EXPECT_EQ(FocusIn(dialog), list) << "the list has the focus first";

    // Space on the chosen row unticks it, and ticks it again; its release does nothing.
    auto becomes = [&](int row, bool ticked) {
        const bool done = WaitUntil([&] { return Ticked(list, row) == ticked; }, 5s);
        if (!done) {
            ADD_FAILURE() << "row " << row << " did not become " << (ticked ? "ticked" : "unticked") << ": " << PressReport(dialog);
            Screenshot("import-21-lost-press");
        }
        return done;
    };
    ChooseRow(list, 1);
    ASSERT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 1);
    ASSERT_TRUE(Ticked(list, 1)) << "choosing the row";
    Press(VK_SPACE);
    EXPECT_TRUE(becomes(1, false));
    EXPECT_EQ(WindowText(count), L"5 névjegy, ebből 3 bejelölve a hozzáadásra. 1 névjegyet nem lehetett beolvasni.");
    Press(VK_SPACE);
    EXPECT_TRUE(becomes(1, true));
    // A click on a tick changes it; a right click does not.
    ClickTick(list, 4, false);
    EXPECT_TRUE(becomes(4, false)) << "a click on Ödön's tick";
    ClickTick(list, 4, true);
    EXPECT_TRUE(WaitForSteadyPicture(main_, list));  // the tick as the list shows it after the click
    EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 4) << "it chooses the row";
    EXPECT_FALSE(Ticked(list, 4)) << "a right click";
    ClickTick(list, 2, false);
    const auto clicked = Clock::now();
    EXPECT_TRUE(becomes(2, true)) << "a click on the duplicate's tick";
    // Not a double click: the next click on the same spot once the system's double-click time has
    // passed since this one.
    const std::chrono::milliseconds doubleClick(GetDoubleClickTime());
    WaitUntil([&] { return Clock::now() - clicked > doubleClick; }, doubleClick + 1s);
    ClickTick(list, 2, false);
    EXPECT_TRUE(becomes(2, false));
    EXPECT_EQ(WindowText(count), L"5 névjegy, ebből 3 bejelölve a hozzáadásra. 1 névjegyet nem lehetett beolvasni.");
    EXPECT_TRUE(WaitForSteadyPicture(main_, dialog));
    Screenshot("import-21-ticked");

    Press('H', true);  // Hozzáadás
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s));
    EXPECT_EQ(Result(), "Hanna|Kiss Hanna||20150314\n"
                        "Győző|Kovács Győző|1103|19780326\n"
                        "Erzsébet|Szűcs Erzsébet|1119|\n");
}

// The python3-vobject file, one of whose people is kept already; Noel, outside the register and
// without a birthday, is offered unticked, refused when ticked without a day, and added with the
// day chosen for him; the form of address is edited; Enter on the list adds.
TEST_F(Import, TheVobjectFileWithADayChosenForANameOutsideTheRegisterAtEveryScale) {
    program_.reset();
    SetSetting(L"Ismeros001", L"1|Katalin|Nagy Katalin|430,1125");
    Start();
    HWND dialog = OpenFile(DataFile(L"contacts30.vcf"));
    ASSERT_NE(dialog, nullptr) << program_->State();
    HWND list = GetDlgItem(dialog, kImportList);
    EXPECT_EQ(ListRows(list),
              (std::vector<std::wstring>{
                  L"Ági néni | Ágnes | január 21. | január 21. |  [x]",
                  L"Fekete Mátyás, a szomszéd; a harmadik emeletről, aki mindig segít a bevásárlásban | Mátyás | "
                  L"február 24. |  |  [x]",
                  L"Nagy Katalin | Katalin | április 30., november 25. | 1980. november 25. | már szerepel [ ]",
                  L"Szabó Zoé | Zoé | nincs ismert névnap – válasszon | 2016. július 1. |  [x]",
                  L"Tóth Noel | Noel | nincs ismert névnap – válasszon |  |  [ ]",
              }));
    EXPECT_TRUE(WaitForSteadyPicture(main_, dialog));
    Screenshot("import-list-" + std::to_string(ScreenDpi()));

    // Noel ticked without a day: Hozzáadás names him and adds nobody.
    ClickTick(list, 4, false);
    ASSERT_TRUE(WaitUntil([&] { return Ticked(list, 4); }, 5s));
    Press('H', true);
    HWND box = WaitForWindow(
        program_->Pid(), [&](const WindowInfo& w) { return w.visible && w.className == L"#32770" && w.handle != dialog; },
        5s);
    ASSERT_NE(box, nullptr) << "no word about the row without a day";
    EXPECT_NE(BoxText(box).find(L"„Tóth Noel”"), std::wstring::npos) << Narrow(BoxText(box));
    PressOk(box);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(box); }, 5s));
    EXPECT_TRUE(IsOpen(dialog));
    EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 4) << "Noel's row is chosen";
    EXPECT_EQ(FocusIn(dialog), GetDlgItem(dialog, kImportDay1)) << "and his first day's field has the focus";
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, kImportDay1)));
    // Each field by its access key.
    struct Key {
        WORD key;
        int id;
    } keys[] = {{'M', kImportFormOfAddress}, {'2', kImportDay2}, {'3', kImportDay3}, {'1', kImportDay1}, {'T', kImportList}};
    for (const Key& k : keys) {
        Press(k.key, true);
        EXPECT_EQ(FocusIn(dialog), GetDlgItem(dialog, k.id)) << "Alt+" << static_cast<char>(k.key);
    }

    // His day: 25 December; his form of address typed anew. Enter in the field closes nothing.
    ChooseLine(dialog, kImportDay1, 1 + 334 + 24);  // after "–", the days of January to November
    HWND formOfAddress = GetDlgItem(dialog, kImportFormOfAddress);
    PostMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(formOfAddress), TRUE);
    ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
    SendMessageW(formOfAddress, EM_SETSEL, 0, -1);
    Type(L"Noel");
    Press(VK_RETURN);
    EXPECT_TRUE(IsOpen(dialog)) << "Enter in a field closed the dialog";
    EXPECT_EQ(FocusIn(dialog), list) << "Enter in a field goes back to the list";
    EXPECT_EQ(Remote(list).ItemText(list, 4, 0), L"Noel");
    EXPECT_EQ(Remote(list).ItemText(list, 4, 2), L"december 25.");
    // A register name's days are the register's: its fields are not for changing.
    ChooseRow(list, 1);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, kImportDay1)));
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kImportFormOfAddress)).rfind(L"Fekete Mátyás", 0), 0u);

    Press(VK_RETURN);  // on the list: Hozzáadás
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s));
    EXPECT_EQ(Result(), "Ágnes|Ági néni|0121|00000121\n"
                        "Mátyás|Fekete Mátyás, a szomszéd; a harmadik emeletről, aki mindig segít a bevásárlásban|0224|\n"
                        "Zoé|Szabó Zoé||20160701\n"
                        "Noel|Noel|1225|\n");
}

TEST_F(Import, EscGivesNobody) {
    HWND dialog = OpenFile(DataFile(L"contacts21.vcf"));
    ASSERT_NE(dialog, nullptr) << program_->State();
    Press(VK_ESCAPE);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s));
    EXPECT_EQ(Result(), "-\n");
}

// Junk, a file whose only card gives no name, and one over the size limit: a box each, no list.
TEST_F(Import, AFileWithNobodyToOfferGivesABoxAndNoList) {
    const std::wstring file = TempFile(L"kurdop-import.vcf");
    std::string junk;
    for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 7919) & 0xFF);
    std::string huge = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Nagy Anna\r\nNOTE:";
    huge += std::string(kurdop::people::kContactFileMax, 'x');
    huge += "\r\nEND:VCARD\r\n";
    struct Case {
        const char* what;
        std::string bytes;
        std::string box;
    } cases[] = {
        {"junk", junk, std::string(kurdop::people::VCardErrorText(kurdop::people::VCardError::NotVCard))},
        {"a card without a name", "BEGIN:VCARD\r\nVERSION:3.0\r\nTEL:+36 1 234 5678\r\nEND:VCARD\r\n",
         std::string(kurdop::dialogs::kNoContactText)},
        {"over the limit", huge,
         kurdop::people::ContactFileErrorText(kurdop::people::ContactFileError::TooLarge, Narrow(file))},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteWhole(file, c.bytes)) << c.what;
        DeleteFileW(result_.c_str());
        PostMessageW(main_, RegisterWindowMessageW(L"Kurdop.TestImport"), 0, 0);
        HWND open = WaitForFileDialog(program_->Pid());
        ASSERT_NE(open, nullptr) << c.what;
        AnswerOpenDialog(open, file);
        HWND box = WaitForWindow(
            program_->Pid(),
            [](const WindowInfo& w) { return w.visible && w.className == L"#32770" && GetDlgItem(w.handle, 0xFFFF); },
            20s);
        ASSERT_NE(box, nullptr) << "no box for " << c.what;
        EXPECT_EQ(Narrow(BoxText(box)), c.box) << c.what;
        EXPECT_EQ(GetDlgItem(box, kImportList), nullptr) << c.what;
        if (std::string_view(c.what) == "junk") {
            EXPECT_TRUE(WaitForSteadyPicture(main_, box));
            Screenshot("import-junk-box");
        }
        PressOk(box);
        EXPECT_EQ(Result(), "-\n") << c.what;
    }
    DeleteFileW(file.c_str());
}

}  // namespace
}  // namespace e2e

// The contacts' import attacked as a user meets it: a phone's real export (people kept under the
// words the user calls them by, two exports put together into one file), the choice of two
// spellings worked with the keyboard and with the mouse as a hand slips (a press on one option
// released on the other, a right click), a day box turned by the mouse wheel, and two running
// copies importing the same file at once.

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
#include "base/win/Wide.h"
#include "dialogs/ImportDialogIds.h"
#include "dialogs/PeopleDialogIds.h"

using namespace kurdop::dialogs;
using kurdop::win::Narrow;

namespace e2e {
namespace {

std::string Card(const std::string& version, const std::string& lines) {
    return "BEGIN:VCARD\r\nVERSION:" + version + "\r\n" + lines + "END:VCARD\r\n";
}

class ImportAttack : public ImportByItselfTest {
protected:
    void TearDown() override {
        ImportByItselfTest::TearDown();
        if (!file_.empty()) DeleteFileW(file_.c_str());
    }
    HWND Open(const std::string& bytes) {
        file_ = TempFile(L"kurdop-import-attack.vcf");
        if (!WriteWhole(file_, bytes)) return nullptr;
        return OpenFile(file_);
    }
    static int Chosen(HWND list) {
        return static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    }
    std::wstring file_;
};

// A phone's export as it is: a 2.1 card of quoted-printable UTF-8 with soft line breaks, people kept
// only under the words the user calls them by (two given names and no family name, "Kati néni",
// "Zoli (munka)"), a 2.1 AGENT's card inside its parent's, a second export put after the first
// with its own byte order mark, a 4.0 card
// with its name in two languages and a 3.0 card saved as "ANSI". Each row names the person by the
// given name in the card: never a kinship word or a note, of two given names the first; and
// every card of the file is listed.
TEST_F(ImportAttack, APhonesRealExportListsEveryoneByTheirGivenName) {
    const std::string bom = "\xEF\xBB\xBF";
    const std::string file =
        bom + Card("2.1", "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:T=C3=B3th;Judit;;;\r\n"
                          "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:T=C3=B3th Ju=\r\ndit\r\n"
                          "TEL;CELL:+36305550803\r\nBDAY:1990-01-02\r\n") +
        Card("2.1", "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:;Anna M=C3=A1ria;;;\r\n"
                    "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Anna M=C3=A1ria\r\nBDAY:1988-06-01\r\n") +
        Card("2.1", "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:;Kati n=C3=A9ni;;;\r\n"
                    "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Kati n=C3=A9ni\r\nBDAY:--0308\r\n") +
        Card("2.1", "N:;Zoli (munka);;;\r\nFN:Zoli (munka)\r\nBDAY:1979-11-30\r\n") +
        Card("2.1", "N:F\xC5\x91n\xC3\xB6k;Anna;;;\r\nFN:F\xC5\x91n\xC3\xB6k Anna\r\nAGENT:\r\nBEGIN:VCARD\r\n"
                    "VERSION:2.1\r\nN:Titk\xC3\xA1r;B\xC3\xA9la;;;\r\nFN:Titk\xC3\xA1r B\xC3\xA9la\r\nEND:VCARD\r\n"
                    "TEL:+3612345678\r\n") +
        bom + Card("3.0", "N:Szab\xC3\xB3;Istv\xC3\xA1n;;;\r\nFN:Szab\xC3\xB3 Istv\xC3\xA1n\r\n") +
        Card("4.0", "FN;ALTID=1;LANGUAGE=en:Stephen Szabo\r\nFN;ALTID=1;LANGUAGE=hu:Szab\xC3\xB3 Istv\xC3\xA1n\r\n"
                    "N;ALTID=1;LANGUAGE=en:Szabo;Stephen;;;\r\nN;ALTID=1;LANGUAGE=hu:Szab\xC3\xB3;Ist\r\n v\xC3\xA1n;;;\r\n"
                    "BDAY:19700820\r\n") +
        Card("3.0", "N:K\xF5szegi;\xD6" "d\xF6n;;;\r\nFN:K\xF5szegi \xD6" "d\xF6n\r\n");
    HWND dialog = Open(file);
    ASSERT_NE(dialog, nullptr) << program_->State();
    HWND list = GetDlgItem(dialog, kImportList);
    EXPECT_TRUE(WaitForSteadyPicture(main_, dialog));
    Screenshot("import-attack-phone-export");
    struct Row {
        const wchar_t* formOfAddress;
        const wchar_t* name;
    } const expected[] = {
        {L"Tóth Judit", L"Judit"},   {L"Anna Mária", L"Anna"},       {L"Kati néni", L"Kati"},
        {L"Zoli (munka)", L"Zoli"},  {L"Főnök Anna", L"Anna"},       {L"Szabó István", L"István"},
        {L"Szabó István", L"István"}, {L"Kőszegi Ödön", L"Ödön"},
    };
    const std::vector<std::wstring> rows = ListRows(list);
    EXPECT_EQ(rows.size(), std::size(expected)) << "a card of the file is missing: " << Joined(rows);
    Remote remote(list);
    std::vector<bool> found(rows.size());  // the two Szabó Istváns are two rows
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const int at = [&] {
            for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
                if (!found[static_cast<std::size_t>(r)] && remote.ItemText(list, r, 0) == expected[i].formOfAddress) {
                    found[static_cast<std::size_t>(r)] = true;
                    return r;
                }
            }
            return -1;
        }();
        if (at < 0) {
            ADD_FAILURE() << "no row of " << Narrow(expected[i].formOfAddress) << ": " << Joined(rows);
            continue;
        }
        EXPECT_EQ(remote.ItemText(list, at, 1), expected[i].name) << Narrow(rows[static_cast<std::size_t>(at)]);
    }
    for (const std::wstring& row : rows) EXPECT_EQ(row.find(L"Titkár"), std::wstring::npos) << "an AGENT's card listed";
    EXPECT_EQ(WindowText(GetDlgItem(dialog, kImportCountLine)).substr(0, 10), L"8 névjegy,");
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(kImportCancel, BN_CLICKED), 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s));
}

// A file that Notepad saved as "Unicode" (UTF-16 with its byte order mark, CR LF, a folded line),
// in a folder and under a name of letters from other scripts: read as the same file in UTF-8.
TEST_F(ImportAttack, ANotepadUnicodeFileUnderANameOfOtherScripts) {
    const std::wstring text = L"BEGIN:VCARD\r\nVERSION:3.0\r\nN:Kőszegi;Ödön;;;\r\nFN:Kőszegi \r\n Ödön\r\n"
                              L"BDAY:1975-05-05\r\nEND:VCARD\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nN:Nagy;Éva;;;\r\n"
                              L"FN:Nagy Éva 😀\r\nEND:VCARD\r\n";
    std::string bytes = "\xFF\xFE";
    for (const wchar_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"Névjegyek Ελλάδα 日本";
    CreateDirectoryW(folder.c_str(), nullptr);
    file_ = folder + L"\\Телефон – ő.vcf";
    ASSERT_TRUE(WriteWhole(file_, bytes));
    HWND dialog = OpenFile(file_);
    ASSERT_NE(dialog, nullptr) << program_->State();
    EXPECT_EQ(ListRows(GetDlgItem(dialog, kImportList)),
              (std::vector<std::wstring>{L"Kőszegi Ödön | Ödön | november 16. | 1975. május 5. |  [x]",
                                         L"Nagy Éva 😀 | Éva | december 24. |  |  [x]"}));
    Press('H', true);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s));
    EXPECT_EQ(Result(), "Ödön|Kőszegi Ödön|1116|19750505\nÉva|Nagy Éva 😀|1224|\n");
    DeleteFileW(file_.c_str());
    file_.clear();
    RemoveDirectoryW(folder.c_str());
}

// "Kiss Laszlo": the register's "László" offered, the card's spelling beside it. A hand slips: a
// press on one option released on the other, a press on the card's option slid off it, a right
// click, a middle click: nothing is chosen. From the keyboard: Tab reaches the chosen option, the
// arrow keys choose the other and back, and the day boxes follow. A day box turned by the mouse
// wheel changes that box alone.
TEST_F(ImportAttack, TheSpellingChoiceAsAHandSlipsAndFromTheKeyboardAtEveryScale) {
    HWND dialog = Open(Card("3.0", "N:Kiss;Laszlo;;;\r\nFN:Kiss Laszlo\r\nBDAY:1980-02-03\r\n") +
                       Card("3.0", "N:Tóth;Noel;;;\r\nFN:Tóth Noel\r\n"));
    ASSERT_NE(dialog, nullptr) << program_->State();
    HWND list = GetDlgItem(dialog, kImportList);
    HWND registerOption = GetDlgItem(dialog, kImportRegisterSpelling);
    HWND cardOption = GetDlgItem(dialog, kImportCardSpelling);
    HWND day1 = GetDlgItem(dialog, kImportDay1);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(cardOption) != FALSE; }, 5s));
    const auto name = [&] { return Remote(list).ItemText(list, 0, 1); };
    const auto registerChosen = [&] {
        return SendMessageW(registerOption, BM_GETCHECK, 0, 0) == BST_CHECKED &&
               SendMessageW(cardOption, BM_GETCHECK, 0, 0) != BST_CHECKED && name() == L"László" &&
               !IsWindowEnabled(day1);
    };
    ASSERT_TRUE(registerChosen());

    const POINT onRegister = CentreOf(registerOption);
    const POINT onCard = CentreOf(cardOption);
    RECT hint{};
    GetWindowRect(GetDlgItem(dialog, kImportHint), &hint);
    const POINT offBoth{(hint.left + hint.right) / 2, (hint.top + hint.bottom) / 2};
    struct Slip {
        const char* what;
        POINT from, to;
        bool right;
    } const slips[] = {
        {"a press on the register's option released on the card's", onRegister, onCard, false},
        {"a press on the card's option released on the register's", onCard, onRegister, false},
        {"a press on the card's option slid off it", onCard, offBoth, false},
        {"a right click on the card's option", onCard, onCard, true},
    };
    for (const Slip& s : slips) {
        PointerTo(s.from);
        MouseButtonAt(s.from, true, s.right);
        PointerTo(s.to);
        MouseButtonAt(s.to, false, s.right);
        ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
        EXPECT_TRUE(registerChosen()) << s.what << ": the name reads " << Narrow(name());
        if (!registerChosen()) {
            Screenshot("import-attack-slip");
            Press('V', true);
            WaitUntil(registerChosen, 5s);
        }
    }
    // The middle button.
    PointerTo(onCard);
    INPUT middle[2] = {};
    middle[0].type = middle[1].type = INPUT_MOUSE;
    middle[0].mi.dwFlags = MOUSEEVENTF_MIDDLEDOWN;
    middle[1].mi.dwFlags = MOUSEEVENTF_MIDDLEUP;
    SendInput(2, middle, sizeof(INPUT));
    ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
    EXPECT_TRUE(registerChosen()) << "a middle click: the name reads " << Narrow(name());

    // The keyboard: from the list, Tab to the form of address, Tab to the chosen option.
    SetForegroundWindow(dialog);
    Press('T', true);
    ASSERT_TRUE(WaitUntil([&] { return FocusIn(dialog) == list; }, 5s));
    Press(VK_TAB);
    EXPECT_TRUE(WaitUntil([&] { return FocusIn(dialog) == GetDlgItem(dialog, kImportFormOfAddress); }, 5s));
    Press(VK_TAB);
    EXPECT_TRUE(WaitUntil([&] { return FocusIn(dialog) == registerOption; }, 5s)) << "Tab passes the chosen spelling by";
    Press(VK_DOWN);
    EXPECT_TRUE(WaitUntil([&] { return name() == L"Laszlo" && FocusIn(dialog) == cardOption; }, 5s))
        << "Down: the card's spelling; the name reads " << Narrow(name());
    EXPECT_TRUE(IsWindowEnabled(day1));
    EXPECT_EQ(WindowText(day1), L"június 27.");
    Press(VK_UP);
    EXPECT_TRUE(WaitUntil(registerChosen, 2s)) << "Up: the register's spelling again; " << Narrow(name());
    Press(VK_RIGHT);
    EXPECT_TRUE(WaitUntil([&] { return name() == L"Laszlo"; }, 5s));
    EXPECT_TRUE(WaitForSteadyPicture(main_, dialog));
    Screenshot("import-attack-spelling-keys-" + std::to_string(ScreenDpi()));

    // The second day box turned by the wheel, one notch at a time: the first keeps its day.
    Press('2', true);
    ASSERT_TRUE(WaitUntil([&] { return FocusIn(dialog) == GetDlgItem(dialog, kImportDay2); }, 5s));
    const std::wstring second = WindowText(GetDlgItem(dialog, kImportDay2));
    const POINT onSecond = CentreOf(GetDlgItem(dialog, kImportDay2));
    PointerTo(onSecond);
    for (int notch = 0; notch < 3; ++notch) {
        // Each notch carries its point, as a press does (MouseButtonAt): a move of the pointer
        // that reaches the program late cannot send it elsewhere.
        INPUT wheel{};
        wheel.type = INPUT_MOUSE;
        wheel.mi.dx = MulDiv(onSecond.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
        wheel.mi.dy = MulDiv(onSecond.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
        wheel.mi.dwFlags = MOUSEEVENTF_WHEEL | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        wheel.mi.mouseData = static_cast<DWORD>(-WHEEL_DELTA);
        SendInput(1, &wheel, sizeof(INPUT));
        ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
    }
    EXPECT_TRUE(WaitUntil([&] { return WindowText(GetDlgItem(dialog, kImportDay2)) != second; }, 5s)) << "the wheel did nothing";
    EXPECT_EQ(WindowText(day1), L"június 27.") << "the wheel moved the first box";
    const std::wstring wheeled = WindowText(GetDlgItem(dialog, kImportDay2));

    Press('H', true);
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s));
    const std::string result = Result();
    EXPECT_EQ(result.substr(0, result.find('\n')).substr(0, 24), "Laszlo|Kiss Laszlo|0627,") << result << Narrow(wheeled);
}

// Two running copies, each with "Ismerőseim" open, import the same phone export at the same
// time. In one the user chose a name day for Noel (outside the register); in the other not. Noel
// is one person by the import's own rule (the same full name, the birthday not differing): he
// is stored once, and so is everyone else.
class ImportAttackCopies : public PeopleCopiesTest {
protected:
    // "Importálás…" of the copy, its file chosen: the import list, or nullptr.
    static HWND ImportList(HWND dialog, DWORD pid, const std::wstring& file) {
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(kPeopleImport, BN_CLICKED), 0);
        return ImportListFrom(pid, file);
    }
    // The box the import shows after adding, answered.
    static std::wstring Answered(HWND dialog, DWORD pid) {
        HWND box = WaitForWindow(
            pid,
            [&](const WindowInfo& w) {
                return w.visible && w.className == L"#32770" && w.handle != dialog && w.title == L"Ismerőseim";
            },
            10s);
        if (!box) return L"<no box>";
        const std::wstring text = BoxText(box);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        WaitUntil([&] { return !IsOpen(box); }, 5s);
        return text;
    }
};

TEST_F(ImportAttackCopies, TwoCopiesImportTheSameFileAtOnce) {
    const std::wstring file = TempFile(L"kurdop-import-attack-copies.vcf");
    ASSERT_TRUE(WriteWhole(file, Card("3.0", "N:Tóth;Noel;;;\r\nFN:Tóth Noel\r\nBDAY:1990-05-05\r\n") +
                                     Card("3.0", "N:Vass;Anna;;;\r\nFN:Vass Anna\r\n")));
    std::unique_ptr<Program> first, second;
    HWND one = StartWithDialog(first);
    ASSERT_NE(one, nullptr);
    HWND two = StartWithDialog(second);
    ASSERT_NE(two, nullptr);
    HWND listOne = ImportList(one, first->Pid(), file);
    ASSERT_NE(listOne, nullptr);
    HWND listTwo = ImportList(two, second->Pid(), file);
    ASSERT_NE(listTwo, nullptr);
    // Noel's row is chosen as the list opens: the first copy's user gives him 15 March.
    ChooseLine(listOne, kImportDay1, 31 + 28 + 15);
    ASSERT_EQ(WindowText(GetDlgItem(listOne, kImportDay1)), L"március 15.");
    PostMessageW(listOne, WM_COMMAND, MAKEWPARAM(kImportAdd, BN_CLICKED), 0);
    EXPECT_EQ(Answered(one, first->Pid()), L"2 ismerős felkerült a listára.");
    PostMessageW(listTwo, WM_COMMAND, MAKEWPARAM(kImportAdd, BN_CLICKED), 0);
    Answered(two, second->Pid());
    const std::vector<std::wstring> stored = StoredPeopleValues();
    int noels = 0, annas = 0;
    for (const std::wstring& v : stored) {
        noels += v.find(L"|Noel|Tóth Noel|") != std::wstring::npos;
        annas += v.find(L"|Anna|Vass Anna|") != std::wstring::npos;
    }
    EXPECT_EQ(noels, 1) << Joined(stored);
    EXPECT_EQ(annas, 1) << Joined(stored);
    PostMessageW(one, WM_CLOSE, 0, 0);
    PostMessageW(two, WM_CLOSE, 0, 0);
    DeleteFileW(file.c_str());
}

}  // namespace
}  // namespace e2e

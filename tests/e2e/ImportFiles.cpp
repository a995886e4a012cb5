/*
 * Helps the import tests find their data files and temporary files, answer the program's open
 * dialog, and read the import list the way the screen shows it. The open dialog and the list
 * dialog carry the same title, so the waits tell them apart by whether a kImportList control is
 * present. Remote works inside the program's process: it sets aside one page of the program's
 * memory, writes a list view structure there, sends the message, and reads the answer back. The
 * fixture posts the test build's registered message to open the import, then drives the list with
 * keys and clicks, recording each press for PressReport.
 */
#include "ImportFiles.h"

#include <commctrl.h>

#include <algorithm>

#include "Harness.h"
#include "base/win/Wide.h"
#include "dialogs/ImportDialogIds.h"

using namespace std::chrono_literals;
using kurdop::dialogs::kImportCountLine;
using kurdop::dialogs::kImportList;

namespace e2e {

// Five cuts lead from build\win32\tests\e2e\<driver>.exe to the project root: the file name, then
// e2e, tests, win32 and build.
std::wstring DataFile(const wchar_t* name) {
    wchar_t exe[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring path = exe;
    for (int up = 0; up < 5; ++up) path = path.substr(0, path.find_last_of(L"\\/"));
    return path + L"\\tests\\e2e\\data\\" + name;
}

std::wstring TempFile(const wchar_t* name) {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    return std::wstring(temp) + name;
}

void AnswerOpenDialog(HWND open, const std::wstring& file) {
    // The dialog fills its fields as it opens: the name typed before that would be overwritten.
    if (HWND main = MainWindowOf(open)) WaitForProgram(main);
    HWND name = GetDlgItem(open, 0x480);  // the file name's field (edt1), or its combo box (cmb13)
    if (!name) name = GetDlgItem(open, 0x47C);
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(file.c_str()));
    // The Open press is posted, so the driver does not stay blocked while the program reads the
    // file and builds the list.
    PostMessageW(open, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(open, IDOK)));
}

HWND WaitForFileDialog(DWORD pid, std::chrono::milliseconds timeout) {
    return WaitForWindow(
        pid,
        [](const WindowInfo& w) {
            // The missing list control is the only thing that separates the open dialog from the
            // list dialog, since both have the same title.
            return w.visible && w.className == L"#32770" && w.title == kImportTitle && !GetDlgItem(w.handle, kImportList);
        },
        timeout);
}

HWND WaitForImportList(DWORD pid, std::chrono::milliseconds timeout) {
    HWND dialog = WaitForWindow(
        pid,
        [](const WindowInfo& w) {
            return w.visible && w.className == L"#32770" && w.title == kImportTitle && GetDlgItem(w.handle, kImportList);
        },
        timeout);
    if (dialog) {
        // A dialog that never comes to the front is still returned once the 2 s have passed.
        WaitUntil([&] { return GetForegroundWindow() == dialog; }, 2s);
        if (HWND main = MainWindowOf(dialog)) WaitForProgram(main);
    }
    return dialog;
}

HWND ImportListFrom(DWORD pid, const std::wstring& file) {
    HWND open = WaitForFileDialog(pid);
    if (!open) return nullptr;
    AnswerOpenDialog(open, file);
    return WaitForImportList(pid);
}

Remote::Remote(HWND window) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    // One page holds everything: the LVITEMW at offset 0 and the text buffer from offset 512. A
    // buffer of 1000 characters ends at byte 2512, inside the 4096.
    if (process_) memory_ = VirtualAllocEx(process_, nullptr, 4096, MEM_COMMIT, PAGE_READWRITE);
}

Remote::~Remote() {
    if (memory_) VirtualFreeEx(process_, memory_, 0, MEM_RELEASE);
    if (process_) CloseHandle(process_);
}

std::wstring Remote::ItemText(HWND list, int item, int column) {
    LVITEMW lvi{};
    lvi.iSubItem = column;
    lvi.cchTextMax = 1000;
    // This pointer is an address in the program's memory, not in the driver's.
    lvi.pszText = reinterpret_cast<wchar_t*>(static_cast<char*>(memory_) + 512);
    WriteProcessMemory(process_, memory_, &lvi, sizeof lvi, nullptr);
    // LVM_GETITEMTEXTW returns how many characters it copied. A negative count is treated as 0,
    // which gives an empty text.
    const auto length = SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(memory_));
    std::wstring text(static_cast<std::size_t>(std::max<LRESULT>(length, 0)), L'\0');
    ReadProcessMemory(process_, lvi.pszText, text.data(), text.size() * sizeof(wchar_t), nullptr);
    return text;
}

RECT Remote::ItemRect(HWND list, int item) {
    // LVM_GETITEMRECT takes the wanted part in left. LVIR_BOUNDS asks for the whole row, which
    // comes back in the list's client coordinates.
    RECT r{LVIR_BOUNDS, 0, 0, 0};
    WriteProcessMemory(process_, memory_, &r, sizeof r, nullptr);
    SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(memory_));
    ReadProcessMemory(process_, memory_, &r, sizeof r, nullptr);
    return r;
}

bool Ticked(HWND list, int item) {
    const RECT r = Remote(list).ItemRect(list, item);
    const int scale = ScreenDpi();
    // The tick's centre is placed 10 px at 96 DPI from the row's left edge, and the search reaches
    // 3 px around it. At 192 DPI those become 20 and 6, a square of 13 by 13 pixels.
    const int cx = r.left + ::MulDiv(10, scale, 96), cy = (r.top + r.bottom) / 2;
    const int reach = ::MulDiv(3, scale, 96);
    for (int y = cy - reach; y <= cy + reach; ++y) {
        for (int x = cx - reach; x <= cx + reach; ++x) {
            const COLORREF c = ScreenPixel(list, x, y);
            // A pixel counts as dark when its three channels add up to less than 200 out of 765.
            // The first dark pixel found is enough.
            if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 200) return true;
        }
    }
    return false;
}

std::vector<std::wstring> ListRows(HWND list) {
    Remote remote(list);
    std::vector<std::wstring> rows;
    const auto count = SendMessageW(list, LVM_GETITEMCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) {
        std::wstring row;
        // Five columns are always read, whatever the list holds.
        for (int c = 0; c < 5; ++c) row += (c ? L" | " : L"") + remote.ItemText(list, i, c);
        row += Ticked(list, i) ? L" [x]" : L" [ ]";
        rows.push_back(row);
    }
    return rows;
}

HWND ImportByItselfTest::OpenFile(const std::wstring& file) {
    PostMessageW(main_, RegisterWindowMessageW(L"Kurdop.TestImport"), 0, 0);
    HWND open = WaitForFileDialog(program_->Pid());
    if (!open) return nullptr;
    // The open dialog must be asked for before the list exists.
    EXPECT_EQ(GetDlgItem(open, kImportList), nullptr) << "the list came before the file was asked for";
    AnswerOpenDialog(open, file);
    return WaitForImportList(program_->Pid());
}

void ImportByItselfTest::ChooseRow(HWND list, int row) {
    Press(VK_HOME);
    Presses(VK_DOWN, row);
    EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), row) << "the row chosen";
}

void ImportByItselfTest::ClickTick(HWND list, int row, bool right) {
    const RECT r = Remote(list).ItemRect(list, row);
    POINT p{r.left + ::MulDiv(10, ScreenDpi(), 96), (r.top + r.bottom) / 2};
    ClientToScreen(list, &p);
    PointerTo({p.x + ::MulDiv(120, ScreenDpi(), 96), p.y});  // over the row first, as a hand comes
    WaitForProgram(main_);
    PointerTo(p);
    WaitForProgram(main_);
    // The real pointer position is recorded just before the press, so that PressReport can show
    // how far it was from aimedAt_.
    GetCursorPos(&pressedAt_);
    aimedAt_ = p;
    MouseButtonAt(p, true, right);
    MouseButtonAt(p, false, right);
    WaitForProgram(main_);
}

std::string ImportByItselfTest::PressReport(HWND dialog) {
    POINT now{};
    GetCursorPos(&now);
    HWND list = GetDlgItem(dialog, kImportList);
    return "aimed at " + std::to_string(aimedAt_.x) + "," + std::to_string(aimedAt_.y) + ", pointer at the press " +
           std::to_string(pressedAt_.x) + "," + std::to_string(pressedAt_.y) + ", now " + std::to_string(now.x) + "," +
           std::to_string(now.y) + "; chosen row " +
           std::to_string(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)) +
           "; count line: " + kurdop::win::Narrow(WindowText(GetDlgItem(dialog, kImportCountLine)));
}

}  // namespace e2e

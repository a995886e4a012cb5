#include "Tray.h"

#include <commctrl.h>

#include <cstdio>

#include "Harness.h"
#include "app/TrayEvents.h"
#include "base/win/Wide.h"

namespace e2e {
namespace {

void Click(int x, int y, bool right) {
    SetCursorPos(x, y);
    Pump(100ms);
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    SendInput(1, &input[0], sizeof(INPUT));
    Pump(100ms);
    SendInput(1, &input[1], sizeof(INPUT));
    Pump(300ms);
}

}  // namespace

int TrayIconCount() {
    Pump(300ms);
    HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
    RECT r{};
    if (!taskbar || !GetWindowRect(taskbar, &r)) return 0;
    HDC screen = GetDC(nullptr);
    // Columns with red in them, counted as runs: one run a picture.
    int runs = 0;
    bool inRun = false;
    for (int x = r.right - 160; x < r.right; ++x) {
        bool red = false;
        for (int y = r.top; y < r.bottom && !red; ++y) {
            const COLORREF c = GetPixel(screen, x, y);
            red = GetRValue(c) > 170 && GetGValue(c) < 100 && GetBValue(c) < 100;
        }
        if (red && !inRun) ++runs;
        inRun = red;
    }
    ReleaseDC(nullptr, screen);
    return runs;
}

void ClickTrayIcon(bool right) {
    HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
    RECT r{};
    GetWindowRect(taskbar, &r);
    Click(r.right - 10, (r.top + r.bottom) / 2, right);
}

HWND WaitForMainWindow(DWORD pid, std::chrono::milliseconds timeout) {
    return WaitForWindow(pid, [](const WindowInfo& w) { return w.title == kMainTitle; }, timeout);
}

bool ChooseFromTrayMenu(DWORD pid, std::string_view caption) {
    ClickTrayIcon(true);
    if (!WaitForMenu(pid, std::chrono::seconds(5))) return false;
    Pump(std::chrono::milliseconds(200));
    ChooseMenuItem(MenuDowns(caption));
    return true;
}

HWND OpenFromTrayMenu(DWORD pid, std::string_view caption) {
    if (!ChooseFromTrayMenu(pid, caption)) return nullptr;
    return WaitForBox(pid, kurdop::win::Wide(caption), std::chrono::seconds(10));
}

HWND WaitForMenu(DWORD pid, std::chrono::milliseconds timeout) {
    // Often the menu is expected not to come, so a miss is not reported.
    return WaitForWindow(pid, [](const WindowInfo& w) { return w.className == L"#32768" && w.visible; }, timeout,
                         false);
}

void ChooseMenuItem(int downs) {
    auto key = [](WORD vk) {
        INPUT input[2] = {};
        input[0].type = input[1].type = INPUT_KEYBOARD;
        input[0].ki.wVk = input[1].ki.wVk = vk;
        input[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, input, sizeof(INPUT));
        Pump(150ms);
    };
    if (downs > 0) {
        for (int i = 0; i < downs; ++i) key(VK_DOWN);
    } else {
        for (int i = 0; i < -downs; ++i) key(VK_UP);
    }
    key(VK_RETURN);
}

int MenuDowns(std::string_view caption) {
    int downs = 0;
    for (const kurdop::app::MenuRow& row : kurdop::app::kMenuRows) {
        if (row.caption != "-") ++downs;
        if (row.caption == caption) return downs;
    }
    return 0;
}

int MenuNumber(std::string_view caption) {
    for (std::size_t i = 0; i < std::size(kurdop::app::kMenuRows); ++i) {
        if (kurdop::app::kMenuRows[i].caption == caption) return static_cast<int>(i + 1);
    }
    return 0;
}

std::wstring ReadTrayTip(std::chrono::milliseconds timeout) {
    HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
    RECT r{};
    GetWindowRect(taskbar, &r);
    // Away first, so that the tip shows afresh with the text the icon has now; then onto the
    // icon, where the pointer rests: the tip shows once it has rested a while (every move starts
    // that while again), so it is moved again only where no tip came.
    MovePointer(r.left + 5, r.top - 40);
    const int y = (r.top + r.bottom) / 2;
    int step = 0;
    auto moved = Clock::now() - 1h;
    std::wstring text;
    WaitUntil(
        [&] {
            if (Clock::now() - moved > 1500ms) {
                MovePointer(r.right - 10 - (step++ % 2), y);
                moved = Clock::now();
            }
            for (const WindowInfo& w : TopLevelWindows()) {
                if (w.className != L"tooltips_class32" || !w.visible) continue;
                if (GetWindowLongW(w.handle, GWL_STYLE) & TTS_BALLOON) continue;  // a balloon, not the tip
                text = WindowText(w.handle);
                if (!text.empty()) return true;
            }
            return false;
        },
        timeout);
    return text;
}

void PostTrayNotification(HWND mainWindow, UINT code) { PostMessageW(mainWindow, WM_MOUSEMOVE, 0, code); }

namespace {

// The mail program's record is KURDOP_MAIL_RECORD, the browser's the same with ".browser".
// Points Wine's list of such programs (`list`: "Mailers" or "Browsers") at the recorder script,
// or removes it, and removes the record of an earlier call.
void Record(const wchar_t* list, const std::wstring& suffix, bool on) {
    const std::wstring script = Env(L"KURDOP_MAIL_SCRIPT");
    const std::wstring record = Env(L"KURDOP_MAIL_RECORD_UNIX") + suffix;
    SetUserValue(L"Software\\Wine\\WineBrowser", list, on ? L"\"" + script + L"\" \"" + record + L"\"" : L"");
    DeleteFileW((Env(L"KURDOP_MAIL_RECORD") + suffix).c_str());
}

std::string WaitForRecord(const std::wstring& suffix, std::chrono::milliseconds timeout) {
    const std::wstring path = Env(L"KURDOP_MAIL_RECORD") + suffix;
    const auto end = Clock::now() + timeout;
    while (Clock::now() < end) {
        if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
            std::string text = ReadFileText(path);
            if (!text.empty() && text.back() == '\n') text.pop_back();
            return text;
        }
        Pump(200ms);
    }
    return "";
}

}  // namespace

void RecordMail(bool on) { Record(L"Mailers", L"", on); }

std::string WaitForMailLink(std::chrono::milliseconds timeout) { return WaitForRecord(L"", timeout); }

void RecordBrowser(bool on) { Record(L"Browsers", L".browser", on); }

std::string WaitForBrowserLink(std::chrono::milliseconds timeout) { return WaitForRecord(L".browser", timeout); }

void WindowsVersionForKurdop(const std::wstring& version) {
    SetUserValue(L"Software\\Wine\\AppDefaults\\kurdop.exe", L"Version", version);
}

}  // namespace e2e

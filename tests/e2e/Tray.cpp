#include "Tray.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "../common/TrayPixels.h"
#include "Harness.h"
#include "Waits.h"
#include "app/TrayEvents.h"
#include "base/win/Wide.h"

namespace e2e {
namespace {

DWORD WindowPid(HWND window) {
    DWORD pid = 0;
    if (window) GetWindowThreadProcessId(window, &pid);
    return pid;
}

// The press and the release carry their point (see MouseButtonAt). What the click brings (the
// task bar tells the program) is for the caller to wait for.
void Click(int x, int y, bool right) {
    MouseButtonAt({x, y}, true, right);
    MouseButtonAt({x, y}, false, right);
}

// A Wine session's desktop and its task bar come up with the first program that asks for
// windows; the driver brings them up itself before the first test. Where KURDOP_E2E_SETTLE_SECONDS
// is given (the shards of the main pass), it then shows a window of its own that wants a button on
// the task bar and gives the new session that long to settle: in a session's first test on a
// loaded machine, a box shown over the program just after its start left Wine's explorer with its
// task bar hidden and the icon gone for good, "TaskbarCreated" or not (1 to 2 runs in 5 to 7 of
// BoxesOnce.StatisticsChosenTwice alone beside four busy loops); with a settled session, 6 of 6
// passed. Its cause inside Wine's explorer is not known.
class TaskBarUp : public testing::Environment {
public:
    void SetUp() override {
        GetDesktopWindow();
        if (!WaitUntil([] { return FindWindowW(L"Shell_TrayWnd", nullptr) != nullptr; }, std::chrono::seconds(30))) {
            std::fprintf(stderr, "no task bar came up: the tests that use the tray will say so\n");
            return;
        }
        const int settle = _wtoi(Env(L"KURDOP_E2E_SETTLE_SECONDS").c_str());
        if (settle <= 0) return;
        HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
        HWND button = CreateWindowExW(WS_EX_APPWINDOW, L"STATIC", L"Kurdop e2e", WS_POPUP | WS_VISIBLE, 0, 0, 40, 20,
                                      nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        // The task bar drawn ends the wait early.
        WaitUntil([&] { return TaskBarDrawn(taskbar); }, std::chrono::seconds(settle));
        if (button) DestroyWindow(button);
    }

private:
    // More than one colour in the task bar's picture on the screen (its Start button, its edge).
    static bool TaskBarDrawn(HWND taskbar) {
        RECT r{};
        if (!GetWindowRect(taskbar, &r) || r.right <= r.left || r.bottom <= r.top) return false;
        HDC screen = GetDC(nullptr);
        const COLORREF first = GetPixel(screen, r.left + 1, r.top + 1);
        bool other = false;
        for (int x = r.left; x < r.left + 80 && x < r.right && !other; x += 2) {
            for (int y = r.top; y < r.bottom && !other; y += 2) other = GetPixel(screen, x, y) != first;
        }
        ReleaseDC(nullptr, screen);
        return other;
    }
};
testing::Environment* const kTaskBarUp = testing::AddGlobalTestEnvironment(new TaskBarUp);

}  // namespace

int TrayIconCount() {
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
    // Only once the icon shows: in a Wine session's first test the task bar comes up beside the
    // program, and on a loaded machine a click given before it had laid out the icon went
    // nowhere and opened no menu. Where it never shows, the caller's wait for what the click
    // brings fails.
    WaitForIcon(true, std::chrono::seconds(30));
    HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
    RECT r{};
    GetWindowRect(taskbar, &r);
    // Each click a little beside the last, still on the icon: two presses of one button on one
    // spot within the double-click time are a double click, which opens no menu.
    static int shift = 0;
    shift = 4 - shift;
    Click(r.right - 8 - shift, (r.top + r.bottom) / 2, right);
}

HWND WaitForMainWindow(DWORD pid, std::chrono::milliseconds timeout) {
    return WaitForWindow(pid, [](const WindowInfo& w) { return w.title == kMainTitle; }, timeout);
}

bool ChooseFromTrayMenu(DWORD pid, std::string_view caption) {
    ClickTrayIcon(true);
    // A menu is expected here, so the time-out only bounds a failure: with several Wine sessions
    // starting side by side the shell has taken over 5 s to pass a click on.
    bool menu = WaitForMenu(pid, std::chrono::seconds(15));
    if (!menu && !TrayIconVisible()) {
        // The icon was there and has gone with the task bar: Wine's explorer, still coming up
        // beside a session's first program on a loaded machine, hid its task bar and dropped the
        // icon, the click with it (the screen then shows the bare desktop). The icon is brought
        // back as the shell's "TaskbarCreated" does (WaitForIcon), and the click given again.
        std::fprintf(stderr, "the icon went with the task bar before the menu came\n");
        ClickTrayIcon(true);
        menu = WaitForMenu(pid, std::chrono::seconds(15));
    }
    if (!menu) {
        // What the log keeps to tell a lost click from a program that showed no menu.
        std::fprintf(stderr, "no tray menu: task bar %s, icon %s, foreground of process %lu\n",
                     FindWindowW(L"Shell_TrayWnd", nullptr) ? "up" : "missing", TrayIconVisible() ? "shown" : "not shown",
                     static_cast<unsigned long>(WindowPid(GetForegroundWindow())));
        Screenshot("no-tray-menu");
        return false;
    }
    // The keys go to the program once it is in front, as it makes itself before the menu shows.
    if (!WaitUntil([&] { return WindowPid(GetForegroundWindow()) == pid; }, std::chrono::seconds(10))) return false;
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
    // In one go: the menu takes them in their order.
    std::vector<INPUT> keys;
    auto key = [&](WORD vk) {
        for (const bool up : {false, true}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = vk;
            input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
            keys.push_back(input);
        }
    };
    for (int i = 0; i < (downs > 0 ? downs : -downs); ++i) key(downs > 0 ? VK_DOWN : VK_UP);
    key(VK_RETURN);
    HWND receiver = GetForegroundWindow();
    SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
    // The menu has gone; what the command brings is for the caller to wait for.
    WaitUntil(
        [] {
            for (const WindowInfo& w : TopLevelWindows()) {
                if (w.className == L"#32768" && w.visible) return false;
            }
            return true;
        },
        std::chrono::seconds(5));
    InputHandled(receiver);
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
    if (!WaitUntil([&] { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }, timeout)) return "";
    std::string text = ReadFileText(path);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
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

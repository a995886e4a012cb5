#include "Waits.h"

#include <cstdio>
#include <vector>

#include "../common/TrayPixels.h"
#include "Harness.h"
#include "Tray.h"
#include "app/MainWindow_win.h"
#include "base/win/Wide.h"

namespace e2e {
namespace {

// A registered message of the test build, answered within a few seconds; -1 without an answer.
LRESULT Ask(HWND main, const wchar_t* name, WPARAM wParam = 0, LPARAM lParam = 0) {
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(main, RegisterWindowMessageW(name), wParam, lParam, SMTO_NORMAL, 5000, &answer)) {
        return -1;
    }
    return static_cast<LRESULT>(answer);
}

// The window's picture on the screen, row by row.
std::vector<BYTE> Picture(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    std::vector<BYTE> bytes;
    if (width <= 0 || height <= 0) return bytes;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
        GdiFlush();
        const auto* start = static_cast<const BYTE*>(bits);
        bytes.assign(start, start + static_cast<std::size_t>(width) * height * 4);
        SelectObject(memory, old);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return bytes;
}

// The main windows of the running copies.
std::vector<HWND> MainWindows() {
    std::vector<HWND> mains;
    for (HWND main = nullptr; (main = FindWindowExW(nullptr, main, kurdop::app::kMainWindowClass, nullptr)) != nullptr;) {
        mains.push_back(main);
    }
    return mains;
}

}  // namespace

bool IsTestBuild(HWND main) { return Ask(main, L"Kurdop.TestBuild") == 1; }

int Ticks(HWND main) { return static_cast<int>(Ask(main, L"Kurdop.TestTicks")); }

bool WaitForTick(HWND main, int tick, std::chrono::milliseconds timeout) {
    return WaitUntil([&] { return Ticks(main) >= tick; }, timeout);
}

bool WaitForTicks(HWND main, int count, std::chrono::milliseconds timeout) {
    const int now = Ticks(main);
    return now >= 0 && WaitForTick(main, now + count, timeout);
}

bool WaitForProgram(HWND main, std::chrono::milliseconds timeout) {
    const LRESULT asked = Ask(main, L"Kurdop.TestProbe", 1);
    return asked >= 0 && WaitUntil([&] { return Ask(main, L"Kurdop.TestProbe") > asked; }, timeout);
}

int SetProgramClock(HWND main, const kurdop::DateTime& moment) {
    return static_cast<int>(Ask(main, L"Kurdop.TestSetClock",
                                static_cast<WPARAM>(moment.year * 10000 + moment.month * 100 + moment.day),
                                static_cast<LPARAM>(moment.hour * 10000 + moment.minute * 100 + moment.second)));
}

int LinksStarted(HWND main) { return static_cast<int>(Ask(main, L"Kurdop.TestLinks")); }

void RunCommand(HWND main, std::string_view caption) {
    // After the keys and clicks given before, as a command chosen from the menu comes: a posted
    // message would overtake those still queued (a key's release would reach the new dialog).
    WaitForProgram(main);
    // Posted: a command that shows a box (Statisztika) runs the box's loop before it returns.
    PostMessageW(main, RegisterWindowMessageW(L"Kurdop.TestCommand"), static_cast<WPARAM>(MenuNumber(caption)), 0);
}

HWND WaitForMatch(DWORD pid, const std::function<bool(const WindowInfo&)>& match, std::chrono::milliseconds timeout) {
    HWND found = nullptr;
    WaitUntil(
        [&] {
            for (const WindowInfo& w : TopLevelWindows()) {
                if (w.pid == pid && match(w)) found = w.handle;
            }
            return found != nullptr;
        },
        timeout);
    return found;
}

HWND WaitForTitled(DWORD pid, const std::wstring& title, std::chrono::milliseconds timeout) {
    return WaitForMatch(
        pid, [&](const WindowInfo& w) { return w.className == L"#32770" && w.title == title && w.visible; }, timeout);
}

HWND WaitForPopupMenu(DWORD pid, std::chrono::milliseconds timeout) {
    return WaitForMatch(pid, [](const WindowInfo& w) { return w.className == L"#32768" && w.visible; }, timeout);
}

HWND OpenByCommand(DWORD pid, HWND main, std::string_view caption) {
    RunCommand(main, caption);
    HWND dialog = WaitForTitled(pid, kurdop::win::Wide(caption));
    if (dialog) WaitUntil([&] { return GetForegroundWindow() == dialog; }, std::chrono::seconds(2));
    return dialog;
}

HWND MainWindowOf(HWND window) {
    DWORD pid = 0;
    if (!window || !GetWindowThreadProcessId(window, &pid)) return nullptr;
    for (HWND main : MainWindows()) {
        DWORD of = 0;
        GetWindowThreadProcessId(main, &of);
        if (of == pid) return main;
    }
    return nullptr;
}

bool InputHandled(HWND receiver) {
    DWORD pid = 0;
    if (receiver && GetWindowThreadProcessId(receiver, &pid) && pid == GetCurrentProcessId()) return SettleDriver();
    if (HWND main = MainWindowOf(receiver)) return IsTestBuild(main) && WaitForProgram(main);
    // The input was between windows (a box just closed, its dialog not yet in front again), or
    // with another program's: every running copy of the test build has handled what it was given.
    bool handled = true, any = false;
    for (HWND main : MainWindows()) {
        if (!IsTestBuild(main)) continue;
        any = true;
        handled = WaitForProgram(main) && handled;
    }
    return any ? handled : SettleDriver();
}

bool SayDayBalloonGone(HWND main) {
    PostTrayNotification(main, 1028);
    return IsTestBuild(main) && WaitForProgram(main);
}

bool WaitForSteadyPicture(HWND main, HWND window, std::chrono::milliseconds timeout) {
    const auto end = Clock::now() + timeout;
    if (!WaitForProgram(main, timeout)) return false;
    // The program hands its drawing to the screen once it waits for messages again.
    std::vector<BYTE> before = Picture(window);
    while (Clock::now() < end) {
        // The span is what is looked at: a picture alike 50 ms later is one the screen holds.
        Pump(std::chrono::milliseconds(50));
        std::vector<BYTE> now = Picture(window);
        if (now == before) return true;
        before = std::move(now);
    }
    return false;
}

std::set<HWND> BoxWindows(DWORD pid) {
    std::set<HWND> boxes;
    for (const WindowInfo& w : TopLevelWindows()) {
        if (w.pid == pid && w.className == L"#32770") boxes.insert(w.handle);
    }
    return boxes;
}

bool WaitForStartDone(std::chrono::milliseconds timeout) {
    return WaitUntil([] { return Setting(L"Verzio") != L"<none>"; }, timeout);
}

bool SettleDriver(std::chrono::milliseconds timeout) {
    const auto end = Clock::now() + timeout;
    do {
        Pump(std::chrono::milliseconds(10));  // what has come, or until the next look
    } while (GetQueueStatus(QS_ALLINPUT) != 0 && Clock::now() < end);
    return GetQueueStatus(QS_ALLINPUT) == 0;
}

bool IconShowsNow() {
    HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
    std::vector<BYTE> before = Picture(taskbar);
    for (int i = 0; i < 200; ++i) {
        // The span is what is looked at, as in WaitForSteadyPicture.
        Pump(std::chrono::milliseconds(50));
        std::vector<BYTE> now = Picture(taskbar);
        if (now == before) break;
        before = std::move(now);
    }
    return TrayIconVisible();
}

bool WaitForIcon(bool shown, std::chrono::milliseconds timeout) {
    if (!shown) return WaitUntil([] { return !TrayIconVisible(); }, timeout);
    if (WaitUntil([] { return TrayIconVisible(); }, timeout / 2)) return true;
    // Wine's explorer, coming up on a loaded machine beside a session's first program, now and
    // then keeps the task bar hidden and loses the icon it was given (4 of 11 runs of one test
    // here), and it says nothing afterwards. Windows' shell says "TaskbarCreated" to every window
    // when its task bar comes up, and the program adds its icon again on it: the test says it here,
    // as that shell would, and tells the log.
    std::fprintf(stderr, "no icon within %lld ms: \"TaskbarCreated\" said, as the shell does when its task bar comes up\n",
                 static_cast<long long>(timeout.count() / 2));
    const UINT created = RegisterWindowMessageW(L"TaskbarCreated");
    for (HWND w = FindWindowExW(nullptr, nullptr, kurdop::app::kMainWindowClass, nullptr); w;
         w = FindWindowExW(nullptr, w, kurdop::app::kMainWindowClass, nullptr)) {
        PostMessageW(w, created, 0, 0);
    }
    return WaitUntil([] { return TrayIconVisible(); }, timeout / 2);
}

}  // namespace e2e

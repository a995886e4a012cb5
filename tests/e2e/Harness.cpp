/*
 * Helpers for the end-to-end driver. They read and write the program's registry settings and start
 * lists, read and write files, and start the program with a chosen environment through Program.
 * They find the program's top-level windows by polling and read text out of its controls. They
 * also send mouse and keyboard input through SendInput, then call InputHandled with the window
 * expected to take that input. Every wait goes through WaitUntil and Pump, which keep serving the
 * driver's own message queue, because the driver hosts dialogs of its own. The mouse helpers share
 * g_pointer, so a button press goes to the last place the pointer was sent.
 */
#include "Harness.h"

#include "Waits.h"
#include "dialogs/DialogFrame_win.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>

using namespace kurdop::win;

using namespace kurdop::ui;

namespace e2e {
namespace {

std::wstring KurdopExe() {
    std::wstring exe = Env(L"KURDOP_EXE");
    // Env returns an empty string both when the variable is unset and when it is too long for its
    // buffer, and both cases throw here.
    if (exe.empty()) throw std::runtime_error("KURDOP_EXE is not set");
    return exe;
}

// The driver's environment with the overrides, as a sorted, double-NUL-terminated block.
std::wstring EnvironmentBlock(const std::map<std::wstring, std::wstring>& overrides) {
    // A std::map keeps the names sorted, and it lets an override replace the inherited value of
    // the same name.
    std::map<std::wstring, std::wstring> vars;
    wchar_t* block = GetEnvironmentStringsW();
    for (const wchar_t* p = block; *p; p += wcslen(p) + 1) {
        const std::wstring entry = p;
        // Because the search starts at index 1, "=C:=C:\x" splits into the name "=C:" and the
        // value "C:\x". An entry with no '=' after its first character is dropped.
        const std::size_t eq = entry.find(L'=', 1);  // "=C:=C:\..." entries start with '='
        if (eq != std::wstring::npos) vars[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    FreeEnvironmentStringsW(block);
    for (const auto& [name, value] : overrides) vars[name] = value;
    std::wstring out;
    for (const auto& [name, value] : vars) out += name + L"=" + value + L'\0';
    // Each entry already ends with its own NUL, and this extra NUL ends the block. With no
    // variables at all, the block is a single NUL.
    out += L'\0';
    return out;
}

// This is the EnumWindows callback. The vector arrives through LPARAM, and returning TRUE keeps
// the enumeration going. Class names and titles longer than 511 characters are cut short.
BOOL CALLBACK Collect(HWND window, LPARAM param) {
    auto* out = reinterpret_cast<std::vector<WindowInfo>*>(param);
    WindowInfo info;
    info.handle = window;
    wchar_t buffer[512] = {};
    GetClassNameW(window, buffer, 512);
    info.className = buffer;
    const int length = GetWindowTextW(window, buffer, 512);
    info.title.assign(buffer, length);
    GetWindowThreadProcessId(window, &info.pid);
    info.visible = IsWindowVisible(window) != FALSE;
    out->push_back(info);
    return TRUE;
}

}  // namespace

void SetRegValue(HKEY root, const std::wstring& keyPath, const std::wstring& name, const std::wstring& value) {
    HKEY key = nullptr;
    // The key is created if it is missing. If it cannot be created or opened, the call does
    // nothing and reports nothing.
    if (RegCreateKeyExW(root, keyPath.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) != 0) return;
    // An empty value deletes the name rather than storing an empty string, and DeleteSetting and
    // ClearStartLists rely on this.
    if (value.empty()) {
        RegDeleteValueW(key, name.c_str());
    } else {
        // The stored size includes the terminating NUL.
        RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    }
    RegCloseKey(key);
}

void SetUserValue(const std::wstring& keyPath, const std::wstring& name, const std::wstring& value) {
    SetRegValue(HKEY_CURRENT_USER, keyPath, name, value);
}

std::wstring RegValue(HKEY root, const wchar_t* path, const wchar_t* name) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, path, 0, KEY_QUERY_VALUE, &key) != 0) return L"<none>";
    wchar_t buffer[1024] = {};
    // The size is one character short of the buffer, so the zeroed last character still ends the
    // string even if the stored value has no NUL.
    DWORD bytes = sizeof buffer - sizeof(wchar_t);
    DWORD type = 0;
    const LONG rc = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &bytes);
    RegCloseKey(key);
    if (rc != 0) return L"<none>";
    if (type == REG_DWORD) {
        DWORD number = 0;
        std::memcpy(&number, buffer, sizeof number);
        return L"dword:" + std::to_wstring(number);
    }
    // Strings come back as text, DWORDs as "dword:N", and any other type as "<other type>".
    return type == REG_SZ || type == REG_EXPAND_SZ ? std::wstring(buffer) : L"<other type>";
}

void SetSetting(const std::wstring& key, const std::wstring& value) { SetUserValue(kSettingsKey, key, value); }

void DeleteSetting(const std::wstring& key) { SetUserValue(kSettingsKey, key, L""); }

std::wstring Setting(const std::wstring& key) { return RegValue(HKEY_CURRENT_USER, kSettingsKey, key.c_str()); }

std::vector<std::wstring> PeopleValueNames() {
    std::vector<std::wstring> names;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_QUERY_VALUE, &key) != 0) return names;
    // Enumeration stops at the first error of any kind, including the normal end of the list.
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        DWORD length = 256;
        if (RegEnumValueW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != 0) break;
        // The match is on the first seven characters, ignoring case. length counts characters
        // without the NUL.
        if (_wcsnicmp(name, L"Ismeros", 7) == 0) names.emplace_back(name, length);
    }
    RegCloseKey(key);
    return names;
}

std::vector<std::wstring> StoredPeopleValues() {
    std::vector<std::wstring> names = PeopleValueNames();
    // Plain string order, not registry order, so "Ismeros10" comes before "Ismeros2". The values
    // follow this order.
    std::sort(names.begin(), names.end());
    std::vector<std::wstring> values;
    for (const std::wstring& name : names) values.push_back(Setting(name));
    return values;
}

void ClearPeople() {
    // Each matching name is deleted by writing an empty value.
    for (const std::wstring& name : PeopleValueNames()) DeleteSetting(name);
}

std::wstring StartListValue(std::wstring path) {
    // For example, C:\Apps\K.exe becomes "c:\apps\k.exe", with the quotes included.
    for (wchar_t& c : path) c = static_cast<wchar_t>(towlower(c));
    return L"\"" + path + L"\"";
}

bool WriteWhole(const std::wstring& path, const std::string& text) {
    // CREATE_ALWAYS replaces any existing file. Sharing mode 0 keeps others from opening it while
    // it is written.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const BOOL ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
    // The result is true only if every byte was written.
    return ok && written == text.size();
}

std::set<std::wstring> FilesIn(const std::wstring& folder) {
    std::set<std::wstring> names;
    WIN32_FIND_DATAW found;
    // A missing folder gives an empty set. The "." and ".." entries are left out, and the set
    // keeps the names sorted.
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..") names.insert(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

std::string ReadFileText(const std::wstring& path) {
    std::string text;
    FILE* f = _wfopen(path.c_str(), L"rb");
    // A missing file and an empty file both give an empty string.
    if (!f) return text;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    std::fclose(f);
    return text;
}

std::vector<std::string> LoggedBalloons(const std::wstring& log) {
    std::vector<std::string> texts;
    const std::string all = ReadFileText(log);
    // The log is split at each "\n----\n". Text after the last separator is dropped, so
    // "a\n----\nb" gives only "a".
    for (std::size_t at = 0; at < all.size();) {
        const std::size_t end = all.find("\n----\n", at);
        if (end == std::string::npos) break;
        texts.push_back(all.substr(at, end - at));
        // 6 is the length of the separator.
        at = end + 6;
    }
    return texts;
}

int ScreenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

void ChooseLine(HWND dialog, int id, int index) {
    HWND list = GetDlgItem(dialog, id);
    // CB_SETCURSEL alone sends no notification, so the dialog is sent CBN_SELCHANGE just as a
    // user's choice would send it.
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    // What the choice posted (a repaint, another field filled) handled too.
    InputHandled(dialog);
}

std::wstring Env(const wchar_t* name) {
    wchar_t buffer[2048];
    const DWORD n = GetEnvironmentVariableW(name, buffer, 2048);
    // When the buffer is too small, GetEnvironmentVariableW returns the size it needs, so a value
    // of 2,048 or more characters gives an empty string.
    return n > 0 && n < 2048 ? std::wstring(buffer, n) : std::wstring();
}

Program::Program(const std::wstring& arguments, const std::map<std::wstring, std::wstring>& env,
                 const std::wstring& exe) {
    // An empty exe means KURDOP_EXE is used. The path is quoted so that spaces in it do not split
    // the command line.
    std::wstring commandLine = L"\"" + (exe.empty() ? KurdopExe() : exe) + L"\"";
    if (!arguments.empty()) commandLine += L" " + arguments;
    std::wstring block = EnvironmentBlock(env);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;  // and all three left null
    // The command line is passed as a writable buffer. No handles are inherited, and
    // CREATE_UNICODE_ENVIRONMENT is needed because the block is wide characters. A failure throws
    // with GetLastError's code.
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_UNICODE_ENVIRONMENT,
                        block.data(), nullptr, &si, &info_)) {
        throw std::runtime_error("CreateProcessW failed: " + std::to_string(GetLastError()));
    }
}

Program::~Program() {
    // The way a user ends it first (its icon leaves the tray with it), and only then by force.
    if (Running()) {
        for (const WindowInfo& w : TopLevelWindows()) {
            // WM_CLOSE goes to every main window of this process id, then the code waits up to
            // five seconds for the exit.
            if (w.pid == info_.dwProcessId && w.className == L"Kurdop.frmMain") PostMessageW(w.handle, WM_CLOSE, 0, 0);
        }
        WaitExit(5s);
    }
    if (Running()) {
        // This runs only if the polite close did not end the program. Exit code 99 marks a forced
        // end.
        TerminateProcess(info_.hProcess, 99);
        WaitForSingleObject(info_.hProcess, 5000);
    }
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
}

// A zero-timeout wait times out only while the process handle is unsignaled, that is, while the
// process still runs.
bool Program::Running() const { return WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT; }

bool Program::WaitExit(std::chrono::milliseconds timeout) const {
    return WaitUntil([&] { return !Running(); }, timeout);
}

DWORD Program::ExitCode() const {
    DWORD code = STILL_ACTIVE;
    // If the call fails, code keeps STILL_ACTIVE.
    GetExitCodeProcess(info_.hProcess, &code);
    return code;
}

std::string Program::State() const {
    if (Running()) return "running";
    char text[64];
    // For example, exit code 1 gives "ended with exit code 0x00000001".
    std::snprintf(text, sizeof text, "ended with exit code 0x%08lX", static_cast<unsigned long>(ExitCode()));
    return text;
}

std::vector<WindowInfo> TopLevelWindows() {
    std::vector<WindowInfo> windows;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND WaitForWindow(DWORD pid, const std::function<bool(const WindowInfo&)>& match, std::chrono::milliseconds timeout,
                   bool reportMiss) {
    // The first look happens before the deadline is checked, so even a zero timeout looks once.
    const auto end = Clock::now() + timeout;
    for (;;) {
        for (const WindowInfo& w : TopLevelWindows()) {
            if (w.pid == pid && match(w)) return w.handle;
        }
        if (Clock::now() >= end) break;
        Pump(50ms);  // until the next look: listing every window costs the machine, so not too often
    }
    if (!reportMiss) return nullptr;
    // Say what there was, so that a failure can be understood from the log alone.
    std::fprintf(stderr, "no matching window of process %lu; its top-level windows:\n", static_cast<unsigned long>(pid));
    for (const WindowInfo& w : TopLevelWindows()) {
        if (w.pid != pid) continue;
        std::fprintf(stderr, "  class \"%ls\" title \"%ls\" %s\n", w.className.c_str(), w.title.c_str(),
                     w.visible ? "visible" : "hidden");
    }
    return nullptr;
}

HWND WaitForBox(DWORD pid, const std::wstring& title, std::chrono::milliseconds timeout) {
    // "#32770" is the dialog class. The title must match exactly, and the box must be visible.
    return WaitForWindow(
        pid, [&](const WindowInfo& w) { return w.className == L"#32770" && w.title == title && w.visible; }, timeout);
}

HWND WaitForBoxOver(DWORD pid, HWND besides, std::chrono::milliseconds timeout) {
    return WaitForWindow(
        pid,
        [&](const WindowInfo& w) {
            // This matches any visible dialog of the process other than besides that has the
            // 0xFFFF control BoxText reads.
            return w.visible && w.className == L"#32770" && w.handle != besides && GetDlgItem(w.handle, 0xFFFF);
        },
        timeout);
}

std::wstring WindowText(HWND window) {
    const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    // One extra character leaves room for the NUL. The string is then cut to the count WM_GETTEXT
    // actually returned.
    std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
    const LRESULT n = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(n > 0 ? n : 0));
    return text;
}

std::wstring ListBoxLine(HWND list, int index) {
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    // A bad index gives a negative length and an empty string.
    if (length < 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT n = SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(n > 0 ? n : 0));
    return text;
}

std::wstring BoxText(HWND box) {
    HWND label = GetDlgItem(box, 0xFFFF);
    // BoxText reads the control with id 0xFFFF, and a box without one gives this marker instead of
    // empty text.
    if (!label) return L"<no text control>";
    wchar_t buffer[4096] = {};
    const LRESULT n = SendMessageW(label, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(buffer));
    return std::wstring(buffer, static_cast<std::size_t>(n));
}

bool IsOpen(HWND window) { return IsWindow(window) && IsWindowVisible(window); }

void PressOk(HWND box) {
    HWND ok = GetDlgItem(box, IDOK);
    // If there is no OK button, Cancel is pressed. The click is posted, so the driver does not
    // wait for the box to handle it.
    if (!ok) ok = GetDlgItem(box, IDCANCEL);
    PostMessageW(ok, BM_CLICK, 0, 0);
}

void Pump(std::chrono::milliseconds duration) {
    const auto end = Clock::now() + duration;
    for (;;) {
        MSG msg;
        // Every message waiting in the driver's queue is handled before the time left is checked.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // The driver's own dialogs (the controls' host) get their keyboard as the program's do.
            if (kurdop::dialogs::DialogFrame::PreTranslate(msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (left.count() <= 0) return;
        // The wait returns early when input arrives, and the loop then handles it.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left.count()), QS_ALLINPUT);
    }
}

void Screenshot(const std::string& name) {
    const std::wstring dir = Env(L"KURDOP_ARTIFACTS");
    // Without KURDOP_ARTIFACTS set, no screenshot is taken.
    if (dir.empty()) return;
    HDC screen = GetDC(nullptr);
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = height;  // bottom-up, as a .bmp file stores it
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    // Drawing must finish before the section's bits are read.
    GdiFlush();
    // Each row is padded to a multiple of four bytes, so a width of 1,023 gives 3,069 bytes
    // rounded up to 3,072.
    const DWORD stride = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    const DWORD imageSize = stride * static_cast<DWORD>(height);
    BITMAPFILEHEADER fh{};
    fh.bfType = 0x4D42;
    // The pixels follow the two headers directly, because a 24-bit picture has no palette.
    fh.bfOffBits = sizeof fh + sizeof bi.bmiHeader;
    fh.bfSize = fh.bfOffBits + imageSize;
    bi.bmiHeader.biSizeImage = imageSize;
    // Each byte of name becomes one wide character, so only ASCII names keep their letters.
    const std::wstring path = dir + L"\\" + std::wstring(name.begin(), name.end()) + L".bmp";
    if (FILE* f = _wfopen(path.c_str(), L"wb")) {
        fwrite(&fh, sizeof fh, 1, f);
        fwrite(&bi.bmiHeader, sizeof bi.bmiHeader, 1, f);
        fwrite(bits, 1, imageSize, f);
        fclose(f);
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto end = Clock::now() + timeout;
    for (;;) {
        // The condition is checked before the deadline, so a condition already true returns true
        // at once, even with a zero timeout.
        if (condition()) return true;
        if (Clock::now() >= end) return false;
        Pump(10ms);  // until the next look; a message for the driver ends it sooner
    }
}

namespace {
// Where the driver last sent the pointer. Under Wine a move sent earlier can reach the program
// late, after a later one: a button sent alone would then go down at that stale place. So each
// button goes with the place it is meant for.
std::optional<POINT> g_pointer;

// The window that takes a mouse input at the point: the one that has captured the mouse (a press
// released elsewhere), else the one under the point.
HWND MouseReceiver(POINT p) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // Thread 0 means the foreground thread, whose capture, if it has one, takes the input wherever
    // the point is.
    if (GetGUIThreadInfo(0, &info) && info.hwndCapture) return info.hwndCapture;
    return WindowFromPoint(p);
}
}  // namespace

void MovePointer(int x, int y) {
    g_pointer = POINT{x, y};
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute coordinates are scaled to 0 to 65535, so on a 1,024-pixel-wide screen x = 1023
    // gives 65535.
    input.mi.dx = ::MulDiv(x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = ::MulDiv(y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    // The receiver is found before the input is sent, so it is the window at the point when the
    // move is made.
    HWND receiver = MouseReceiver({x, y});
    SendInput(1, &input, sizeof input);
    InputHandled(receiver);
}

void MouseButton(bool down, bool right) {
    // Once any place has been recorded, every later button goes with that place. The cursor's own
    // position is used only before the first move.
    if (g_pointer) {
        MouseButtonAt(*g_pointer, down, right);
        return;
    }
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = right ? (down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP)
                             : (down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP);
    POINT at{};
    GetCursorPos(&at);
    HWND receiver = MouseReceiver(at);
    SendInput(1, &input, sizeof input);
    InputHandled(receiver);
}

void MouseButtonAt(POINT p, bool down, bool right) {
    g_pointer = p;
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = ::MulDiv(p.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = ::MulDiv(p.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    // The move and the button travel in one input, so they cannot arrive apart.
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE |
                       (right ? (down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP)
                              : (down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP));
    HWND receiver = MouseReceiver(p);
    SendInput(1, &input, sizeof input);
    InputHandled(receiver);
}

void DoubleClickAt(POINT p) {
    g_pointer = p;
    // In one go, so that the two presses fall within the system's double-click time however slowly
    // the program handles the first (one at a time, a loaded machine made them two clicks).
    INPUT inputs[4]{};
    const DWORD buttons[4] = {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
    for (int i = 0; i < 4; ++i) {
        inputs[i].type = INPUT_MOUSE;
        inputs[i].mi.dx = ::MulDiv(p.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
        inputs[i].mi.dy = ::MulDiv(p.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
        inputs[i].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons[i];
    }
    HWND receiver = MouseReceiver(p);
    SendInput(4, inputs, sizeof(INPUT));
    InputHandled(receiver);
}

void ClickAt(HWND window, int x, int y) {
    POINT p{x, y};
    // The point is in client coordinates and becomes a screen point. The press and release then
    // both go to that place through g_pointer.
    ClientToScreen(window, &p);
    MovePointer(p.x, p.y);
    MouseButton(true, false);
    MouseButton(false, false);
}

void ClearStartLists() {
    // Writing an empty value deletes the "Kurdop" value in both start lists. Without the right to
    // write to HKEY_LOCAL_MACHINE, that deletion silently does nothing.
    SetRegValue(HKEY_CURRENT_USER, kRunKey, L"Kurdop", L"");
    SetRegValue(HKEY_LOCAL_MACHINE, kRunKey, L"Kurdop", L"");
}

std::wstring SaveSettingsAndReadWarning(DWORD pid, HWND dialog) {
    PostMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    // The box has the dialog's title: the dialog itself does not count. Saving shows it before
    // the dialog closes, so a dialog closed without it has shown none.
    const auto warning = [&] {
        for (const WindowInfo& w : TopLevelWindows()) {
            if (w.pid == pid && w.handle != dialog && w.visible && w.className == L"#32770" && w.title == L"Beállítások") {
                return w.handle;
            }
        }
        return HWND{};
    };
    HWND box = nullptr;
    // The wait ends when the box appears or the dialog closes, or after ten seconds.
    WaitUntil([&] { return (box = warning()) != nullptr || !IsOpen(dialog); }, 10s);
    // One more look catches a box that appeared just as the dialog closed.
    if (!box) box = warning();
    // An empty string means that no warning was shown.
    if (!box) return L"";
    const std::wstring text = BoxText(box);
    PressOk(box);
    WaitUntil([&] { return !IsOpen(box); }, 5s);
    return text;
}

void SendKey(WORD vk, bool down) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    // Unlike PressKey, this does not wait for InputHandled.
    SendInput(1, &input, sizeof input);
}

HWND FocusIn(HWND dialog) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // The focus is read in the dialog's own thread, so the call works even while the driver's
    // thread has the foreground. It returns null if nothing has the focus.
    GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info);
    return info.hwndFocus;
}

POINT CentreOf(HWND control) {
    RECT r{};
    GetClientRect(control, &r);
    // This is the middle of the client area, turned into screen coordinates.
    POINT p{r.right / 2, r.bottom / 2};
    ClientToScreen(control, &p);
    return p;
}

// Moves the pointer and waits until the system has it there. Under Wine the position given to
// SendInput shows at once, then the X server's older one can come back for a while: a button
// pressed meanwhile goes down at the old place (on the button just clicked).
void PointerTo(POINT p) {
    auto since = Clock::now();
    for (int attempt = 0; attempt < 3; ++attempt) {
        SetCursorPos(p.x, p.y);
        MovePointer(p.x, p.y);
        const bool there = WaitUntil(
            [&] {
                POINT at{};
                GetCursorPos(&at);
                // Any reading more than one pixel off restarts the 200 ms count, so the pointer
                // must stay in place for that long.
                if (std::abs(at.x - p.x) > 1 || std::abs(at.y - p.y) > 1) since = Clock::now();
                return Clock::now() - since >= 200ms;
            },
            1s);
        // There are up to three tries of one second each. After the last one the function returns
        // silently, whether or not the pointer arrived.
        if (there) return;
    }
}

void PressAndSlide(POINT from, POINT to) {
    PointerTo(from);
    MouseButton(true, false);
    // The midpoint move happens between press and release, so the program sees the pointer move
    // while the button is down.
    MovePointer((from.x + to.x) / 2, (from.y + to.y) / 2);
    PointerTo(to);
    MouseButton(false, false);
}

void PressKey(WORD vk, bool alt) {
    std::vector<INPUT> keys;
    auto key = [&](WORD code, bool up) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = code;
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        keys.push_back(input);
    };
    // Alt is held around the key, and all the events go in one SendInput call, so no other input
    // can fall between them.
    if (alt) key(VK_MENU, false);
    key(vk, false);
    key(vk, true);
    if (alt) key(VK_MENU, true);
    HWND receiver = GetForegroundWindow();
    SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
    InputHandled(receiver);
}

void TypeText(const std::wstring& text) {
    // In one go: the characters reach the program's queue in their order, and each goes to the
    // window that has the focus when the program takes it, as a fast typist's keys do.
    std::vector<INPUT> keys;
    for (const wchar_t c : text) {
        for (const bool up : {false, true}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            // Each wchar_t is sent on its own, so a character outside the Basic Multilingual Plane
            // goes as two UTF-16 units.
            input.ki.wScan = c;
            input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
            keys.push_back(input);
        }
    }
    HWND receiver = GetForegroundWindow();
    // Empty text sends nothing but still waits through InputHandled.
    if (!keys.empty()) SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
    InputHandled(receiver);
}

COLORREF ScreenPixel(HWND window, int x, int y) {
    POINT p{x, y};
    ClientToScreen(window, &p);
    HDC screen = GetDC(nullptr);
    // The pixel comes from the screen, so whatever covers the window at that point is what gets
    // read.
    const COLORREF c = GetPixel(screen, p.x, p.y);
    ReleaseDC(nullptr, screen);
    return c;
}

int CountPixels(HWND window, COLORREF colour) {
    RECT r{};
    GetClientRect(window, &r);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, r.right, r.bottom);
    HGDIOBJ old = SelectObject(memory, bitmap);
    // The client area is copied once and counted from the copy, and only exact colour matches
    // count.
    BitBlt(memory, 0, 0, r.right, r.bottom, screen, origin.x, origin.y, SRCCOPY);
    int count = 0;
    for (int y = 0; y < r.bottom; ++y) {
        for (int x = 0; x < r.right; ++x) {
            if (GetPixel(memory, x, y) == colour) ++count;
        }
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return count;
}

std::wstring AccessibleName(HWND window) {
    // COM is initialized once per process, on the thread of the first call.
    static const HRESULT com = CoInitialize(nullptr);  // the accessible objects come through COM
    (void)com;
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&object))) ||
        !object) {
        return L"<no accessible object>";
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::wstring out = L"<no name>";
    // A successful call can still return a null name, and that keeps "<no name>".
    if (SUCCEEDED(object->get_accName(self, &name)) && name) {
        out = name;
        SysFreeString(name);
    }
    object->Release();
    return out;
}

void FocusOn(HWND dialog, int id) {
    // With LPARAM TRUE, WPARAM is taken as the control's handle, not as a direction.
    PostMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, id)), TRUE);
    // The wait lasts up to five seconds and ends earlier once the focus has arrived.
    WaitUntil([&] { return FocusIn(dialog) == GetDlgItem(dialog, id); }, std::chrono::seconds(5));
}

// This returns the button's check state as BM_GETCHECK gives it.
LRESULT Checked(HWND dialog, int id) { return SendMessageW(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0); }

void Click(HWND dialog, int id) { SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

// The name is KURDOP_MAIL_RECORD, the suffix and ".log". If the variable is unset, only the suffix
// and ".log" remain.
std::wstring StartLog(const std::wstring& suffix) { return Env(L"KURDOP_MAIL_RECORD") + suffix + L".log"; }

int Starts(const std::wstring& suffix) {
    const std::string log = ReadFileText(StartLog(suffix));
    // One line per start, so the newline count is the number of starts. A missing log counts 0.
    return static_cast<int>(std::count(log.begin(), log.end(), '\n'));
}

}  // namespace e2e

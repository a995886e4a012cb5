// Start-up, memory and idle benchmark of kurdop.exe beside the least tray program, under the
// same Wine. Prints figures; it passes or fails nothing. scripts/bench runs it.
//
// "In the tray" is seen as a person sees it (tests/common/TrayPixels.h).

#include <windows.h>
#include <commctrl.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "../../src/dialogs/AboutDialogIds.h"
#include "../../src/dialogs/PeopleDialogIds.h"
#include "../common/TrayPixels.h"

namespace {

using Clock = std::chrono::steady_clock;

// A missing variable returns 0, and one too long for the buffer returns the size it needs (2048 or
// more); both give an empty string.
std::wstring Env(const wchar_t* name) {
    wchar_t buffer[2048];
    const DWORD n = GetEnvironmentVariableW(name, buffer, 2048);
    return n > 0 && n < 2048 ? std::wstring(buffer, n) : std::wstring();
}

// Dispatches messages and sleeps in MsgWaitForMultipleObjects between batches until ms
// milliseconds have passed; comparing the signed difference end - now stays correct when
// GetTickCount wraps past 2^32.
void Pump(DWORD ms) {
    const DWORD end = GetTickCount() + ms;
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        const DWORD now = GetTickCount();
        if (static_cast<int>(end - now) <= 0) return;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, end - now, QS_ALLINPUT);
    }
}

struct Run {
    // Stays -1 when the tray icon did not appear within 30 s.
    double startMs = -1;
    double peakMiB = 0;
};

// Walks every top-level window of the class and returns the last one owned by pid, or null.
HWND FindWindowOf(DWORD pid, const wchar_t* cls) {
    HWND found = nullptr;
    for (HWND w = FindWindowExW(nullptr, nullptr, cls, nullptr); w; w = FindWindowExW(nullptr, w, cls, nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == pid) found = w;
    }
    return found;
}

PROCESS_INFORMATION Start(const std::wstring& exe) {
    // The path is quoted so that spaces in it do not split the command line.
    std::wstring line = L"\"" + exe + L"\"";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    PROCESS_INFORMATION pi{};
    CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi);
    return pi;
}

// Asks the window to close, gives the process 10 s before ending it by force, then waits up to 5 s
// (100 × 50 ms) for the tray icon to go, so the next measurement starts with an empty tray.
void Stop(PROCESS_INFORMATION& pi, const wchar_t* cls) {
    if (HWND w = FindWindowOf(pi.dwProcessId, cls)) PostMessageW(w, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    for (int i = 0; i < 100 && TrayIconVisible(); ++i) Pump(50);  // wait for the tray to be empty again
}

// Timing starts just before CreateProcess, so startMs includes creating the process; the tray is
// polled every 5 ms for up to 30 s.
Run Measure(const std::wstring& exe, const wchar_t* cls) {
    Run run;
    const auto begin = Clock::now();
    PROCESS_INFORMATION pi = Start(exe);
    while (Clock::now() - begin < std::chrono::seconds(30)) {
        if (TrayIconVisible()) {
            run.startMs = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
            break;
        }
        Pump(5);
    }
    Pump(2000);  // the balloon is up and everything has settled
    PROCESS_MEMORY_COUNTERS pmc{};
    pmc.cb = sizeof pmc;
    // Bytes to MiB: 1048576 = 1024 × 1024; the peak is read after the 2 s settle and before the
    // stop.
    if (GetProcessMemoryInfo(pi.hProcess, &pmc, sizeof pmc)) run.peakMiB = pmc.PeakWorkingSetSize / 1048576.0;
    Stop(pi, cls);
    return run;
}

constexpr const wchar_t* kSettings = L"Software\\VB and VBA Program Settings\\Tolmavik & Co.\\Kurdop";

// The most people the program keeps, stored as the program stores them (names of the register
// and names outside it, half of them with a birthday), or none.
void StorePeople(bool store) {
    HKEY key = nullptr;
    // Opens or creates the settings key with write access only; if that fails, nothing is stored
    // or deleted.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kSettings, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS) return;
    const wchar_t* values[] = {L"2|%ls|Katalin|Kati néni %d|430,1125", L"3|%ls|Hanna|Hanna %d|515|19900101",
                               L"2|%ls|Ferenc|Feri %d|1004", L"3|%ls|Zoé|Zoé %d||20011224"};
    for (int i = 1; i <= 200; ++i) {
        wchar_t name[32], id[40], value[160];
        // %03d pads the number to three digits, so the delete pass (store false) removes exactly
        // the names the store pass wrote.
        swprintf(name, 32, L"Ismeros%03d", i);
        if (!store) {
            RegDeleteValueW(key, name);
            continue;
        }
        // Zero-padded to 32 hexadecimal digits: i = 26 gives 30 zeros followed by 1a.
        swprintf(id, 40, L"%032x", i);
        // The four templates rotate by i % 4, and each fills %ls with the id and %d with i.
        swprintf(value, 160, values[i % 4], id, i);
        // The length in bytes includes the ending zero.
        RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                       static_cast<DWORD>((wcslen(value) + 1) * sizeof(wchar_t)));
    }
    RegCloseKey(key);
}

// Takes the vector by value, so the sort leaves the caller's copy alone; an even count averages
// the middle pair, so {3, 1, 4, 2} gives 2.5.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double CpuSeconds(HANDLE process) {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(process, &created, &exited, &kernel, &user);
    auto seconds = [](const FILETIME& t) {
        // FILETIME counts 100-ns units, so the 64-bit value divided by 1e7 is seconds; kernel and
        // user time are then added.
        return (static_cast<unsigned long long>(t.dwHighDateTime) << 32 | t.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

void Input(DWORD flags, WORD key) {
    INPUT input{};
    // A nonzero key makes a keyboard event; zero makes a mouse event with no movement, so the
    // button acts at the current cursor position.
    if (key) {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.dwFlags = flags;
    } else {
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = flags;
    }
    SendInput(1, &input, sizeof input);
}

HWND VisibleWindowOf(DWORD pid, const wchar_t* cls, const wchar_t* title) {
    // Unlike FindWindowOf, this returns the first match, and only a visible one; "#32768" is the
    // class of menus and "#32770" that of dialogs.
    for (HWND w = FindWindowExW(nullptr, nullptr, cls, title); w; w = FindWindowExW(nullptr, w, cls, title)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == pid && IsWindowVisible(w)) return w;
    }
    return nullptr;
}

// From the Enter that chooses a dialog's line of the tray menu (that many Downs from the top) to
// the dialog shown and filled, in milliseconds; -1 when it did not come.
double DialogMs(const PROCESS_INFORMATION& pi, int downs, const wchar_t* title, const std::function<bool(HWND)>& filled) {
    // The main window's class picks the program's own window out of all processes.
    HWND main = FindWindowOf(pi.dwProcessId, L"Kurdop.frmMain");
    PostMessageW(main, WM_MOUSEMOVE, 0, 1028);  // the balloon is gone: the right button may open the menu
    Pump(200);
    HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
    RECT r{};
    GetWindowRect(taskbar, &r);
    // 10 pixels in from the taskbar's right end, halfway down; the right button's press and
    // release are sent 100 ms apart.
    SetCursorPos(r.right - 10, (r.top + r.bottom) / 2);
    Pump(100);
    Input(MOUSEEVENTF_RIGHTDOWN, 0);
    Pump(100);
    Input(MOUSEEVENTF_RIGHTUP, 0);
    // Waits up to 2 s (100 × 20 ms) for the program's menu to show, then 200 ms more before the
    // first Down.
    for (int i = 0; i < 100 && !VisibleWindowOf(pi.dwProcessId, L"#32768", nullptr); ++i) Pump(20);
    Pump(200);
    for (int i = 0; i < downs; ++i) {
        Input(0, VK_DOWN);
        Input(KEYEVENTF_KEYUP, VK_DOWN);
        Pump(100);
    }
    // The clock starts just before Enter, so opening the menu and moving through it are not
    // counted.
    const auto begin = Clock::now();
    Input(0, VK_RETURN);
    Input(KEYEVENTF_KEYUP, VK_RETURN);
    double took = -1;
    // Polls with Sleep(1) and no pumping; if no dialog appears or it never fills, took stays -1
    // after 10 s.
    while (Clock::now() - begin < std::chrono::seconds(10)) {
        HWND dialog = VisibleWindowOf(pi.dwProcessId, L"#32770", title);
        if (dialog && filled(dialog)) {
            took = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
            // The dialog is closed, with up to 2 s for it to go, so it is gone before the next
            // menu command.
            PostMessageW(dialog, WM_CLOSE, 0, 0);
            for (int i = 0; i < 100 && VisibleWindowOf(pi.dwProcessId, L"#32770", title); ++i) Pump(20);
            break;
        }
        Sleep(1);
    }
    Pump(300);
    return took;
}

// The search dialog: the heading, Buborék, Keresés; shown with its date list filled.
double SearchDialogMs(const PROCESS_INFORMATION& pi) {
    // Three Downs reach the search line; the dialog counts as filled once the combo box with id 11
    // holds at least one entry.
    return DialogMs(pi, 3, L"Keresés", [](HWND d) { return SendMessageW(GetDlgItem(d, 11), CB_GETCOUNT, 0, 0) > 0; });
}

// The settings dialog: shown (its fields are set before it shows).
double SettingsDialogMs(const PROCESS_INFORMATION& pi) {
    // Eight Downs reach the settings line; the dialog counts as filled as soon as it is visible.
    return DialogMs(pi, 8, L"Beállítások", [](HWND) { return true; });
}

// The about box: shown with its licence text.
double AboutDialogMs(const PROCESS_INFORMATION& pi) {
    return DialogMs(pi, 6, L"Névjegy", [](HWND d) {
        // WM_GETTEXTLENGTH itself: GetWindowTextLength gives nothing for another process's control.
        return SendMessageW(GetDlgItem(d, kurdop::dialogs::kAboutLicenceText), WM_GETTEXTLENGTH, 0, 0) > 0;
    });
}

// "Ismerőseim" with the people StorePeople stores, all of them in its list.
constexpr int kBenchPeople = 200;
double PeopleDialogMs(const PROCESS_INFORMATION& pi) {
    // The list must hold exactly kBenchPeople rows, so a list still loading does not stop the
    // clock; this needs StorePeople(true) to have run.
    return DialogMs(pi, 4, L"Ismer\u0151seim", [](HWND d) {
        return SendMessageW(GetDlgItem(d, kurdop::dialogs::kPeopleList), LB_GETCOUNT, 0, 0) == kBenchPeople;
    });
}

// The import list holding 5,000 contacts: from the OK of the open dialog to the list shown with
// all its rows (the file read, its cards read, the rows made, the dialog shown), and the longest
// frame of scrolling it from top to bottom and back, a page and three rows (a wheel's notch) at a
// time, each step painted before the next. The test build opens the dialog by a message of its
// own (the shipped program opens it from "Ismerőseim").
struct ImportFigures {
    // Each figure keeps its -1 or 0 default when the test program, the open dialog or the list did
    // not come.
    double shownMs = -1;
    double longestFrameMs = -1;
    double medianFrameMs = -1;
    int frames = 0;
    int slowFrames = 0;  // over 16 ms
    int slowestAt = -1;  // the slowest frame's place among them
    int pages = 0;       // the first frames are pages, the rest lines
    int slowPages = 0, slowLines = 0;
    int slowIdle = 0;    // round trips with nothing to paint over 16 ms, of 300
    double longestIdleMs = -1;
};

// Builds count vCards (version 3.0) with CRLF line ends; given names cycle every 13 cards and
// family names every 13 × 8 = 104, and the number i in FN and TEL keeps each card distinct.
std::string GeneratedContacts(int count) {
    static const char* const given[] = {"Katalin", "Ferenc", "Anna", "Hanna", "Zoé", "Mátyás", "Ágnes",
                                        "Noel", "Erzsébet", "László", "Bendegúz", "Jázmin", "Péter"};
    static const char* const family[] = {"Kovács", "Nagy", "Tóth", "Szabó", "Horváth", "Varga", "Kiss", "Molnár"};
    std::string text;
    for (int i = 0; i < count; ++i) {
        const std::string g = given[i % 13], f = family[(i / 13) % 8];
        const std::string n = std::to_string(i);
        text += "BEGIN:VCARD\r\nVERSION:3.0\r\nN:" + f + ";" + g + ";;;\r\nFN:" + f + " " + g + " " + n + "\r\n";
        if (i % 3 == 0) {
            char bday[32];
            // Every third card gets a birthday: i = 3 gives 1953-04-04.
            std::snprintf(bday, sizeof bday, "BDAY:%04d-%02d-%02d\r\n", 1950 + i % 60, 1 + i % 12, 1 + i % 28);
            text += bday;
        }
        text += "TEL:+36 30 123 " + n + "\r\nEND:VCARD\r\n";
    }
    return text;
}

// Writes the cards to a temporary file and starts the test build. It opens the import dialog
// through a registered message, puts the file's path into the open dialog and presses OK. It then
// times the list and scrolls it.
ImportFigures MeasureImportList(const std::wstring& testExe) {
    ImportFigures figures;
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const std::wstring file = std::wstring(temp) + L"kurdop-bench-5000.vcf";
    const std::string contacts = GeneratedContacts(5000);
    HANDLE out = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE) return figures;
    DWORD written = 0;
    WriteFile(out, contacts.data(), static_cast<DWORD>(contacts.size()), &written, nullptr);
    CloseHandle(out);

    PROCESS_INFORMATION pi = Start(testExe);
    // Up to 30 s (600 × 50 ms) for the tray icon, then 1 s to settle.
    for (int i = 0; i < 600 && !TrayIconVisible(); ++i) Pump(50);
    Pump(1000);
    const wchar_t* title = L"Névjegyek importálása";
    PostMessageW(FindWindowOf(pi.dwProcessId, L"Kurdop.frmMain"), RegisterWindowMessageW(L"Kurdop.TestImport"), 0, 0);
    HWND open = nullptr;
    for (int i = 0; i < 200 && !open; ++i) {
        Pump(50);
        open = VisibleWindowOf(pi.dwProcessId, L"#32770", title);
    }
    HWND name = open ? GetDlgItem(open, 0x480) : nullptr;  // the file name's field (edt1), or its combo box
    // Falls back to the second control id when the open dialog lacks the first.
    if (open && !name) name = GetDlgItem(open, 0x47C);
    if (name) {
        Pump(300);
        SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(file.c_str()));
        const auto begin = Clock::now();
        // Posted rather than sent, so the clock runs while the program reads the file; the import
        // dialog has the open dialog's title, so the loop tells them apart by the list with id 11.
        PostMessageW(open, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(open, IDOK)));
        HWND list = nullptr;
        while (Clock::now() - begin < std::chrono::seconds(30)) {
            HWND dialog = VisibleWindowOf(pi.dwProcessId, L"#32770", title);
            list = dialog ? GetDlgItem(dialog, 11) : nullptr;  // the import list (ImportDialogIds.h)
            // Done only once the list is visible and reports all 5,000 rows.
            if (list && IsWindowVisible(list) && SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == 5000) break;
            list = nullptr;
            Sleep(1);
        }
        if (list) {
            // Painting before reading the clock puts the first paint inside shownMs.
            UpdateWindow(list);
            figures.shownMs = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
            Pump(500);
            std::vector<double> frames;
            // One frame: the scroll, an immediate repaint of the list and its children, and a
            // WM_NULL round trip through the list's thread, all inside the timed span.
            auto step = [&](WPARAM code) {
                const auto t0 = Clock::now();
                SendMessageW(list, WM_VSCROLL, code, 0);
                RedrawWindow(list, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
                SendMessageW(list, WM_NULL, 0, 0);  // the painting is done
                frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            };
            // Rows per page, at least 1; at 25 rows a page each direction takes 5000 / 25 + 2 =
            // 202 steps, the extra two ensuring the end is reached.
            const int page = std::max<int>(1, static_cast<int>(SendMessageW(list, LVM_GETCOUNTPERPAGE, 0, 0)));
            for (int i = 0; i < 5000 / page + 2; ++i) step(SB_PAGEDOWN);
            for (int i = 0; i < 5000 / page + 2; ++i) step(SB_PAGEUP);
            // Frames up to this index are page steps; the 900 line steps that follow (300 notches
            // of 3) come after it.
            const std::size_t pages = frames.size();
            for (int i = 0; i < 300; ++i) {
                for (int n = 0; n < 3; ++n) step(SB_LINEDOWN);
            }
            auto over = [&](std::size_t from, std::size_t to) {
                // Counts the frames over 16 ms in the half-open range [from, to).
                return static_cast<int>(std::count_if(frames.begin() + from, frames.begin() + to, [](double ms) { return ms > 16; }));
            };
            figures.slowPages = over(0, pages);
            figures.slowLines = over(pages, frames.size());
            figures.pages = static_cast<int>(pages);
            // The same round trip with nothing to scroll or paint: what the machine itself adds.
            std::vector<double> idle;
            // 300 repaint round trips with nothing scrolled, giving a baseline for the frame times
            // above.
            for (int i = 0; i < 300; ++i) {
                const auto t0 = Clock::now();
                RedrawWindow(list, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
                SendMessageW(list, WM_NULL, 0, 0);
                idle.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            }
            figures.slowIdle = static_cast<int>(std::count_if(idle.begin(), idle.end(), [](double ms) { return ms > 16; }));
            figures.longestIdleMs = *std::max_element(idle.begin(), idle.end());
            std::vector<double> sorted = frames;
            std::sort(sorted.begin(), sorted.end());
            figures.frames = static_cast<int>(frames.size());
            figures.slowFrames = static_cast<int>(std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > 16; }));
            figures.slowestAt = static_cast<int>(std::max_element(frames.begin(), frames.end()) - frames.begin());
            figures.longestFrameMs = sorted.back();
            // For an even count this is the upper of the two middle frames, not the average that
            // Median gives.
            figures.medianFrameMs = sorted[sorted.size() / 2];
            // IDCANCEL closes the import dialog, the list's parent, before the program is stopped.
            PostMessageW(GetParent(list), WM_COMMAND, IDCANCEL, 0);
            Pump(500);
        }
    }
    Stop(pi, L"Kurdop.frmMain");
    DeleteFileW(file.c_str());
    return figures;
}

}  // namespace

int main() {
    const std::wstring kurdop = Env(L"KURDOP_EXE");
    const std::wstring mintray = Env(L"KURDOP_MINTRAY_EXE");
    // Both are floors: unset, zero or smaller values give 5 runs and 10 s, since _wtoi of an empty
    // string is 0.
    const int runs = std::max(5, _wtoi(Env(L"KURDOP_BENCH_RUNS").c_str()));
    const int idleSeconds = std::max(10, _wtoi(Env(L"KURDOP_BENCH_IDLE").c_str()));

    // With KURDOP_BENCH_ONLY set to import, only the import list is measured and one line printed.
    if (Env(L"KURDOP_BENCH_ONLY") == L"import") {
        const ImportFigures f = MeasureImportList(Env(L"KURDOP_TEST_EXE"));
        std::printf("import list: %d frames, median %.1f ms, worst %.1f ms; over 16 ms: %d of %d pages, %d of %d lines; "
                    "nothing to paint: %d of 300 over, worst %.1f ms\n",
                    f.frames, f.medianFrameMs, f.longestFrameMs, f.slowPages, f.pages, f.slowLines, f.frames - f.pages,
                    f.slowIdle, f.longestIdleMs);
        return 0;
    }
    std::vector<double> kStart, kPeak, mStart, mPeak;
    for (int i = 0; i < runs; ++i) {
        // Alternate, so that a slow moment of the machine hits both.
        const Run m = Measure(mintray, L"Kurdop.MinTray");
        const Run k = Measure(kurdop, L"Kurdop.frmMain");
        mStart.push_back(m.startMs);
        mPeak.push_back(m.peakMiB);
        kStart.push_back(k.startMs);
        kPeak.push_back(k.peakMiB);
        std::printf("run %d: start %.0f ms / %.0f ms, peak %.1f MiB / %.1f MiB (kurdop / minimal)\n", i + 1, k.startMs,
                    m.startMs, k.peakMiB, m.peakMiB);
        std::fflush(stdout);
    }

    // The same program with the most people stored and with none, in turns.
    std::vector<double> fullStart, fullPeak, noneStart, nonePeak;
    // The people are deleted or stored before each start, so every run reads a known set of
    // values.
    for (int i = 0; i < runs; ++i) {
        StorePeople(false);
        const Run none = Measure(kurdop, L"Kurdop.frmMain");
        StorePeople(true);
        const Run full = Measure(kurdop, L"Kurdop.frmMain");
        noneStart.push_back(none.startMs);
        nonePeak.push_back(none.peakMiB);
        fullStart.push_back(full.startMs);
        fullPeak.push_back(full.peakMiB);
        std::printf("run %d: start %.0f ms / %.0f ms, peak %.1f MiB / %.1f MiB (200 people / none)\n", i + 1,
                    full.startMs, none.startMs, full.peakMiB, none.peakMiB);
        std::fflush(stdout);
    }

    // The rest with the 200 people stored: the tip and the day-change check look at all of them.
    PROCESS_INFORMATION pi = Start(kurdop);
    // Up to 30 s for the icon, then 2 s more before the dialogs are timed.
    for (int i = 0; i < 600 && !TrayIconVisible(); ++i) Pump(50);
    Pump(2000);
    std::vector<double> search, settings, about, people;
    // Each run opens all four dialogs in the same order in the one running process.
    for (int i = 0; i < runs; ++i) {
        search.push_back(SearchDialogMs(pi));
        settings.push_back(SettingsDialogMs(pi));
        about.push_back(AboutDialogMs(pi));
        people.push_back(PeopleDialogMs(pi));
    }
    const auto each = [](const char* what, const std::vector<double>& v) {
        std::printf("%s:", what);
        for (const double ms : v) std::printf(" %.0f ms", ms);
        std::printf("\n");
    };
    each("search dialog", search);
    each("settings dialog", settings);
    each("about box", about);
    each("people dialog", people);
    Pump(20000);  // past the day balloon's time-out
    const double cpu0 = CpuSeconds(pi.hProcess);
    const auto t0 = Clock::now();
    // The idle span starts after the 20 s pump, so the balloon's closing is not counted.
    Pump(static_cast<DWORD>(idleSeconds) * 1000);
    const double cpu1 = CpuSeconds(pi.hProcess);
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    Stop(pi, L"Kurdop.frmMain");
    // Deletes the stored people so the settings hold none of them after the bench.
    StorePeople(false);

    const std::wstring testExe = Env(L"KURDOP_TEST_EXE");
    // Without KURDOP_TEST_EXE the import figures keep their defaults and print as -1 and 0.
    const ImportFigures import = testExe.empty() ? ImportFigures{} : MeasureImportList(testExe);

    // Each ratio divides kurdop's median by the minimal program's; the goal column is printed
    // beside it but never checked.
    const double ks = Median(kStart), ms = Median(mStart), kp = Median(kPeak), mp = Median(mPeak);
    std::printf("\n%-34s %12s %12s %8s %6s\n", "median", "kurdop.exe", "minimal", "ratio", "goal");
    std::printf("%-34s %9.0f ms %9.0f ms %8.2f %6s\n", "start to icon in the tray", ks, ms, ks / ms, "1.15");
    std::printf("%-34s %8.1f MiB %8.1f MiB %8.2f %6s\n", "peak working set", kp, mp, kp / mp, "1.15");
    const double fs = Median(fullStart), ns = Median(noneStart), fp = Median(fullPeak), np = Median(nonePeak);
    std::printf("\n%-34s %12s %12s %8s %6s\n", "median", "200 people", "none", "ratio", "goal");
    std::printf("%-34s %9.0f ms %9.0f ms %8.2f %6s\n", "start to icon in the tray", fs, ns, fs / ns, "1.05");
    std::printf("%-34s %8.1f MiB %8.1f MiB %8.2f %6s\n\n", "peak working set", fp, np, fp / np, "1.05");
    std::printf("%-34s %11.3f %%\n", ("idle CPU over " + std::to_string(idleSeconds) + " s, 200 people").c_str(),
                100.0 * (cpu1 - cpu0) / wall);
    std::printf("%-34s %9.0f ms %12s %8s %6s\n", "menu command to search dialog", Median(search), "", "", "50 ms");
    std::printf("%-34s %9.0f ms %12s %8s %6s\n", "menu command to settings dialog", Median(settings), "", "", "50 ms");
    std::printf("%-34s %9.0f ms %12s %8s %6s\n", "menu command to about box", Median(about), "", "", "50 ms");
    std::printf("%-34s %9.0f ms %12s %8s %6s\n", ("menu command to people (" + std::to_string(kBenchPeople) + ")").c_str(),
                Median(people), "", "", "50 ms");
    std::printf("%-34s %9.0f ms %12s %8s %6s\n", "import of 5,000: file to list shown", import.shownMs, "", "", "");
    std::printf("%-34s %9.1f ms %12s %8s %6s\n", "import list scrolling, worst frame", import.longestFrameMs, "", "", "16 ms");
    std::printf("(import list: %d frames of a page or a line, median %.1f ms, %d over 16 ms, the slowest the %d.)\n",
                import.frames, import.medianFrameMs, import.slowFrames, import.slowestAt + 1);
    std::printf("(of them %d of %d pages and %d of %d lines over 16 ms; with nothing to paint %d of 300, the worst %.1f ms)\n",
                import.slowPages, import.pages, import.slowLines, import.frames - import.pages, import.slowIdle,
                import.longestIdleMs);
    std::printf("(%d runs each; idle goal: under 0.2 %%; CPU time used %.3f s at the idle start, %.3f s at its end)\n",
                runs, cpu0, cpu1);
    return 0;
}

#include "shell/frmMain_win.h"

#include <string>

#include "shell/AppTexts.h"
#include "shell/modOthers.h"
#include "shell/modOthers_win.h"
#include "win/Wide.h"

namespace frmMain {
namespace {

HWND g_window = nullptr;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            Unload();
        case WM_ENDSESSION:
            if (wParam) Unload();
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

// The argument text of the program's command line, as a UTF-8 string.
std::string CommandLineText() { return kurdop::ParancssorArgumentum(kurdop::Narrow(GetCommandLineW())); }

void Form_Load() {
    const std::string command = CommandLineText();
    if (!command.empty()) modOthers::Kapcsolok(g_window, command);
}

}  // namespace

bool Form_Initialize(HINSTANCE instance) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.lpszClassName = kWindowClass;
    if (!RegisterClassExW(&wc)) return false;

    // A tool window never gets a task-bar button, and this one is never shown anyway.
    g_window = CreateWindowExW(WS_EX_TOOLWINDOW, kWindowClass, kurdop::Wide(kurdop::kFoablakCim).c_str(),
                               WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
    if (!g_window) return false;
    Form_Load();
    return true;
}

HWND Handle() { return g_window; }

void Unload() { ExitProcess(0); }

}  // namespace frmMain

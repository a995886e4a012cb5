/*
 * Starts the clock and the main form, then pumps messages until WM_QUIT or a GetMessageW error; a
 * form that fails to start ends the program with 1.
 */
#include <windows.h>

#include "common/Clock.h"
#include "shell/frmMain_win.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    kurdop::StartClock();
    if (!frmMain::Form_Initialize(instance)) return 1;
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

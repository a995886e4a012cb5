#include <windows.h>

#include "base/Clock.h"
#include "dialogs/DialogFrame_win.h"
#include "app/MainWindow_win.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    kurdop::StartClock();
    if (!kurdop::app::CreateMainWindow(instance)) return 1;
    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // The open dialogs get their keyboard first: Tab, the arrow keys, access keys, Enter, Esc.
        if (kurdop::dialogs::DialogFrame::PreTranslate(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // A quit message that someone else posted ends the program the same way as the others do:
    // the icon leaves the tray.
    kurdop::app::EndProgram();
}

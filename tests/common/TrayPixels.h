#pragma once
// Whether Kurdop's icon shows in the tray, looked at as a person would: the icon is the only red
// thing at the right end of the task bar of Wine's virtual desktop (Wine's tray tells no other
// process which icons it holds). Shared by the end-to-end driver and the benchmark.

#include <windows.h>

inline bool TrayIconVisible() {
    HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
    RECT r{};
    if (!taskbar || !GetWindowRect(taskbar, &r)) return false;
    HDC screen = GetDC(nullptr);
    int red = 0;
    // Every second pixel is enough for a 16 x 16 picture and keeps the benchmark's polling quick.
    for (int y = r.top; y < r.bottom; y += 2) {
        for (int x = r.right - 24; x < r.right; x += 2) {
            const COLORREF c = GetPixel(screen, x, y);
            if (GetRValue(c) > 170 && GetGValue(c) < 100 && GetBValue(c) < 100) ++red;
        }
    }
    ReleaseDC(nullptr, screen);
    return red >= 3;
}

/*
 * Wraps the system calls that the controls need, loading libraries and functions at run time where
 * older systems may lack them. Comctl32 and EnsureCom each do their work inside a static
 * initialiser, so it runs once and its result is kept for later calls. WindowDpi prefers the
 * window's own dpi and falls back to the screen's. Resolve maps system-colour values through
 * GetSysColor and otherwise keeps the low 24 bits.
 */
#include "win/System_win.h"

#include <commctrl.h>

#include "win/Handles.h"

namespace kurdop {
namespace {

HMODULE Comctl32() {
    static HMODULE module = [] {
        // The activation context of the manifest makes this the version 6 library.
        HMODULE m = LoadLibraryW(L"comctl32.dll");
        if (m) {
            using Init = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
            const auto init = Function<Init>(m, "InitCommonControlsEx");
            INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
            // Without InitCommonControlsEx the module is still returned, but its classes are not
            // registered here.
            if (init) init(&icc);
        }
        return m;
    }();
    return module;
}

int SystemDpi() {
    const WindowDc screen(nullptr);
    const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSY);
    // A zero or failed query falls back to 96, the 100 % scale.
    return dpi > 0 ? dpi : 96;
}

}  // namespace

void CommonControls() { Comctl32(); }

void EnsureCom() {
    static const bool started = [] {
        using Initialize = HRESULT(WINAPI*)(void*, DWORD);
        HMODULE ole32 = LoadLibraryW(L"ole32.dll");
        const auto initialize = ole32 ? Function<Initialize>(ole32, "CoInitializeEx") : nullptr;
        // Apartment-threaded, without the old DDE of OLE 1, as the shell's documentation asks.
        constexpr DWORD kApartmentThreaded = 0x2, kDisableOle1Dde = 0x4;
        // The static is set whether or not the call succeeds, so a failed start is not tried
        // again.
        return initialize && SUCCEEDED(initialize(nullptr, kApartmentThreaded | kDisableOle1Dde));
    }();
    (void)started;
}

int WindowDpi(HWND window) {
    using GetDpi = UINT(WINAPI*)(HWND);
    // Looked up once; where user32 lacks the function, every call goes to SystemDpi.
    static const auto getDpi = Function<GetDpi>(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
    if (getDpi && window) {
        const UINT dpi = getDpi(window);
        if (dpi > 0) return static_cast<int>(dpi);
    }
    return SystemDpi();
}

COLORREF Resolve(Colour c) {
    if (IsSystemColour(c)) return GetSysColor(SystemColourIndex(c));
    // The mask keeps the red, green and blue bytes and drops the top byte.
    return static_cast<COLORREF>(c & 0xFFFFFF);
}

bool HighContrast() {
    HIGHCONTRASTW hc{sizeof hc, 0, nullptr};
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof hc, &hc, 0) && (hc.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

}  // namespace kurdop

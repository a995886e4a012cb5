/*
 * Starts COM once and answers a window's dots per inch, using system functions looked up at run
 * time rather than linked; the dots per inch fall back to the screen's when the per-window
 * function is absent or answers zero.
 */
#include "base/win/System_win.h"

#include "base/win/Handles.h"

namespace kurdop::win {
namespace {

int SystemDpi() {
    const WindowDc screen(nullptr);
    const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSY);
    return dpi > 0 ? dpi : 96;
}

}  // namespace

void EnsureCom() {
    // The static is set on the first call only, so COM is started on the thread of that call, and
    // a failed start is not tried again later.
    static const bool started = [] {
        using Initialize = HRESULT(WINAPI*)(void*, DWORD);
        HMODULE ole32 = LoadLibraryW(L"ole32.dll");
        const auto initialize = ole32 ? Function<Initialize>(ole32, "CoInitializeEx") : nullptr;
        // Apartment-threaded, without the old DDE of OLE 1, as the shell's documentation asks.
        constexpr DWORD kApartmentThreaded = 0x2, kDisableOle1Dde = 0x4;
        return initialize && SUCCEEDED(initialize(nullptr, kApartmentThreaded | kDisableOle1Dde));
    }();
    (void)started;
}

int WindowDpi(HWND window) {
    using GetDpi = UINT(WINAPI*)(HWND);
    static const auto getDpi = Function<GetDpi>(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
    if (getDpi && window) {
        const UINT dpi = getDpi(window);
        if (dpi > 0) return static_cast<int>(dpi);
    }
    return SystemDpi();
}

}  // namespace kurdop::win

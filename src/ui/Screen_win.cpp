/*
 * Gives the controls the common controls library, loaded and set up at most once per process, and
 * turns the program's colours into COLORREFs, with system colours read from the system. It also
 * reports whether high contrast is on.
 */
#include "ui/Screen_win.h"

#include <commctrl.h>

#include "base/win/System_win.h"

using namespace kurdop::win;

namespace kurdop::ui {
namespace {

HMODULE Comctl32() {
    // A function-local static runs this lambda only on the first call, so later calls return the
    // stored handle.
    static HMODULE module = [] {
        // The activation context of the manifest makes this the version 6 library.
        HMODULE m = LoadLibraryW(L"comctl32.dll");
        if (m) {
            using Init = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
            const auto init = Function<Init>(m, "InitCommonControlsEx");
            INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
            // When the entry point is not found, the classes are not registered, but the module is
            // still returned.
            if (init) init(&icc);
        }
        return m;
    }();
    return module;
}

}  // namespace

void CommonControls() { Comctl32(); }

COLORREF Resolve(Colour c) {
    if (IsSystemColour(c)) return GetSysColor(SystemColourIndex(c));
    // Only the low 24 bits are kept, so any flags in the top byte never reach GDI.
    return static_cast<COLORREF>(c & 0xFFFFFF);
}

bool HighContrast() {
    HIGHCONTRASTW hc{sizeof hc, 0, nullptr};
    // A failed query counts as high contrast off.
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof hc, &hc, 0) && (hc.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

}  // namespace kurdop::ui

#include "app/OtherCopies_win.h"

#include <string>

#include "diagnostics/ErrorReport_win.h"
#include "app/AppTexts.h"
#include "app/OtherCopies.h"
#include "base/win/Wide.h"

using namespace kurdop::diagnostics;

namespace kurdop::app {
namespace {

// How long "-un" waits for one copy to close before it goes on to the next: a hung copy does not
// hang the sweep.
constexpr UINT kCloseWaitMs = 5000;

bool BelongsToThisProcess(HWND window) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    return pid == GetCurrentProcessId();
}

BOOL CALLBACK FindAnnouncementBox(HWND window, LPARAM found) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (std::wstring_view(className) != L"#32770") return TRUE;
    wchar_t title[256] = {};
    const int length = GetWindowTextW(window, title, 256);
    if (win::Narrow(std::wstring_view(title, length)) != app::kAnnouncementTitle) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// What the sweep looks for.
struct Sweep {
    std::wstring_view mainWindowClass;
    std::string text;
};

BOOL CALLBACK CloseOtherCopyProc(HWND window, LPARAM parameter) {
    RunHandler("modTerminate.CloseByTitleProc()", [&] {
        const auto& sweep = *reinterpret_cast<const Sweep*>(parameter);
        wchar_t title[256] = {};
        const int length = GetWindowTextW(window, title, 256);
        wchar_t className[64] = {};
        GetClassNameW(window, className, 64);
        const std::string titleText = win::Narrow(std::wstring_view(title, length));
        const app::SweepCandidate candidate{titleText, std::wstring_view(className) == sweep.mainWindowClass,
                                               BelongsToThisProcess(window)};
        if (!app::SweepCloses(candidate, sweep.text)) return;
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(window, WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG | SMTO_NORMAL, kCloseWaitMs, &ignored);
    });
    return TRUE;
}

}  // namespace

void CloseOtherCopies(std::wstring_view mainWindowClass, std::string_view text) {
    const Sweep sweep{mainWindowClass, std::string(text)};
    EnumWindows(CloseOtherCopyProc, reinterpret_cast<LPARAM>(&sweep));
}

void CALLBACK CloseAnnouncementBoxProc(HWND window, UINT, UINT_PTR id, DWORD) {
    RunHandler("modTerminate.CloseBoxProc()", [&] {
        KillTimer(window, id);
        if (id != app::kAnnouncementTimerId) return;
        // Only our own thread shows the box, so only its windows are looked at: another copy's
        // box with the same title is not ours to close.
        HWND box = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), FindAnnouncementBox, reinterpret_cast<LPARAM>(&box));
        if (!box) return;
        SetForegroundWindow(box);
        SendMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
    });
}

}  // namespace kurdop::app

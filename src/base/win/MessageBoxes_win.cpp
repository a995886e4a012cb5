#include "base/win/MessageBoxes_win.h"

#include <string_view>

namespace kurdop::win {
namespace {

constexpr const wchar_t* kDialogClass = L"#32770";  // the dialogs' and the message boxes' class

bool IsClass(HWND window, const wchar_t* name) {
    wchar_t buffer[16] = {};
    return GetClassNameW(window, buffer, 16) > 0 && std::wstring_view(buffer) == name;
}

bool OnThisThread(HWND window) { return GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId(); }

std::wstring Title(HWND window) {
    const int n = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), n + 1)));
    return text;
}

struct BoxSearch {
    const std::wstring* title;
    HWND found;
};

BOOL CALLBACK MatchBox(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<BoxSearch*>(data);
    if (!IsWindowVisible(window) || !IsClass(window, kDialogClass) || Title(window) != *search->title) return TRUE;
    search->found = window;
    return FALSE;
}

// The open box of this thread with that title.
HWND FindBox(const std::wstring& title) {
    BoxSearch search{&title, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), MatchBox, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

HWND BoxOwner() {
    // Top-level windows in their order on the screen, the front-most first. A dialog waiting for
    // a box of its own is disabled; the box it waits for is the one to stand on.
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
        if (OnThisThread(window) && IsWindowVisible(window) && IsWindowEnabled(window) &&
            IsClass(window, kDialogClass)) {
            return window;
        }
    }
    return nullptr;
}

int SingleBox::Show(const std::wstring& text, const std::wstring& title, UINT flags) {
    if (open_) {
        if (HWND box = FindBox(title_)) {
            if (IsIconic(box)) ShowWindow(box, SW_RESTORE);
            SetForegroundWindow(box);
        }
        return 0;
    }
    struct Closed {
        SingleBox* box;
        ~Closed() { box->open_ = false; }
    };
    open_ = true;
    title_ = title;
    const Closed closed{this};
    return MessageBoxW(BoxOwner(), text.c_str(), title.c_str(), flags);
}

}  // namespace kurdop::win

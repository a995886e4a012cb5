/*
 * Holds the dialogs' pre-translate function, and a hook on this thread's message retrieval that
 * uses one HeldKeys record to mark key-downs of already held keys as repeats before any loop sees
 * them.
 */
#include "ui/MessageLoop_win.h"

#include "ui/HeldKeys.h"

namespace kurdop::ui {
namespace {

PreTranslateFn g_preTranslate = nullptr;

HHOOK g_keyHook = nullptr;
HeldKeys g_heldKeys;

constexpr LPARAM kPreviousState = LPARAM{1} << 30;

LRESULT CALLBACK KeyHook(int code, WPARAM removal, LPARAM lParam) {
    // Only messages being removed from the queue count, so a message that is merely peeked is not
    // recorded twice.
    if (code == HC_ACTION && removal == PM_REMOVE) {
        MSG& msg = *reinterpret_cast<MSG*>(lParam);
        const int key = static_cast<int>(msg.wParam & 0xFF);
        if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
            // Setting bit 30 in the retrieved message changes what the window procedure is given.
            if (g_heldKeys.KeyDown(key, msg.time, (msg.lParam & kPreviousState) != 0)) msg.lParam |= kPreviousState;
        } else if (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP) {
            g_heldKeys.KeyUp(key);
        }
    }
    return CallNextHookEx(g_keyHook, code, removal, lParam);
}

}  // namespace

void SetPreTranslate(PreTranslateFn fn) { g_preTranslate = fn; }

bool PreTranslate(MSG& msg) { return g_preTranslate && g_preTranslate(msg); }

void MarkHeldKeys() {
    // The hook is installed once; later calls do nothing.
    if (!g_keyHook) g_keyHook = SetWindowsHookExW(WH_GETMESSAGE, KeyHook, nullptr, GetCurrentThreadId());
}

}  // namespace kurdop::ui

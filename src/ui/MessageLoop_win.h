#pragma once
// What a message loop does with a message before translating it: the open dialogs' keyboard
// handling. The dialog frame, which sits above the controls, puts its handling here, so that a
// loop that a control runs (the test build's, inside a link's handler) behaves as the program's
// own loop.

#include <windows.h>

namespace kurdop::ui {

using PreTranslateFn = bool (*)(MSG& msg);

void SetPreTranslate(PreTranslateFn fn);

// True when the message was handled and must not be translated or dispatched.
bool PreTranslate(MSG& msg);

// From now on every key-down this thread takes from its queue, by any loop (a message box's
// too), carries the previous-state bit where the key is held as the thread saw it (HeldKeys.h),
// so that the controls take a held key for no new press whatever window it went down in.
void MarkHeldKeys();

}  // namespace kurdop::ui

#pragma once
// What the program asks of the system: COM for the shell's links, the screen's dots per inch,
// and functions that older systems lack.

#include <windows.h>

namespace kurdop::win {

// Some mail programs and browsers that the shell starts need COM on the calling thread. It is
// started the first time a link is opened, not at start-up: the library is large.
void EnsureCom();

// The dots per inch of the window's monitor (of the system before Windows 10).
int WindowDpi(HWND window);

// A function of a loaded library as its own type, or nullptr. Functions that older systems lack
// are looked up, not linked, so that the program still starts there.
template <class F>
F Function(HMODULE module, const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace kurdop::win

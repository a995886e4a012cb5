#pragma once
// Message boxes that behave as the dialogs do: a box belongs to the dialog of ours that is in
// front when it is shown (so that dialog waits for it, keeps its keyboard once the box goes, and
// the box never opens behind it), and a box asked for again while it is still open is brought
// forward instead of a second one opening on top of it.

#include <windows.h>

#include <string>

namespace kurdop::win {

// The owner for a box shown now: the front-most visible, enabled dialog or box of this thread,
// or nullptr when none is open (the box then stands on its own).
HWND BoxOwner();

// A message box shown once at a time. The request that reaches the program while the box is
// open (the tray's notifications and the timer run inside its modal loop) brings the open box
// forward and returns 0.
class SingleBox {
public:
    int Show(const std::wstring& text, const std::wstring& title, UINT flags);
    bool IsOpen() const { return open_; }

private:
    bool open_ = false;
    std::wstring title_;
};

}  // namespace kurdop::win

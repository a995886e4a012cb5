#pragma once
// The tray menu on the standard Win32 popup menu: pictures from an image list, the
// default item in bold, separators, and a heading line for a "-Text" caption.

#include <windows.h>

#include <cstdint>
#include <functional>

#include "app/MenuImages_win.h"
#include "app/TrayMenu.h"

namespace kurdop::app {

class TrayMenu {
public:
    explicit TrayMenu(HWND owner) : owner_(owner) {}

    void SetImageList(MenuImages* images);
    void SetTitles(bool on) { model_.SetTitles(on); }
    TrayMenuModel& Model() { return model_; }

    // Shows the menu at the screen point until the user chooses or dismisses it; the chosen
    // item's number, or 0. The Click handler gets the number first.
    std::int32_t Show(int x, int y);
    std::function<void(std::int32_t)> Click;

    // The owner window passes its WM_MEASUREITEM and WM_DRAWITEM here: the pictures and the
    // heading are drawn by us. True when the message was the menu's.
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

private:
    HWND owner_;
    MenuImages* images_ = nullptr;
    TrayMenuModel model_;
};

}  // namespace kurdop::app

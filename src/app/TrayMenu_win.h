#pragma once
// The tray menu: a standard popup menu made from kMenuRows each time it opens, the default item
// in bold, a picture beside each command and the heading drawn by us.

#include <windows.h>

#include <commctrl.h>

#include <cstdint>

namespace kurdop::app {

class TrayMenu {
public:
    // The pictures are the strip of the resource `pictures`; nothing is loaded before they are drawn.
    TrayMenu(HINSTANCE instance, int pictures) : instance_(instance), pictures_(pictures) {}
    ~TrayMenu();
    TrayMenu(const TrayMenu&) = delete;
    TrayMenu& operator=(const TrayMenu&) = delete;

    // Shows the menu at the screen point until the user chooses or dismisses it: the chosen item's
    // number (its place in kMenuRows), or 0.
    std::int32_t Show(HWND owner, POINT at);

    // The owner passes its WM_MEASUREITEM and WM_DRAWITEM here. True when the message was the
    // menu's.
    bool HandleMessage(HWND owner, UINT message, LPARAM lParam, LRESULT& result);

private:
    bool LoadPictures();
    void DrawPicture(int index, HDC dc, int x, int y, bool grayed);

    HINSTANCE instance_;
    int pictures_;
    bool tried_ = false;
    HMODULE comctl32_ = nullptr;
    HIMAGELIST list_ = nullptr;
    decltype(&ImageList_Draw) draw_ = nullptr;
    decltype(&ImageList_Destroy) destroy_ = nullptr;
};

}  // namespace kurdop::app

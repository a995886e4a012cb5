#pragma once
// The tray menu's pictures: a comctl32 image list of 16 x 16 pictures cut from a bitmap strip,
// silver being the mask colour. comctl32 and the pictures are loaded the first time a picture
// is drawn, so a start that never opens the menu does not pay for them.

#include <windows.h>

#include <commctrl.h>

namespace kurdop::app {

class MenuImages {
public:
    MenuImages(HINSTANCE instance, int bitmapId, int count) : instance_(instance), bitmapId_(bitmapId), count_(count) {}
    ~MenuImages();
    MenuImages(const MenuImages&) = delete;
    MenuImages& operator=(const MenuImages&) = delete;

    int Count() const { return count_; }
    void Draw(int index, HDC dc, int x, int y, bool grayed);

private:
    bool Load();

    HINSTANCE instance_;
    int bitmapId_;
    int count_;
    bool tried_ = false;
    HMODULE comctl32_ = nullptr;
    HIMAGELIST list_ = nullptr;
    decltype(&ImageList_Draw) draw_ = nullptr;
    decltype(&ImageList_Destroy) destroy_ = nullptr;
};

}  // namespace kurdop::app

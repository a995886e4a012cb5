/*
 * Loads the tray menu's image list lazily: Draw calls Load on every use, and Load does its work
 * only once, keeping in tried_ whether it ran, so a failed load is never retried. The comctl32
 * functions are looked up by name at run time, and the destructor destroys the list before freeing
 * the library that holds destroy_.
 */
#include "app/MenuImages_win.h"

#include "base/win/Handles.h"
#include "base/win/System_win.h"

using namespace kurdop::win;

using kurdop::win::Function;

namespace kurdop::app {

MenuImages::~MenuImages() {
    if (list_ && destroy_) destroy_(list_);
    if (comctl32_) FreeLibrary(comctl32_);
}

bool MenuImages::Load() {
    if (tried_) return list_ != nullptr;
    tried_ = true;
    // The manifest's activation context makes this the version 6 library.
    comctl32_ = LoadLibraryW(L"comctl32.dll");
    if (!comctl32_) return false;
    const auto create = Function<decltype(&ImageList_Create)>(comctl32_, "ImageList_Create");
    const auto addMasked = Function<decltype(&ImageList_AddMasked)>(comctl32_, "ImageList_AddMasked");
    draw_ = Function<decltype(&ImageList_Draw)>(comctl32_, "ImageList_Draw");
    destroy_ = Function<decltype(&ImageList_Destroy)>(comctl32_, "ImageList_Destroy");
    if (!create || !addMasked || !draw_ || !destroy_) return false;
    list_ = create(16, 16, ILC_COLOR24 | ILC_MASK, count_, 0);
    const win::BitmapHandle strip(static_cast<HBITMAP>(
        LoadImageW(instance_, MAKEINTRESOURCEW(bitmapId_), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    // AddMasked copies the strip into the list, so the BitmapHandle may free the bitmap when Load
    // returns; silver pixels become transparent.
    if (list_ && strip) addMasked(list_, strip.get(), RGB(192, 192, 192));
    return list_ != nullptr;
}

void MenuImages::Draw(int index, HDC dc, int x, int y, bool grayed) {
    if (index < 0 || index >= count_ || !Load()) return;
    draw_(list_, index, dc, x, y, grayed ? ILD_BLEND50 : ILD_TRANSPARENT);
}

}  // namespace kurdop::app

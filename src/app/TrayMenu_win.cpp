#include "app/TrayMenu_win.h"

#include <string>

#include "app/TrayEvents.h"
#include "base/TestHooks.h"
#include "base/win/Handles.h"
#include "base/win/System_win.h"
#include "base/win/Wide.h"

namespace kurdop::app {

namespace {

constexpr int kPicture = 16;

win::FontHandle MenuFont(bool bold) {
    NONCLIENTMETRICSW metrics{};
    // The XP-sized record: newer systems accept it, XP refuses the larger one.
    metrics.cbSize = offsetof(NONCLIENTMETRICSW, lfMessageFont) + sizeof(LOGFONTW);
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
    if (bold) metrics.lfMenuFont.lfWeight = FW_BOLD;
    return win::FontHandle(CreateFontIndirectW(&metrics.lfMenuFont));
}

// The heading's bold font, selected into a device context for as long as it lives.
class HeadingFont {
public:
    explicit HeadingFont(HDC dc) : dc_(dc), font_(MenuFont(true)), old_(SelectObject(dc, font_.get())) {}
    ~HeadingFont() { SelectObject(dc_, old_); }
    HeadingFont(const HeadingFont&) = delete;
    HeadingFont& operator=(const HeadingFont&) = delete;

private:
    HDC dc_;
    win::FontHandle font_;
    HGDIOBJ old_;
};

}  // namespace

TrayMenu::~TrayMenu() {
    if (list_ && destroy_) destroy_(list_);
    if (comctl32_) FreeLibrary(comctl32_);
}

std::int32_t TrayMenu::Show(HWND owner, POINT at) {
    win::MenuHandle menu(CreatePopupMenu());
    if (LeakPlanted("menu")) {  // planted on purpose in the test build
        CreatePopupMenu();
        CountLiveHandles(HandleKind::User, 1);
    }
    UINT place = 0;
    for (const MenuRow& row : kMenuRows) {
        const std::wstring caption = win::Wide(ShownCaption(row));
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STATE;
        info.wID = place + 1;  // the item's number
        switch (KindOf(row)) {
            case MenuRowKind::Separator:
                info.fType = MFT_SEPARATOR;
                break;
            case MenuRowKind::Heading:
                info.fType = MFT_OWNERDRAW;  // drawn in WM_DRAWITEM, in bold and centred
                info.fState = MFS_DISABLED;
                break;
            case MenuRowKind::Command:
                info.fMask |= MIIM_STRING | MIIM_BITMAP;
                info.fType = MFT_STRING;
                info.dwTypeData = const_cast<wchar_t*>(caption.c_str());
                info.hbmpItem = row.picture >= 0 ? HBMMENU_CALLBACK : nullptr;
                info.fState = MFS_ENABLED | (row.isDefault ? MFS_DEFAULT : 0u);
                break;
        }
        InsertMenuItemW(menu.get(), place++, TRUE, &info);
    }
    // The usual tray-menu courtesy: the owner in front, so that the menu closes when the user
    // clicks elsewhere, and a message after it, so that it closes at once the second time too.
    SetForegroundWindow(owner);
    const BOOL chosen = TrackPopupMenuEx(menu.get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, at.x, at.y, owner, nullptr);
    PostMessageW(owner, WM_NULL, 0, 0);
    return chosen > 0 ? static_cast<std::int32_t>(chosen) : 0;
}

bool TrayMenu::HandleMessage(HWND owner, UINT message, LPARAM lParam, LRESULT& result) {
    if (message == WM_MEASUREITEM) {
        auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        const MenuRow* row = measure->CtlType == ODT_MENU ? MenuRowAt(static_cast<std::int32_t>(measure->itemID)) : nullptr;
        if (!row) return false;
        if (KindOf(*row) == MenuRowKind::Heading) {
            const win::WindowDc dc(owner);
            SIZE size{};
            {
                const HeadingFont bold(dc.get());
                const std::wstring text = win::Wide(ShownCaption(*row));
                GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &size);
            }
            measure->itemWidth = static_cast<UINT>(size.cx + 8);
            measure->itemHeight = static_cast<UINT>(size.cy + 8);
        } else {
            measure->itemWidth = kPicture + 4;  // a little air between the picture and the text
            measure->itemHeight = kPicture;
        }
        result = TRUE;
        return true;
    }
    if (message == WM_DRAWITEM) {
        auto* draw = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        const MenuRow* row = draw->CtlType == ODT_MENU ? MenuRowAt(static_cast<std::int32_t>(draw->itemID)) : nullptr;
        if (!row) return false;
        if (KindOf(*row) == MenuRowKind::Heading) {
            RECT r = draw->rcItem;
            FillRect(draw->hDC, &r, GetSysColorBrush(COLOR_BTNFACE));
            const HeadingFont bold(draw->hDC);
            SetBkMode(draw->hDC, TRANSPARENT);
            SetTextColor(draw->hDC, GetSysColor(COLOR_BTNTEXT));
            const std::wstring text = win::Wide(ShownCaption(*row));
            DrawTextW(draw->hDC, text.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        } else if (row->picture >= 0) {
            const int top = draw->rcItem.top + (draw->rcItem.bottom - draw->rcItem.top - kPicture) / 2;
            DrawPicture(row->picture, draw->hDC, draw->rcItem.left, top, (draw->itemState & ODS_GRAYED) != 0);
        }
        result = TRUE;
        return true;
    }
    return false;
}

// The pictures: a comctl32 image list cut from the bitmap strip, silver being the mask colour.
// comctl32 and the strip are loaded the first time a picture is drawn, so a start that never
// opens the menu does not pay for them.
bool TrayMenu::LoadPictures() {
    if (tried_) return list_ != nullptr;
    tried_ = true;
    // The manifest's activation context makes this the version 6 library.
    comctl32_ = LoadLibraryW(L"comctl32.dll");
    if (!comctl32_) return false;
    const auto create = win::Function<decltype(&ImageList_Create)>(comctl32_, "ImageList_Create");
    const auto addMasked = win::Function<decltype(&ImageList_AddMasked)>(comctl32_, "ImageList_AddMasked");
    draw_ = win::Function<decltype(&ImageList_Draw)>(comctl32_, "ImageList_Draw");
    destroy_ = win::Function<decltype(&ImageList_Destroy)>(comctl32_, "ImageList_Destroy");
    if (!create || !addMasked || !draw_ || !destroy_) return false;
    list_ = create(kPicture, kPicture, ILC_COLOR24 | ILC_MASK, kMenuPictureCount, 0);
    const win::BitmapHandle strip(static_cast<HBITMAP>(
        LoadImageW(instance_, MAKEINTRESOURCEW(pictures_), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (list_ && strip) addMasked(list_, strip.get(), RGB(192, 192, 192));
    return list_ != nullptr;
}

void TrayMenu::DrawPicture(int index, HDC dc, int x, int y, bool grayed) {
    if (index < 0 || index >= kMenuPictureCount || !LoadPictures()) return;
    draw_(list_, index, dc, x, y, grayed ? ILD_BLEND50 : ILD_TRANSPARENT);
}

}  // namespace kurdop::app

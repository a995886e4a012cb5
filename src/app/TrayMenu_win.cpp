#include "app/TrayMenu_win.h"

#include "base/win/Handles.h"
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

void TrayMenu::SetImageList(MenuImages* images) {
    images_ = images;
    model_.SetImageCount(images ? images->Count() : 0);
}

std::int32_t TrayMenu::Show(int x, int y) {
    win::MenuHandle menu(CreatePopupMenu());
    if (LeakPlanted("menu")) {  // planted on purpose in the test build
        CreatePopupMenu();
        CountLiveHandles(HandleKind::User, 1);
    }
    for (std::int32_t n = 1; n <= model_.Count(); ++n) {
        const app::TrayMenuItem& item = model_.Item(n);
        const std::wstring caption = win::Wide(model_.Shown(n));
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STATE;
        info.wID = static_cast<UINT>(n);
        switch (model_.Kind(n)) {
            case app::MenuItemKind::Separator:
                info.fType = MFT_SEPARATOR;
                break;
            case app::MenuItemKind::Title:
                info.fType = MFT_OWNERDRAW;  // drawn as a heading in WM_DRAWITEM
                info.fState = MFS_DISABLED;
                break;
            case app::MenuItemKind::Command:
                info.fMask |= MIIM_STRING | MIIM_BITMAP;
                info.fType = MFT_STRING;
                info.dwTypeData = const_cast<wchar_t*>(caption.c_str());
                info.hbmpItem = item.iconIndex >= 0 ? HBMMENU_CALLBACK : nullptr;
                info.fState = MFS_ENABLED | (item.isDefault ? MFS_DEFAULT : 0u);
                break;
        }
        InsertMenuItemW(menu.get(), static_cast<UINT>(n - 1), TRUE, &info);
    }
    // The usual tray-menu courtesy: the owner in front, so that the menu closes when the user
    // clicks elsewhere, and a message after it, so that it closes at once the second time too.
    SetForegroundWindow(owner_);
    const BOOL chosen = TrackPopupMenuEx(menu.get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, x, y, owner_, nullptr);
    PostMessageW(owner_, WM_NULL, 0, 0);
    const std::int32_t number = chosen > 0 ? static_cast<std::int32_t>(chosen) : 0;
    if (number > 0 && Click) Click(number);
    return number;
}

bool TrayMenu::HandleMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    if (message == WM_MEASUREITEM) {
        auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        if (measure->CtlType != ODT_MENU || !app::ValidIndex(model_, static_cast<std::int32_t>(measure->itemID))) {
            return false;
        }
        const auto n = static_cast<std::int32_t>(measure->itemID);
        if (model_.Kind(n) == app::MenuItemKind::Title) {
            const win::WindowDc dc(owner_);
            SIZE size{};
            {
                const HeadingFont bold(dc.get());
                const std::wstring text = win::Wide(model_.Shown(n));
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
        if (draw->CtlType != ODT_MENU || !app::ValidIndex(model_, static_cast<std::int32_t>(draw->itemID))) {
            return false;
        }
        const auto n = static_cast<std::int32_t>(draw->itemID);
        if (model_.Kind(n) == app::MenuItemKind::Title) {
            RECT r = draw->rcItem;
            FillRect(draw->hDC, &r, GetSysColorBrush(COLOR_BTNFACE));
            const HeadingFont bold(draw->hDC);
            SetBkMode(draw->hDC, TRANSPARENT);
            SetTextColor(draw->hDC, GetSysColor(COLOR_BTNTEXT));
            const std::wstring text = win::Wide(model_.Shown(n));
            DrawTextW(draw->hDC, text.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        } else if (images_ && model_.Item(n).iconIndex >= 0) {
            const int top = draw->rcItem.top + (draw->rcItem.bottom - draw->rcItem.top - kPicture) / 2;
            images_->Draw(model_.Item(n).iconIndex, draw->hDC, draw->rcItem.left, top,
                          (draw->itemState & ODS_GRAYED) != 0);
        }
        result = TRUE;
        return true;
    }
    return false;
}

}  // namespace kurdop::app

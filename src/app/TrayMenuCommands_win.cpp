#include "app/TrayMenuCommands_win.h"

#include <memory>

#include "diagnostics/ErrorReport_win.h"
#include "res/resource.h"
#include "app/MenuImages_win.h"
#include "app/TrayMenu_win.h"
#include "app/TrayEvents.h"
#include "app/MainWindow_win.h"

namespace frmMain {
namespace {

std::unique_ptr<PopupMenu> m_cM;
std::unique_ptr<MenuImages> imgList;

PopupMenu& Menu() {
    if (!m_cM) throw kurdop::KurdopHiba(91, "Az objektumváltozó nincs beállítva.");
    return *m_cM;
}

[[noreturn]] void OutOfRange() { throw kurdop::KurdopHiba(kurdop::kHibaTartomany, "Az index a tartományon kívül esik."); }

std::int32_t Resolve(const kurdop::MenuKey& vKey) {
    const auto index = kurdop::ValidIndexVar(Menu().Model(), vKey);
    if (!index) OutOfRange();
    return *index;
}

}  // namespace

void Initialise(HWND hWndOwner) {
    modError::RunHandler("frmMain.Initialise()", [&] { m_cM = std::make_unique<PopupMenu>(hWndOwner); });
}

void SetImageList(MenuImages* ils) {
    modError::RunHandler("frmMain.[Let]ImageList()", [&] { Menu().SetImageList(ils); });
}

PopupMenu* PopupMenuObject() {
    PopupMenu* menu = nullptr;
    modError::RunHandler("frmMain.[Get]PopupMenuObject()", [&] { menu = m_cM.get(); });
    return menu;
}

std::int32_t AddMenuItem(const std::string& sCaption, const std::string& sKey, bool bDefault, std::int32_t lItemData,
                         std::int32_t lParentIndex, std::int32_t lIconIndex, bool bChecked, bool bEnabled) {
    std::int32_t number = 0;
    modError::RunHandler("frmMain.AddMenuItem()", [&] {
        kurdop::PopupMenuItem item;
        item.caption = sCaption;
        item.itemData = lItemData;
        item.parentIndex = lParentIndex;
        item.iconIndex = lIconIndex;
        item.checked = bChecked;
        item.enabled = bEnabled;
        item.key = sKey;
        const std::int32_t added = Menu().Model().Add(item);
        if (added > 0 && bDefault) Menu().Model().SetDefault(added, true);
        number = added > 0 ? added : 0;
    });
    return number;
}

void EnableMenuItem(std::int32_t lIndex, bool bState) {
    modError::RunHandler("frmMain.EnableMenuItem()", [&] {
        if (!kurdop::ValidIndex(Menu().Model(), lIndex)) OutOfRange();
        Menu().Model().Item(lIndex).enabled = bState;
    });
}

void RemoveMenuItem(std::int32_t iIndex) {
    modError::RunHandler("frmMain.RemoveMenuItem()", [&] {
        if (!kurdop::ValidIndex(Menu().Model(), iIndex)) OutOfRange();
        Menu().Model().Remove(iIndex);
    });
}

bool Default(const kurdop::MenuKey& vKey) {
    bool on = false;
    modError::RunHandler("frmMain.[Get]Default()", [&] { on = Menu().Model().Item(Resolve(vKey)).isDefault; });
    return on;
}

void Default(const kurdop::MenuKey& vKey, bool bState) {
    modError::RunHandler("frmMain.[Let]Default()", [&] { Menu().Model().SetDefault(Resolve(vKey), bState); });
}

bool Checked(const kurdop::MenuKey& vKey) {
    bool on = false;
    modError::RunHandler("frmMain.[Get]Checked()", [&] { on = Menu().Model().Item(Resolve(vKey)).checked; });
    return on;
}

void Checked(const kurdop::MenuKey& vKey, bool bState) {
    modError::RunHandler("frmMain.[Let]Checked()", [&] { Menu().Model().Item(Resolve(vKey)).checked = bState; });
}

bool ValidIndex(std::int32_t lIndex) {
    bool valid = false;
    modError::RunHandler("frmMain.ValidIndex()", [&] { valid = kurdop::ValidIndex(Menu().Model(), lIndex); });
    return valid;
}

bool ValidIndexVar(const kurdop::MenuKey& vKey, std::int32_t& lIndex) {
    bool valid = false;
    modError::RunHandler("frmMain.ValidIndexVar()", [&] {
        if (const auto index = kurdop::ValidIndexVar(Menu().Model(), vKey)) {
            lIndex = *index;
            valid = true;
        }
    });
    return valid;
}

void ShowMenu() {
    modError::RunHandler("frmmain.ShowMenu()", [&] {
        POINT at{};
        GetCursorPos(&at);
        Menu().Show(at.x, at.y);
    });
}

void BuildMenu(HWND owner, HINSTANCE instance) {
    Initialise(owner);
    imgList = std::make_unique<MenuImages>(instance, IDB_MENUKEPEK, 8);
    Menu().SetImageList(imgList.get());
    Menu().SetTitles(true);
    Menu().Click = MenuClick;
    for (const kurdop::MenuRow& row : kurdop::kMenuRows) {
        AddMenuItem(std::string(row.caption), std::string(row.key), row.isDefault, 0, 0, row.picture, false, true);
    }
}

void ReleaseMenu() {
    m_cM.reset();
    imgList.reset();
}

bool HandleMenuMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    return m_cM && m_cM->HandleMessage(message, wParam, lParam, result);
}

}  // namespace frmMain

#include "app/TrayMenuCommands_win.h"

#include <memory>

#include "diagnostics/ErrorReport_win.h"
#include "res/resource.h"
#include "app/MenuImages_win.h"
#include "app/TrayMenu_win.h"
#include "app/TrayEvents.h"
#include "app/MainWindow_win.h"

using namespace kurdop::diagnostics;

namespace kurdop::app {
namespace {

std::unique_ptr<TrayMenu> g_trayMenu;
std::unique_ptr<MenuImages> g_menuImages;

TrayMenu& Menu() {
    if (!g_trayMenu) throw kurdop::diagnostics::KurdopError(91, "Az objektumváltozó nincs beállítva.");
    return *g_trayMenu;
}

[[noreturn]] void OutOfRange() { throw kurdop::diagnostics::KurdopError(kurdop::diagnostics::kErrorOutOfRange, "Az index a tartományon kívül esik."); }

std::int32_t Resolve(const kurdop::app::MenuKey& key) {
    const auto index = kurdop::app::ValidIndexVar(Menu().Model(), key);
    if (!index) OutOfRange();
    return *index;
}

}  // namespace

void CreateTrayMenu(HWND owner) {
    RunHandler("frmMain.Initialise()", [&] { g_trayMenu = std::make_unique<TrayMenu>(owner); });
}

void SetImageList(MenuImages* images) {
    RunHandler("frmMain.[Let]ImageList()", [&] { Menu().SetImageList(images); });
}

TrayMenu* TrayMenuObject() {
    TrayMenu* menu = nullptr;
    RunHandler("frmMain.[Get]PopupMenuObject()", [&] { menu = g_trayMenu.get(); });
    return menu;
}

std::int32_t AddTrayMenuItem(const std::string& caption, const std::string& key, bool isDefault, std::int32_t itemData,
                         std::int32_t parentIndex, std::int32_t iconIndex, bool checked, bool enabled) {
    std::int32_t number = 0;
    RunHandler("frmMain.AddMenuItem()", [&] {
        kurdop::app::TrayMenuItem item;
        item.caption = caption;
        item.itemData = itemData;
        item.parentIndex = parentIndex;
        item.iconIndex = iconIndex;
        item.checked = checked;
        item.enabled = enabled;
        item.key = key;
        const std::int32_t added = Menu().Model().Add(item);
        if (added > 0 && isDefault) Menu().Model().SetDefault(added, true);
        number = added > 0 ? added : 0;
    });
    return number;
}

void EnableTrayMenuItem(std::int32_t number, bool on) {
    RunHandler("frmMain.EnableMenuItem()", [&] {
        if (!kurdop::app::ValidIndex(Menu().Model(), number)) OutOfRange();
        Menu().Model().Item(number).enabled = on;
    });
}

void RemoveTrayMenuItem(std::int32_t number) {
    RunHandler("frmMain.RemoveMenuItem()", [&] {
        if (!kurdop::app::ValidIndex(Menu().Model(), number)) OutOfRange();
        Menu().Model().Remove(number);
    });
}

bool TrayMenuDefault(const kurdop::app::MenuKey& key) {
    bool on = false;
    RunHandler("frmMain.[Get]Default()", [&] { on = Menu().Model().Item(Resolve(key)).isDefault; });
    return on;
}

void TrayMenuDefault(const kurdop::app::MenuKey& key, bool on) {
    RunHandler("frmMain.[Let]Default()", [&] { Menu().Model().SetDefault(Resolve(key), on); });
}

bool TrayMenuChecked(const kurdop::app::MenuKey& key) {
    bool on = false;
    RunHandler("frmMain.[Get]Checked()", [&] { on = Menu().Model().Item(Resolve(key)).checked; });
    return on;
}

void TrayMenuChecked(const kurdop::app::MenuKey& key, bool on) {
    RunHandler("frmMain.[Let]Checked()", [&] { Menu().Model().Item(Resolve(key)).checked = on; });
}

bool ValidIndex(std::int32_t number) {
    bool valid = false;
    RunHandler("frmMain.ValidIndex()", [&] { valid = kurdop::app::ValidIndex(Menu().Model(), number); });
    return valid;
}

bool ValidIndexVar(const kurdop::app::MenuKey& key, std::int32_t& number) {
    bool valid = false;
    RunHandler("frmMain.ValidIndexVar()", [&] {
        if (const auto index = kurdop::app::ValidIndexVar(Menu().Model(), key)) {
            number = *index;
            valid = true;
        }
    });
    return valid;
}

void ShowTrayMenu() {
    RunHandler("frmmain.ShowMenu()", [&] {
        POINT at{};
        GetCursorPos(&at);
        Menu().Show(at.x, at.y);
    });
}

void BuildTrayMenu(HWND owner, HINSTANCE instance) {
    CreateTrayMenu(owner);
    g_menuImages = std::make_unique<MenuImages>(instance, IDB_MENU_IMAGES, 8);
    Menu().SetImageList(g_menuImages.get());
    Menu().SetTitles(true);
    Menu().Click = RunTrayMenuCommand;
    for (const kurdop::app::MenuRow& row : kurdop::app::kMenuRows) {
        AddTrayMenuItem(std::string(row.caption), std::string(row.key), row.isDefault, 0, 0, row.picture, false, true);
    }
}

void ReleaseTrayMenu() {
    g_trayMenu.reset();
    g_menuImages.reset();
}

bool HandleTrayMenuMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    return g_trayMenu && g_trayMenu->HandleMessage(message, wParam, lParam, result);
}

}  // namespace kurdop::app

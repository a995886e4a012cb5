/*
 * Owns the single tray menu object and its pictures as file-level pointers, and runs each step
 * through RunHandler under a location text, so that a failure is reported under that text.
 */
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

// Every use of the menu goes through here; before the object exists, it throws KurdopError 91.
TrayMenu& Menu() {
    if (!g_trayMenu) throw diagnostics::KurdopError(91, "Az objektumváltozó nincs beállítva.");
    return *g_trayMenu;
}

}  // namespace

void ShowTrayMenu() {
    RunHandler("frmmain.ShowMenu()", [&] {
        POINT at{};
        GetCursorPos(&at);
        // The menu opens at the cursor's screen position at the moment of the call.
        Menu().Show(at.x, at.y);
    });
}

void BuildTrayMenu(HWND owner, HINSTANCE instance) {
    RunHandler("frmMain.Initialise()", [&] { g_trayMenu = std::make_unique<TrayMenu>(owner); });
    g_menuImages = std::make_unique<MenuImages>(instance, IDB_MENU_IMAGES, 8);
    Menu().SetImageList(g_menuImages.get());
    Menu().SetTitles(true);
    Menu().Click = RunTrayMenuCommand;
    for (const MenuRow& row : kMenuRows) {
        RunHandler("frmMain.AddMenuItem()",
                   [&] { Menu().Model().Add({std::string(row.caption), row.picture, row.isDefault}); });
    }
}

// The menu goes before its pictures, because it was handed them as a raw pointer.
void ReleaseTrayMenu() {
    g_trayMenu.reset();
    g_menuImages.reset();
}

bool HandleTrayMenuMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // Returns false while no menu object exists.
    return g_trayMenu && g_trayMenu->HandleMessage(message, wParam, lParam, result);
}

}  // namespace kurdop::app

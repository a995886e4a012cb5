#pragma once
// The main window's tray menu: the menu object m_cM with its image list, and the members that
// wrap it. Each member reports its own failures through ReportError with its location text.

#include <windows.h>

#include <cstdint>
#include <string>

#include "app/TrayMenu.h"

namespace kurdop::app {

class TrayMenu;
class MenuImages;

void CreateTrayMenu(HWND owner);
void SetImageList(MenuImages* images);                       // "[Let]ImageList"
TrayMenu* TrayMenuObject();                            // "[Get]PopupMenuObject"
std::int32_t AddTrayMenuItem(const std::string& caption, const std::string& key, bool isDefault, std::int32_t itemData,
                         std::int32_t parentIndex, std::int32_t iconIndex, bool checked, bool enabled);
void EnableTrayMenuItem(std::int32_t number, bool on);
void RemoveTrayMenuItem(std::int32_t number);
bool TrayMenuDefault(const MenuKey& key);
void TrayMenuDefault(const MenuKey& key, bool on);
bool TrayMenuChecked(const MenuKey& key);
void TrayMenuChecked(const MenuKey& key, bool on);
bool ValidIndex(std::int32_t number);
bool ValidIndexVar(const MenuKey& key, std::int32_t& number);
// Shows the menu at the mouse cursor; the chosen command runs through the Click handler.
void ShowTrayMenu();

// Builds the tray menu: the object, its pictures, headings on, and the ten items.
void BuildTrayMenu(HWND owner, HINSTANCE instance);

// Releases the menu object (at shutdown).
void ReleaseTrayMenu();

// The main window passes WM_MEASUREITEM and WM_DRAWITEM here for the menu's pictures.
bool HandleTrayMenuMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

}  // namespace kurdop::app

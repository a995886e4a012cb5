#pragma once
// The main window's tray menu: the menu object m_cM with its image list, and the members that
// wrap it. Each member reports its own failures through HibaKezelo with its location text.

#include <windows.h>

#include <cstdint>
#include <string>

#include "app/TrayMenu.h"

class PopupMenu;
class MenuImages;

namespace frmMain {

void Initialise(HWND hWndOwner);
void SetImageList(MenuImages* ils);                       // "[Let]ImageList"
PopupMenu* PopupMenuObject();                            // "[Get]PopupMenuObject"
std::int32_t AddMenuItem(const std::string& sCaption, const std::string& sKey, bool bDefault, std::int32_t lItemData,
                         std::int32_t lParentIndex, std::int32_t lIconIndex, bool bChecked, bool bEnabled);
void EnableMenuItem(std::int32_t lIndex, bool bState);
void RemoveMenuItem(std::int32_t iIndex);
bool Default(const kurdop::MenuKey& vKey);
void Default(const kurdop::MenuKey& vKey, bool bState);
bool Checked(const kurdop::MenuKey& vKey);
void Checked(const kurdop::MenuKey& vKey, bool bState);
bool ValidIndex(std::int32_t lIndex);
bool ValidIndexVar(const kurdop::MenuKey& vKey, std::int32_t& lIndex);
// Shows the menu at the mouse cursor; the chosen command runs through the Click handler.
void ShowMenu();

// Builds the tray menu: the object, its pictures, headings on, and the ten items.
void BuildMenu(HWND owner, HINSTANCE instance);

// Releases the menu object (at shutdown).
void ReleaseMenu();

// The main window passes WM_MEASUREITEM and WM_DRAWITEM here for the menu's pictures.
bool HandleMenuMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

}  // namespace frmMain

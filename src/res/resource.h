// Resource identifiers shared by kurdop.rc and the code.
#pragma once

#define IDI_KURDOP 1     // the program icon, 16, 32 and 48 pixels
#define IDI_SEARCH_DIALOG 2      // the search dialog's window icon
#define IDI_SETTINGS_DIALOG 3    // the settings dialog's
#define IDI_ABOUT_DIALOG 4    // the about box's
#define IDB_MENU_IMAGES 101 // the tray menu's eight 16 x 16 pictures on silver

// Resource identifiers shared by kurdop.rc and the code.
#pragma once

#define IDI_KURDOP 1     // the program icon, 16, 32 and 48 pixels
#define IDB_MENUKEPEK 101 // the tray menu's seven 16 x 16 pictures on silver

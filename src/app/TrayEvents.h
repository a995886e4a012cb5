#pragma once
// What a notification at the tray icon and a command of the tray menu lead to. The two
// program-wide balloon flags are the state; the Win32 half carries the actions out.

#include <cstdint>
#include <string_view>

#include "Version.h"

namespace kurdop::app {

// Notification codes the shell sends in the callback message's lParam.
inline constexpr std::uint32_t kTrayMouseMove = 512;
inline constexpr std::uint32_t kTrayLeftUp = 514;
inline constexpr std::uint32_t kTrayLeftDoubleClick = 515;
inline constexpr std::uint32_t kTrayRightDown = 516;
inline constexpr std::uint32_t kTrayRightUp = 517;
inline constexpr std::uint32_t kTrayRightDoubleClick = 518;
inline constexpr std::uint32_t kTrayBalloonShow = 1026;
inline constexpr std::uint32_t kTrayBalloonHide = 1027;
inline constexpr std::uint32_t kTrayBalloonTimeout = 1028;
inline constexpr std::uint32_t kTrayBalloonClick = 1029;

// With the shell's version-3 behaviour the keyboard has codes of its own: Enter or Space on the
// selected icon, and the menu key or Shift+F10. A mouse click brings its own code after the
// mouse's (a left release is followed by 1024, a right release by 123).
inline constexpr std::uint32_t kTraySelect = 1024;       // NIN_SELECT
inline constexpr std::uint32_t kTrayKeySelect = 1025;    // NIN_KEYSELECT
inline constexpr std::uint32_t kTrayContextMenu = 123;   // WM_CONTEXTMENU

// What the tray's handling asks of the main window.
class TrayUi {
public:
    virtual ~TrayUi() = default;
    virtual bool BalloonsAvailable() const = 0;
    // The day balloon alone; the flags are set by StartDayBalloon.
    virtual void ShowDayBalloon() = 0;
    virtual void OpenMenu() = 0;
    // Today's meanings in their box, until it is closed.
    virtual void ShowMeanings() = 0;
};

// The day balloon: both flags set (DayBalloonUp only where the shell shows balloons), then the
// balloon shown.
void StartDayBalloon(TrayUi& ui);

// The main window's handling of the icon's notifications: a left click (or Enter or Space on the
// icon) shows the day balloon, a right press (or the menu key) opens the menu unless a day
// balloon is up, a click on the day balloon shows today's meanings and clears both flags, the
// balloon's hide and time-out clear DayBalloonUp. One mouse click does one thing: the code the
// shell adds after a mouse click is not taken for the keyboard's.
class TrayEvents {
public:
    void Handle(std::uint32_t code, TrayUi& ui);

private:
    bool rightPress_ = false;  // a right press whose WM_CONTEXTMENU is still to come
};

enum class MenuAction { None, DayBalloon, Search, People, Statistics, About, Thanks, Settings, Exit };

// One row of the tray menu: what it shows and the command it runs. Its number is its place in
// the table, counted from 1; "-" is a separator, "-Text" the heading line.
struct MenuRow {
    std::string_view caption;
    std::int32_t picture;  // in the menu's picture strip; -1: none
    bool isDefault;
    MenuAction action;
};

inline constexpr MenuRow kMenuRows[] = {
    {"-" KURDOP_PRODUCT, -1, false, MenuAction::None},
    {"Buborék", 0, true, MenuAction::DayBalloon},
    {"Keresés", 1, false, MenuAction::Search},
    {"Ismerőseim", 2, false, MenuAction::People},
    {"-", -1, false, MenuAction::None},
    {"Statisztika", 3, false, MenuAction::Statistics},
    {"Névjegy", 4, false, MenuAction::About},
    {"Köszönet", 5, false, MenuAction::Thanks},
    {"Beállítások", 6, false, MenuAction::Settings},
    {"-", -1, false, MenuAction::None},
    {"Kilépés", 7, false, MenuAction::Exit},
};

// How many pictures the menu's strip (res/menu.bmp) holds.
inline constexpr std::int32_t kMenuPictureCount = 8;

enum class MenuRowKind { Command, Separator, Heading };

// "-" alone is a line, "-" and a text a heading that cannot be chosen; any other caption a command.
constexpr MenuRowKind KindOf(const MenuRow& row) {
    if (row.caption.empty() || row.caption[0] != '-') return MenuRowKind::Command;
    return row.caption.size() > 1 ? MenuRowKind::Heading : MenuRowKind::Separator;
}

// The caption as the menu shows it: a heading's text without its dash.
constexpr std::string_view ShownCaption(const MenuRow& row) {
    return KindOf(row) == MenuRowKind::Heading ? row.caption.substr(1) : row.caption;
}

// The row of an item number (its place in the table, counted from 1); nullptr outside the table.
constexpr const MenuRow* MenuRowAt(std::int32_t number) {
    constexpr auto count = static_cast<std::int32_t>(sizeof kMenuRows / sizeof kMenuRows[0]);
    return number >= 1 && number <= count ? &kMenuRows[number - 1] : nullptr;
}

// The table is checked as it builds: a picture that is not in the strip, or a second bold item,
// would otherwise only show when somebody opens the menu.
constexpr bool MenuRowsFit() {
    int defaults = 0;
    for (const MenuRow& row : kMenuRows) {
        if (row.picture < -1 || row.picture >= kMenuPictureCount) return false;
        if (KindOf(row) != MenuRowKind::Command && (row.picture != -1 || row.isDefault)) return false;
        if (row.isDefault) ++defaults;
    }
    return defaults == 1;
}
static_assert(MenuRowsFit());

// The command of a chosen menu item number, looked up in the table; a number outside it, a
// separator and the heading do nothing. Every command but "Buborék" clears DayBalloonLast: a click
// on the balloon they leave must not show the meanings.
MenuAction ChosenMenuAction(std::int32_t number);

// Some shells never report the balloon's hide or time-out (Wine, for one). The program's own
// timer then clears DayBalloonUp once the balloon's time-out has passed, as the shell counts it.
class BalloonWatch {
public:
    void Shown(std::uint64_t nowMs, std::uint32_t timeoutMs);
    void Tick(std::uint64_t nowMs);

private:
    bool watching_ = false;
    std::uint64_t until_ = 0;
};

}  // namespace kurdop::app

#pragma once
// The program's icon in the notification area, its tip and its balloons.

#include <windows.h>

#include <cstdint>
#include <string>

namespace kurdop::app {

// Decides wide or narrow calls and balloons from the Windows version, and adds the icon.
void AddTrayIcon(HWND window, HICON icon);
// The timer's call: adds the icon again while the shell has refused it, and sends the tip when
// it changed.
void SetTrayTip(const std::string& tip);
// Nothing happens where the shell shows no balloons.
void ShowBalloon(const std::string& text, const std::string& title, std::uint32_t iconKind, std::uint32_t timeoutMs);
void RemoveTrayIcon();

bool TrayShowsBalloons();

// Explorer started again (the "TaskbarCreated" message): the icon goes back with its tip.
void AddTrayIconAgain();

}  // namespace kurdop::app

#pragma once
// The logon name of the current Windows user.

#include <string>

namespace kurdop::win {

// The logon name, asked of Windows until it is first given, then kept for the program's life;
// empty when Windows gives none (or the name does not fit 127 characters).
std::string LogonName();

}  // namespace kurdop::win

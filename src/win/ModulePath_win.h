#pragma once
// The full path of the running program file, however long: a copy deep in a user's folders
// lies past MAX_PATH, and a path cut there names a parent folder or a file that does not exist.

#include <windows.h>

#include <string>

namespace kurdop {

// The whole path of the module (of the program file with nullptr), or "" when the system
// cannot give it.
std::wstring ModulePath(HMODULE module = nullptr);

}  // namespace kurdop

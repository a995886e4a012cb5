#pragma once
// The full path of the running program file, however long: a copy deep in a user's folders
// lies past MAX_PATH, and a path cut there names a parent folder or a file that does not exist.

#include <windows.h>

#include <string>

namespace kurdop::win {

// The whole path of the module (of the program file with nullptr), or "" when the system
// cannot give it.
std::wstring ModulePath(HMODULE module = nullptr);

// The path with the long names of its folders and file where the system gives them (a program
// started through short 8.3 names is told its path in that form); otherwise the path as it is.
std::wstring LongPathName(const std::wstring& path);

// The program file's full path with its long names, in UTF-8.
std::string ProgramPath();

}  // namespace kurdop::win

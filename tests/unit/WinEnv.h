#pragma once
// Windows-only tests that need a particular set-up of the Wine prefix (a Windows version, a
// locale, a mail program) read what to expect from an environment variable that scripts/test
// sets for that run; without it they are skipped.

#include <windows.h>

#include <optional>
#include <string>

#include "base/win/Wide.h"

using namespace kurdop::win;

namespace kurdop::testing {

inline std::optional<std::string> TestEnv(const wchar_t* name) {
    wchar_t buffer[1024];
    const DWORD n = GetEnvironmentVariableW(name, buffer, 1024);
    if (n == 0 || n >= 1024) return std::nullopt;
    return Narrow(std::wstring_view(buffer, n));
}

}  // namespace kurdop::testing

/*
 * Asks Windows for the current user's logon name and hands it out through a NameCache.
 */
#include "base/win/LogonName_win.h"

#include <windows.h>

#include "base/NameCache.h"
#include "base/win/Wide.h"

namespace kurdop::win {
namespace {

std::optional<std::string> AskLogonName() {
    constexpr DWORD kBuffer = 128;
    wchar_t buffer[kBuffer] = {};
    DWORD size = kBuffer;
    if (!GetUserNameW(buffer, &size)) return std::nullopt;
    // size counts the terminating NUL too.
    if (size == 0 || size > kBuffer) return std::nullopt;
    // The terminating NUL is left out of the name.
    return win::Narrow(std::wstring_view(buffer, size - 1));
}

}  // namespace

std::string LogonName() {
    // One cache serves every call, with AskLogonName as the way to ask.
    static kurdop::NameCache cache;
    return cache.Get(AskLogonName);
}

}  // namespace kurdop::win

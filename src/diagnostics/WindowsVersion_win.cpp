#include "diagnostics/WindowsVersion_win.h"

#include <windows.h>

#include <cstring>

#include "diagnostics/WindowsVersion.h"

namespace kurdop::diagnostics {

static_assert(sizeof(OSVERSIONINFOA) == 148, "the narrow version record of 32-bit Windows");

std::string WindowsVersion() {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
    std::memset(info.szCSDVersion, ' ', sizeof info.szCSDVersion);
    // The call's result is not looked at: a failed query leaves platform id 0, "Ismeretlen".
    GetVersionExA(&info);
    return diagnostics::WindowsVersion(info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion);
}

}  // namespace kurdop::diagnostics

#include "base/win/ModulePath_win.h"

#include "base/win/System_win.h"
#include "base/win/Wide.h"

namespace kurdop::win {

std::wstring ModulePath(HMODULE module) {
    // A path is at most 32767 units long. A buffer that is too small is filled to the brim
    // (without its ending zero on Windows XP), so the call is repeated with a larger one until
    // the answer is shorter than the buffer.
    constexpr DWORD kLongest = 32768;
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return {};
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        if (path.size() >= kLongest) return {};
        path.resize(path.size() * 2 > kLongest ? kLongest : path.size() * 2);
    }
}

std::wstring LongPathName(const std::wstring& path) {
    // Looked up: Windows 95 lacks it.
    using GetLong = DWORD(WINAPI*)(LPCWSTR, LPWSTR, DWORD);
    static const auto getLong = Function<GetLong>(GetModuleHandleW(L"kernel32.dll"), "GetLongPathNameW");
    if (!getLong || path.empty()) return path;
    std::wstring out(path.size() + 1, L'\0');
    // A buffer too small is answered with the size needed; a name may grow once more in between.
    for (int tries = 0; tries < 3; ++tries) {
        const DWORD n = getLong(path.c_str(), out.data(), static_cast<DWORD>(out.size()));
        if (n == 0) return path;
        if (n < out.size()) {
            out.resize(n);
            return out;
        }
        out.resize(n);
    }
    return path;
}

std::string ProgramPath() { return Narrow(LongPathName(ModulePath())); }

}  // namespace kurdop::win

#include "win/ModulePath_win.h"

namespace kurdop {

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

}  // namespace kurdop

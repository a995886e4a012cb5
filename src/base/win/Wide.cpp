/*
 * Converts between UTF-8 texts and Windows' wide strings by copying code units through char16_t
 * strings, which the static_assert makes equal in size.
 */
#include "base/win/Wide.h"

#include "base/Utf16.h"

namespace kurdop::win {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wchar_t is a UTF-16 unit");

std::wstring Wide(std::string_view utf8) {
    const std::u16string wide = ToUtf16(utf8);
    return std::wstring(wide.begin(), wide.end());
}

std::string Narrow(std::wstring_view utf16) {
    return ToUtf8(std::u16string(utf16.begin(), utf16.end()));
}

}  // namespace kurdop::win

#pragma once
// The one place where the core's UTF-8 texts become Windows' UTF-16 texts and back.

#include <string>
#include <string_view>

namespace kurdop::win {

std::wstring Wide(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace kurdop::win

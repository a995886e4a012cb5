#pragma once
// UTF-8 (the core's texts) to UTF-16 (what Windows and the shell take) and back.
// Malformed input becomes U+FFFD, so a text never grows surprises at the boundary.

#include <string>
#include <string_view>

namespace kurdop {

std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

// The text cut to at most `max` UTF-16 units without splitting a character: a high surrogate
// left at the end without its low one (cut off at the limit, or missing) is dropped.
std::u16string_view Utf16Prefix(std::u16string_view text, std::size_t max);

}  // namespace kurdop

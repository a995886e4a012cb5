#pragma once
// Percent-encoding (%XX, upper-case hexadecimal) of the bytes a caller picks, and its strict
// reading back.

#include <optional>
#include <string>
#include <string_view>

namespace kurdop {

// Each byte for which needsEncoding(byte) holds becomes %XX; the others stay as they are.
template <class Pick>
std::string PercentEncode(std::string_view text, Pick needsEncoding) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (needsEncoding(c)) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        } else {
            out += ch;
        }
    }
    return out;
}

// Every %XX back to its byte; nothing when a % is not followed by two upper-case hex digits.
inline std::optional<std::string> PercentDecode(std::string_view text) {
    const auto value = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1; };
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = value(text[i + 1]);
        const int low = value(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

}  // namespace kurdop

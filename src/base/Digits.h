#pragma once
// A number written with leading zeros, without the C library's formatted output (which would
// bring its locale machinery into the program for a few digits).

#include <cstdint>
#include <string>

namespace kurdop {

// At least `width` digits in the given base (10 or 16, lower-case letters).
inline std::string ZeroPadded(std::uint64_t value, int width, unsigned base = 10) {
    std::string digits;
    do {
        digits.insert(digits.begin(), "0123456789abcdef"[value % base]);
        value /= base;
    } while (value > 0);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

}  // namespace kurdop

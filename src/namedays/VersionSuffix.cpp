#include "namedays/VersionSuffix.h"

namespace kurdop::namedays {
namespace {

// k is the number's last two digits (0–99), magnitude the number without its sign.
const char* SuffixFor(std::int64_t magnitude, int k) {
    if (k == 0) return magnitude == 100 ? "-as" : "-ás";
    switch (k) {
        case 10: case 40: case 50: case 70: case 90: return "-es";  // tízes, negyvenes, hetvenes …
        case 20: case 30: case 60: case 80: return "-as";           // húszas, harmincas …
        default: break;
    }
    switch (k % 10) {
        case 3: case 8: return "-as";
        case 5: return "-ös";
        case 6: return "-os";
        default: return "-es";  // 1, 2, 4, 7, 9
    }
}

}  // namespace

std::string SuffixedVersion(std::int32_t number) {
    const std::int64_t magnitude = number < 0 ? -static_cast<std::int64_t>(number) : number;
    return std::to_string(number) + SuffixFor(magnitude, static_cast<int>(magnitude % 100)) + " verzió";
}

}  // namespace kurdop::namedays

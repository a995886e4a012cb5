#pragma once
// Hungarian writes a version number as an adjective: "502-es verzió".

#include <cstdint>
#include <string>

namespace kurdop::namedays {

// The number's digits, the suffix that follows the sound of its last two digits, and " verzió".
// A negative number keeps its minus sign and takes the suffix of its absolute value.
std::string SuffixedVersion(std::int32_t number);

}  // namespace kurdop::namedays

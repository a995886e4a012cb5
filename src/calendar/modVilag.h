#pragma once
// The fixed observance days (world days and other commemorative days).

#include <string>

#include "common/Date.h"

namespace kurdop {

// The observance text of the date's month and day, or the empty text.
std::string VilagnapDatumra(const DateTime& date);

// Today's observance text, or the empty text.
std::string MaiVilagnap();

}  // namespace kurdop

// KURDOP_TODAY: any text either names a real moment or is ignored, and the clock started there
// runs on from it.

#include "FuzzInput.h"
#include "base/Clock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<kurdop::DateTime> start = kurdop::ParseClockOverride(text);
    if (!start) return 0;
    kurdop::fuzz::Check(kurdop::IsValid(*start));
    const kurdop::DateTime realStart{2026, 12, 13, 5, 0, 0};
    const kurdop::DateTime later{2026, 12, 14, 6, 30, 15};
    kurdop::fuzz::Check(kurdop::ShiftedNow(realStart, realStart, start) == *start);
    const kurdop::DateTime shifted = kurdop::ShiftedNow(later, realStart, start);
    kurdop::fuzz::Check(kurdop::IsValid(shifted));
    kurdop::fuzz::Check(kurdop::ToSeconds(shifted) - kurdop::ToSeconds(*start) ==
                        kurdop::ToSeconds(later) - kurdop::ToSeconds(realStart));
    return 0;
}

/*
 * Decides from window facts already gathered, so the sweep's choice needs no Win32 calls.
 */
#include "app/OtherCopies.h"

namespace kurdop::app {

bool SweepCloses(const SweepCandidate& window, std::string_view searchText) {
    return window.ourClass && !window.ownProcess && window.title.find(searchText) != std::string_view::npos;
}

}  // namespace kurdop::app

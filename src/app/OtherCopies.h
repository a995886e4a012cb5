#pragma once
// Which windows the "-un" sweep closes.

#include <string_view>

namespace kurdop::app {

struct SweepCandidate {
    std::string_view title;      // the window's title (at most 255 characters are read)
    bool ourClass = false;       // the window is of this program's main-window class
    bool ownProcess = false;     // the window belongs to the copy that runs the sweep
};

// Only the main windows of the other running copies of this program are closed: a window of
// another program whose title happens to contain the search text is left alone, and the calling
// copy ends by itself after the sweep.
bool SweepCloses(const SweepCandidate& window, std::string_view searchText);

}  // namespace kurdop::app

#pragma once
// The about box: the logo, the version badge, the author's picture, the version and the legal
// notice, a link to the home page and a link that starts a mail to the author.

#include <cstdint>

namespace kurdop::dialogs {

// Loads and shows the dialog, or brings the open one forward. loadMs: how long the program took
// to start.
void ShowAboutDialog(std::int64_t loadMs);

}  // namespace kurdop::dialogs

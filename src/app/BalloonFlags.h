#pragma once
// The two program-wide balloon flags. Both start False.

namespace kurdop::app {

// The balloon last asked for is the day announcement, so a click on a balloon shows today's
// meanings. The day balloon sets it; the other menu commands and the meanings box clear it.
inline bool DayBalloonLast = false;

// A day balloon is taken to be on screen, so the right mouse button opens no menu. The day
// balloon sets it; the balloon's hide and time-out and the meanings box clear it.
inline bool DayBalloonUp = false;

}  // namespace kurdop::app

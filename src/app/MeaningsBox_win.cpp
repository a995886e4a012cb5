#include "app/MeaningsBox_win.h"

#include <windows.h>

#include "namedays/Meanings.h"
#include "app/BalloonFlags.h"
#include "base/Clock.h"
#include "base/win/MessageBoxes_win.h"
#include "base/win/Wide.h"

namespace kurdop::app {
namespace {

// Clears the flags however the box ends, a failure to show it included.
struct FlagsCleared {
    ~FlagsCleared() {
        app::DayBalloonLast = false;
        app::DayBalloonUp = false;
    }
};

}  // namespace

void ShowMeaningsBox() { ShowMeaningsBox(kurdop::Now()); }

void ShowMeaningsBox(const kurdop::DateTime& today) {
    const FlagsCleared clearFlags;
    const namedays::MeaningsBoxContent content = namedays::MeaningsBoxOn(today);
    if (!content.shown) return;
    // A new day balloon clicked while the box is still open brings this box forward.
    static win::SingleBox box;
    box.Show(win::Wide(content.text), win::Wide(content.title), MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND);
}

}  // namespace kurdop::app

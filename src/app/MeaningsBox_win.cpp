#include "app/MeaningsBox_win.h"

#include <windows.h>

#include "namedays/Meanings.h"
#include "app/BalloonFlags.h"
#include "base/Clock.h"
#include "base/win/MessageBoxes_win.h"
#include "base/win/Wide.h"

namespace modJelenetes {
namespace {

// Clears the flags however the box ends, a failure to show it included.
struct FlagsCleared {
    ~FlagsCleared() {
        kurdop::UzenetJelzo = false;
        kurdop::BuborekJelzo = false;
    }
};

}  // namespace

void MaiJelentesek() { MaiJelentesek(kurdop::Now()); }

void MaiJelentesek(const kurdop::DateTime& today) {
    const FlagsCleared clearFlags;
    const kurdop::JelentesDoboz doboz = kurdop::MaiJelentesekDatumra(today);
    if (!doboz.megjelenik) return;
    // A new day balloon clicked while the box is still open brings this box forward.
    static kurdop::SingleBox box;
    box.Show(kurdop::Wide(doboz.szoveg), kurdop::Wide(doboz.cim), MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND);
}

}  // namespace modJelenetes

#include "app/TrayEvents.h"

#include <algorithm>
#include <iterator>

#include "app/BalloonFlags.h"

namespace kurdop {

void NapiBuborek(TrayUi& ui) {
    UzenetJelzo = true;
    // Where the shell shows no balloons, no balloon is up to hold the menu back.
    BuborekJelzo = ui.BalloonsAvailable();
    ui.ShowDayBalloon();
}

void TrayEvents::Handle(std::uint32_t code, TrayUi& ui) {
    switch (code) {
        case kTrayLeftUp:
        case kTrayKeySelect:
            NapiBuborek(ui);
            return;
        case kTrayRightDown:
            rightPress_ = true;
            if (!BuborekJelzo) ui.OpenMenu();
            return;
        case kTrayContextMenu:
            if (rightPress_) {
                rightPress_ = false;  // the mouse's own, already answered
                return;
            }
            if (!BuborekJelzo) ui.OpenMenu();
            return;
        case kTrayBalloonHide:
        case kTrayBalloonTimeout:
            BuborekJelzo = false;
            return;
        case kTrayBalloonClick:
            if (!UzenetJelzo) return;
            ui.ShowMeanings();
            UzenetJelzo = false;
            BuborekJelzo = false;
            return;
        default:
            return;
    }
}

MenuAction MenuParancs(std::int32_t number) {
    if (number < 1 || number > static_cast<std::int32_t>(std::size(kMenuRows))) return MenuAction::Semmi;
    const MenuAction action = kMenuRows[number - 1].action;
    if (action != MenuAction::Semmi && action != MenuAction::Buborek) UzenetJelzo = false;
    return action;
}

void BalloonWatch::Shown(std::uint64_t nowMs, std::uint32_t timeoutMs) {
    // The shell keeps a balloon up for 10 to 30 seconds whatever it is asked.
    watching_ = true;
    until_ = nowMs + std::clamp<std::uint32_t>(timeoutMs, 10000, 30000);
}

void BalloonWatch::Tick(std::uint64_t nowMs) {
    if (!watching_ || nowMs < until_) return;
    watching_ = false;
    BuborekJelzo = false;
}

}  // namespace kurdop

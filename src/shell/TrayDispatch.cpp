/*
 * Maps tray notifications and menu numbers to actions through two shared flags. BuborekJelzo,
 * while set, holds back the right-click menu; a hidden or timed-out balloon clears it, as does
 * BalloonWatch once its deadline passes. UzenetJelzo lets a balloon click open today's reports
 * until a menu command other than Semmi or Buborek clears it.
 */
#include "shell/TrayDispatch.h"

#include <algorithm>
#include <iterator>

#include "common/BalloonFlags.h"

namespace kurdop {

TrayAction TrayErtesites(std::uint32_t code) {
    switch (code) {
        case kTrayLeftUp:
            return TrayAction::NapiBuborek;
        case kTrayRightDown:
            return BuborekJelzo ? TrayAction::Semmi : TrayAction::Menu;
        case kTrayBalloonHide:
        case kTrayBalloonTimeout:
            BuborekJelzo = false;
            return TrayAction::Semmi;
        case kTrayBalloonClick:
            return UzenetJelzo ? TrayAction::MaiJelentesek : TrayAction::Semmi;
        default:
            return TrayAction::Semmi;
    }
}

void NapiBuborekJelzok(bool balloonsAvailable) {
    UzenetJelzo = true;
    BuborekJelzo = balloonsAvailable;
}

MenuAction MenuParancs(std::int32_t number) {
    // Menu numbers are 1-based rows of kMenuRows; zero, negatives and numbers past the last row
    // give Semmi.
    if (number < 1 || number > static_cast<std::int32_t>(std::size(kMenuRows))) return MenuAction::Semmi;
    const MenuAction action = kMenuRows[number - 1].action;
    if (action != MenuAction::Semmi && action != MenuAction::Buborek) UzenetJelzo = false;
    return action;
}

void BalloonWatch::Shown(std::uint64_t nowMs, std::uint32_t timeoutMs) {
    // The shell keeps a balloon up for 10 to 30 seconds whatever it is asked.
    watching_ = true;
    // A requested 5000 ms therefore sets the deadline 10000 ms after nowMs.
    until_ = nowMs + std::clamp<std::uint32_t>(timeoutMs, 10000, 30000);
}

void BalloonWatch::Tick(std::uint64_t nowMs) {
    if (!watching_ || nowMs < until_) return;
    watching_ = false;
    BuborekJelzo = false;
}

}  // namespace kurdop

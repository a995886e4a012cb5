#include "app/TrayEvents.h"

#include <algorithm>

#include "app/BalloonFlags.h"

namespace kurdop::app {

void StartDayBalloon(TrayUi& ui) {
    DayBalloonLast = true;
    // Where the shell shows no balloons, no balloon is up to hold the menu back.
    DayBalloonUp = ui.BalloonsAvailable();
    ui.ShowDayBalloon();
}

void TrayEvents::Handle(std::uint32_t code, TrayUi& ui) {
    switch (code) {
        case kTrayLeftUp:
        case kTrayKeySelect:
            StartDayBalloon(ui);
            return;
        case kTrayRightDown:
            rightPress_ = true;
            if (!DayBalloonUp) ui.OpenMenu();
            return;
        case kTrayContextMenu:
            if (rightPress_) {
                rightPress_ = false;  // the mouse's own, already answered
                return;
            }
            if (!DayBalloonUp) ui.OpenMenu();
            return;
        case kTrayBalloonHide:
        case kTrayBalloonTimeout:
            DayBalloonUp = false;
            return;
        case kTrayBalloonClick:
            if (!DayBalloonLast) return;
            ui.ShowMeanings();
            DayBalloonLast = false;
            DayBalloonUp = false;
            return;
        default:
            return;
    }
}

MenuAction ChosenMenuAction(std::int32_t number) {
    const MenuRow* row = MenuRowAt(number);
    if (!row) return MenuAction::None;
    const MenuAction action = row->action;
    if (action != MenuAction::None && action != MenuAction::DayBalloon) DayBalloonLast = false;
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
    DayBalloonUp = false;
}

}  // namespace kurdop::app

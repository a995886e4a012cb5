/*
 * Carries out the command-line switches on Win32. WriteCalendarFileIfAsked takes "-ics FILE", and
 * ActOnSwitches takes every other switch, answering whether start-up goes on. The announcement
 * box's auto-close is a timer on the main window, so that window must exist before ActOnSwitches
 * is called.
 */
#include "app/Switches_win.h"

#include "app/DialogLinks_win.h"

#include "people/CalendarFileErrors.h"
#include "people/CalendarFile_win.h"
#include "people/PeopleStore_win.h"
#include "namedays/DayTexts.h"
#include "app/AppTexts.h"
#include "dialogs/SettingsDialog_win.h"
#include "app/Switches.h"
#include "app/OtherCopies_win.h"
#include "base/win/Wide.h"

using namespace kurdop::dialogs;

using namespace kurdop::people;

namespace kurdop::app {
namespace {

// Today's announcement in a box that closes itself after six seconds.
void ShowAnnouncementBox(HWND mainWindow) {
    // The timer is set before the box because MessageBoxW blocks until the box closes. Its own
    // message loop still runs the timer procedure, which presses OK on the box.
    SetTimer(mainWindow, app::kAnnouncementTimerId, app::kAnnouncementTimerMs, CloseAnnouncementBoxProc);
    MessageBoxW(nullptr, win::Wide(namedays::DayAnnouncement()).c_str(), win::Wide(app::kAnnouncementTitle).c_str(),
                MB_OK | MB_ICONINFORMATION);
}

}  // namespace

bool WriteCalendarFileIfAsked(const std::string& text) {
    const auto file = app::IcsFileName(text);
    if (!file) return false;
    // A failed write is shown in a box but still answers true, so the caller treats "-ics" as
    // handled either way.
    const CalendarFileWriteResult result = WriteCalendarFile(win::Wide(*file), LoadedPeople());
    if (result.error != kurdop::FileError::None) {
        MessageBoxW(nullptr, win::Wide(people::CalendarFileErrorText(result.error, result.hadOldFile, *file)).c_str(),
                    win::Wide(app::kProductName).c_str(), MB_OK | MB_ICONWARNING);
    }
    return true;
}

AfterSwitches ActOnSwitches(HWND mainWindow, std::wstring_view mainWindowClass, const std::string& text) {
    switch (app::SwitchFromText(text)) {
        case app::Switch::AnnounceAndEnd:
            ShowAnnouncementBox(mainWindow);
            return AfterSwitches::End;
        case app::Switch::Announce:
            ShowAnnouncementBox(mainWindow);
            return AfterSwitches::GoOn;
        case app::Switch::Help:
            MessageBoxW(nullptr, win::Wide(app::kHelpText).c_str(), win::Wide(app::kHelpTitle).c_str(),
                        MB_OK | MB_ICONEXCLAMATION);
            return AfterSwitches::End;
        case app::Switch::CloseOthers:
            CloseOtherCopies(mainWindowClass, app::kProgramName);
            return AfterSwitches::End;
        case app::Switch::Settings:
            ShowSettingsDialog(StartListsAndAuto());
            return AfterSwitches::GoOn;
        case app::Switch::None:
            return AfterSwitches::GoOn;
    }
    // Reached only for a value outside the enumeration; start-up then goes on.
    return AfterSwitches::GoOn;
}

}  // namespace kurdop::app

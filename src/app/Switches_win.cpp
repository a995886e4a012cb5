#include "app/Switches_win.h"

#include "app/DialogLinks_win.h"

#include "people/CalendarFileErrors.h"
#include "people/CalendarFile_win.h"
#include "people/PeopleStore_win.h"
#include "namedays/DayTexts.h"
#include "app/AppTexts.h"
#include "dialogs/SettingsDialog_win.h"
#include "app/MainWindow_win.h"
#include "app/Switches.h"
#include "app/OtherCopies_win.h"
#include "base/win/Wide.h"

using namespace kurdop::dialogs;

using namespace kurdop::people;

namespace kurdop::app {
namespace {

// Today's announcement in a box that closes itself after six seconds.
void ShowAnnouncementBox(HWND mainWindow) {
    SetTimer(mainWindow, kurdop::app::kAnnouncementTimerId, kurdop::app::kAnnouncementTimerMs, CloseAnnouncementBoxProc);
    MessageBoxW(nullptr, kurdop::win::Wide(kurdop::namedays::DayAnnouncement()).c_str(), kurdop::win::Wide(kurdop::app::kAnnouncementTitle).c_str(),
                MB_OK | MB_ICONINFORMATION);
}

}  // namespace

bool WriteCalendarFileIfAsked(const std::string& text) {
    const auto file = kurdop::app::IcsFileName(text);
    if (!file) return false;
    const CalendarFileWriteResult result = WriteCalendarFile(kurdop::win::Wide(*file), LoadedPeople());
    if (result.error != kurdop::FileError::None) {
        MessageBoxW(nullptr, kurdop::win::Wide(kurdop::people::CalendarFileErrorText(result.error, result.hadOldFile, *file)).c_str(),
                    kurdop::win::Wide(kurdop::app::kProductName).c_str(), MB_OK | MB_ICONWARNING);
    }
    return true;
}

void ActOnSwitches(HWND mainWindow, const std::string& text) {
    switch (kurdop::app::SwitchFromText(text)) {
        case kurdop::app::Switch::AnnounceAndEnd:
            ShowAnnouncementBox(mainWindow);
            EndProgram();
            return;
        case kurdop::app::Switch::Announce:
            ShowAnnouncementBox(mainWindow);
            return;
        case kurdop::app::Switch::Help:
            MessageBoxW(nullptr, kurdop::win::Wide(kurdop::app::kHelpText).c_str(), kurdop::win::Wide(kurdop::app::kHelpTitle).c_str(),
                        MB_OK | MB_ICONEXCLAMATION);
            EndProgram();
            return;
        case kurdop::app::Switch::CloseOthers:
            CloseOtherCopies(kurdop::app::kProgramName);
            EndProgram();
            return;
        case kurdop::app::Switch::Settings:
            ShowSettingsDialog(StartListsAndAuto());
            return;
        case kurdop::app::Switch::None:
            return;
    }
}

}  // namespace kurdop::app

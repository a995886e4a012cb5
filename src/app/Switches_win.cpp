#include "app/Switches_win.h"

#include "people/CalendarFileErrors.h"
#include "people/CalendarFile_win.h"
#include "namedays/DayTexts.h"
#include "app/AppTexts.h"
#include "dialogs/SettingsDialog_win.h"
#include "app/MainWindow_win.h"
#include "app/Switches.h"
#include "app/OtherCopies_win.h"
#include "base/win/Wide.h"

namespace modOthers {
namespace {

// Today's announcement in a box that closes itself after six seconds.
void UzenetAblak(HWND mainWindow) {
    SetTimer(mainWindow, kurdop::kZaroIdozitoAzonosito, kurdop::kZaroIdozitoMs, modTerminate::CloseBoxProc);
    MessageBoxW(nullptr, kurdop::Wide(kurdop::NapiUzenet()).c_str(), kurdop::Wide(kurdop::kUzenetCim).c_str(),
                MB_OK | MB_ICONINFORMATION);
}

}  // namespace

void Kapcsolok(HWND mainWindow, const std::string& text) {
    if (const auto file = kurdop::IcsFajlNeve(text)) {
        const naptarMentes::NaptarIras result = naptarMentes::NaptarIr(kurdop::Wide(*file));
        if (result.error != kurdop::FileError::None) {
            MessageBoxW(nullptr, kurdop::Wide(kurdop::NaptarHibaSzoveg(result.error, result.hadOldFile, *file)).c_str(),
                        kurdop::Wide(kurdop::kTermekNev).c_str(), MB_OK | MB_ICONWARNING);
        }
        frmMain::Unload();
        return;
    }
    switch (kurdop::KapcsoloSzovegbol(text)) {
        case kurdop::Kapcsolo::Nev:
            UzenetAblak(mainWindow);
            frmMain::Unload();
            return;
        case kurdop::Kapcsolo::Ma:
            UzenetAblak(mainWindow);
            return;
        case kurdop::Kapcsolo::Sugo:
            MessageBoxW(nullptr, kurdop::Wide(kurdop::kSugoSzoveg).c_str(), kurdop::Wide(kurdop::kSugoCim).c_str(),
                        MB_OK | MB_ICONEXCLAMATION);
            frmMain::Unload();
            return;
        case kurdop::Kapcsolo::Un:
            modTerminate::CloseByTitle(kurdop::kProgramNev);
            frmMain::Unload();
            return;
        case kurdop::Kapcsolo::Par:
            frmBeallit::Show();
            return;
        case kurdop::Kapcsolo::Nincs:
            return;
    }
}

}  // namespace modOthers

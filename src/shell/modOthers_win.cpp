/*
 * Acts on a command-line text. When IcsFajlNeve finds a file name in it, the calendar is written
 * there and the program unloads. Otherwise the text is mapped to a Kapcsolo, which decides whether
 * the day's announcement, the help box or the settings dialog is shown, and whether the program
 * then unloads or keeps running. The timed announcement box relies on the main window's timer to
 * close it.
 */
#include "shell/modOthers_win.h"

#include "calendar/NaptarFajl.h"
#include "calendar/NaptarMentes_win.h"
#include "daytext/modDatumFuncs.h"
#include "shell/AppTexts.h"
#include "shell/frmBeallit_win.h"
#include "shell/frmMain_win.h"
#include "shell/modOthers.h"
#include "shell/modTerminate_win.h"
#include "win/Wide.h"

namespace modOthers {
namespace {

// Today's announcement in a box that closes itself after six seconds.
void UzenetAblak(HWND mainWindow) {
    // The timer must be armed before MessageBoxW, which does not return until the box closes;
    // CloseBoxProc then runs from the box's own message loop.
    SetTimer(mainWindow, kurdop::kZaroIdozitoAzonosito, kurdop::kZaroIdozitoMs, modTerminate::CloseBoxProc);
    MessageBoxW(nullptr, kurdop::Wide(kurdop::NapiUzenet()).c_str(), kurdop::Wide(kurdop::kUzenetCim).c_str(),
                MB_OK | MB_ICONINFORMATION);
}

}  // namespace

void Kapcsolok(HWND mainWindow, const std::string& text) {
    if (const auto file = kurdop::IcsFajlNeve(text)) {
        const naptarMentes::NaptarIras result = naptarMentes::NaptarIr(kurdop::Wide(*file));
        // The warning appears only on failure, but the program unloads either way.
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
        // Unlike Nev, the announcement is shown and the program keeps running.
        case kurdop::Kapcsolo::Ma:
            UzenetAblak(mainWindow);
            return;
        case kurdop::Kapcsolo::Sugo:
            MessageBoxW(nullptr, kurdop::Wide(kurdop::kSugoSzoveg).c_str(), kurdop::Wide(kurdop::kSugoCim).c_str(),
                        MB_OK | MB_ICONEXCLAMATION);
            frmMain::Unload();
            return;
        case kurdop::Kapcsolo::Un:
            // The program's own title is passed to CloseByTitle, and then this instance unloads
            // too.
            modTerminate::CloseByTitle(kurdop::kProgramNev);
            frmMain::Unload();
            return;
        case kurdop::Kapcsolo::Par:
            frmBeallit::Show();
            return;
        // An unknown switch does nothing and the program runs on.
        case kurdop::Kapcsolo::Nincs:
            return;
    }
}

}  // namespace modOthers

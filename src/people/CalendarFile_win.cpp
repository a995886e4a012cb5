/*
 * Writes the calendar file on Windows. WriteCalendarFile builds the text for the current year and
 * writes it whole; SaveCalendarFileAs first asks for a path, then reports the outcome in a box.
 */
#include "people/CalendarFile_win.h"

#include <commdlg.h>

#include "people/CalendarFile.h"
#include "people/CalendarFileErrors.h"
#include "base/Clock.h"
#include "base/win/System_win.h"
#include "base/win/WholeFile_win.h"
#include "base/win/Wide.h"

using namespace kurdop::win;

namespace kurdop::people {

CalendarFileWriteResult WriteCalendarFile(const std::wstring& path, const std::vector<Person>& people) {
    // Without a UTC clock reading, the stamp falls back to 1 January 2000 and the file is still
    // written.
    const DateTime stamp = UtcNow().value_or(DateTime{2000, 1, 1});
    const std::string ics = CalendarFileText(people, Now().year, stamp);
    // Checked before writing, because afterwards the new file stands in the old one's place.
    const bool hadOldFile = GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    return {WriteWholeFile(path, ics), hadOldFile};
}

void SaveCalendarFileAs(HWND owner, std::string_view title, const std::vector<Person>& people) {
    wchar_t path[MAX_PATH] = L"Nevnapok.ics";
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = L"Naptár (*.ics)\0*.ics\0Minden fájl\0*.*\0";
    ofn.lpstrFile = path;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrDefExt = L"ics";
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    // The file dialog's library is loaded when it is first asked for.
    using SaveDialog = BOOL(WINAPI*)(OPENFILENAMEW*);
    // Static, so the library is looked up on the first save only; a failed load leaves save null
    // for every later call.
    static const auto save = [] {
        HMODULE comdlg = LoadLibraryW(L"comdlg32.dll");
        return comdlg ? Function<SaveDialog>(comdlg, "GetSaveFileNameW") : nullptr;
    }();
    // A cancelled dialog, or one that could not be loaded, writes and shows nothing.
    if (!save || !save(&ofn)) return;
    const CalendarFileWriteResult result = WriteCalendarFile(path, people);
    const bool written = result.error == FileError::None;
    MessageBoxW(owner,
                written ? L"A naptár elkészült; bármely naptárprogram be tudja olvasni."
                        : Wide(CalendarFileErrorText(result.error, result.hadOldFile)).c_str(),
                Wide(title).c_str(), MB_OK | (written ? MB_ICONINFORMATION : MB_ICONWARNING));
}

}  // namespace kurdop::people

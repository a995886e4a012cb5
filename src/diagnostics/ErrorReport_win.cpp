/*
 * Fills the system-independent ErrorUi with Windows calls. These are message boxes owned by
 * win::BoxOwner, the mail link opened through the shell, the running version, the user's language
 * id, and the clock formatted in the user's locale. Texts stay UTF-8 until win::Wide converts them
 * at each API call. The ReportError here only passes SystemErrorUi on to the general reporter.
 */
#include "diagnostics/ErrorReport_win.h"

#include <windows.h>
#include <shellapi.h>

#include "base/Clock.h"
#include "diagnostics/WindowsVersion_win.h"
#include "base/win/MessageBoxes_win.h"
#include "base/win/System_win.h"
#include "base/win/Wide.h"

namespace kurdop::diagnostics {
namespace {

using FormatCall = int(WINAPI*)(LCID, DWORD, const SYSTEMTIME*, LPCWSTR, LPWSTR, int);

// GetDateFormatW and GetTimeFormatW share this signature, so one helper serves both. A null format
// lets the flags choose the user's own format. A failed call, including one whose text would
// exceed 127 characters, gives the empty text.
std::wstring LocaleText(FormatCall format, DWORD flags, const SYSTEMTIME& moment) {
    wchar_t buffer[128] = {};
    const int n = format(LOCALE_USER_DEFAULT, flags, &moment, nullptr, buffer, 128);
    return n > 0 ? std::wstring(buffer) : std::wstring();
}

}  // namespace

const diagnostics::ErrorUi& SystemErrorUi() {
    // Built once on the first call and returned by reference. The lambdas capture nothing, so the
    // object holds no state of its own.
    static const diagnostics::ErrorUi ui{
        [] { return WindowsVersion(); },
        [] { return UserLanguageId(); },
        [](const std::string& title, const std::string& text) {
            MessageBoxW(win::BoxOwner(), win::Wide(text).c_str(), win::Wide(title).c_str(),
                        MB_OK | MB_ICONERROR);
        },
        [](const std::string& title, const std::string& text) {
            return MessageBoxW(win::BoxOwner(), win::Wide(text).c_str(), win::Wide(title).c_str(),
                               MB_YESNO | MB_ICONQUESTION) == IDYES;
        },
        [](const std::string& address, const std::string& subject, const std::string& body) {
            OpenMailLink(address, subject, body);
        },
        [] { return DateTimeText(kurdop::Now()); },
    };
    return ui;
}

void ReportError(std::string_view location, std::string_view title, std::string_view remark, std::string_view file,
                std::string_view address, std::string_view subject, std::string_view body,
                std::string_view logFile) noexcept {
    diagnostics::ReportError(SystemErrorUi(), location, title, remark, file, address, subject, body, logFile);
}

void OpenMailLink(std::string_view address, std::string_view subject, std::string_view body) {
    // The shell's answer is not looked at: a link that cannot be opened is not reported.
    win::EnsureCom();
    ShellExecuteW(nullptr, L"open", win::Wide(diagnostics::MailLink(address, subject, body)).c_str(), nullptr,
                  nullptr, SW_SHOW);
}

// A LANGID is an unsigned 16-bit value. The cast to int16 makes ids from 0x8000 up negative, while
// 1038 (0x040E) stays 1038.
std::int32_t UserLanguageId() { return static_cast<std::int16_t>(GetUserDefaultLangID()); }

std::string DateTimeText(const kurdop::DateTime& moment) {
    // Milliseconds and the weekday stay 0. Flags of 0 for the time select the user's long time
    // format.
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(moment.year);
    st.wMonth = static_cast<WORD>(moment.month);
    st.wDay = static_cast<WORD>(moment.day);
    st.wHour = static_cast<WORD>(moment.hour);
    st.wMinute = static_cast<WORD>(moment.minute);
    st.wSecond = static_cast<WORD>(moment.second);
    // The weekday is worked out by GetDateFormat itself; it is not part of the short date.
    return win::Narrow(LocaleText(GetDateFormatW, DATE_SHORTDATE, st) + L" " + LocaleText(GetTimeFormatW, 0, st));
}

}  // namespace kurdop::diagnostics

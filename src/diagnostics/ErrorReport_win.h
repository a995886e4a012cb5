#pragma once
// The error reporter on Windows: the report boxes, the mail link through the shell, the user's
// language and regional date format. Every handler runs its body through RunHandler.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Date.h"
#include "diagnostics/ErrorReport.h"

namespace kurdop::diagnostics {

// The report boxes, mail, version, language and clock of this system.
const diagnostics::ErrorUi& SystemErrorUi();

// Reports and clears the pending error, if any (kurdop::ReportError on this system).
void ReportError(std::string_view location, std::string_view title, std::string_view remark, std::string_view file,
                std::string_view address, std::string_view subject, std::string_view body,
                std::string_view logFile) noexcept;

// Runs a handler's body with the trap and ends with ReportError(location, seven empty texts).
// kept: the location texts ("frmKeres.cmbDatum_Click()") are the names that the error box and
// the error mail have always given; they are data for the user, not this code's names.
// No exception leaves it, so window procedures, timers and callbacks can wrap their work in it.
template <class Body>
void RunHandler(std::string_view location, Body&& body) noexcept {
    diagnostics::RunHandler(SystemErrorUi(), location, body);
}

// Hands the mailto: link to the default mail program.
void OpenMailLink(std::string_view address, std::string_view subject, std::string_view body);

// The user's default language identifier, widened with its sign (1038 on a Hungarian system).
std::int32_t UserLanguageId();

// A date and time in the user's general date-and-time format (short date, blank, long time).
std::string DateTimeText(const kurdop::DateTime& moment);

}  // namespace kurdop::diagnostics

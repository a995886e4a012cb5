#pragma once
// The error reporter on Windows: the report boxes, the mail link through the shell, the user's
// language and regional date format. Every handler runs its body through RunHandler.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Date.h"
#include "diagnostics/ErrorReport.h"

namespace modError {

// The report boxes, mail, version, language and clock of this system.
const kurdop::ErrorUi& Ui();

// Reports and clears the pending error, if any (kurdop::HibaKezelo on this system).
void HibaKezelo(std::string_view location, std::string_view title, std::string_view remark, std::string_view file,
                std::string_view address, std::string_view subject, std::string_view body,
                std::string_view logFile) noexcept;

// Runs a handler's body with the trap and ends with HibaKezelo(location, seven empty texts).
// No exception leaves it, so window procedures, timers and callbacks can wrap their work in it.
template <class Body>
void RunHandler(std::string_view location, Body&& body) noexcept {
    kurdop::RunHandler(Ui(), location, body);
}

// Hands the mailto: link to the default mail program.
void LevelKuldes(std::string_view address, std::string_view subject, std::string_view body);

// The user's default language identifier, widened with its sign (1038 on a Hungarian system).
std::int32_t NyelvKod();

// A date and time in the user's general date-and-time format (short date, blank, long time).
std::string DatumIdoSzoveg(const kurdop::DateTime& moment);

}  // namespace modError

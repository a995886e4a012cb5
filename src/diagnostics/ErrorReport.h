#pragma once
// The program's one error reporter. A handler's failure is caught into the pending error; the
// handler's closing call of ReportError turns it into the report box (and, on request, a mail
// and a log entry) and clears it. Texts, decisions and the log file live here; the boxes, the
// shell and the user's regional formats come in through ErrorUi (modError_win.h fills it).

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "Version.h"

namespace kurdop::diagnostics {

inline constexpr std::string_view kAppTitle = "Kurdop";        // the application title
inline constexpr std::string_view kErrorSource = "KurdopV" KURDOP_VERSION_MAJOR_TEXT "_R7K_SE";  // our own failures
inline constexpr int kVersionMajor = KURDOP_VERSION_MAJOR;
inline constexpr int kVersionMinor = KURDOP_VERSION_MINOR;
inline constexpr int kVersionBuild = KURDOP_VERSION_BUILD;

// kept: the classic run-time numbers and their Hungarian texts, as the error box, the log and
// the error mail have always shown them; users quote them in their reports.
// Numbers of the failures the program names itself.
inline constexpr std::int32_t kErrorInvalidArgument = 5;    // "Érvénytelen eljáráshívás vagy argumentum."
inline constexpr std::int32_t kErrorOverflow = 6;  // "Túlcsordulás."
inline constexpr std::int32_t kErrorOutOfMemory = 7;       // "Elfogyott a memória."
inline constexpr std::int32_t kErrorOutOfRange = 9;     // "Az index a tartományon kívül esik."
inline constexpr std::int32_t kErrorInternal = 51;        // any other failure

// The pending error; number 0 means none.
struct PendingError {
    std::int32_t number = 0;
    std::string source;
    std::string description;
    std::int32_t line = 0;  // our code carries no line numbers, so always 0
};

// The program-wide pending error (one user-interface thread).
PendingError& CurrentError();
void ClearCurrentError();

// A failure of the program's own code with its number and Hungarian description.
class KurdopError : public std::exception {
public:
    KurdopError(std::int32_t number, std::string description);
    std::int32_t number() const noexcept { return number_; }
    const std::string& description() const noexcept { return description_; }
    const char* what() const noexcept override { return description_.c_str(); }

private:
    std::int32_t number_;
    std::string description_;
};

// What an exception becomes as the pending error: its number, the source and a Hungarian
// description. Unknown exceptions get kErrorInternal and a fixed text.
PendingError ErrorFromException(std::exception_ptr failure);

// Keeps the exception being handled as the pending error. Call only inside a catch block.
void RememberCurrentException() noexcept;

// Runs body; any exception it throws becomes the pending error. True when it ended normally.
template <class Body>
bool RunCatching(Body&& body) noexcept {
    try {
        body();
        return true;
    } catch (...) {
        RememberCurrentException();
        return false;
    }
}

// A place where the test build can make the program fail on purpose: with KURDOP_FAULT naming
// the place, its first run throws, so that a test sees the error box a real failure there
// would show. Built into the test build only (KURDOP_TEST_HOOKS); the shipped program has none.
#ifdef KURDOP_TEST_HOOKS
void FaultPoint(std::string_view place);
#else
inline void FaultPoint(std::string_view) {}
#endif

// True for the empty text and a text of blanks only.
bool IsBlank(std::string_view text);

// The report of ReportError, lines joined with CR LF: the program line, source, number,
// description, place, then the remark and file lines when those are not blank. A blank title
// is the application title.
std::string ErrorReportText(const PendingError& error, std::string_view location, std::string_view title,
                         std::string_view remark, std::string_view file, std::string_view windowsVersion,
                         std::int32_t languageId);

// The title of the report box: the title (or the application title) and " - Hiba".
std::string ReportBoxTitle(std::string_view title);

// The question box's text: the report and the question whether to mail it.
std::string MailQuestion(std::string_view report);

// One log entry: the heading line with the date and time, the report, and an empty line.
std::string LogEntry(std::string_view dateTime, std::string_view report);

// Appends text to the file (created when missing). A path that cannot be opened or written is
// ignored. The path is UTF-8.
void AppendToLog(std::string_view path, std::string_view text) noexcept;

// The mailto: link for an address, a subject and a body. "mailto:" is put in front unless the
// address starts with it in any mix of cases. Characters a URI cannot hold, and "%", "&", "?"
// and "#", are percent-encoded (non-ASCII as UTF-8 bytes), so the mail program gets the exact
// texts back and nothing in them can end the link or the mail program's command line.
std::string MailLink(std::string_view address, std::string_view subject, std::string_view body);

// What ReportError needs of the system.
struct ErrorUi {
    std::function<std::string()> windowsVersion;
    std::function<std::int32_t()> languageId;
    // The critical-error box with one OK button.
    std::function<void(const std::string& title, const std::string& text)> showError;
    // The question box; true when the user answers Yes.
    std::function<bool(const std::string& title, const std::string& text)> askYesNo;
    std::function<void(const std::string& address, const std::string& subject, const std::string& body)> sendMail;
    // The current date and time in the user's general date-and-time format.
    std::function<std::string()> nowText;
};

// Reports the pending error, if any, and clears it. With a blank report address the critical-
// error box shows the report; otherwise a question box asks whether to mail it, and Yes mails
// to the address with the given subject and body. A non-blank log file gets the entry. While
// one report box is open (its modal loop runs timers) a further failure is not shown again:
// it is logged and cleared. Never throws.
void ReportError(const ErrorUi& ui, std::string_view location, std::string_view title, std::string_view remark,
                std::string_view file, std::string_view address, std::string_view subject, std::string_view body,
                std::string_view logFile) noexcept;

// A handler: runs its body with the trap, then reports with the handler's location text.
template <class Body>
void RunHandler(const ErrorUi& ui, std::string_view location, Body&& body) noexcept {
    RunCatching(body);
    ReportError(ui, location, "", "", "", "", "", "", "");
}

}  // namespace kurdop::diagnostics

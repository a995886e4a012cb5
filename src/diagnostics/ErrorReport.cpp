/*
 * Turns failures into one program-wide pending error and reports it. ErrorFromException rethrows
 * the caught exception to sort it by type into a number and a Hungarian description, and
 * RememberCurrentException stores the result in the static that CurrentError returns. ReportError,
 * called after a handler's body, builds the CR LF report text from the pending error and the
 * ErrorUi's version and language. It then shows the report or asks whether to mail it, appends it
 * to the log file when one is named, and always clears the pending error. The reportBoxOpen flag
 * is set only while a box is up, so a failure raised inside the box's modal loop does not open a
 * second box.
 */
#include "diagnostics/ErrorReport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <vector>

#include "base/Percent.h"
#include "base/Utf16.h"

namespace kurdop::diagnostics {
namespace {

constexpr const char* kCrLf = "\r\n";

// True while a report box of ReportError is on screen.
bool reportBoxOpen = false;

// Sets the flag for exactly the lifetime of one box. The destructor clears it even when showError
// or askYesNo throws, so one failing box cannot silence every later report. ReportError creates it
// only while the flag is false, so these scopes never nest.
class BoxOpenScope {
public:
    BoxOpenScope() { reportBoxOpen = true; }
    ~BoxOpenScope() { reportBoxOpen = false; }
    BoxOpenScope(const BoxOpenScope&) = delete;
    BoxOpenScope& operator=(const BoxOpenScope&) = delete;
};

PendingError OwnError(std::int32_t number, std::string description) {
    return PendingError{number, std::string(kErrorSource), std::move(description), 0};
}

// An exception's text is the library's, in whatever encoding; the report wants valid UTF-8.
std::string ValidUtf8(const char* text) { return ToUtf8(ToUtf16(text != nullptr ? text : "")); }

// Compares only the first seven characters, folding ASCII capitals to lower case: "MailTo:a@b"
// gives true, and a text shorter than the prefix gives false.
bool StartsWithMailto(std::string_view address) {
    constexpr std::string_view prefix = "mailto:";
    if (address.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = address[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// The byte test handed to PercentEncode. Letters, digits and marks such as '@', ':', '.' and '='
// answer false, so they stay readable in the link.
bool NeedsEncoding(unsigned char c) {
    if (c <= 0x20 || c >= 0x7F) return true;  // controls, blank, DEL, every byte of non-ASCII
    switch (c) {
        case '%': case '&': case '?': case '#':               // would end or split the field
        case '"': case '<': case '>': case '\\': case '^':    // not allowed in a URI
        case '`': case '{': case '|': case '}':
            return true;
        default:
            return false;
    }
}

}  // namespace

// A function-local static, created on first use; there is one for the whole program.
PendingError& CurrentError() {
    static PendingError pending;
    return pending;
}

void ClearCurrentError() { CurrentError() = PendingError{}; }

KurdopError::KurdopError(std::int32_t number, std::string description)
    : number_(number), description_(std::move(description)) {}

// Rethrowing is how the stored exception's type is found. The order matters: KurdopError and the
// three standard kinds all derive from std::exception, so they must come before it or they would
// all read as internal errors.
PendingError ErrorFromException(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const KurdopError& e) {
        // Number 0 would read as "no error" and the failure would vanish.
        return OwnError(e.number() != 0 ? e.number() : kErrorInternal, e.description());
    } catch (const std::bad_alloc&) {
        return OwnError(kErrorOutOfMemory, "Elfogyott a memória.");
    } catch (const std::out_of_range&) {
        return OwnError(kErrorOutOfRange, "Az index a tartományon kívül esik.");
    } catch (const std::overflow_error&) {
        return OwnError(kErrorOverflow, "Túlcsordulás.");
    } catch (const std::invalid_argument&) {
        return OwnError(kErrorInvalidArgument, "Érvénytelen eljáráshívás vagy argumentum.");
    } catch (const std::exception& e) {
        return OwnError(kErrorInternal, "Belső hiba: " + ValidUtf8(e.what()));
    } catch (...) {
        return OwnError(kErrorInternal, "Ismeretlen belső hiba.");
    }
}

void RememberCurrentException() noexcept {
    try {
        // Replaces whatever was already pending, so of two failures before ReportError only the
        // later one is reported.
        CurrentError() = ErrorFromException(std::current_exception());
    } catch (...) {
        // No memory left even for the description: keep at least the number.
        CurrentError().number = kErrorOutOfMemory;
    }
}

// Only the space counts as blank; a tab or a line break makes the text non-blank.
bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

std::string ErrorReportText(const PendingError& error, std::string_view location, std::string_view title,
                         std::string_view remark, std::string_view file, std::string_view windowsVersion,
                         std::int32_t languageId) {
    const std::string_view shownTitle = IsBlank(title) ? kAppTitle : title;
    // With version 3.6 and build 502 this gives, for example, "Program: [Kurdop (V.3.6.0.502) /
    // Windows XP @ 1038]"; the ".0." is fixed.
    std::string report = "Program: [" + std::string(shownTitle) + " (V." + std::to_string(kVersionMajor) + "." +
                         std::to_string(kVersionMinor) + ".0." + std::to_string(kVersionBuild) + ") / " +
                         std::string(windowsVersion) + " @ " + std::to_string(languageId) + "]";
    report += kCrLf + ("Hiba történt: " + error.source);
    report += kCrLf + ("Hiba száma: " + std::to_string(error.number));
    report += kCrLf + ("Hiba leírása: " + error.description);
    const std::string line = std::to_string(error.line);
    // There are three forms. A blank location gives only the line, "[0. sor]"; a location with a
    // non-zero line gives both; otherwise the location stands alone, which is the usual case
    // because lines are 0.
    if (IsBlank(location)) {
        report += kCrLf + ("Hiba helye: [" + line + ". sor]");
    } else if (error.line != 0) {
        report += kCrLf + ("Hiba helye: " + std::string(location) + " [" + line + ". sor]");
    } else {
        report += kCrLf + ("Hiba helye: " + std::string(location));
    }
    if (!IsBlank(remark)) report += kCrLf + ("Megjegyzés: " + std::string(remark));
    if (!IsBlank(file)) report += kCrLf + ("Hibás fájl: " + std::string(file));
    return report;
}

#ifdef KURDOP_TEST_HOOKS
void FaultPoint(std::string_view place) {
    // Each place throws at most once per process, so a test sees one box and the program then runs
    // on through the same place.
    static std::vector<std::string> fired;
    // The variable is read at every call; when it is unset or names another place, nothing
    // happens.
    const char* wanted = std::getenv("KURDOP_FAULT");
    if (!wanted || place != wanted) return;
    if (std::find(fired.begin(), fired.end(), place) != fired.end()) return;
    fired.emplace_back(place);
    throw KurdopError(kErrorInvalidArgument, "Szándékos hiba a próbához: " + std::string(place));
}
#endif

std::string ReportBoxTitle(std::string_view title) {
    return std::string(IsBlank(title) ? kAppTitle : title) + " - Hiba";
}

std::string MailQuestion(std::string_view report) {
    return std::string(report) + kCrLf + kCrLf + "Elküldi a hibajelentést?";
}

// The two closing CR LFs leave an empty line between entries.
std::string LogEntry(std::string_view dateTime, std::string_view report) {
    return "Hibajelentés (" + std::string(dateTime) + ")" + kCrLf + std::string(report) + kCrLf + kCrLf;
}

void AppendToLog(std::string_view path, std::string_view text) noexcept {
    // Plain C files: the C++ streams would add a megabyte to a small program. A log that cannot
    // be written is no reason to fail the report.
    try {
#ifdef _WIN32
        // The UTF-8 path is widened so that names outside the ANSI code page open. Binary append
        // mode writes the report's CR LF unchanged, whereas text mode on Windows would turn each
        // LF into CR LF again.
        const std::u16string wide = ToUtf16(path);
        std::FILE* file = _wfopen(reinterpret_cast<const wchar_t*>(wide.c_str()), L"ab");
#else
        std::FILE* file = std::fopen(std::string(path).c_str(), "ab");
#endif
        // A path that cannot be opened ends the call here, silently.
        if (!file) return;
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    } catch (...) {
    }
}

std::string MailLink(std::string_view address, std::string_view subject, std::string_view body) {
    // An address that already starts with "mailto:", in any mix of cases, keeps its own prefix.
    std::string link = StartsWithMailto(address) ? "" : "mailto:";
    link += PercentEncode(address, NeedsEncoding);
    if (!subject.empty()) link += "?Subject=" + PercentEncode(subject, NeedsEncoding);
    if (!body.empty()) link += (subject.empty() ? "?Body=" : "&Body=") + PercentEncode(body, NeedsEncoding);
    return link;
}

void ReportError(const ErrorUi& ui, std::string_view location, std::string_view title, std::string_view remark,
                std::string_view file, std::string_view address, std::string_view subject, std::string_view body,
                std::string_view logFile) noexcept {
    // With nothing pending there is no box and no log entry.
    if (CurrentError().number == 0) return;
    try {
        // Built once and used for both the box and the log entry.
        const std::string report =
            ErrorReportText(CurrentError(), location, title, remark, file, ui.windowsVersion(), ui.languageId());
        // A report that arrives while a box's modal loop is running is not shown; it still goes to
        // the log below and is cleared.
        if (!reportBoxOpen) {
            BoxOpenScope open;
            if (IsBlank(address)) {
                ui.showError(ReportBoxTitle(title), report);
            } else if (ui.askYesNo(ReportBoxTitle(title), MailQuestion(report))) {
                ui.sendMail(std::string(address), std::string(subject), std::string(body));
            }
        }
        // Logged after the box closes, with the time taken at that moment. The log is written
        // whether or not a box was shown.
        if (!IsBlank(logFile)) AppendToLog(logFile, LogEntry(ui.nowText(), report));
    } catch (...) {
        // The reporter itself must not fail its caller; the error is cleared all the same.
    }
    // Outside the try, so the error is cleared even when building or showing the report threw.
    ClearCurrentError();
}

}  // namespace kurdop::diagnostics

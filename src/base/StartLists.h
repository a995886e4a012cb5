#pragma once
// The lists of programs that the logon starts ("Run", the user's own and the machine-wide one):
// the program path as the list keeps it, and what saving a start choice writes where. The
// registry comes in through StartList, so the decisions are tried against any answer the
// registry can give.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kurdop {

inline constexpr std::string_view kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr std::string_view kRunValue = "Kurdop";
inline constexpr std::string_view kBalloonTipsKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced";
inline constexpr std::string_view kBalloonTipsValue = "EnableBalloonTips";

// The program file's full path as the start list keeps it: the folder, a backslash, the file's
// name without its extension and ".exe", all in lower case (a drive's root folder already ends
// in a backslash, so two stand there).
std::string StartListPath(std::string_view folder, std::string_view fileName);
// The start-list value: the path in quotation marks, so that a path with blanks cannot start
// another program.
std::string QuotedStartValue(std::string_view path);
// The logon starts a start-list command of at most 260 characters (UTF-16 units, the quotation
// marks included); a longer one is not run, so it is never written, nor an empty one.
inline constexpr std::size_t kStartValueMax = 260;
bool IsRunnableStartValue(std::string_view startValue);

// Whether the program file lies inside the user's own profile folder (compared without regard
// to case, by whole folder names), where other users cannot read it.
bool InsideProfile(std::string_view programPath, std::string_view profileFolder);

enum class RegistryRoot { CurrentUser, LocalMachine };

// The registry as saving needs it. A write answers whether it succeeded.
class StartList {
public:
    virtual ~StartList() = default;
    virtual bool SaveRegString(RegistryRoot root, std::string_view key, std::string_view name, std::string_view value) = 0;
    virtual bool SaveRegDword(RegistryRoot root, std::string_view key, std::string_view name, std::uint32_t value) = 0;
    // True when the value is gone afterwards (a value that was not there counts as deleted).
    virtual bool DeleteRegValue(RegistryRoot root, std::string_view key, std::string_view name) = 0;
    // A text value, or nothing when it is not there or cannot be read.
    virtual std::optional<std::string> ReadRegString(RegistryRoot root, std::string_view key, std::string_view name) = 0;
};

// What went wrong in saving, for the user to be told.
enum class SaveWarning {
    None,
    MachineListRefused,    // the machine-wide list refused the entry; the user's own entry stays
    MachineEntryStays,   // the machine-wide entry could not be removed: Kurdop starts for everybody
    OwnListLocked,  // the user's own list could not be changed
    PathTooLong,   // the program's path is too long for a start entry; nothing was written
};

struct StartChoiceResult {
    std::optional<std::string> autoValue;  // what "Auto" becomes; nothing: it stays
    SaveWarning warning = SaveWarning::None;
    friend bool operator==(const StartChoiceResult&, const StartChoiceResult&) = default;
};

// Saves the choice: no start ("0"), for the current user ("1") or for all users ("2"). Every
// write and delete is checked, at most one of the two entries is left where the registry lets
// it, and "Auto" says which list really starts the program: a machine-wide entry that cannot be
// removed starts it for everybody ("2"). When the machine-wide list refuses the entry, or the
// user's own list cannot be written, nothing changed and "Auto" keeps its value; a machine-wide
// list that refuses the entry it already holds refuses nothing that was asked.
StartChoiceResult SaveStartChoice(std::int32_t startCheck, bool justMeOption, std::string_view startValue, StartList& registry);

// The settings value "Helye": the folder of the program file, without a trailing backslash
// unless it is a drive's root.
std::string ProgramFolder(std::string_view programPath);

}  // namespace kurdop

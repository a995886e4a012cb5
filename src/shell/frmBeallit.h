#pragma once
// The settings dialog's decisions: what "Auto" sets the controls to, the program path of the
// start list, and what saving writes where. The registry comes in through StartList, so the
// decisions are tried here against any answer the registry can give.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kurdop {

inline constexpr std::string_view kRunKulcs = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr std::string_view kRunErtek = "Kurdop";
inline constexpr std::string_view kBuborekKulcs = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced";
inline constexpr std::string_view kBuborekErtek = "EnableBalloonTips";

inline constexpr std::string_view kJogHianySzoveg =
    "Az összes felhasználó indítási listájába csak rendszergazda írhat, ezért ez a választás nem menthető.\r\n"
    "Az Ön saját indítási beállítása változatlan maradt.";
inline constexpr std::string_view kJogHianyCim = "Beállítások";

// The controls as a saved "Auto" sets them: the check box, and which option button is chosen.
struct AutoAllapot {
    std::int32_t chkAuto;
    std::optional<bool> optOMe;  // nothing: the option buttons stay as they are
    friend bool operator==(const AutoAllapot&, const AutoAllapot&) = default;
};
// "0", "1" or "2"; any other text (an absent value reads as empty) leaves the controls alone.
std::optional<AutoAllapot> AutoBeallitas(std::string_view autoValue);

// "Csak nekem [name]": an ampersand of the name is shown, not taken as an access key.
std::string CsakNekemFelirat(std::string_view felhasznaloNev);

// The program file's full path as the start list keeps it: the folder, a backslash, the file's
// name without its extension and ".exe", all in lower case (a drive's root folder already ends
// in a backslash, so two stand there).
std::string ProgramUtvonal(std::string_view folder, std::string_view fileName);
// The start-list value: the path in quotation marks, so that a path with blanks cannot start
// another program.
std::string InditasiErtek(std::string_view path);

enum class Gyoker { CurrentUser, LocalMachine };

// The registry as saving needs it. A write answers whether it succeeded.
class StartList {
public:
    virtual ~StartList() = default;
    virtual bool SaveRegString(Gyoker root, std::string_view key, std::string_view name, std::string_view value) = 0;
    virtual bool SaveRegDword(Gyoker root, std::string_view key, std::string_view name, std::uint32_t value) = 0;
    virtual void DeleteRegValue(Gyoker root, std::string_view key, std::string_view name) = 0;
};

struct MentEredmeny {
    std::optional<std::string> autoValue;  // what "Auto" becomes; nothing: it stays
    bool jogHiany = false;                 // the machine-wide list refused the entry
    friend bool operator==(const MentEredmeny&, const MentEredmeny&) = default;
};

// Saves the choice: no start ("0"), for the current user ("1") or for all users ("2"); at most
// one of the two entries is left. When the machine-wide list refuses the entry, the user's own
// entry stays, "Auto" keeps its value, and the caller says so.
MentEredmeny Ment(std::int32_t chkAuto, bool optOMe, std::string_view startValue, StartList& registry);

}  // namespace kurdop

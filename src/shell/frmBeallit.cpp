/*
 * Decisions behind the settings dialog, with no Windows calls. AutoBeallitas turns the saved
 * "Auto" text into control states, and ProgramUtvonal and InditasiErtek build the quoted
 * start-list entry. Ment writes or deletes that entry through StartList and returns what "Auto"
 * becomes.
 */
#include "shell/frmBeallit.h"

#include "common/Utf16.h"
#include "daytext/modFuncs.h"

namespace kurdop {

std::optional<AutoAllapot> AutoBeallitas(std::string_view autoValue) {
    if (autoValue == "0") return AutoAllapot{0, std::nullopt};
    if (autoValue == "1") return AutoAllapot{1, true};
    if (autoValue == "2") return AutoAllapot{1, false};
    return std::nullopt;
}

std::string CsakNekemFelirat(std::string_view felhasznaloNev) {
    std::string name;
    // Each '&' is doubled, so "A&B" shows as "Csak nekem [A&&B]".
    for (const char c : felhasznaloNev) name += c == '&' ? std::string("&&") : std::string(1, c);
    return "Csak nekem [" + name + "]";
}

std::string ProgramUtvonal(std::string_view folder, std::string_view fileName) {
    // Only the last dot counts: "kurdop.v2.EXE" in "C:\Apps" gives "c:\apps\kurdop.v2.exe".
    const std::size_t dot = fileName.find_last_of('.');
    const std::string_view stem = dot == std::string_view::npos ? fileName : fileName.substr(0, dot);
    const std::string path = std::string(folder) + "\\" + std::string(stem) + ".exe";
    return ToUtf8(LowerCase(ToUtf16(path)));
}

std::string InditasiErtek(std::string_view path) { return "\"" + std::string(path) + "\""; }

MentEredmeny Ment(std::int32_t chkAuto, bool optOMe, std::string_view startValue, StartList& registry) {
    if (chkAuto != 1) {
        registry.DeleteRegValue(Gyoker::LocalMachine, kRunKulcs, kRunErtek);
        registry.DeleteRegValue(Gyoker::CurrentUser, kRunKulcs, kRunErtek);
        return {"0", false};
    }
    if (optOMe) {
        registry.SaveRegString(Gyoker::CurrentUser, kRunKulcs, kRunErtek, startValue);
        registry.DeleteRegValue(Gyoker::LocalMachine, kRunKulcs, kRunErtek);
        return {"1", false};
    }
    // The machine-wide entry is written before the user's entry is deleted, so a refused write
    // leaves the user's entry in place.
    if (!registry.SaveRegString(Gyoker::LocalMachine, kRunKulcs, kRunErtek, startValue)) return {std::nullopt, true};
    registry.DeleteRegValue(Gyoker::CurrentUser, kRunKulcs, kRunErtek);
    return {"2", false};
}

}  // namespace kurdop

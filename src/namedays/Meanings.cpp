/*
 * Looks meanings up in the name register, either by position or by a linear search for the exact
 * name. It builds the meanings box from the day's names text, splitting it at the first ", ".
 */
#include "namedays/Meanings.h"

#include "namedays/Register.h"
#include "namedays/NameDays.h"

namespace kurdop::namedays {

std::string MeaningAt(std::int16_t index) {
    const auto entries = Register();
    // A negative or too-large position returns the empty text, which covers the -1 of an empty
    // list selection.
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return {};
    return std::string(entries[static_cast<std::size_t>(index)].meaning);
}

std::string MeaningOf(std::string_view name) {
    for (const RegisterEntry& entry : Register()) {
        // The first match wins, so a name that stands twice yields its first entry's meaning.
        if (entry.name == name) return std::string(entry.meaning);
    }
    return {};
}

MeaningsBoxContent MeaningsBoxOn(const DateTime& today) {
    MeaningsBoxContent content;
    content.title = NamesOfDay(today);
    if (content.title.empty()) return content;
    content.shown = true;
    // The parts before and after the first ", " are looked up separately; a name missing from the
    // register leaves its meaning empty after the colon.
    const std::size_t comma = content.title.find(", ");
    if (comma == std::string::npos) {
        content.text = MeaningOf(content.title);
    } else {
        const std::string first = content.title.substr(0, comma);
        const std::string second = content.title.substr(comma + 2);
        content.text = first + ": " + MeaningOf(first) + "\r\n" + second + ": " + MeaningOf(second);
    }
    return content;
}

}  // namespace kurdop::namedays

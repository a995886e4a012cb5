#include "people/TrayTexts.h"

#include <vector>

#include "base/Utf16.h"
#include "namedays/DayTexts.h"
#include "people/PeopleLines.h"

namespace kurdop::people {

std::string TrayTipText(const std::vector<Person>& people, const DateTime& today) {
    std::string tip = namedays::TipText(today);
    tip += TipLines(people, today, ToUtf16(tip).size(), kTipTextMax);
    return tip;
}

std::string DayBalloonWithPeople(const std::vector<Person>& people, const DateTime& today) {
    std::string text = namedays::DayBalloonText(namedays::DayAnnouncement(today));
    text += BalloonLines(people, today, ToUtf16(text).size(), kBalloonTextMax);
    return text;
}

namespace {

// The announcement's first `count` lines; its breaks are CR LF, or LF CR around 29 February.
std::vector<std::string> FirstLines(const std::string& text, std::size_t count) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (lines.size() < count && at < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", at);
        std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        if (!line.empty()) lines.push_back(std::move(line));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return lines;
}

}  // namespace

std::string ReminderBalloonText(const std::vector<Person>& people, const DateTime& today) {
    std::string context;
    for (const std::string& line : FirstLines(namedays::DayAnnouncement(today), 2)) {
        context += (context.empty() ? "" : "\r\n") + line;
    }
    // The people's lines come first: they are why the balloon came. The day's lines take their
    // room beside them, an empty line between.
    std::size_t contextUnits = ToUtf16(context).size();
    if (contextUnits + 2 > kBalloonTextMax / 2) {
        context.clear();  // never happens with the table's names; the people keep the room then
        contextUnits = 0;
    }
    const std::size_t used = context.empty() ? 0 : contextUnits + 2;
    const std::string lines = BalloonLines(people, today, used, kBalloonTextMax);
    if (lines.empty()) return context;
    return lines.substr(2) + (context.empty() ? "" : "\r\n\r\n" + context);
}

}  // namespace kurdop::people

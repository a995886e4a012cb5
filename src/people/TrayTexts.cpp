#include "people/TrayTexts.h"

#include "base/Utf16.h"
#include "namedays/DayTexts.h"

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

}  // namespace kurdop::people

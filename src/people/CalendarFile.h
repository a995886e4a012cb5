#pragma once
// The name days as an iCalendar file (RFC 5545) that any calendar program imports: every day's
// names and the 25 observances as yearly all-day events, and each of the user's people's name
// days and birthday as events of their own with the alarms of the person's lead, at 09:00: on the
// day only, the day before, or a week or two before and the day before.

#include <string>
#include <string_view>
#include <vector>

#include "people/People.h"
#include "base/Date.h"

namespace kurdop::people {

// The whole file: lines ending in CR LF, folded at 75 octets, UTF-8. The events start in the
// given year; the stamp is the moment of writing in UTC.
std::string CalendarFileText(const std::vector<Person>& people, int year, const DateTime& stampUtc);

// A text value with its backslashes, semicolons, commas and line breaks escaped; a tab stays,
// other control characters are left out.
std::string IcsText(std::string_view text);

// A content line folded: no piece longer than 75 octets, a UTF-8 character never cut, each
// continuation starting with a blank, all ending in CR LF.
std::string IcsLine(std::string_view line);

}  // namespace kurdop::people

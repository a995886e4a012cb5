#include "people/CalendarFile.h"

#include <cstdint>

#include "Version.h"
#include "people/EventIdentity.h"
#include "namedays/NameDays.h"
#include "namedays/Observances.h"
#include "base/Digits.h"

using namespace kurdop::namedays;

namespace kurdop::people {
namespace {

std::string Two(int n) { return ZeroPadded(static_cast<std::uint64_t>(n), 2); }

std::string Date(int year, int month, int day) {
    return ZeroPadded(static_cast<std::uint64_t>(year), 4) + Two(month) + Two(day);
}

struct Event {
    std::string uid;
    int month;
    int day;
    std::string summary;
    std::vector<std::string> alarms;  // each alarm's trigger, relative to the start of the day
    std::string rule = "FREQ=YEARLY";
};

// The alarms of a person's lead, each at 09:00. An all-day event starts at midnight, so an alarm
// a whole day before it would ring in the night: the day before at 09:00 is 15 hours before, a
// week before 6 days and 15 hours, and on the day itself 9 hours after the start.
std::vector<std::string> AlarmsOf(Lead lead) {
    switch (lead) {
        case Lead::OnTheDay: return {"PT9H"};
        case Lead::DayBefore: return {"-PT15H"};
        case Lead::Week: return {"-P6DT15H", "-PT15H"};
        case Lead::TwoWeeks: return {"-P13DT15H", "-PT15H"};
    }
    return {"-PT15H"};
}

void Write(std::string& out, const Event& e, int year, const std::string& stamp) {
    out += IcsLine("BEGIN:VEVENT");
    out += IcsLine("UID:" + e.uid);
    out += IcsLine("DTSTAMP:" + stamp);
    out += IcsLine("DTSTART;VALUE=DATE:" + Date(year, e.month, e.day));
    out += IcsLine("RRULE:" + e.rule);
    out += IcsLine("SUMMARY:" + IcsText(e.summary));
    out += IcsLine("TRANSP:TRANSPARENT");
    for (const std::string& trigger : e.alarms) {
        out += IcsLine("BEGIN:VALARM");
        out += IcsLine("ACTION:DISPLAY");
        out += IcsLine("DESCRIPTION:" + IcsText(e.summary));
        out += IcsLine("TRIGGER:" + trigger);
        out += IcsLine("END:VALARM");
    }
    out += IcsLine("END:VEVENT");
}

}  // namespace

std::string IcsText(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '\\': out += "\\\\"; break;
            case ';': out += "\\;"; break;
            case ',': out += "\\,"; break;
            case '\r':
                if (i + 1 < text.size() && text[i + 1] == '\n') ++i;  // CR LF is one break
                out += "\\n";
                break;
            case '\n': out += "\\n"; break;
            default:
                // A tab may stand in a text value as it is; other control characters have no
                // place there.
                if (c == '\t' || (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)) out += c;
                break;
        }
    }
    return out;
}

std::string IcsLine(std::string_view line) {
    std::string out;
    std::size_t width = 0;  // octets on the present piece
    for (std::size_t i = 0; i < line.size();) {
        // The octets of one UTF-8 character stay together.
        std::size_t n = 1;
        const auto lead = static_cast<unsigned char>(line[i]);
        if (lead >= 0xF0) n = 4;
        else if (lead >= 0xE0) n = 3;
        else if (lead >= 0xC0) n = 2;
        n = std::min(n, line.size() - i);
        if (width + n > 75) {
            out += "\r\n ";
            width = 1;
        }
        out.append(line.substr(i, n));
        width += n;
        i += n;
    }
    return out + "\r\n";
}

std::string CalendarFileText(const std::vector<Person>& people, int year, const DateTime& stampUtc) {
    const std::string stamp = Date(stampUtc.year, stampUtc.month, stampUtc.day) + "T" + Two(stampUtc.hour) +
                              Two(stampUtc.minute) + Two(stampUtc.second) + "Z";
    std::string out;
    out += IcsLine("BEGIN:VCALENDAR");
    out += IcsLine("VERSION:2.0");
    out += IcsLine("PRODID:-//Tolmavik & Co.//" KURDOP_PRODUCT "//HU");
    out += IcsLine("CALSCALE:GREGORIAN");
    out += IcsLine("X-WR-CALNAME:Névnapok");
    // The names as the table gives them: 29 February has none, so no event falls on it.
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DaysInMonth(2024, month); ++day) {
            const std::string names = NamesOfDay(DateTime{2024, month, day});
            if (names.empty()) continue;
            Write(out, {"nevnap-" + Two(month) + Two(day) + "@kurdop.hu", month, day, "Névnap: " + names, {}}, year,
                  stamp);
        }
    }
    for (const Observance& v : Observances()) {
        Write(out, {"vilagnap-" + Two(v.month) + Two(v.day) + "@kurdop.hu", v.month, v.day, std::string(v.text), {}},
              year, stamp);
    }
    const std::vector<std::string> ids = EventIdentities(people);
    for (std::size_t i = 0; i < people.size(); ++i) {
        const Person& p = people[i];
        const std::string& id = ids[i];
        for (const MonthDay& d : p.days) {
            Write(out,
                  {"ismeros-" + id + "-" + Two(d.month) + Two(d.day) + "@kurdop.hu", d.month, d.day,
                   p.formOfAddress + " névnapja" + (SameName(p.formOfAddress, p.name) ? "" : " (" + p.name + ")"),
                   AlarmsOf(p.lead)},
                  year, stamp);
        }
        if (p.birthday) {
            const Birthday& b = *p.birthday;
            Event e{"ismeros-" + id + "-szuletesnap@kurdop.hu", b.month, b.day,
                    p.formOfAddress + " születésnapja" + (b.year != 0 ? " (" + std::to_string(b.year) + ")" : ""),
                    AlarmsOf(p.lead)};
            if (b.month == 2 && b.day == 29) {
                // The last day of February: the 29th in leap years, the 28th in the others, where
                // a plain yearly rule would skip three years of four.
                e.day = DaysInMonth(year, 2);
                e.rule = "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1";
            }
            Write(out, e, year, stamp);
        }
    }
    out += IcsLine("END:VCALENDAR");
    return out;
}

}  // namespace kurdop::people

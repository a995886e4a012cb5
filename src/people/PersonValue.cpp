#include "people/PersonValue.h"

#include <algorithm>
#include <array>

#include "base/Digits.h"
#include "base/Percent.h"

namespace kurdop::people {
namespace {

// The field's own separators, the escape character and control characters.
bool NeedsEscape(unsigned char c) { return c == '%' || c == '|' || c < 0x20 || c == 0x7F; }

// An identity goes into the calendar's UID as it is: letters, digits and hyphens only.
bool GoodIdentity(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    });
}

std::string DaysText(const std::vector<MonthDay>& days) {
    std::string text;
    for (const MonthDay& d : days) {
        if (!text.empty()) text += ',';
        text += std::to_string(d.month * 100 + d.day);
    }
    return text;
}

bool AllDigits(std::string_view text) { return text.find_first_not_of("0123456789") == std::string_view::npos; }

// The value of a short run of digits (checked by AllDigits first).
int DigitsValue(std::string_view digits) {
    int value = 0;
    for (const char c : digits) value = value * 10 + (c - '0');
    return value;
}

// "MMDD" or "YYYYMMDD".
std::optional<Birthday> BirthdayFromText(std::string_view text) {
    if ((text.size() != 4 && text.size() != 8) || !AllDigits(text)) return std::nullopt;
    const int code = DigitsValue(text);
    return Birthday{code / 100 % 100, code % 100, text.size() == 8 ? code / 10000 : 0};
}

}  // namespace

std::string PersonValue(const Person& person) {
    const std::string fields = PercentEncode(person.name, NeedsEscape) + "|" +
                               PercentEncode(person.formOfAddress, NeedsEscape) + "|" + DaysText(person.days);
    const bool fourth = person.lead != kDefaultLead || !person.email.empty();
    // The forms earlier releases read where they hold the whole person.
    if (!fourth && !person.birthday && !DaysOfName(person.name).empty()) {
        return (person.identity.empty() ? "1|" : "2|" + person.identity + "|") + fields;
    }
    std::string birthday;
    if (person.birthday) {
        const Birthday& b = *person.birthday;
        birthday = (b.year != 0 ? ZeroPadded(static_cast<std::uint64_t>(b.year), 4) : "") +
                   ZeroPadded(static_cast<std::uint64_t>(b.month), 2) + ZeroPadded(static_cast<std::uint64_t>(b.day), 2);
    }
    if (!fourth) return "3|" + person.identity + "|" + fields + "|" + birthday;
    return "4|" + person.identity + "|" + fields + "|" + birthday + "|" + std::to_string(LeadDays(person.lead)) + "|" +
           PercentEncode(person.email, NeedsEscape);
}

std::optional<Person> PersonFromValue(std::string_view value) {
    std::string_view id;
    std::size_t fieldCount = 3;
    const std::string_view form = value.substr(0, 2);
    if (form == "2|" || form == "3|" || form == "4|") {
        value.remove_prefix(2);
        const std::size_t bar = value.find('|');
        if (bar == std::string_view::npos) return std::nullopt;
        id = value.substr(0, bar);
        // The third and fourth forms may be written before the person has an identity.
        if (!GoodIdentity(id) && !(form != "2|" && id.empty())) return std::nullopt;
        value.remove_prefix(bar + 1);
        if (form == "3|") fieldCount = 4;
        if (form == "4|") fieldCount = 6;
    } else if (form == "1|") {  // kept: the form earlier releases wrote, read as it is
        value.remove_prefix(2);
    } else {
        return std::nullopt;
    }
    std::array<std::string_view, 6> fields;
    for (std::size_t i = 0; i < fieldCount; ++i) {
        const std::size_t bar = value.find('|');
        if ((bar == std::string_view::npos) != (i + 1 == fieldCount)) return std::nullopt;
        fields[i] = value.substr(0, bar);
        if (bar != std::string_view::npos) value.remove_prefix(bar + 1);
    }
    const auto name = PercentDecode(fields[0]);
    const auto formOfAddress = PercentDecode(fields[1]);
    if (!name || !formOfAddress) return std::nullopt;
    Person person{*name, *formOfAddress, {}, std::string(id)};
    std::string_view days = fields[2];
    while (!days.empty()) {
        const std::size_t comma = days.find(',');
        const std::string_view one = days.substr(0, comma);
        if (one.size() < 3 || one.size() > 4 || !AllDigits(one)) return std::nullopt;
        const int code = DigitsValue(one);
        person.days.push_back({code / 100, code % 100});
        if (comma == std::string_view::npos) break;
        days.remove_prefix(comma + 1);
        if (days.empty()) return std::nullopt;
    }
    if (fieldCount >= 4 && !fields[3].empty()) {
        person.birthday = BirthdayFromText(fields[3]);
        if (!person.birthday) return std::nullopt;
    }
    if (fieldCount == 6) {
        // Only the leads the program offers, each as its number of days written the one way.
        const std::string_view lead = fields[4];
        const auto known = lead.size() >= 1 && lead.size() <= 2 && AllDigits(lead) && (lead.size() == 1 || lead[0] != '0')
                               ? LeadOfDays(DigitsValue(lead))
                               : std::nullopt;
        const auto email = PercentDecode(fields[5]);
        if (!known || !email) return std::nullopt;
        person.lead = *known;
        person.email = *email;
    }
    // The earlier forms hold only names of the register.
    if (fieldCount == 3 && DaysOfName(person.name).empty()) return std::nullopt;
    if (CheckPerson(person)) return std::nullopt;
    return person;
}

}  // namespace kurdop::people

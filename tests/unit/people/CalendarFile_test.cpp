// The iCalendar file: its escaping and folding, and the events it holds.

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "people/CalendarFile.h"

using namespace kurdop::people;

namespace kurdop {
namespace {

std::vector<std::string> Lines(const std::string& ics) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < ics.size()) {
        const std::size_t end = ics.find("\r\n", at);
        EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
        if (end == std::string::npos) break;
        lines.push_back(ics.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

TEST(CalendarFile, TextEscaping) {
    EXPECT_EQ(IcsText("Névnap: Genovéva, Benjámin"), "Névnap: Genovéva\\, Benjámin");
    // A tab stays (a text value may hold one): the words around it do not run together.
    EXPECT_EQ(IcsText("a;b\\c\r\nd\ne\tf"), "a\\;b\\\\c\\nd\\ne\tf");
    EXPECT_EQ(IcsText("Tab\telválaszt"), "Tab\telválaszt");
    // Other control characters are left out.
    EXPECT_EQ(IcsText("a\x01" "b\x1f\x7f\x0b" "c"), "abc");
}

TEST(CalendarFile, FoldingAt75OctetsKeepsCharactersWhole) {
    std::string accented = "SUMMARY:";
    for (int i = 0; i < 60; ++i) accented += "é";  // two octets each
    const std::string folded = IcsLine(accented);
    std::string unfolded;
    for (const std::string& piece : Lines(folded)) {
        EXPECT_LE(piece.size(), 75u);
        unfolded += piece.front() == ' ' ? piece.substr(1) : piece;
        // No piece starts in the middle of a character.
        const auto first = static_cast<unsigned char>(piece.front() == ' ' ? piece[1] : piece[0]);
        EXPECT_NE(first & 0xC0, 0x80) << "a continuation octet starts a piece";
    }
    EXPECT_EQ(unfolded, accented);
    EXPECT_EQ(IcsLine("SHORT"), "SHORT\r\n");
}

// Every piece is measured in octets, its leading blank included: a line of 75 stays whole, one of
// 76 is folded, and each continuation of a long line is filled to 75 and no further.
TEST(CalendarFile, FoldedPiecesAreAtMost75OctetsWithTheirBlank) {
    struct Case {
        std::string line;
        std::vector<std::size_t> pieces;  // each piece's octets, the blank included
    } cases[] = {
        {std::string(75, 'a'), {75}},
        {std::string(76, 'a'), {75, 2}},
        {std::string(200, 'a'), {75, 75, 52}},
        {"X:" + std::string(73, 'a') + "€", {75, 4}},   // a three-octet character does not fit the 75th
        {std::string(74, 'a') + "€€", {74, 7}},
    };
    for (const Case& c : cases) {
        std::vector<std::size_t> sizes;
        std::string unfolded;
        for (const std::string& piece : Lines(IcsLine(c.line))) {
            sizes.push_back(piece.size());
            unfolded += sizes.size() > 1 ? piece.substr(1) : piece;
        }
        EXPECT_EQ(sizes, c.pieces) << c.line.size() << " octets";
        EXPECT_EQ(unfolded, c.line);
    }
}

TEST(CalendarFile, TheEventsOfTheFile) {
    const std::vector<Person> people{{"Katalin", "Kati, a szomszéd", {{4, 30}, {11, 25}}}};
    const std::string ics = CalendarFileText(people, 2025, {2025, 12, 13, 8, 30, 0});
    const std::vector<std::string> lines = Lines(ics);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "BEGIN:VCALENDAR");
    EXPECT_EQ(lines.back(), "END:VCALENDAR");
    int events = 0, alarms = 0;
    for (const std::string& l : lines) {
        events += l == "BEGIN:VEVENT";
        alarms += l == "BEGIN:VALARM";
        EXPECT_LE(l.size(), 75u);
    }
    // 365 days with names, 25 observances, the person's two days.
    EXPECT_EQ(events, 365 + 25 + 2);
    EXPECT_EQ(alarms, 2);
    EXPECT_NE(ics.find("SUMMARY:Névnap: Genovéva\\, Benjámin\r\n"), std::string::npos);
    EXPECT_NE(ics.find("DTSTART;VALUE=DATE:20250103\r\n"), std::string::npos);
    EXPECT_NE(ics.find("SUMMARY:Kati\\, a szomszéd névnapja (Katalin)\r\n"), std::string::npos);
    // The reminder rings at 09:00 the day before the all-day event, not at midnight.
    EXPECT_NE(ics.find("BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Kati\\, a szomszéd névnapja (Katalin)\r\n"
                       "TRIGGER:-PT15H\r\nEND:VALARM\r\n"),
              std::string::npos);
    EXPECT_NE(ics.find("DTSTAMP:20251213T083000Z\r\n"), std::string::npos);
    EXPECT_EQ(ics.find("0229"), std::string::npos) << "29 February has no names";
}

// The values of the lines with this name, in the order they stand.
std::vector<std::string> Values(const std::string& ics, std::string_view name) {
    std::vector<std::string> values;
    for (const std::string& l : Lines(ics)) {
        if (l.rfind(std::string(name) + ":", 0) == 0) values.push_back(l.substr(name.size() + 1));
    }
    return values;
}

// A calendar program knows an imported event again by its UID: each person's events keep theirs
// from file to file (another moment of writing, another year), while each event of the file,
// and so each person, has a UID of its own.
TEST(CalendarFile, EachEventKeepsItsOwnUidFromFileToFile) {
    const std::vector<Person> people{
        {"Katalin", "Kati néni", {{4, 30}, {11, 25}}},
        {"Katalin", "Kati, a szomszéd", {{11, 25}}},
        {"Ferenc", "Feri", {{10, 4}}},
    };
    const std::string first = CalendarFileText(people, 2025, {2025, 12, 13, 8, 30, 0});
    const std::string later = CalendarFileText(people, 2026, {2026, 1, 2, 17, 5, 9});
    const std::vector<std::string> uids = Values(first, "UID");
    ASSERT_EQ(uids.size(), 365u + 25u + 4u);
    EXPECT_EQ(std::set<std::string>(uids.begin(), uids.end()).size(), uids.size()) << "two events share a UID";
    EXPECT_EQ(Values(later, "UID"), uids) << "a UID changed with the moment of writing or the year";
    // What did change: the stamp and the year of the first occurrence.
    const std::vector<std::string> stamps = Values(first, "DTSTAMP");
    const std::vector<std::string> laterStamps = Values(later, "DTSTAMP");
    ASSERT_EQ(stamps.size(), uids.size());
    EXPECT_EQ(std::set<std::string>(stamps.begin(), stamps.end()), std::set<std::string>{"20251213T083000Z"});
    EXPECT_EQ(std::set<std::string>(laterStamps.begin(), laterStamps.end()), std::set<std::string>{"20260102T170509Z"});
    EXPECT_EQ(Values(first, "DTSTART;VALUE=DATE").back(), "20251004");
    EXPECT_EQ(Values(later, "DTSTART;VALUE=DATE").back(), "20261004");
    // The people's events: the two Katalins' 25 November stays two events, each with its person.
    const std::vector<std::string> summaries = Values(first, "SUMMARY");
    const std::vector<std::string> starts = Values(first, "DTSTART;VALUE=DATE");
    std::vector<std::string> nov25;
    for (std::size_t i = 0; i < uids.size(); ++i) {
        if (summaries[i].find(" névnapja (") != std::string::npos && starts[i] == "20251125") {
            nov25.push_back(summaries[i]);
        }
    }
    EXPECT_EQ(nov25, (std::vector<std::string>{"Kati néni névnapja (Katalin)", "Kati\\, a szomszéd névnapja (Katalin)"}));
}

// A person's events are named from the person's identity: two people alike in everything else get
// events of their own, and a new form of address keeps the names. A person stored by an earlier
// release (no identity) keeps the names that release gave.
TEST(CalendarFile, EventNamesComeFromThePersonsIdentity) {
    auto uids = [](const Person& p) {
        std::vector<std::string> found;
        for (const std::string& l : Lines(CalendarFileText({p}, 2025, {2025, 12, 13, 8, 30, 0}))) {
            if (l.rfind("UID:ismeros-", 0) == 0) found.push_back(l);
        }
        return found;
    };
    const Person first{"Katalin", "Kati", {{4, 30}, {11, 25}}, "0123456789abcdef0123456789abcdef"};
    Person twin = first;
    twin.identity = "fedcba9876543210fedcba9876543210";
    Person renamed = first;
    renamed.formOfAddress = "Kati néni";
    EXPECT_EQ(uids(first), (std::vector<std::string>{"UID:ismeros-0123456789abcdef0123456789abcdef-0430@kurdop.hu",
                                                     "UID:ismeros-0123456789abcdef0123456789abcdef-1125@kurdop.hu"}));
    EXPECT_NE(uids(twin), uids(first));
    EXPECT_EQ(uids(renamed), uids(first));
    Person older = first;
    older.identity.clear();
    EXPECT_EQ(uids(older), (std::vector<std::string>{"UID:ismeros-66cab743d39b1618-0430@kurdop.hu",
                                                     "UID:ismeros-66cab743d39b1618-1125@kurdop.hu"}));
    // Two such people stored alike by an earlier release: the first keeps its names, the second
    // gets its own.
    std::vector<std::string> both;
    for (const std::string& l : Lines(CalendarFileText({older, older}, 2025, {2025, 12, 13, 8, 30, 0}))) {
        if (l.rfind("UID:ismeros-", 0) == 0) both.push_back(l);
    }
    EXPECT_EQ(both, (std::vector<std::string>{"UID:ismeros-66cab743d39b1618-0430@kurdop.hu",
                                              "UID:ismeros-66cab743d39b1618-1125@kurdop.hu",
                                              "UID:ismeros-66cab743d39b1618-2-0430@kurdop.hu",
                                              "UID:ismeros-66cab743d39b1618-2-1125@kurdop.hu"}));
}

}  // namespace
}  // namespace kurdop

namespace kurdop {
namespace {

// Each birthday is a yearly event of its own with the name days' reminder; one born on 29 February
// is remembered on the last day of February, the 28th in common years; a name outside the
// register has its chosen days as events.
TEST(CalendarFileBirthdays, BirthdaysAndOwnNamesAreEvents) {
    const std::vector<Person> people{
        {"Ferenc", "Feri", {{10, 4}}, "f1", Birthday{10, 4, 1986}},
        {"Hanna", "Hanna", {{5, 15}}, "h1", Birthday{2, 29}},
        {"Zoé", "Zoé", {}, "z1", Birthday{12, 24, 2001}},
    };
    const std::string ics = CalendarFileText(people, 2027, {2026, 12, 13, 8, 0, 0});
    struct Expected {
        const char* uid;
        const char* start;
        const char* rule;
        const char* summary;
    } expected[] = {
        {"ismeros-f1-1004@kurdop.hu", "20271004", "FREQ=YEARLY", "Feri névnapja (Ferenc)"},
        {"ismeros-f1-szuletesnap@kurdop.hu", "20271004", "FREQ=YEARLY", "Feri születésnapja (1986)"},
        {"ismeros-h1-0515@kurdop.hu", "20270515", "FREQ=YEARLY", "Hanna névnapja"},
        {"ismeros-h1-szuletesnap@kurdop.hu", "20270228", "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1", "Hanna születésnapja"},
        {"ismeros-z1-szuletesnap@kurdop.hu", "20271224", "FREQ=YEARLY", "Zoé születésnapja (2001)"},
    };
    for (const Expected& e : expected) {
        const std::string event = std::string("UID:") + e.uid + "\r\nDTSTAMP:20261213T080000Z\r\nDTSTART;VALUE=DATE:" +
                                  e.start + "\r\nRRULE:" + e.rule + "\r\nSUMMARY:" + e.summary +
                                  "\r\nTRANSP:TRANSPARENT\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:" + e.summary +
                                  "\r\nTRIGGER:-PT15H\r\nEND:VALARM\r\nEND:VEVENT\r\n";
        EXPECT_NE(ics.find(event), std::string::npos) << e.uid;
    }
    EXPECT_EQ(Values(ics, "UID").size(), 365u + 25u + 5u);
    // In a leap year the last day of February is the 29th itself.
    EXPECT_NE(CalendarFileText(people, 2028, {2026, 12, 13, 8, 0, 0}).find("DTSTART;VALUE=DATE:20280229\r\n"),
              std::string::npos);
}

}  // namespace
}  // namespace kurdop

namespace kurdop {
namespace {

// Each person's events carry the alarms of the person's lead, all at 09:00: on the day only, the
// day before, or a week or two before and the day before; the name days' and observances' none.
TEST(CalendarFileLeads, EachEventHasTheAlarmsOfItsLead) {
    struct Case {
        Lead lead;
        std::vector<std::string> triggers;
    } cases[] = {
        {Lead::OnTheDay, {"PT9H"}},
        {Lead::DayBefore, {"-PT15H"}},
        {Lead::Week, {"-P6DT15H", "-PT15H"}},
        {Lead::TwoWeeks, {"-P13DT15H", "-PT15H"}},
    };
    for (const Case& c : cases) {
        const Person feri{"Ferenc", "Feri", {{10, 4}}, "f1", Birthday{5, 5, 1986}, c.lead};
        const std::string ics = CalendarFileText({feri}, 2027, {2026, 12, 13, 8, 0, 0});
        for (const char* uid : {"ismeros-f1-1004@kurdop.hu", "ismeros-f1-szuletesnap@kurdop.hu"}) {
            const std::size_t from = ics.find(std::string("UID:") + uid);
            ASSERT_NE(from, std::string::npos) << uid;
            const std::string event = ics.substr(from, ics.find("END:VEVENT", from) - from);
            std::vector<std::string> triggers;
            for (const std::string& line : Lines(event)) {
                if (line.starts_with("TRIGGER:")) triggers.push_back(line.substr(8));
            }
            EXPECT_EQ(triggers, c.triggers) << uid << ", lead " << LeadDays(c.lead);
            EXPECT_EQ(Values(event + "\r\n", "BEGIN").size(), c.triggers.size()) << "one alarm block each";
        }
        EXPECT_EQ(Values(ics, "TRIGGER").size(), 2 * c.triggers.size()) << "only the person's events have alarms";
    }
}

}  // namespace
}  // namespace kurdop

// The iCalendar file: its escaping and folding, and the events it holds.

#include <gtest/gtest.h>

#include "calendar/Naptar.h"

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

TEST(Naptar, TextEscaping) {
    EXPECT_EQ(IcsSzoveg("Névnap: Genovéva, Benjámin"), "Névnap: Genovéva\\, Benjámin");
    EXPECT_EQ(IcsSzoveg("a;b\\c\r\nd\ne\tf"), "a\\;b\\\\c\\nd\\nef");
}

TEST(Naptar, FoldingAt75OctetsKeepsCharactersWhole) {
    std::string accented = "SUMMARY:";
    for (int i = 0; i < 60; ++i) accented += "é";  // two octets each
    const std::string folded = IcsSor(accented);
    std::string unfolded;
    for (const std::string& piece : Lines(folded)) {
        EXPECT_LE(piece.size(), 75u);
        unfolded += piece.front() == ' ' ? piece.substr(1) : piece;
        // No piece starts in the middle of a character.
        const auto first = static_cast<unsigned char>(piece.front() == ' ' ? piece[1] : piece[0]);
        EXPECT_NE(first & 0xC0, 0x80) << "a continuation octet starts a piece";
    }
    EXPECT_EQ(unfolded, accented);
    EXPECT_EQ(IcsSor("SHORT"), "SHORT\r\n");
}

TEST(Naptar, TheEventsOfTheFile) {
    const std::vector<Ismeros> people{{"Katalin", "Kati, a szomszéd", {{4, 30}, {11, 25}}}};
    const std::string ics = NaptarIcs(people, 2025, {2025, 12, 13, 8, 30, 0});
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
    EXPECT_NE(ics.find("TRIGGER:-P1D\r\n"), std::string::npos);
    EXPECT_NE(ics.find("DTSTAMP:20251213T083000Z\r\n"), std::string::npos);
    EXPECT_EQ(ics.find("0229"), std::string::npos) << "29 February has no names";
    // The same people give the same identities in every file.
    EXPECT_EQ(NaptarIcs(people, 2025, {2025, 12, 13, 8, 30, 0}), ics);
}

// A person's events are named from the person's identity: two people alike in everything else get
// events of their own, and a new form of address keeps the names. A person stored by an earlier
// release (no identity) keeps the names that release gave.
TEST(Naptar, EventNamesComeFromThePersonsIdentity) {
    auto uids = [](const Ismeros& p) {
        std::vector<std::string> found;
        for (const std::string& l : Lines(NaptarIcs({p}, 2025, {2025, 12, 13, 8, 30, 0}))) {
            if (l.rfind("UID:ismeros-", 0) == 0) found.push_back(l);
        }
        return found;
    };
    const Ismeros first{"Katalin", "Kati", {{4, 30}, {11, 25}}, "0123456789abcdef0123456789abcdef"};
    Ismeros twin = first;
    twin.azonosito = "fedcba9876543210fedcba9876543210";
    Ismeros renamed = first;
    renamed.becenev = "Kati néni";
    EXPECT_EQ(uids(first), (std::vector<std::string>{"UID:ismeros-0123456789abcdef0123456789abcdef-0430@kurdop.hu",
                                                     "UID:ismeros-0123456789abcdef0123456789abcdef-1125@kurdop.hu"}));
    EXPECT_NE(uids(twin), uids(first));
    EXPECT_EQ(uids(renamed), uids(first));
    Ismeros older = first;
    older.azonosito.clear();
    EXPECT_EQ(uids(older), (std::vector<std::string>{"UID:ismeros-66cab743d39b1618-0430@kurdop.hu",
                                                     "UID:ismeros-66cab743d39b1618-1125@kurdop.hu"}));
    // Two such people stored alike by an earlier release: the first keeps its names, the second
    // gets its own.
    std::vector<std::string> both;
    for (const std::string& l : Lines(NaptarIcs({older, older}, 2025, {2025, 12, 13, 8, 30, 0}))) {
        if (l.rfind("UID:ismeros-", 0) == 0) both.push_back(l);
    }
    EXPECT_EQ(both, (std::vector<std::string>{"UID:ismeros-66cab743d39b1618-0430@kurdop.hu",
                                              "UID:ismeros-66cab743d39b1618-1125@kurdop.hu",
                                              "UID:ismeros-66cab743d39b1618-2-0430@kurdop.hu",
                                              "UID:ismeros-66cab743d39b1618-2-1125@kurdop.hu"}));
}

}  // namespace
}  // namespace kurdop

// The greeting's wish: each kind of day, the age named only where known, the name's meaning only
// where the register's note gives one, the same text for the same day; and the mailto: link of it
// for hostile addresses and texts, kept within the mail programs' length.

#include "people/Greeting.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/Percent.h"

namespace kurdop::people {
namespace {

// Checks the size first so that `compare` never gets a start position before the text's beginning.
// For example, a text "abc" and an end "bc" compare the two bytes from position 1.
bool GreetingEndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Each case is checked for three years in a row, so every wish a year can pick must pass the same
// checks, not only one of them.
TEST(Greeting, EachKindAgeAndMeaning) {
    const Person feri{"Ferenc", "Feri", {{10, 4}}, "", Birthday{10, 4, 1985}};
    const Person abel{"Ábel", "Ábi", {{1, 2}}};
    const Person misi{"Mihály", "Misi bácsi", {{9, 29}}};
    const Person karmen{"Kármen", "Kármi", {{7, 16}}};
    const Person kati{"Katalin", "Kati néni", {{11, 25}}};       // the note tells no meaning
    const Person aladar{"Aladár", "Aladár", {{1, 16}}};          // "Jelentése bizonytalan."
    const Person hanna{"Hanna", "Hannus", {{6, 1}}};              // not in the register
    // Cases with no meaning question use this empty ending, and the check on "Tudtad" then expects
    // that word to be absent.
    const std::string noClause;
    struct Case {
        const char* what;
        const Person* person;
        DayKind kind;
        int age;
        std::string subject;
        std::string ending;     // how the text ends: the meaning's question, or "" for none
        std::string ageNamed;   // what the text says of the age, or "" for no age
    } cases[] = {
        {"name day with a meaning", &feri, DayKind::NameDay, 0, "Boldog névnapot!",
         "\r\n\r\nTudtad, hogy a Ferenc azt jelenti: francia?", ""},
        {"name day, the age given but not asked for", &feri, DayKind::NameDay, 40, "Boldog névnapot!",
         "\r\n\r\nTudtad, hogy a Ferenc azt jelenti: francia?", ""},
        {"name beginning with a vowel takes az", &abel, DayKind::NameDay, 0, "Boldog névnapot!",
         "\r\n\r\nTudtad, hogy az Ábel azt jelenti: mulandóság?", ""},
        {"a meaning that is a question keeps its one question mark", &misi, DayKind::NameDay, 0, "Boldog névnapot!",
         "\r\n\r\nTudtad, hogy a Mihály azt jelenti: ki olyan, mint az Isten?", ""},
        {"a note without a full stop", &karmen, DayKind::NameDay, 0, "Boldog névnapot!",
         "\r\n\r\nTudtad, hogy a Kármen azt jelenti: kert?", ""},
        {"a note without a meaning clause", &kati, DayKind::NameDay, 0, "Boldog névnapot!", noClause, ""},
        {"a note whose meaning is uncertain", &aladar, DayKind::NameDay, 0, "Boldog névnapot!", noClause, ""},
        {"a name outside the register", &hanna, DayKind::NameDay, 0, "Boldog névnapot!", noClause, ""},
        {"birthday with the age", &feri, DayKind::Birthday, 40, "Boldog 40. születésnapot!", noClause, "40. születésnap"},
        {"birthday without the year", &hanna, DayKind::Birthday, 0, "Boldog születésnapot!", noClause, ""},
        {"both with the age and the meaning", &feri, DayKind::Both, 40, "Boldog névnapot és 40. születésnapot!",
         "\r\n\r\nTudtad, hogy a Ferenc azt jelenti: francia?", "40. születésnap"},
        {"both without a year or meaning", &kati, DayKind::Both, 0, "Boldog névnapot és születésnapot!", noClause, ""},
    };
    for (const Case& c : cases) {
        for (int year = 2025; year <= 2027; ++year) {
            const Greeting g = GreetingOf(*c.person, c.kind, c.age, year);
            const std::string at = std::string(c.what) + ", " + std::to_string(year) + ":\n" + g.text;
            EXPECT_EQ(g.subject, c.subject) << at;
            // `rfind` from position 0 can only match at 0, so this is a starts-with check for the
            // salutation "Kedves …!" followed by a blank line.
            EXPECT_EQ(g.text.rfind("Kedves " + c.person->formOfAddress + "!\r\n\r\n", 0), 0u) << at;
            EXPECT_EQ(g.text.find('{'), std::string::npos) << at;
            // Whether "Tudtad" appears must agree with whether the case expects a meaning ending,
            // so a meaning is neither missing nor added.
            EXPECT_EQ(g.text.find("Tudtad") != std::string::npos, !c.ending.empty()) << at;
            if (!c.ending.empty()) {
                EXPECT_TRUE(GreetingEndsWith(g.text, c.ending)) << at;
            }
            if (c.ageNamed.empty()) {
                // ". születés" is the shape of an ordinal age before the birthday word, as in "40.
                // születésnap". Where no age is named, that shape must not appear anywhere.
                EXPECT_EQ(g.text.find(". születés"), std::string::npos) << at;
            } else {
                EXPECT_NE(g.text.find(c.ageNamed), std::string::npos) << at;
            }
            // The birthday's wishes speak of the birthday, the name day's of the name day.
            EXPECT_EQ(g.text.find("születésnap") != std::string::npos, c.kind != DayKind::NameDay) << at;
            // "évnap" is found inside "névnap", so a birthday's text must hold no name-day word,
            // while name days and Both must hold one.
            EXPECT_EQ(g.text.find("évnap") != std::string::npos, c.kind != DayKind::Birthday) << at;
            // No blank doubled or left before punctuation where an age is missing.
            EXPECT_EQ(g.text.find("  "), std::string::npos) << at;
            EXPECT_EQ(g.text.find(" !"), std::string::npos) << at;
        }
    }
}

// `GreetingOf` must give an equal `Greeting` when called twice with the same input. For Feri,
// three consecutive years must give three different texts for each kind of day.
TEST(Greeting, TheSameDayGivesTheSameWishAndTheYearsWalkThroughThemAll) {
    const Person feri{"Ferenc", "Feri", {{10, 4}}, "", Birthday{10, 4, 1985}};
    for (const DayKind kind : {DayKind::NameDay, DayKind::Birthday, DayKind::Both}) {
        std::set<std::string> seen;
        for (int year = 2025; year <= 2027; ++year) {
            const Greeting g = GreetingOf(feri, kind, 40, year);
            EXPECT_EQ(GreetingOf(feri, kind, 40, year), g);
            seen.insert(g.text);
        }
        EXPECT_EQ(seen.size(), 3u) << "three years in a row, three different wishes";
    }
    // Two people greeted on the same day need not get the same words: among a few people, more
    // than one wish is chosen.
    std::set<std::string> firstLines;
    // All of these people share the same name, day and year and differ only in form of address.
    // The 20 bytes after the first blank line are the start of the wish, and at least two
    // different starts must appear.
    for (const char* address : {"Feri", "Kati", "Zoli", "Emi", "Pötyike", "Gábor bácsi"}) {
        const std::string text = GreetingOf(Person{"Ferenc", address, {{10, 4}}}, DayKind::NameDay, 0, 2025).text;
        firstLines.insert(text.substr(text.find("\r\n\r\n") + 4, 20));
    }
    EXPECT_GT(firstLines.size(), 1u);
}

// A clause comes back only when the register's note gives a meaning. Katalin, Achilles, a name
// outside the register and the empty name all give "".
TEST(MeaningClause, OnlyWhereTheNoteSaysIt) {
    EXPECT_EQ(MeaningClause("Ferenc"), "francia");
    EXPECT_EQ(MeaningClause("Hortenezia"), "kert, kertész");
    EXPECT_EQ(MeaningClause("Mihály"), "ki olyan, mint az Isten?");
    EXPECT_EQ(MeaningClause("Katalin"), "");
    EXPECT_EQ(MeaningClause("Achilles"), "");
    EXPECT_EQ(MeaningClause("Hanna"), "");
    EXPECT_EQ(MeaningClause(""), "");
}

// When `PercentDecode` gives no value, the test records a failure and returns "", so parsing of
// the rest of the link can go on.
std::string DecodedField(std::string_view field) {
    const auto decoded = PercentDecode(field);
    EXPECT_TRUE(decoded.has_value()) << "a malformed %-escape in " << field;
    return decoded.value_or("");
}

// The link's parts: the address before "?", then each field decoded.
struct GreetingLinkParts {
    std::string address;
    std::string subject;
    std::string body;
};
// Splits a link into its parts. The address is the bytes after the 7-byte "mailto:" up to the
// first '?'. The rest is split on '&', and only the case-sensitive prefixes "Subject=" and "Body="
// are accepted. For example, "mailto:a%40b?Subject=x&Body=y" gives the address "a@b", the subject
// "x" and the body "y".
GreetingLinkParts PartsOfGreetingLink(const std::string& link) {
    GreetingLinkParts parts;
    EXPECT_EQ(link.rfind("mailto:", 0), 0u) << link;
    const std::size_t query = link.find('?');
    parts.address = DecodedField(link.substr(7, query == std::string::npos ? std::string::npos : query - 7));
    if (query == std::string::npos) return parts;
    const std::string rest = link.substr(query + 1);
    std::size_t start = 0;
    // The loop runs while `start` is at most the length and clamps `end` to the length. A trailing
    // '&' therefore leaves an empty last field, which fails as a field of its own.
    while (start <= rest.size()) {
        const std::size_t end = std::min(rest.find('&', start), rest.size());
        const std::string field = rest.substr(start, end - start);
        if (field.rfind("Subject=", 0) == 0) {
            parts.subject = DecodedField(field.substr(8));
        } else if (field.rfind("Body=", 0) == 0) {
            parts.body = DecodedField(field.substr(5));
        } else {
            ADD_FAILURE() << "a field of its own in " << link;
        }
        start = end + 1;
    }
    return parts;
}

// Addresses with no '@', two '@', a blank, a line break, or a comma or semicolon before a second
// recipient reach the mail program as an empty address. All other addresses come back unchanged
// after decoding.
TEST(GreetingLink, HostileAddressesAndTexts) {
    const std::string longText(3000, 'x');
    std::string longAccents;
    while (longAccents.size() < 3000) longAccents += "őű";
    struct Case {
        const char* what;
        std::string email;
        std::string text;
        std::string address;  // the address the mail program gets
        bool whole;           // the text comes through whole
    } cases[] = {
        {"plain", "feri@example.hu", "Kedves Feri!\r\n\r\nBoldog névnapot!", "feri@example.hu", true},
        {"no address", "", "Szia!", "", true},
        {"no @", "feri.example.hu", "Szia!", "", true},
        {"two @", "a@b@example.hu", "Szia!", "", true},
        {"a blank", "feri @example.hu", "Szia!", "", true},
        {"a line break to add a header", "feri@example.hu\r\nBcc: x@example.hu", "Szia!", "", true},
        {"a second recipient after a comma", "x@example.hu,feri@example.hu", "Szia!", "", true},
        {"a second recipient after a semicolon", "x@example.hu;feri@example.hu", "Szia!", "", true},
        {"fields in the address", "feri?cc=x&bcc=y&body=z@example.hu", "Szia!", "feri?cc=x&bcc=y&body=z@example.hu", true},
        {"quotes and a fragment in the address", "\"feri\"#@example.hu", "Szia!", "\"feri\"#@example.hu", true},
        {"non-ASCII address", "ferenc@példa.hu", "Szia!", "ferenc@példa.hu", true},
        {"a scheme of its own in the address", "MAILTO:feri@example.hu", "Szia!", "MAILTO:feri@example.hu", true},
        {"another scheme in the address", "javascript:x@example.hu", "Szia!", "javascript:x@example.hu", true},
        {"every reserved character in the text", "feri@example.hu", "a&b=c?d#e%f%41\"g'h<i>j\\k+l/m:n;o,p\tq\nr\rs",
         "feri@example.hu", true},
        {"a field in the text", "feri@example.hu", "x&Bcc=y@example.hu&Subject=z", "feri@example.hu", true},
        {"3,000 letters", "feri@example.hu", longText, "feri@example.hu", false},
        {"3,000 bytes of two-byte letters", "feri@example.hu", longAccents, "feri@example.hu", false},
    };
    for (const Case& c : cases) {
        // The subject carries '&' and '?', so it too must be escaped, or it would split the query.
        const Greeting greeting{"Boldog névnapot & születésnapot?", c.text};
        const std::string link = GreetingLink(c.email, greeting);
        EXPECT_LE(link.size(), kGreetingLinkMax) << c.what;
        // Every %-escape is whole, and nothing but the link's own "?" and "&" separate fields.
        for (std::size_t i = 0; i < link.size(); ++i) {
            if (link[i] == '%') {
                ASSERT_LE(i + 2, link.size() - 1) << c.what << ": a split %-escape at the end";
            }
            const unsigned char b = static_cast<unsigned char>(link[i]);
            EXPECT_TRUE(b > 0x20 && b < 0x7F) << c.what << ": a raw byte " << int(b);
        }
        const GreetingLinkParts parts = PartsOfGreetingLink(link);
        EXPECT_EQ(parts.address, c.address) << c.what;
        EXPECT_EQ(parts.subject, greeting.subject) << c.what;
        if (c.whole) {
            EXPECT_EQ(parts.body, c.text) << c.what;
        } else {
            // Cut at a whole character, as much as fits: one more character would not.
            EXPECT_EQ(c.text.rfind(parts.body, 0), 0u) << c.what;
            EXPECT_LT(parts.body.size(), c.text.size()) << c.what;
            EXPECT_GT(link.size() + 9, kGreetingLinkMax) << c.what << ": cut shorter than needed";
            // The first byte of the text left out must not be a UTF-8 continuation byte
            // (10xxxxxx). For example, cutting "őű" after 3 bytes would leave 0x91 next and fail
            // this check.
            EXPECT_TRUE(parts.body.empty() || (static_cast<unsigned char>(c.text[parts.body.size()]) & 0xC0) != 0x80)
                << c.what << ": cut inside a character";
        }
    }
}

// Padding with 0 to 11 'x' bytes shifts the 12-byte line pattern, so over the loop the cut falls
// on every offset within a line. The body must never end on a CR without its LF.
TEST(GreetingLink, ACutNeverEndsOnHalfALineBreak) {
    // Lines of "x" and CR LF, arranged so that every cut position is met over the lengths tried.
    for (std::size_t pad = 0; pad < 12; ++pad) {
        std::string text(pad, 'x');
        while (text.size() < 2500) text += "xxxxxxxxxx\r\n";
        const GreetingLinkParts parts = PartsOfGreetingLink(GreetingLink("feri@example.hu", Greeting{"Boldog névnapot!", text}));
        // An empty body has no last byte, so the test stops here before `back()` is called.
        ASSERT_FALSE(parts.body.empty());
        EXPECT_NE(parts.body.back(), '\r') << pad;
        EXPECT_EQ(text.rfind(parts.body, 0), 0u) << pad;
    }
}

// A real greeting, with accented letters and CR LF in it, fits within the limit. The subject and
// body come back byte for byte.
TEST(GreetingLink, AGreetingOfOursGoesWhole) {
    const Person feri{"Ferenc", "Feri", {{10, 4}}, "", Birthday{10, 4, 1985}, Lead::DayBefore, "feri@example.hu"};
    const Greeting g = GreetingOf(feri, DayKind::Both, 40, 2025);
    const GreetingLinkParts parts = PartsOfGreetingLink(GreetingLink(feri.email, g));
    EXPECT_EQ(parts.address, "feri@example.hu");
    EXPECT_EQ(parts.subject, "Boldog névnapot és 40. születésnapot!");
    EXPECT_EQ(parts.body, g.text);
}

}  // namespace
}  // namespace kurdop::people

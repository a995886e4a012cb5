// The vCard reader: what phones and mail programs of each version write, the text layer
// (folding, quoted-printable, character sets, escapes), the birthday's forms, and hostile files.

#include <gtest/gtest.h>

#include "people/VCard.h"
#include "people/VCardText.h"

using namespace kurdop::people;

namespace kurdop {
namespace {

}  // namespace
}  // namespace kurdop

namespace kurdop::people {
// A contact as a failure shows it.
void PrintTo(const Contact& c, std::ostream* out) {
    *out << "{\"" << c.formattedName << "\", \"" << c.familyName << "\", \"" << c.givenName << "\", ";
    // A birthday prints as year-month-day, so a year-less one shows a year of 0, the value the
    // reader gives forms such as --04-12 and 1604-04-12. A missing birthday prints as words, so a
    // failure shows a date that appeared or vanished unexpectedly.
    if (c.birthday) *out << c.birthday->year << "-" << c.birthday->month << "-" << c.birthday->day;
    else *out << "no birthday";
    *out << ", \"" << c.additionalNames << "\", \"" << c.email << "\"}";
}
}  // namespace kurdop::people

namespace kurdop {
namespace {

// The lines passed in must each end in their own line break, because END:VCARD is appended
// directly after them. For example, Card("FN:A\r\n") gives "BEGIN:VCARD\r\nFN:A\r\nEND:VCARD\r\n".
std::string Card(std::string_view lines) { return "BEGIN:VCARD\r\n" + std::string(lines) + "END:VCARD\r\n"; }

// The one contact of a file (an empty one where it has not exactly one).
Contact Only(std::string_view file) {
    // Both checks below report a failure without stopping the test. The caller therefore still
    // gets a contact to compare, and its own check adds a second, more specific message.
    const VCardRead read = ReadVCards(file);
    EXPECT_EQ(read.error, std::nullopt);
    EXPECT_EQ(read.contacts.size(), 1u) << file.substr(0, 200);
    // An empty Contact stands in when the count is not exactly one. This avoids reading past the
    // end of an empty list, and it makes the caller's comparison fail visibly.
    return read.contacts.size() == 1 ? read.contacts[0] : Contact{};
}

// Each case is a whole file as one exporter writes it, including its own line ends and parameter
// style. The expected Contact lists the formatted name, family name, given name and birthday in
// that order. A birthday year of 0 stands for a date given without a year.
TEST(VCard, EachVersionAsExportersWriteIt) {
    struct Case {
        const char* what;
        std::string file;
        Contact contact;
    } cases[] = {
        {"2.1, Android, quoted-printable UTF-8",
         "BEGIN:VCARD\r\nVERSION:2.1\r\n"
         "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=4B=6F=76=C3=A1=63=73;=C3=89=76=61;;;\r\n"
         "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=C3=89=76=61=20=4B=6F=76=C3=A1=63=73\r\n"
         "TEL;CELL:+36301234567\r\nBDAY:1985-04-12\r\nEND:VCARD\r\n",
         {"Éva Kovács", "Kovács", "Éva", Birthday{4, 12, 1985}}},
        {"2.1, Nokia, bare parameters",
         "BEGIN:VCARD\nVERSION:2.1\nN;QUOTED-PRINTABLE;CHARSET=ISO-8859-2:Szab=F3;Gy=F5z=F5\nEND:VCARD\n",
         {"", "Szabó", "Győző", std::nullopt}},
        {"3.0, Google, grouped birthday",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Nagy Erzsébet\r\nN:Nagy;Erzsébet;;;\r\n"
         "item1.BDAY:--04-12\r\nitem1.X-ABLabel:_$!<Birthday>!$_\r\nEND:VCARD\r\n",
         {"Nagy Erzsébet", "Nagy", "Erzsébet", Birthday{4, 12, 0}}},
        {"3.0, iOS, no year",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nPRODID:-//Apple Inc.//iPhone OS 17.0//EN\r\nN:Tóth;Ferenc;;;\r\n"
         "FN:Tóth Ferenc\r\nBDAY;X-APPLE-OMIT-YEAR=1604:1604-02-29\r\nEND:VCARD\r\n",
         {"Tóth Ferenc", "Tóth", "Ferenc", Birthday{2, 29, 0}}},
        {"4.0, quoted parameter with a colon, year-less birthday",
         "BEGIN:VCARD\r\nVERSION:4.0\r\nFN;ALTID=\"a:1\";LANGUAGE=hu:Kiss Hanna\r\nN:Kiss;Hanna;;;\r\n"
         "BDAY:--0412\r\nEND:VCARD\r\n",
         {"Kiss Hanna", "Kiss", "Hanna", Birthday{4, 12, 0}}},
        {"4.0, a name in two languages: the Hungarian one, wherever it stands",
         "BEGIN:VCARD\r\nVERSION:4.0\r\nFN;ALTID=1;LANGUAGE=en:Szabo Stephen\r\nFN;ALTID=1;LANGUAGE=hu:Szabó István\r\n"
         "N;ALTID=1;LANGUAGE=en:Szabo;Stephen;;;\r\nN;ALTID=1;LANGUAGE=hu-HU:Szabó;István;;;\r\nEND:VCARD\r\n",
         {"Szabó István", "Szabó", "István", std::nullopt}},
        {"4.0, two languages, neither Hungarian: the one whose given name the register knows",
         "BEGIN:VCARD\r\nVERSION:4.0\r\nN;ALTID=1;LANGUAGE=en:Szabo;Stephen;;;\r\nFN;ALTID=1;LANGUAGE=en:Stephen Szabo\r\n"
         "N;ALTID=1;LANGUAGE=de:Szabo;István;;;\r\nFN;ALTID=1;LANGUAGE=de:István Szabo\r\nEND:VCARD\r\n",
         {"István Szabo", "Szabo", "István", std::nullopt}},
        {"N's second given names (a phone's middle name) are kept beside the given name",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Kovács;Anna;Mária;dr.;\r\nEND:VCARD\r\n",
         {"", "Kovács", "Anna", std::nullopt, "Mária"}},
        {"lower-case names and parameters",
         "begin:vcard\nversion:3.0\nfn;charset=iso-8859-2;encoding=quoted-printable:=D5rs=E9g\n"
         "n:;Ors;;;\nbday;value=date:19900101\nend:vcard\n",
         {"Őrség", "", "Ors", Birthday{1, 1, 1990}}},
    };
    // Only also insists on no error and exactly one contact, so each exporter's file must yield
    // one card and nothing more.
    for (const Case& c : cases) EXPECT_EQ(Only(c.file), c.contact) << c.what;
}

// The preferred address wins wherever it stands; without one, the first address is used. A
// preference may be marked by 3.0's TYPE=pref, a pref inside a plain or quoted type list, 2.1's
// bare PREF, or 4.0's PREF=1. PREF=2 alone and a type that merely contains the letters do not
// count.
TEST(VCard, ThePreferredEmailElseTheFirst) {
    struct Case {
        const char* what;
        std::string lines;
        std::string email;
    } cases[] = {
        {"none", "", ""},
        {"one", "EMAIL:anna@example.hu\r\n", "anna@example.hu"},
        {"two, neither preferred: the first", "EMAIL;TYPE=HOME:anna@example.hu\r\nEMAIL;TYPE=WORK:kovacs.anna@ceg.hu\r\n",
         "anna@example.hu"},
        {"3.0's TYPE=pref after another", "EMAIL;TYPE=INTERNET:anna@example.hu\r\nEMAIL;TYPE=INTERNET;TYPE=pref:a@ceg.hu\r\n",
         "a@ceg.hu"},
        {"pref in a list of types", "EMAIL;TYPE=WORK:anna@example.hu\r\nEMAIL;TYPE=INTERNET,HOME,PREF:a@otthon.hu\r\n",
         "a@otthon.hu"},
        {"pref in a quoted list", "EMAIL:anna@example.hu\r\nEMAIL;TYPE=\"work,pref\":a@ceg.hu\r\n", "a@ceg.hu"},
        {"2.1's bare PREF", "EMAIL;INTERNET:anna@example.hu\r\nEMAIL;PREF;INTERNET:a@ceg.hu\r\n", "a@ceg.hu"},
        {"4.0's PREF=1", "EMAIL;PREF=2:anna@example.hu\r\nEMAIL;PREF=1:a@ceg.hu\r\n", "a@ceg.hu"},
        {"4.0's PREF=2 alone is no preference over the first", "EMAIL:anna@example.hu\r\nEMAIL;PREF=2:a@ceg.hu\r\n",
         "anna@example.hu"},
        {"a type that only contains the letters", "EMAIL:anna@example.hu\r\nEMAIL;TYPE=prefix:a@ceg.hu\r\n",
         "anna@example.hu"},
        {"grouped, folded, blanks around", "item1.EMAIL;type=INTERNET:  anna@exam\r\n ple.hu \r\n", "anna@example.hu"},
        {"quoted-printable", "EMAIL;ENCODING=QUOTED-PRINTABLE:anna=40example.hu\r\n", "anna@example.hu"},
        {"an agent's address is not the card's", "AGENT:\r\nBEGIN:VCARD\r\nEMAIL;PREF:titkar@ceg.hu\r\nEND:VCARD\r\n"
         "EMAIL:anna@example.hu\r\n", "anna@example.hu"},
    };
    for (const Case& c : cases) {
        // Every case shares the same 3.0 card with a name, so only the EMAIL lines differ. The
        // "none" case passes no lines and expects an empty address. The grouped case also shows
        // that folding is undone and surrounding blanks are trimmed before the address is kept.
        EXPECT_EQ(Only(Card("VERSION:3.0\r\nN:Kovács;Anna;;;\r\n" + c.lines)).email, c.email) << c.what;
    }
}

// Folding is undone before any decoding. In the UTF-8 case the two bytes of á are split across
// lines and must be joined back into one character. A lone CR also counts as a line end.
TEST(VCard, FoldedLinesAreJoined) {
    struct Case {
        const char* what;
        std::string lines;
        std::string formattedName;
    } cases[] = {
        {"CR LF and a blank", "FN:Kovács \r\n Anna\r\n", "Kovács Anna"},
        {"LF and a tab", "FN:Kov\n\tács Anna\n", "Kovács Anna"},
        {"in the middle of a UTF-8 character", "FN:Kov\xC3\r\n \xA1" "cs\r\n", "Kovács"},
        {"a lone CR", "FN:Kov\r \xC3\xA1" "cs\r", "Kovács"},
        {"quoted-printable soft breaks, the next line without a blank",
         "FN;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:=4B=6F=76=\r\n=C3=A1=\r\ncs\r\n", "Kovács"},
        {"a soft break in 2.1's bare form",
         "FN;QUOTED-PRINTABLE:Gy=C5=91=\r\nz=C5=91 Kiss\r\n", "Győző Kiss"},
    };
    for (const Case& c : cases) {
        // Every case runs under VERSION:2.1 and compares only the formatted name. The
        // quoted-printable cases show that a line ending in = is joined to the next line even
        // though that line does not begin with a blank.
        EXPECT_EQ(Only("BEGIN:VCARD\r\nVERSION:2.1\r\n" + c.lines + "END:VCARD\r\n").formattedName, c.formattedName)
            << c.what;
    }
}

// Each case pairs a CHARSET parameter, or its absence, with the text expected after conversion to
// UTF-8. "\xEF\xBF\xBD" is U+FFFD, the replacement character.
TEST(VCard, CharacterSets) {
    struct Case {
        const char* what;
        std::string lines;
        std::string formattedName;
    } cases[] = {
        {"UTF-8 quoted-printable", "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=C5=B0r=C3=B6s\r\n", "Űrös"},
        {"ISO-8859-2 ő and ű", "FN;CHARSET=ISO-8859-2;ENCODING=QUOTED-PRINTABLE:Gy=F5z=F5 =DCr=FB\r\n", "Győző Ürű"},
        {"ISO-8859-2 raw bytes", "FN;CHARSET=iso-8859-2:\xD5r\xFBs\r\n", "Őrűs"},
        {"windows-1250", "FN;CHARSET=windows-1250:\x8A\xE1ndor \xF5\r\n", "Šándor ő"},
        {"windows-1252", "FN;CHARSET=Windows-1252:\x80 Andr\xE9 \x8A\r\n", "€ André Š"},
        {"ISO-8859-1 has no ő", "FN;CHARSET=ISO-8859-1:G\xF5z\xE9\r\n", "Gõzé"},
        {"2.1 without CHARSET, not UTF-8: windows-1250", "FN:Gy\xF5z\xF5\r\n", "Győző"},
        {"2.1 without CHARSET, UTF-8", "FN:Gy\xC5\x91z\xC5\x91\r\n", "Győző"},
        {"an unknown CHARSET is read as UTF-8", "FN;CHARSET=KOI8-R:\xC3\xA9 \xF5\r\n", "é \xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        // Without CHARSET, a 2.1 value that is not valid UTF-8 is read as windows-1250. An unknown
        // CHARSET such as KOI8-R is read as UTF-8, so its stray \xF5 becomes U+FFFD rather than a
        // guessed letter.
        EXPECT_EQ(Only("BEGIN:VCARD\r\nVERSION:2.1\r\n" + c.lines + "END:VCARD\r\n").formattedName, c.formattedName)
            << c.what;
    }
    // Notepad's "ANSI" on a Hungarian Windows: windows-1250 bytes whatever the card's version says.
    for (const char* version : {"2.1", "3.0", "4.0"}) {
        // The windows-1250 fallback for bytes that are not valid UTF-8 holds under 3.0 and 4.0 as
        // well, not only under 2.1. The same file therefore gives Kőszegi Ödön whatever version it
        // declares.
        const Contact ansi = Only(Card(std::string("VERSION:") + version + "\r\nFN:K\xF5szegi \xD6" "d\xF6n\r\n"
                                       "N:K\xF5szegi;\xD6" "d\xF6n;;;\r\n"));
        EXPECT_EQ(ansi, (Contact{"Kőszegi Ödön", "Kőszegi", "Ödön", std::nullopt})) << version;
    }
    // The bytes are the same \xF5 that the fallback reads as ő. Here the declared UTF-8 wins, and
    // each invalid byte becomes U+FFFD.
    EXPECT_EQ(Only(Card("VERSION:3.0\r\nFN;CHARSET=UTF-8:Gy\xF5z\xF5\r\n")).formattedName, "Gy\xEF\xBF\xBDz\xEF\xBF\xBD")
        << "a card that says UTF-8 is taken at its word: malformed bytes are replaced, not guessed";
}

// "\\," gives a literal comma and "\\\\" gives a backslash. The "\\n" escape in a formatted name
// ends up as a single blank, as the expected "Kovács, Anna Anya\\" shows, so a name never holds a
// line break.
TEST(VCard, EscapesAndComponents) {
    const Contact escaped = Only(Card("VERSION:3.0\r\nFN:Kovács\\, Anna\\nAnya\\\\\r\n"
                                      "N:Kov\\;ács;Anna,Mária;;dr.;\r\n"));
    EXPECT_EQ(escaped.formattedName, "Kovács, Anna Anya\\");
    EXPECT_EQ(escaped.familyName, "Kov;ács");
    // In N, an unescaped comma separates the values of a list, and those values are joined with a
    // blank. The escaped semicolon in the family name stays inside that component.
    EXPECT_EQ(escaped.givenName, "Anna Mária") << "the values of a list, one after the other";
    EXPECT_EQ(Only(Card("N:Kiss\r\n")).givenName, "") << "N with one component";
    // An FN holding only a lone backslash gives no text, so the reader moves on to the next FN.
    // N:;; with every component empty does not supply a formatted name.
    EXPECT_EQ(Only(Card("N:;;\r\nFN:\\\r\nNOTE:x\r\nFN:Pál\r\n")).formattedName, "Pál")
        << "the first FN that holds text";
    EXPECT_EQ(Only(Card("FN:\\,\r\n")).formattedName, ",") << "an escaped comma is text";
    // The N before it has only an honorific prefix and no family or given name. It is passed over
    // as nameless, and the later N supplies Anna.
    EXPECT_EQ(Only(Card("N:;;dr.;;\r\nN:Kiss;Anna\r\n")).givenName, "Anna")
        << "an N with a title alone gives no name: the next one is read";
    // Components are split only on unescaped semicolons. Escapes are left in place for Unescape to
    // handle later, and a trailing semicolon yields a final empty component, giving three parts
    // here.
    EXPECT_EQ(SplitComponents("a\\;b;c;"), (std::vector<std::string_view>{"a\\;b", "c", ""}));
    // With the second argument true, an unescaped comma becomes a blank and \N becomes a line
    // feed. The trailing lone backslash is dropped, so "a\\,b,c\\N\\" gives "a,b c\n".
    EXPECT_EQ(Unescape("a\\,b,c\\N\\", true), "a,b c\n");
}

// Accepted forms include basic and extended ISO dates, dates with a time attached, a Hungarian
// dotted date with surrounding blanks, and year-less --MMDD or --MM-DD. Years 0000 and 1604 read
// as no year. February 29 is kept only without a year or in a leap year; 1900 is rejected, since
// centuries are leap years only when divisible by 400.
TEST(VCard, Birthdays) {
    struct Case {
        const char* value;
        std::optional<Birthday> birthday;
    } cases[] = {
        {"19850412", Birthday{4, 12, 1985}},
        {"1985-04-12", Birthday{4, 12, 1985}},
        {"1985-04-12T00:00:00Z", Birthday{4, 12, 1985}},
        {"19850412T000000", Birthday{4, 12, 1985}},
        {"1985-04-12 00:00:00", Birthday{4, 12, 1985}},
        {" 1985.04.12. ", Birthday{4, 12, 1985}},
        {"--0412", Birthday{4, 12, 0}},
        {"--04-12", Birthday{4, 12, 0}},
        {"--0229", Birthday{2, 29, 0}},
        {"0000-12-24", Birthday{12, 24, 0}},
        {"1604-04-12", Birthday{4, 12, 0}},
        {"2024-02-29", Birthday{2, 29, 2024}},
        {"2023-02-29", std::nullopt},
        {"1900-02-29", std::nullopt},
        {"1985-13-01", std::nullopt},
        {"1985-04-31", std::nullopt},
        {"1985-00-10", std::nullopt},
        {"1985-04-00", std::nullopt},
        {"1985-04", std::nullopt},
        {"1985-0412", std::nullopt},
        {"198504", std::nullopt},
        {"---12", std::nullopt},
        {"--1301", std::nullopt},
        {"12/04/1985", std::nullopt},
        {"április 12.", std::nullopt},
        {"1985-04-12x", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(BirthdayFromVCard(c.value), c.birthday) << c.value;
    // The first BDAY is text rather than a date and yields no birthday. The reader then uses the
    // next BDAY instead of giving up on the card.
    EXPECT_EQ(Only(Card("FN:A\r\nBDAY;VALUE=text:valamikor tavasszal\r\nBDAY:1999-09-09\r\n")).birthday,
              (Birthday{9, 9, 1999}))
        << "what is no date is passed over";
}

// The skipped count covers cards dropped for having no name at all. In the case with TEL and empty
// N and FN, one card is dropped. A card whose only name is N's family name B is still kept, with
// an empty formatted name.
TEST(VCard, CardsAndTheirDamage) {
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> names;  // formatted names of the contacts, in order
        std::size_t skipped;
    } cases[] = {
        {"several cards", Card("FN:A\r\n") + Card("FN:B\r\n") + Card("FN:C\r\n"), {"A", "B", "C"}, 0},
        {"a UTF-8 byte order mark", "\xEF\xBB\xBF" + Card("FN:Á\r\n"), {"Á"}, 0},
        {"a card without a name", Card("FN:A\r\n") + Card("TEL:1\r\nN:;;;;\r\nFN: \r\n") + Card("FN:B\r\n"),
         {"A", "B"}, 1},
        {"a card never ended, then the next begins",
         "BEGIN:VCARD\r\nFN:A\r\nBEGIN:VCARD\r\nFN:B\r\nEND:VCARD\r\n", {"A", "B"}, 0},
        {"the last card never ended", Card("FN:A\r\n") + "BEGIN:VCARD\r\nFN:B\r\n", {"A", "B"}, 0},
        {"an END without BEGIN and lines between cards",
         "END:VCARD\r\nFN:X\r\n" + Card("FN:A\r\n") + "garbage\r\nFN:Y\r\n" + Card("FN:B\r\n"), {"A", "B"}, 0},
        {"blank lines and an orphan continuation", "\r\n  folded\r\n" + Card("\r\nFN:A\r\n\r\n"), {"A"}, 0},
        {"BEGIN of another kind inside", Card("FN:A\r\nBEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n"), {"A"}, 0},
        {"a 2.1 photo, base64 with a blank line after it",
         Card("VERSION:2.1\r\nPHOTO;ENCODING=BASE64;TYPE=JPEG:\r\n /9j/4AAQSkZJRgABAQ\r\n AAAQABAAD\r\n\r\nFN:A\r\n"),
         {"A"}, 0},
        {"a photo whose lines have no blank before them",
         Card("VERSION:2.1\r\nPHOTO;BASE64:\r\n/9j/4AAQSkZJRgABAQ\r\nAAAQABAAD=\r\n\r\nFN:A\r\n"), {"A"}, 0},
        {"a base64 name is passed over", Card("FN;ENCODING=b:QQ==\r\nN:B;;\r\n"), {""}, 0},
        {"a 2.1 AGENT's card belongs to its parent",
         Card("VERSION:2.1\r\nFN:Főnök Anna\r\nAGENT:\r\nBEGIN:VCARD\r\nVERSION:2.1\r\nFN:Titkár Béla\r\n"
              "TEL:+3611111111\r\nEND:VCARD\r\nTEL:+3612222222\r\n") +
             Card("FN:B\r\n"),
         {"Főnök Anna", "B"}, 0},
        {"an AGENT whose card begins on its own line, holding an agent of its own",
         Card("VERSION:2.1\r\nAGENT:BEGIN:VCARD\r\nFN:Titkár Béla\r\nAGENT:\r\nBEGIN:VCARD\r\nFN:C\r\n"
              "END:VCARD\r\nEND:VCARD\r\nFN:Főnök Anna\r\n"),
         {"Főnök Anna"}, 0},
        {"the parent never ended after its AGENT's card: the next card is read",
         "BEGIN:VCARD\r\nFN:A\r\nAGENT:\r\nBEGIN:VCARD\r\nFN:X\r\nEND:VCARD\r\n" + Card("FN:B\r\n"), {"A", "B"}, 0},
    };
    for (const Case& c : cases) {
        const VCardRead read = ReadVCards(c.file);
        std::vector<std::string> names;
        for (const Contact& contact : read.contacts) names.push_back(contact.formattedName);
        EXPECT_EQ(read.error, std::nullopt) << c.what;
        EXPECT_EQ(names, c.names) << c.what;
        // Damage never turns into a file error here: each case must read without an error, with
        // exactly the listed names in order.
        EXPECT_EQ(read.skipped, c.skipped) << c.what;
    }
}

// The same card is tried as UTF-16 little-endian with a byte order mark, big-endian with one, and
// little-endian without one. ő is U+0151, so its high byte is not zero and a wrong byte order
// would change the name.
TEST(VCard, Utf16Files) {
    const std::string text = Card("VERSION:3.0\r\nFN:Győző\r\n");
    const std::u16string wide = u"BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Győző\r\nEND:VCARD\r\n";
    std::string little = "\xFF\xFE", big = "\xFE\xFF", bare;
    for (const char16_t u : wide) {
        // Each char16_t is split into its two bytes. The little-endian and bare strings put the
        // low byte first; the big-endian string puts the high byte first.
        little += static_cast<char>(u & 0xFF), little += static_cast<char>(u >> 8);
        big += static_cast<char>(u >> 8), big += static_cast<char>(u & 0xFF);
        bare += static_cast<char>(u & 0xFF), bare += static_cast<char>(u >> 8);
    }
    EXPECT_EQ(Only(little).formattedName, "Győző");
    EXPECT_EQ(Only(big).formattedName, "Győző");
    EXPECT_EQ(Only(bare).formattedName, "Győző") << "without a byte order mark";
    // The single byte 0x41 after the last whole code unit cannot form a character, and it does not
    // spoil the card before it.
    EXPECT_EQ(Only(little + "\x41").formattedName, "Győző") << "an odd last byte";
    // Two Notepad "Unicode" exports put together ("copy /b"): the second one's byte order mark
    // stands before its first line.
    const VCardRead twice = ReadVCards(little + little);
    // In the joined file, the second copy's byte order mark appears in the middle as U+FEFF, right
    // before that copy's BEGIN line. Both cards must still be found.
    ASSERT_EQ(twice.contacts.size(), 2u) << "skipped: " << twice.skipped;
    for (const Contact& c : twice.contacts) EXPECT_EQ(c.formattedName, "Győző");
}

TEST(VCard, HostileFiles) {
    EXPECT_EQ(ReadVCards("").error, VCardError::NotVCard);
    // The explicit length of 16 keeps the embedded NUL bytes, which a plain string literal would
    // cut off at the first NUL.
    EXPECT_EQ(ReadVCards(std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)).error, VCardError::NotVCard);
    EXPECT_EQ(ReadVCards("FN:Kovács Anna\r\nN:Kovács;Anna\r\n").error, VCardError::NotVCard) << "no card";
    std::string junk(1 << 20, '\0');
    // The loop fills one megabyte with pseudo-random bytes from a multiplicative hash. The same
    // input is produced on every run, and it must yield no card and no contacts.
    for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>((i * 2654435761u) >> 13);
    const VCardRead fromJunk = ReadVCards(junk);
    EXPECT_EQ(fromJunk.error, VCardError::NotVCard);
    EXPECT_TRUE(fromJunk.contacts.empty());

    // A file one byte over kVCardBytesMax is refused as a whole with TooLarge, before anything is
    // read.
    EXPECT_EQ(ReadVCards(std::string(kVCardBytesMax + 1, 'x')).error, VCardError::TooLarge);

    // A megabyte-long name is passed over, the rest of its card and the next are read.
    const VCardRead longLine = ReadVCards(Card("FN:" + std::string(1 << 20, 'a') + "\r\nN:Kiss;Anna\r\n") +
                                          Card("FN:B\r\n"));
    ASSERT_EQ(longLine.contacts.size(), 2u);
    // The first card keeps its N, but its megabyte-long FN is dropped, leaving the formatted name
    // empty. The second card is still read.
    EXPECT_EQ(longLine.contacts[0], (Contact{"", "Kiss", "Anna", std::nullopt}));
    // A value of exactly kVCardValueMax bytes is kept whole, so the limit is inclusive.
    EXPECT_EQ(ReadVCards(Card("FN:" + std::string(kVCardValueMax, 'a') + "\r\n")).contacts.at(0).formattedName.size(),
              kVCardValueMax);
    // Folded past the limit: passed over all the same.
    std::string folded = "FN:a";
    for (int i = 0; i < 20000; ++i) folded += "\r\n abc";
    // After joining, the value is 1 + 20000 × 3 = 60001 bytes long. It is dropped like an overlong
    // single line, and the card, left with no name, counts as skipped.
    EXPECT_EQ(ReadVCards(Card(folded + "\r\n")).skipped, 1u);
    // A megabyte line with no line end at all.
    EXPECT_EQ(ReadVCards("BEGIN:VCARD\r\nFN:A\r\nNOTE:" + std::string(1 << 20, 'z')).contacts.size(), 1u);

    struct Case {
        const char* what;
        std::string lines;
        std::string formattedName;
    } cases[] = {
        {"broken quoted-printable", "FN;QUOTED-PRINTABLE:=ZZa=4=\r\n", "=ZZa=4"},
        {"a soft break before END does not swallow it", "FN;QUOTED-PRINTABLE:Anna=\r\n", "Anna"},
        {"NUL bytes are dropped", std::string("FN:Ki\0ss\0\r\n", 11), "Kiss"},
        {"a quoted-printable value cut in a character, then a soft break, then a property",
         "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:T=C3=B3th Judit =C3=\r\nTEL;CELL:+36 30 555 0803\r\n", "Tóth Judit"},
        {"... without CHARSET, the property in a group",
         "FN;ENCODING=QUOTED-PRINTABLE:T=C3=B3th Judit=E2=82=\r\nitem2.X-ABLabel:Mobil\r\n", "Tóth Judit"},
        {"... a windows-1250 value keeps its last letter", "FN;ENCODING=QUOTED-PRINTABLE:Kov=E1=\r\nNOTE:x\r\n", "Ková"},
        {"a soft break before a line that starts no property goes on",
         "FN;ENCODING=QUOTED-PRINTABLE:Gy=C5=91z=C5=91 =\r\nKiss:Anna\r\n", "Győző Kiss:Anna"},
        {"control characters and blanks", "FN:\tKiss\x01\x02  Anna\\n \r\n", "Kiss Anna"},
        {"invalid UTF-8", "FN;CHARSET=UTF-8:\xC3\x28\xE2\x82 \xF0\x9F\x98\x80\xED\xA0\x80\r\n",
         "\xEF\xBF\xBD(\xEF\xBF\xBD\xEF\xBF\xBD \xF0\x9F\x98\x80\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        // A broken escape such as =ZZ or =4 stays as literal text. A trailing soft break followed
        // by a line that starts a property, or by END, is dropped. Before such a line, an
        // incomplete UTF-8 sequence at the value's end is discarded, while a complete windows-1250
        // byte is kept.
        EXPECT_EQ(Only(Card("VERSION:2.1\r\n" + c.lines)).formattedName, c.formattedName) << c.what;
    }
    const Contact cut = Only(Card("VERSION:2.1\r\nFN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:T=C3=B3th Judit =C3=\r\n"
                                  "N;CHARSET=UTF-8:Tóth;Judit\r\nBDAY:1990-01-02\r\n"));
    // Even after a quoted-printable value cut short, the N and BDAY lines that follow are read in
    // full.
    EXPECT_EQ(cut, (Contact{"Tóth Judit", "Tóth", "Judit", Birthday{1, 2, 1990}})) << "the lines after a cut value are read";
    // The explicit length of 33 keeps the NUL inside the literal. Without it, the string would end
    // at "Bal".
    EXPECT_EQ(Only(Card(std::string("VERSION:2.1\r\nN:Kiss;Bal\0ázs;;;\r\n", 33))).givenName, "Balázs")
        << "a NUL inside a given name";
    const VCardRead nextCard = ReadVCards(Card("FN;QUOTED-PRINTABLE:A=\r\n") + Card("FN:B\r\n"));
    // The final = before END:VCARD must not join the END line to the value. If it did, the first
    // card would stay open and take in the second.
    EXPECT_EQ(nextCard.contacts.size(), 2u) << "a soft break at a card's end does not swallow the next";
}

TEST(VCard, LargeFilesOfRealCards) {
    // About 10 MB: 2,000 cards, each with a photo of 5 kB in folded base64.
    std::string photo = "PHOTO;ENCODING=b;TYPE=JPEG:";
    // Seventy folded lines of 75 characters add about 5,250 base64 bytes to each card. With 2,000
    // cards, the file passes 10 MiB.
    for (int i = 0; i < 70; ++i) photo += std::string(75, 'Q') + "\r\n ";
    std::string file;
    for (int i = 0; i < 2000; ++i) {
        file += Card("VERSION:3.0\r\nN:Kiss;Anna;;;\r\nFN:Kiss Anna " + std::to_string(i) + "\r\n" + photo +
                     "QQ==\r\nBDAY:1990-01-01\r\n");
    }
    ASSERT_GT(file.size(), 10u << 20);
    const VCardRead read = ReadVCards(file);
    EXPECT_EQ(read.error, std::nullopt);
    ASSERT_EQ(read.contacts.size(), 2000u);
    // The last card must come out intact, showing that the long folded photos leave the properties
    // after them unharmed.
    EXPECT_EQ(read.contacts[1999], (Contact{"Kiss Anna 1999", "Kiss", "Anna", Birthday{1, 1, 1990}}));

    // Past the most contacts, the rest are counted.
    std::string many;
    // The loop writes kVCardContactsMax + 2 minimal cards, two more than are kept.
    for (std::size_t i = 0; i <= kVCardContactsMax + 1; ++i) many += "BEGIN:VCARD\nFN:x\nEND:VCARD\n";
    const VCardRead crowd = ReadVCards(many);
    EXPECT_EQ(crowd.contacts.size(), kVCardContactsMax);
    // The contacts beyond the maximum are counted in skipped rather than read, so two are counted
    // here.
    EXPECT_EQ(crowd.skipped, 2u);
}

TEST(VCard, ErrorTexts) {
    EXPECT_EQ(VCardErrorText(VCardError::NotVCard), "A fájl nem névjegyfájl (vCard), így nem lehet belőle ismerősöket beolvasni.");
    // These are the texts a user sees for each error. Note that the TooLarge text names its size
    // limit in megabytes.
    EXPECT_EQ(VCardErrorText(VCardError::TooLarge), "A fájl túl nagy: a 64 MB-nál nagyobb névjegyfájlokat a program nem olvassa be.");
}

}  // namespace
}  // namespace kurdop

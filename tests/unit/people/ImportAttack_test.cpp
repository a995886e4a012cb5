// Contacts as phones and people really hold them, read by the import: a name given only by the
// words a person is called by ("Kati néni", "Zoli (munka)", two given names with no family name),
// the same name in the shapes a user types it in the people dialog (a no-break space pasted after
// it), and files put together from several exports.

#include <gtest/gtest.h>

#include <string>

#include "people/ContactImport.h"
#include "people/Names.h"
#include "people/VCard.h"

using namespace kurdop::people;

namespace kurdop {
namespace {

std::string Card(const std::string& lines) { return "BEGIN:VCARD\r\nVERSION:3.0\r\n" + lines + "END:VCARD\r\n"; }

// Phones keep a person under the words the user calls them by: two given names and no family
// name, a kinship word after the given name, a note in brackets. The given name is the name in
// them, never the kinship word or the note, and of two given names the first (the one a person is
// called by), as it is with a family name before them.
TEST(ImportAttack, TheGivenNameOfAContactKeptUnderTheWordsTheUserCallsThemBy) {
    struct Case {
        const char* family;
        const char* given;
        const char* formatted;
        const char* name;
    } cases[] = {
        {"", "", "Anna Mária", "Anna"},         // two given names, FN alone
        {"", "Anna Mária", "", "Anna"},         // ... in N's given name, no family name
        {"", "Anna Mária", "Anna Mária", "Anna"},
        {"", "", "Mária Anna", "Mária"},
        {"", "", "Kati néni", "Kati"},          // a kinship word after the given name
        {"", "", "Feri bácsi", "Feri"},
        {"", "", "Zoli (munka)", "Zoli"},       // a note in brackets
        {"", "", "Zoli (munkahely)", "Zoli"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GivenNameOf({c.formatted, c.family, c.given, std::nullopt}), c.name)
            << c.family << " | " << c.given << " | " << c.formatted;
    }
}

// The people dialog reads a typed name through ReadTypedName: a no-break space pasted around a
// register name (as text copied from a web page or a document carries it) is a blank like any
// other, and the register's days are kept; the import turns it into a blank already.
TEST(ImportAttack, ANoBreakSpaceAroundATypedNameIsABlank) {
    for (const char* typed : {"Katalin\xC2\xA0", "\xC2\xA0Katalin", "\xC2\xA0katalin\xC2\xA0 "}) {
        const TypedName read = ReadTypedName(typed);
        EXPECT_EQ(read.kind, NameKind::Register) << typed;
        EXPECT_EQ(read.name, "Katalin") << typed;
        EXPECT_EQ(read.days, DaysOfName("Katalin")) << typed;
    }
}

// Exports put together into one file (Windows' "copy /b a.vcf+b.vcf", or a second export saved
// after the first by an editor that writes a byte order mark): the byte order mark of the second
// stands before its first BEGIN. Its card is read like the others, not dropped without a count.
TEST(ImportAttack, AByteOrderMarkInsideAFileOfSeveralExports) {
    const std::string bom = "\xEF\xBB\xBF";
    const VCardRead read =
        ReadVCards(bom + Card("FN:Kiss Anna\r\n") + bom + Card("FN:Nagy Éva\r\n") + Card("FN:Tóth Ödön\r\n"));
    ASSERT_FALSE(read.error.has_value());
    std::vector<std::string> names;
    for (const Contact& c : read.contacts) names.push_back(c.formattedName);
    EXPECT_EQ(names, (std::vector<std::string>{"Kiss Anna", "Nagy Éva", "Tóth Ödön"})) << "skipped: " << read.skipped;
}

}  // namespace
}  // namespace kurdop

// The vCard reader and the import rows made of its contacts: any bytes give single-line UTF-8
// texts within their limits and days of the calendar, and what is read, written back as a plain
// 3.0 card, reads the same again.

#include "FuzzInput.h"
#include "base/Date.h"
#include "base/Utf16.h"
#include "people/ContactImport.h"
#include "people/VCard.h"
#include "people/VCardText.h"

using namespace kurdop::people;

namespace {

// Holds only for valid UTF-8 with no space at either end, no control byte (below 0x20 or 0x7F) and
// no two spaces in a row, so "Ann  Lee" or " Ann" fails.
bool OneLineText(const std::string& text) {
    if (!IsUtf8(text)) return false;
    if (!text.empty() && (text.front() == ' ' || text.back() == ' ')) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x20 || b == 0x7F) return false;
        if (b == ' ' && i + 1 < text.size() && text[i + 1] == ' ') return false;
    }
    return true;
}

// Puts a backslash before each backslash, comma and semicolon so the written value reads back
// unsplit: "Lee, Ann" becomes "Lee\, Ann".
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\' || c == ',' || c == ';') out += '\\';
        out += c;
    }
    return out;
}

// Two digits for a value from 0 to 99: 7 gives "07", 12 gives "12".
std::string Two(int n) { return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kurdop;
    const VCardRead read = ReadVCards(std::string_view(reinterpret_cast<const char*>(data), size));
    // A failed read must leave no contacts and no count of skipped cards.
    if (read.error) fuzz::Check(read.contacts.empty() && read.skipped == 0);
    for (std::size_t i = 0; i < read.contacts.size(); ++i) {
        const Contact& contact = read.contacts[i];
        for (const std::string* text :
             {&contact.formattedName, &contact.familyName, &contact.givenName, &contact.additionalNames, &contact.email}) {
            fuzz::Check(OneLineText(*text));
            // The byte length may reach three times kVCardValueMax.
            fuzz::Check(text->size() <= 3 * kVCardValueMax);
        }
        fuzz::Check(!contact.formattedName.empty() || !contact.familyName.empty() || !contact.givenName.empty());
        if (const auto& b = contact.birthday) {
            fuzz::Check(b->month >= 1 && b->month <= 12 && b->day >= 1);
            // A birthday without a year (year 0) is measured against 2000, a leap year, so 29
            // February passes.
            fuzz::Check(b->day <= DaysInMonth(b->year == 0 ? 2000 : b->year, b->month));
            fuzz::Check(b->year == 0 || (b->year >= kBirthYearMin && b->year <= 9999));
        }
        // Only the first 20 contacts are written back, which keeps each input quick.
        if (i >= 20) continue;
        std::string card = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + Escaped(contact.formattedName) + "\r\nN:" +
                           Escaped(contact.familyName) + ";" + Escaped(contact.givenName) + ";" +
                           Escaped(contact.additionalNames) + ";;\r\n";
        if (const auto& b = contact.birthday) {
            // A missing year gives the yearless form: month 3, day 5 is written "BDAY:--03-05".
            card += "BDAY:" + (b->year ? std::to_string(b->year) : std::string("-")) + "-" + Two(b->month) + "-" +
                    Two(b->day) + "\r\n";
        }
        if (!contact.email.empty()) card += "EMAIL:" + Escaped(contact.email) + "\r\n";
        card += "END:VCARD\r\n";
        // Cards longer than kVCardValueMax are left out of the round trip.
        if (card.size() > kVCardValueMax) continue;
        const VCardRead again = ReadVCards(card);
        fuzz::Check(again.contacts.size() == 1 && again.contacts[0] == contact);
    }

    // Every contact yields exactly one row, checked against an empty second argument and 3 January
    // 2025.
    const std::vector<ImportRow> rows = ImportRows(read.contacts, {}, kurdop::DateTime{2025, 1, 3});
    fuzz::Check(rows.size() == read.contacts.size());
    for (const ImportRow& row : rows) {
        fuzz::Check(IsUtf8(row.person.name) && IsUtf8(row.person.formOfAddress));
        fuzz::Check(ToUtf16(row.person.formOfAddress).size() <= kFormOfAddressMax);
        fuzz::Check(row.nameDayKnown == InRegister(row.person.name));
        if (!row.nameDayKnown) fuzz::Check(ToUtf16(row.person.name).size() <= kNameMax && row.person.days.empty());
        // With the check above, a row has name days exactly when its name is in the register.
        fuzz::Check(row.nameDayKnown == !row.person.days.empty());
        fuzz::Check(!(row.ticked && row.duplicate));
        // Nothing unreadable or nameless is offered ticked; a card's own spelling stands beside a
        // register name.
        fuzz::Check(!(row.ticked && (UnreadableText(row.person.name) || UnreadableText(row.person.formOfAddress))));
        fuzz::Check(!(row.ticked && row.person.name.empty()));
        fuzz::Check(row.person.email.empty() || GoodEmail(row.person.email));
        // A card spelling is kept only beside a register name, and it must read back as that same
        // name.
        fuzz::Check(row.cardSpelling.empty() || (row.nameDayKnown && SameName(ReadTypedName(row.cardSpelling).registerName,
                                                                                row.person.name)));
    }
    return 0;
}

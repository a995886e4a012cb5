#pragma once
// Contacts read from a vCard file (.vcf) as phones, web mail and desktop mail programs export
// them: versions 2.1, 3.0 and 4.0, several cards in one file. Only what a person needs is read:
// the formatted name (FN), the family and given name (N), the birthday (BDAY) and the e-mail
// address (EMAIL, the preferred one); the rest of a
// card (photos, addresses, numbers) is passed over without being kept.
//
// The file is hostile until read: any bytes give a result, in time linear in the size, with
// memory bound by the size. Limits:
// - a file over kVCardBytesMax is refused as a whole (VCardError::TooLarge);
// - a name, birthday or e-mail property longer than kVCardValueMax (unfolded) is passed over, the rest
//   of its card is read;
// - past kVCardContactsMax contacts the remaining cards are counted as skipped.
// A card never ended (its END missing, or a new BEGIN before it) is read as far as it goes; the
// card of a 2.1 AGENT belongs to its parent and is passed over. Of a name given in several
// languages (ALTID, LANGUAGE) the Hungarian version is read, else the one whose given name the
// register knows. A quoted-printable value whose soft line break stands before a new property
// ends there, a UTF-8 character cut in two dropped.
// Text is UTF-8 whatever the file held: its CHARSET (UTF-8, US-ASCII, ISO-8859-1, ISO-8859-2,
// windows-1250, windows-1252), a UTF-16 file with its byte order mark, or, in a card of any
// version without CHARSET, windows-1250 where the bytes are no UTF-8; malformed UTF-8 in a value
// that says it is UTF-8 becomes U+FFFD.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "people/People.h"

namespace kurdop::people {

struct Contact {
    std::string formattedName;          // FN, UTF-8, unescaped
    std::string familyName;             // N's first component
    std::string givenName;              // N's second component
    std::optional<Birthday> birthday;   // BDAY (year 0 for --MMDD and the like)
    std::string additionalNames = {};   // N's third component: second given names
    std::string email = {};             // EMAIL: the card's preferred one, else its first
    friend bool operator==(const Contact&, const Contact&) = default;
};

enum class VCardError { NotVCard, TooLarge };

struct VCardRead {
    std::vector<Contact> contacts;
    std::size_t skipped = 0;            // cards that give no name, or are damaged beyond reading
    std::optional<VCardError> error;    // the file as a whole: not a vCard file, too large
};

inline constexpr std::size_t kVCardBytesMax = 64u << 20;    // a phone's export with photos fits
inline constexpr std::size_t kVCardValueMax = 16u << 10;    // of a name or a birthday
inline constexpr std::size_t kVCardContactsMax = 100000;

// The contacts of the file's cards in file order. The texts are single lines: NUL bytes are
// dropped, other control characters become blanks, runs of blanks one, none at either end.
VCardRead ReadVCards(std::string_view bytes);

// Hungarian, for a message box.
std::string_view VCardErrorText(VCardError error);

// A BDAY value as a birthday: 1985-04-12, 19850412, either with a time after it ("T…"),
// 1985.04.12., --0412, --04-12; a year before kBirthYearMin (0000, 1604 of the phones that
// mean "no year") is taken as unknown. Nothing for what is no day of the calendar.
std::optional<Birthday> BirthdayFromVCard(std::string_view value);

}  // namespace kurdop::people

#pragma once
// The contacts of a vCard file as people to offer the user: each one's given name, the words to
// call the person by, the name days known for the name, and whether the person is kept already.

#include <vector>

#include "people/People.h"
#include "people/VCard.h"

namespace kurdop::people {

struct ImportRow {
    Person person;         // name: the given name (KeptName); formOfAddress: the full name;
                           // days: the register's days of the name (all), none for another name;
                           // birthday from the card
    bool nameDayKnown;     // the name is the register's: its days are known
    bool duplicate;        // this person is kept already (or stands earlier in the same file)
    bool ticked;           // offered ticked: not a duplicate, and it has a day (name day or birthday)
    std::string cardSpelling = {};
};
bool UnreadableText(std::string_view text);

// One row per contact, in the file's order. The given name is looked for in N, as Hungarians
// fill it in too: N's given component where it is the register's; the whole name typed into one
// field ("Kovács Anna" as the family or the given name); the two swapped (a common family name
// as the given, a register name as the family name); else a register name first or last in FN;
// else, as a name the register does not have, N's given component or FN's first word. The form
// of address is FN, or the family and given names in Hungarian order where FN is missing. A
// duplicate has the same name and the same form of address (letter case aside), or the same name
// and the same birthday, as a kept person or an earlier row. Texts are cut to the people's limits.
// A birthday whose year is still to come on `today` keeps its day, its year taken as unknown.
std::vector<ImportRow> ImportRows(const std::vector<Contact>& contacts, const std::vector<Person>& kept,
                                  const DateTime& today);

// The given name a contact's names give (empty where they give none).
std::string GivenNameOf(const Contact& contact);

}  // namespace kurdop::people

#pragma once
// The contacts of a vCard file as people to offer the user: each one's given name, the words to
// call the person by, the name days known for the name, and whether the person is kept already.

#include <vector>

#include "people/People.h"
#include "people/VCard.h"

namespace kurdop::people {

struct ImportRow {
    Person person;         // name: the given name (the register's spelling where it is one of
                           // its names, else as KeptName gives it); formOfAddress: the full name;
                           // days: the register's days of the name (all), none for another name;
                           // birthday from the card; email from the card where it passes
                           // GoodEmail, else none
    bool nameDayKnown;     // the name is the register's: its days are known
    bool duplicate;        // this person is kept already (or stands earlier in the same file, on a row that can be added)
    bool ticked;           // offered ticked: not a duplicate, readable, and it has a day (name day
                           // or birthday)
    std::string cardSpelling = {};  // the card's spelling of a register name written without its
                                    // accents ("Laszlo" for László); empty where there is none
};

// One row per contact, in the file's order. The given name is looked for in N, as Hungarians
// fill it in too: N's given component where the two fields are used as meant; the whole name
// typed into one field, or only as FN, in Hungarian order ("Kovács Anna Mária" and "Simon Balázs"
// give the first given name after the family name, Anna and Balázs) unless it shows the other
// ("Éva Kovács"); of given names alone, the first ("Anna Mária" is Anna); the two swapped (a
// common family name as the given). Kinship and respect words ("Kati néni", "Mama") and notes in
// brackets ("Zoli (munka)") are never the given name: a contact named by them alone gives none.
// A register name written without its accents is the register's. The form of address is FN, or
// N's names in Hungarian order where FN is missing. A duplicate has the same full name (its words
// in any order, letter case and accents aside) as a kept person or an earlier row, and a birthday
// that does not differ from that one's (either unknown, or the year of either, is no
// difference). A row that NamedAndReadable refuses is never offered ticked. Texts are cut to the
// people's limits. A birthday whose year is still to come on `today` keeps its day, its year
// taken as unknown.
std::vector<ImportRow> ImportRows(const std::vector<Contact>& contacts, const std::vector<Person>& kept,
                                  const DateTime& today);

// Whether an imported person and another (kept, or imported before) are one person by the rule
// ImportRows marks duplicates with: the same full name, the birthdays not differing.
bool OnePerson(const Person& imported, const Person& other);

// The given name a contact's names give (empty where they give none), as the card spells it.
std::string GivenNameOf(const Contact& contact);

// Whether the text holds a character that nobody can read: U+FFFD (what a byte no character set
// could give became) or a control character.
bool UnreadableText(std::string_view text);

// Whether an imported person's texts let the program offer it ticked: it has a given name, and
// neither that nor its form of address holds what UnreadableText finds. (The user may mend the
// form of address; the row is readable after that.)
bool NamedAndReadable(const Person& person);

}  // namespace kurdop::people

#pragma once
// A greeting ready to send to one of the user's people: a wish of our own for a name day, a
// birthday or both on one day, with the words the user calls the person by, the age where the
// birth year is known and, for a name day, what the name means where the register says so; and
// the mailto: link that hands it to the mail program.

#include <cstddef>
#include <string>
#include <string_view>

#include "people/People.h"

namespace kurdop::people {

struct Greeting {
    std::string subject;  // the mail's subject ("Boldog névnapot!")
    std::string text;     // the wish itself, lines joined by CR LF
    friend bool operator==(const Greeting&, const Greeting&) = default;
};

// The wish for the person's day of that kind in that year; the age reached is given for a
// birthday (0 where the year is unknown, and then no age is named). Of the few wishes for each
// kind one is chosen by the person and the year, so that the same day always gives the same text
// and the next year most likely another.
Greeting GreetingOf(const Person& person, DayKind kind, int age, int year);

// What the register's note of the name says it means (the words after "Jelentése: ", without the
// closing full stop), or the empty text where the note says no meaning ("Jelentése bizonytalan.")
// or the name is not in the register.
std::string MeaningClause(std::string_view name);

// Mail programs and the shell take links only up to about this length.
inline constexpr std::size_t kGreetingLinkMax = 2000;

// The mailto: link with the address, the subject and the text, every reserved character
// percent-encoded. An address that does not pass GoodEmail is left out (the user fills it in in
// the mail program). Where the whole text would make the link too long, the text is cut after the
// last whole character that still fits, so no character and no %-escape is ever split.
std::string GreetingLink(std::string_view email, const Greeting& greeting);

}  // namespace kurdop::people

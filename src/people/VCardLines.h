#pragma once
// The lines of a vCard file and the head of a property line ("group.NAME;PARAM=x:value"): what
// the reader (VCard.h) needs to tell one property from the next. Any bytes give a result in
// linear time.

#include <cstddef>
#include <string>
#include <string_view>

#include "people/VCardText.h"

namespace kurdop::people {

// ASCII letters compared without their case ("BEGIN" is "begin").
bool SameLetters(std::string_view a, std::string_view b);
bool IsBlank(char c);
// Without blanks and tabs around it.
std::string_view Trimmed(std::string_view text);

// The file's physical lines, ended by CR LF, LF or a lone CR; a byte order mark before a line is no
// part of it.
class Lines {
public:
    explicit Lines(std::string_view bytes) : bytes_(bytes) {}
    bool AtEnd() const { return pos_ >= bytes_.size(); }
    std::string_view Next();
    // The next line without taking it.
    std::string_view Peek() const;

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// A property's head: its name and the parameters the reader uses.
struct Head {
    std::string_view name;  // without its group
    bool quotedPrintable = false;
    bool base64 = false;
    bool charsetGiven = false;
    Charset charset = Charset::Utf8;
    std::string language;  // LANGUAGE, lower case ("hu", "en-us"); empty where none is given
    // The card's preferred one of its kind: TYPE=pref (or "PREF" alone, as 2.1 writes it, or in a
    // list: TYPE=INTERNET,PREF) or PREF=1 (4.0, where 1 is the most preferred).
    bool preferred = false;
};

// Where the line's value begins: its first colon outside quotes (npos for none).
std::size_t ValueColon(std::string_view line);
// The head, the line up to its value's colon.
Head ParseHead(std::string_view head);
// Whether the line starts a property: "[group.]NAME[;…]:" with a name of the format's own or an
// extension's ("X-…"). A quoted-printable value's soft line break never takes such a line.
bool StartsProperty(std::string_view line);
// Whether the line is "BEGIN:VCARD" (keyword "begin") or "END:VCARD" ("end"), blanks and letter
// case aside.
bool IsCardLine(std::string_view line, std::string_view keyword);
// Whether a LANGUAGE value is Hungarian ("hu", "hu-HU").
bool Hungarian(std::string_view language);

}  // namespace kurdop::people

#pragma once
// The text layer of a vCard value: quoted-printable, the character sets old exporters label their
// values with, backslash escapes and the components of a structured value. Every function takes
// any bytes and gives a result in linear time.

#include <string>
#include <string_view>
#include <vector>

namespace kurdop::people {

enum class Charset { Utf8, Latin1, Latin2, Windows1250, Windows1252 };

// The character set a CHARSET parameter names (letter case does not count); UTF-8 for one this
// reader does not know, as the later versions of the format have it.
Charset CharsetNamed(std::string_view name);

// Whether the bytes are well-formed UTF-8.
bool IsUtf8(std::string_view bytes);
// The bytes without an incomplete UTF-8 sequence at their end (a character cut in two).
std::string_view WithoutCutCharacter(std::string_view bytes);

// The bytes in UTF-8: single-byte character sets by their tables, UTF-8 with each malformed
// sequence replaced by U+FFFD.
std::string ToUtf8From(std::string_view bytes, Charset charset);

// "=C3=A9" as its bytes; a soft line break ("=" at a line's end, or at the end of the text) as
// nothing; any other "=" not followed by two hexadecimal digits is kept as it is.
std::string DecodeQuotedPrintable(std::string_view text);

// A structured value (N) cut at each ';' that no backslash escapes; the escapes stay in.
std::vector<std::string_view> SplitComponents(std::string_view value);

// "\n" and "\N" as a line break, any other "\x" as x; a lone backslash at the end is dropped.
// With listCommas, a comma no backslash escapes (one separating the values of a list, as in a
// component of N) becomes a blank.
std::string Unescape(std::string_view text, bool listCommas = false);

// A single line of text: NUL bytes are dropped, other control characters become blanks, runs of
// blanks (and no-break spaces) one blank, none at either end. The input must be UTF-8.
std::string OneLine(std::string_view utf8);

// A UTF-16 file's bytes (without its byte order mark) in UTF-8; an odd last byte is dropped.
std::string Utf8FromUtf16Bytes(std::string_view bytes, bool bigEndian);

}  // namespace kurdop::people

#pragma once
// A contacts file read whole before its cards are read: why it could not be, in Hungarian for a
// box. The Win32 half (ContactFile_win) reads the file.

#include <cstddef>
#include <string>
#include <string_view>

namespace kurdop::people {

// Larger files are not read at all: a contacts file of phones and mail programs, pictures
// included, stays well under it, and the file is held in memory whole.
inline constexpr std::size_t kContactFileMax = 32u * 1024u * 1024u;

enum class ContactFileError { None, NotFound, NoAccess, TooLarge, Unreadable };

// The box's text, the file's name on a line of its own.
std::string ContactFileErrorText(ContactFileError error, std::string_view fileName);

}  // namespace kurdop::people

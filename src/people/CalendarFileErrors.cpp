/*
 * Builds the Hungarian box text from lines joined by CR LF.
 */
#include "people/CalendarFileErrors.h"

namespace kurdop::people {

std::string CalendarFileErrorText(FileError error, bool hadOldFile, std::string_view fileName) {
    std::string text = "A naptárat nem lehet ebbe a fájlba írni";
    // An empty name ends the first line with a dot; any other name gets a line of its own.
    text += fileName.empty() ? "." : ":\r\n" + std::string(fileName);
    if (error == FileError::DiskFull) text += "\r\nNincs elég hely a lemezen.";
    if (hadOldFile) text += "\r\nA korábbi fájl változatlan maradt.";
    return text;
}

}  // namespace kurdop::people

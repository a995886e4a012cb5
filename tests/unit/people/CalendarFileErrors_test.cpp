// What the user reads when the calendar file cannot be written: the plain sentence as before,
// the file's name for the switch, and why and what became of the old file where that is known.

#include <gtest/gtest.h>

#include "people/CalendarFileErrors.h"

using namespace kurdop::people;

namespace kurdop {
namespace {

TEST(CalendarFileErrors, TheBoxSaysWhyAndThatTheOldFileIsKept) {
    struct Case {
        FileError error;
        bool hadOldFile;
        const char* fileName;
        const char* text;
    } cases[] = {
        {FileError::Other, false, "", "A naptárat nem lehet ebbe a fájlba írni."},
        {FileError::Other, false, "C:\\Nevnapok.ics", "A naptárat nem lehet ebbe a fájlba írni:\r\nC:\\Nevnapok.ics"},
        {FileError::DiskFull, false, "", "A naptárat nem lehet ebbe a fájlba írni.\r\nNincs elég hely a lemezen."},
        {FileError::Other, true, "", "A naptárat nem lehet ebbe a fájlba írni.\r\nA korábbi fájl változatlan maradt."},
        {FileError::DiskFull, true, "D:\\n.ics",
         "A naptárat nem lehet ebbe a fájlba írni:\r\nD:\\n.ics\r\nNincs elég hely a lemezen.\r\n"
         "A korábbi fájl változatlan maradt."},
    };
    for (const Case& c : cases) EXPECT_EQ(CalendarFileErrorText(c.error, c.hadOldFile, c.fileName), c.text) << c.text;
}

}  // namespace
}  // namespace kurdop

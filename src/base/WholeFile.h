#pragma once
// A file replaced whole or not at all. The new content goes into a temporary file in the same
// folder, is flushed to the disk and closed, and only then takes the file's name in one step
// that replaces the old file (never deleting it first). A failure on the way, such as a full
// disk, leaves the old file as it was and removes the temporary one: no cut file is left under
// either name.

#include <string_view>

namespace kurdop {

enum class FileError {
    None,
    DiskFull,  // no room left on the disk
    Other,
};

// The steps as the system takes them (the Win32 half gives the real ones).
class FileSteps {
public:
    virtual ~FileSteps() = default;
    // A new, empty file beside the target, open for writing.
    virtual FileError CreateTemporary() = 0;
    // All of the bytes at the end of the temporary file, or an error.
    virtual FileError Write(std::string_view bytes) = 0;
    // What was written reaches the disk.
    virtual FileError Flush() = 0;
    virtual FileError Close() = 0;
    // The closed temporary file takes the target's name, replacing the old file in one step.
    virtual FileError PutInPlace() = 0;
    // After a failure: the temporary file, closed if it is still open, is deleted (if it exists).
    virtual void RemoveTemporary() = 0;
};

// Writes the contents in the target's place; on failure the first error on the way.
FileError ReplaceWhole(FileSteps& steps, std::string_view contents);

}  // namespace kurdop

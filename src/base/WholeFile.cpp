#include "base/WholeFile.h"

namespace kurdop {

FileError ReplaceWhole(FileSteps& steps, std::string_view contents) {
    FileError error = steps.CreateTemporary();
    if (error == FileError::None) {
        error = steps.Write(contents);
        if (error == FileError::None) error = steps.Flush();
        // Closed whatever happened, so that the temporary file can be deleted.
        const FileError closed = steps.Close();
        if (error == FileError::None) error = closed;
        if (error == FileError::None) error = steps.PutInPlace();
    }
    if (error != FileError::None) steps.RemoveTemporary();
    return error;
}

}  // namespace kurdop

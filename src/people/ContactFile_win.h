#pragma once
// A contacts file read whole, within people::kContactFileMax.

#include <string>

#include "people/ContactFile.h"

namespace kurdop::people {

struct ContactFileRead {
    std::string bytes;
    ContactFileError error = ContactFileError::None;
};
ContactFileRead ReadContactFile(const std::wstring& path);

}  // namespace kurdop::people

#pragma once
// A file on the disk replaced whole or not at all (common/WholeFile.h): a temporary file in the
// same folder, flushed, then moved over the old one in one step.

#include <string>
#include <string_view>

#include "base/WholeFile.h"

namespace kurdop::win {

FileError WriteWholeFile(const std::wstring& path, std::string_view contents);

}  // namespace kurdop::win

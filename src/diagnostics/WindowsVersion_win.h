#pragma once
// The running Windows version, asked afresh at every call.

#include <string>

namespace kurdop::diagnostics {

// The name of the running Windows version (see kurdop::WindowsVersion), possibly empty.
std::string WindowsVersion();

}  // namespace kurdop::diagnostics

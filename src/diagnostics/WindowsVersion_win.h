#pragma once
// The running Windows version, asked afresh at every call.

#include <string>

namespace modVerzio {

// The name of the running Windows version (see kurdop::WindowsVerzio), possibly empty.
std::string WindowsVerzio();

}  // namespace modVerzio

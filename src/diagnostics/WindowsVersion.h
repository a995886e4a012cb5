#pragma once
// The running Windows version in words. The naming table is pure; the query of the running
// system is in modVerzio_win.h.

#include <cstdint>
#include <string>

namespace kurdop::diagnostics {

// The name of the version that GetVersionExA reports: "Windows 95" to "Windows Server 2003",
// the empty text for versions the table does not name (Vista and later, odd minor versions),
// and "Ismeretlen" for a platform id other than 1 (the 95 family) or 2 (the NT family), which
// is also what a failed query leaves.
std::string WindowsVersion(std::uint32_t platformId, std::uint32_t major, std::uint32_t minor);

}  // namespace kurdop::diagnostics

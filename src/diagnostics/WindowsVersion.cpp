#include "diagnostics/WindowsVersion.h"

namespace kurdop::diagnostics {

std::string WindowsVersion(std::uint32_t platformId, std::uint32_t major, std::uint32_t minor) {
    switch (platformId) {
        case 1:  // the Windows 95 family: only the minor version tells them apart
            switch (minor) {
                case 0: return "Windows 95";
                case 10: return "Windows 98";
                case 90: return "Windows Millennium";
                default: return "";
            }
        case 2:  // the NT family
            switch (major) {
                case 3: return "Windows NT 3.51";  // 3.1 and 3.5 too
                case 4: return "Windows NT 4.0";
                case 5:
                    switch (minor) {
                        case 0: return "Windows 2000";
                        case 1: return "Windows XP";
                        case 2: return "Windows Server 2003";  // and 64-bit XP, also 5.2
                        default: return "";
                    }
                default: return "";
            }
        default:
            return "Ismeretlen";
    }
}

}  // namespace kurdop::diagnostics

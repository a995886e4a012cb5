#include "base/win/StartLists_win.h"

#include <windows.h>

#include "base/win/Handles.h"
#include "base/win/Registry_win.h"
#include "base/win/Wide.h"

namespace modRegistry {
namespace {

HKEY Root(kurdop::Gyoker root) { return root == kurdop::Gyoker::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE; }

// Whether the value is there. A key or value that cannot be read counts as there: saving then
// says that it could not be removed rather than that it was.
bool ValueExists(HKEY root, const std::wstring& key, const std::wstring& name) {
    kurdop::RegKey k;
    const LONG opened = RegOpenKeyExW(root, key.c_str(), 0, KEY_QUERY_VALUE, k.put());
    if (opened == ERROR_FILE_NOT_FOUND) return false;
    if (opened != ERROR_SUCCESS) return true;
    return RegQueryValueExW(k.get(), name.c_str(), nullptr, nullptr, nullptr, nullptr) != ERROR_FILE_NOT_FOUND;
}

}  // namespace

bool Registry::SaveRegString(kurdop::Gyoker root, std::string_view key, std::string_view name, std::string_view value) {
    return kurdop::WriteRegText(Root(root), kurdop::Wide(key), name, value);
}

bool Registry::SaveRegDword(kurdop::Gyoker root, std::string_view key, std::string_view name, std::uint32_t value) {
    const DWORD number = value;
    return kurdop::WriteRegValue(Root(root), kurdop::Wide(key), name, REG_DWORD, &number, sizeof number);
}

bool Registry::DeleteRegValue(kurdop::Gyoker root, std::string_view key, std::string_view name) {
    const std::wstring keyPath = kurdop::Wide(key);
    const std::wstring value = kurdop::Wide(name);
    kurdop::RegKey k;
    LONG result = RegOpenKeyExW(Root(root), keyPath.c_str(), 0, KEY_SET_VALUE, k.put());
    if (result == ERROR_SUCCESS) result = RegDeleteValueW(k.get(), value.c_str());
    if (result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND) return true;
    // A key the user may not change (the machine-wide list without administrator rights) refuses
    // even where the value is absent: then there is nothing to remove.
    return !ValueExists(Root(root), keyPath, value);
}

std::optional<std::string> Registry::ReadRegString(kurdop::Gyoker root, std::string_view key, std::string_view name) {
    kurdop::RegKey k;
    if (RegOpenKeyExW(Root(root), kurdop::Wide(key).c_str(), 0, KEY_QUERY_VALUE, k.put()) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    const std::wstring value = kurdop::Wide(name);
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(k.get(), value.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ) {
        return std::nullopt;
    }
    std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
    size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    if (RegQueryValueExW(k.get(), value.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size) !=
            ERROR_SUCCESS ||
        type != REG_SZ) {
        return std::nullopt;
    }
    text.resize(size / sizeof(wchar_t));
    while (!text.empty() && text.back() == L'\0') text.pop_back();
    return kurdop::Narrow(text);
}

}  // namespace modRegistry

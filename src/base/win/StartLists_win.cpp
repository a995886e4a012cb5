#include "base/win/StartLists_win.h"

#include <windows.h>

#include "base/win/Handles.h"
#include "base/win/Registry_win.h"
#include "base/win/Wide.h"

namespace kurdop::win {
namespace {

HKEY Root(kurdop::RegistryRoot root) { return root == kurdop::RegistryRoot::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE; }

// Whether the value is there. A key or value that cannot be read counts as there: saving then
// says that it could not be removed rather than that it was.
bool ValueExists(HKEY root, const std::wstring& key, const std::wstring& name) {
    win::RegKey k;
    const LONG opened = RegOpenKeyExW(root, key.c_str(), 0, KEY_QUERY_VALUE, k.put());
    if (opened == ERROR_FILE_NOT_FOUND) return false;
    if (opened != ERROR_SUCCESS) return true;
    return RegQueryValueExW(k.get(), name.c_str(), nullptr, nullptr, nullptr, nullptr) != ERROR_FILE_NOT_FOUND;
}

}  // namespace

bool MayWriteStartList(kurdop::RegistryRoot root) {
    win::RegKey k;
    const LONG opened = RegOpenKeyExW(Root(root), win::Wide(kRunKey).c_str(), 0, KEY_SET_VALUE, k.put());
    if (opened != ERROR_FILE_NOT_FOUND) return opened == ERROR_SUCCESS;
    // No list yet: saving makes it, where the key above it lets the user.
    const std::string_view runKey = kRunKey;
    const std::wstring above = win::Wide(runKey.substr(0, runKey.rfind('\\')));
    win::RegKey parent;
    return RegOpenKeyExW(Root(root), above.c_str(), 0, KEY_CREATE_SUB_KEY, parent.put()) == ERROR_SUCCESS;
}

bool RegistryStartList::SaveRegString(kurdop::RegistryRoot root, std::string_view key, std::string_view name, std::string_view value) {
    return win::WriteRegText(Root(root), win::Wide(key), name, value);
}

bool RegistryStartList::SaveRegDword(kurdop::RegistryRoot root, std::string_view key, std::string_view name, std::uint32_t value) {
    const DWORD number = value;
    return win::WriteRegValue(Root(root), win::Wide(key), name, REG_DWORD, &number, sizeof number);
}

bool RegistryStartList::DeleteRegValue(kurdop::RegistryRoot root, std::string_view key, std::string_view name) {
    const std::wstring keyPath = win::Wide(key);
    const std::wstring value = win::Wide(name);
    win::RegKey k;
    LONG result = RegOpenKeyExW(Root(root), keyPath.c_str(), 0, KEY_SET_VALUE, k.put());
    if (result == ERROR_SUCCESS) result = RegDeleteValueW(k.get(), value.c_str());
    if (result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND) return true;
    // A key the user may not change (the machine-wide list without administrator rights) refuses
    // even where the value is absent: then there is nothing to remove.
    return !ValueExists(Root(root), keyPath, value);
}

std::optional<std::string> RegistryStartList::ReadRegString(kurdop::RegistryRoot root, std::string_view key, std::string_view name) {
    win::RegKey k;
    if (RegOpenKeyExW(Root(root), win::Wide(key).c_str(), 0, KEY_QUERY_VALUE, k.put()) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    const std::wstring value = win::Wide(name);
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
    return win::Narrow(text);
}

}  // namespace kurdop::win

/*
 * Writes and deletes values under a registry key; each call opens the key in a RegKey, which
 * closes it when the call returns.
 */
#include "base/win/Registry_win.h"

#include "base/win/Handles.h"
#include "base/win/Wide.h"

namespace kurdop::win {

bool WriteRegValue(HKEY root, const std::wstring& key, std::string_view name, DWORD type, const void* data, DWORD size) {
    RegKey k;
    // The key is created if missing; only the right to set values is asked for.
    if (RegCreateKeyExW(root, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, k.put(), nullptr) != ERROR_SUCCESS) {
        return false;
    }
    return RegSetValueExW(k.get(), Wide(name).c_str(), 0, type, static_cast<const BYTE*>(data), size) == ERROR_SUCCESS;
}

bool WriteRegText(HKEY root, const std::wstring& key, std::string_view name, std::string_view value) {
    const std::wstring text = Wide(value);
    // The size is in bytes with the ending zero: "abc" is (3 + 1) * 2 = 8 bytes.
    return WriteRegValue(root, key, name, REG_SZ, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

void DeleteRegValue(HKEY root, const std::wstring& key, std::string_view name) {
    RegKey k;
    // A key that cannot be opened has nothing to delete; the deletion's result is not reported.
    if (RegOpenKeyExW(root, key.c_str(), 0, KEY_SET_VALUE, k.put()) != ERROR_SUCCESS) return;
    RegDeleteValueW(k.get(), Wide(name).c_str());
}

}  // namespace kurdop::win

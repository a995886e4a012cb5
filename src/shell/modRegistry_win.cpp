#include "shell/modRegistry_win.h"

#include <windows.h>

#include "win/Handles.h"
#include "win/Wide.h"

namespace modRegistry {
namespace {

HKEY Root(kurdop::Gyoker root) { return root == kurdop::Gyoker::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE; }

bool Save(kurdop::Gyoker root, std::string_view key, std::string_view name, DWORD type, const BYTE* data, DWORD size) {
    kurdop::RegKey k;
    if (RegCreateKeyExW(Root(root), kurdop::Wide(key).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, k.put(), nullptr) !=
        ERROR_SUCCESS) {
        return false;
    }
    return RegSetValueExW(k.get(), kurdop::Wide(name).c_str(), 0, type, data, size) == ERROR_SUCCESS;
}

}  // namespace

bool Registry::SaveRegString(kurdop::Gyoker root, std::string_view key, std::string_view name, std::string_view value) {
    const std::wstring text = kurdop::Wide(value);
    return Save(root, key, name, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

bool Registry::SaveRegDword(kurdop::Gyoker root, std::string_view key, std::string_view name, std::uint32_t value) {
    const DWORD number = value;
    return Save(root, key, name, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
}

void Registry::DeleteRegValue(kurdop::Gyoker root, std::string_view key, std::string_view name) {
    kurdop::RegKey k;
    if (RegOpenKeyExW(Root(root), kurdop::Wide(key).c_str(), 0, KEY_SET_VALUE, k.put()) != ERROR_SUCCESS) return;
    RegDeleteValueW(k.get(), kurdop::Wide(name).c_str());
}

}  // namespace modRegistry

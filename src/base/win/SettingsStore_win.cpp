#include "base/win/SettingsStore_win.h"

#include <windows.h>

#include <algorithm>

#include <vector>

#include "base/win/Handles.h"
#include "base/win/Registry_win.h"
#include "base/win/Wide.h"

namespace kurdop::win {
namespace {

// kept: the key of the classic per-user settings calls, where earlier releases wrote "Elso",
// "Auto" and the people; a new key would lose them.
constexpr const wchar_t* kSection = L"Software\\VB and VBA Program Settings\\Tolmavik & Co.\\Kurdop";

// Whether a value's name begins with the prefix as the registry compares names: "ISMEROS002" is
// the value "Ismeros002".
bool BeginsWith(std::string_view name, std::string_view prefix) {
    if (name.size() < prefix.size()) return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (lower(name[i]) != lower(prefix[i])) return false;
    }
    return true;
}

}  // namespace

std::string ReadSetting(std::string_view key, std::string_view defaultValue) {
    win::RegKey section;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kSection, 0, KEY_QUERY_VALUE, section.put()) != ERROR_SUCCESS) {
        return std::string(defaultValue);
    }
    const std::wstring name = win::Wide(key);
    DWORD type = 0;
    DWORD bytes = 0;
    if (RegQueryValueExW(section.get(), name.c_str(), nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ)) {
        return std::string(defaultValue);
    }
    std::vector<wchar_t> buffer(bytes / sizeof(wchar_t) + 1, L'\0');
    if (RegQueryValueExW(section.get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &bytes) !=
        ERROR_SUCCESS) {
        return std::string(defaultValue);
    }
    // A stored value need not end with its zero.
    buffer.back() = L'\0';
    return win::Narrow(buffer.data());
}

bool DeleteSetting(std::string_view key) {
    win::RegKey section;
    const LONG opened = RegOpenKeyExW(HKEY_CURRENT_USER, kSection, 0, KEY_SET_VALUE, section.put());
    if (opened == ERROR_FILE_NOT_FOUND) return true;  // no key, no value
    if (opened != ERROR_SUCCESS) return false;
    const LONG rc = RegDeleteValueW(section.get(), win::Wide(key).c_str());
    return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
}

std::optional<std::vector<std::pair<std::string, std::optional<std::string>>>> ListSettings(std::string_view prefix) {
    win::RegKey section;
    const LONG opened = RegOpenKeyExW(HKEY_CURRENT_USER, kSection, 0, KEY_QUERY_VALUE, section.put());
    if (opened == ERROR_FILE_NOT_FOUND) return std::vector<std::pair<std::string, std::optional<std::string>>>{};
    if (opened != ERROR_SUCCESS) return std::nullopt;
    return ListSettingsInKey(section.get(), prefix);
}

std::optional<std::vector<std::pair<std::string, std::optional<std::string>>>> ListSettingsInKey(
    HKEY key, std::string_view prefix) {
    std::vector<std::pair<std::string, std::optional<std::string>>> found;
    // Each value's name and text in one call (each call is a round trip to the registry): the
    // buffer is made as large as the key's largest value, and larger if one grows meanwhile.
    DWORD largest = 0;
    if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &largest, nullptr,
                         nullptr) != ERROR_SUCCESS) {
        largest = 0;
    }
    std::vector<wchar_t> buffer(largest / sizeof(wchar_t) + 2, L'\0');
    for (DWORD i = 0;;) {
        wchar_t name[256];
        DWORD nameLength = 256;
        DWORD type = 0;
        DWORD bytes = static_cast<DWORD>((buffer.size() - 1) * sizeof(wchar_t));
        const LONG rc = RegEnumValueW(key, i, name, &nameLength, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &bytes);
        if (rc == ERROR_NO_MORE_ITEMS) break;
        if (rc == ERROR_MORE_DATA) {
            // A name longer than any of ours is passed over; a text that grew since the buffer
            // was made is read again into a larger one.
            DWORD probeName = 256, needed = 0;
            wchar_t probe[256];
            if (RegEnumValueW(key, i, probe, &probeName, nullptr, nullptr, nullptr, &needed) != ERROR_SUCCESS ||
                needed / sizeof(wchar_t) + 2 <= buffer.size()) {
                ++i;  // no larger buffer would help
                continue;
            }
            buffer.resize(needed / sizeof(wchar_t) + 2);
            continue;
        }
        // Any other error (the key deleted while open, the rights taken away) ends the listing,
        // which is then incomplete.
        if (rc != ERROR_SUCCESS) return std::nullopt;
        ++i;
        const std::string text = win::Narrow(std::wstring_view(name, nameLength));
        if (!BeginsWith(text, prefix)) continue;
        found.emplace_back(text, std::nullopt);
        if (type != REG_SZ) continue;
        const std::size_t units = std::min<std::size_t>(bytes / sizeof(wchar_t), buffer.size() - 1);
        found.back().second = win::Narrow(std::wstring_view(buffer.data(), wcsnlen(buffer.data(), units)));
    }
    return found;
}

std::optional<std::uint64_t> SettingsWrittenAt() {
    static win::RegKey section;
    if (!section) {
        HKEY opened = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, kSection, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) return std::nullopt;
        section.reset(opened);
    }
    FILETIME written{};
    if (RegQueryInfoKeyW(section.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, &written) != ERROR_SUCCESS) {
        section.reset();  // deleted meanwhile, say: opened again at the next call
        return std::nullopt;
    }
    return (static_cast<std::uint64_t>(written.dwHighDateTime) << 32) | written.dwLowDateTime;
}

bool WriteSetting(std::string_view key, std::string_view value) {
    return win::WriteRegText(HKEY_CURRENT_USER, kSection, key, value);
}

}  // namespace kurdop::win

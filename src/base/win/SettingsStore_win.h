#pragma once
// The program's per-user settings: string values under
// HKCU\Software\VB and VBA Program Settings\Tolmavik & Co.\Kurdop, where the classic per-user
// settings calls keep an application's section, so values that earlier releases wrote are found.

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <string_view>

namespace kurdop::win {

// The value of the key, or the default when it is missing or not a text.
std::string ReadSetting(std::string_view key, std::string_view defaultValue = {});
// Both true when the store holds what was asked (a value that is not there counts as deleted).
bool WriteSetting(std::string_view key, std::string_view value);
bool DeleteSetting(std::string_view key);

// When the settings key was last written, by this copy or any other program (another running
// copy's save, say), in the registry's count of 100 ns; nothing where the key is missing or cannot
// be asked. The key is kept open, so that asking costs one call to the registry.
std::optional<std::uint64_t> SettingsWrittenAt();

// Every value whose name begins with the prefix (in any letter case, as the registry compares
// names), as name and text (a value that is no text
// reads as nothing, so a caller can tell it from an empty one); none when the key is missing.
// Nothing at all when the key cannot be listed whole (no right to read it, deleted meanwhile).
std::optional<std::vector<std::pair<std::string, std::optional<std::string>>>> ListSettings(std::string_view prefix);
// The same from an open key.
std::optional<std::vector<std::pair<std::string, std::optional<std::string>>>> ListSettingsInKey(
    HKEY key, std::string_view prefix);

}  // namespace kurdop::win

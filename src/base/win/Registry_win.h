#pragma once
// Registry values written and removed; the key is opened (made, for writing) and closed within
// each call. The settings store and the settings dialog's start-list work both write through it.

#include <windows.h>

#include <string>
#include <string_view>

namespace kurdop::win {

bool WriteRegValue(HKEY root, const std::wstring& key, std::string_view name, DWORD type, const void* data, DWORD size);
// A text value (REG_SZ) with its ending zero.
bool WriteRegText(HKEY root, const std::wstring& key, std::string_view name, std::string_view value);
void DeleteRegValue(HKEY root, const std::wstring& key, std::string_view name);

}  // namespace kurdop::win

/*
 * Thin registry wrappers: each maps the Gyoker to a root key and widens the key path before
 * calling the kurdop registry helpers; names and values pass through as narrow text.
 */
#include "shell/modRegistry_win.h"

#include <windows.h>

#include "win/Registry_win.h"
#include "win/Wide.h"

namespace modRegistry {
namespace {

// Any value other than CurrentUser selects HKEY_LOCAL_MACHINE.
HKEY Root(kurdop::Gyoker root) { return root == kurdop::Gyoker::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE; }

}  // namespace

bool Registry::SaveRegString(kurdop::Gyoker root, std::string_view key, std::string_view name, std::string_view value) {
    return kurdop::WriteRegText(Root(root), kurdop::Wide(key), name, value);
}

bool Registry::SaveRegDword(kurdop::Gyoker root, std::string_view key, std::string_view name, std::uint32_t value) {
    // Copied into a DWORD so the helper gets a 4-byte REG_DWORD by address and size.
    const DWORD number = value;
    return kurdop::WriteRegValue(Root(root), kurdop::Wide(key), name, REG_DWORD, &number, sizeof number);
}

void Registry::DeleteRegValue(kurdop::Gyoker root, std::string_view key, std::string_view name) {
    kurdop::DeleteRegValue(Root(root), kurdop::Wide(key), name);
}

}  // namespace modRegistry

/*
 * Keeps the tray menu's items in a vector, where position plus one is the item's number, and sorts
 * each caption into command, separator or heading by its leading dash.
 */
#include "app/TrayMenu.h"

namespace kurdop::app {

std::int32_t TrayMenuModel::Add(const TrayMenuItem& item) {
    // With no image count set, the count is 0 and -1 is the only index accepted.
    if (item.iconIndex < -1 || item.iconIndex >= imageCount_) return 0;
    if (item.isDefault) {
        for (TrayMenuItem& other : items_) other.isDefault = false;
    }
    items_.push_back(item);
    return Count();
}

MenuItemKind TrayMenuModel::Kind(std::int32_t number) const {
    const std::string& caption = Item(number).caption;
    if (caption.empty() || caption[0] != '-') return MenuItemKind::Command;
    // A caption of a lone dash stays a separator even with titles on.
    return titles_ && caption.size() > 1 ? MenuItemKind::Title : MenuItemKind::Separator;
}

std::string TrayMenuModel::Shown(std::int32_t number) const {
    const std::string& caption = Item(number).caption;
    return Kind(number) == MenuItemKind::Title ? caption.substr(1) : caption;
}

bool ValidIndex(const TrayMenuModel& menu, std::int32_t index) { return index > 0 && index <= menu.Count(); }

}  // namespace kurdop::app

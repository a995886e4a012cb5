#include "app/TrayMenu.h"

#include <charconv>

namespace kurdop::app {

std::int32_t TrayMenuModel::Add(const TrayMenuItem& item) {
    if (item.parentIndex != 0) return 0;
    if (item.iconIndex < -1 || item.iconIndex >= imageCount_) return 0;
    items_.push_back(item);
    items_.back().isDefault = false;
    if (item.isDefault) SetDefault(Count(), true);
    return Count();
}

void TrayMenuModel::Remove(std::int32_t number) {
    if (ValidIndex(*this, number)) items_.erase(items_.begin() + (number - 1));
}

MenuItemKind TrayMenuModel::Kind(std::int32_t number) const {
    const std::string& caption = Item(number).caption;
    if (caption.empty() || caption[0] != '-') return MenuItemKind::Command;
    return titles_ && caption.size() > 1 ? MenuItemKind::Title : MenuItemKind::Separator;
}

std::string TrayMenuModel::Shown(std::int32_t number) const {
    const std::string& caption = Item(number).caption;
    return Kind(number) == MenuItemKind::Title ? caption.substr(1) : caption;
}

void TrayMenuModel::SetDefault(std::int32_t number, bool on) {
    if (on) {
        for (TrayMenuItem& item : items_) item.isDefault = false;
    }
    Item(number).isDefault = on;
}

bool ValidIndex(const TrayMenuModel& menu, std::int32_t index) { return index > 0 && index <= menu.Count(); }

std::optional<std::int32_t> ValidIndexVar(const TrayMenuModel& menu, const MenuKey& key) {
    std::int32_t index = 0;
    if (const auto* number = std::get_if<std::int32_t>(&key)) {
        index = *number;
    } else {
        const std::string& text = std::get<std::string>(key);
        const std::size_t first = text.find_first_not_of(' ');
        const std::size_t last = text.find_last_not_of(' ');
        std::int32_t parsed = 0;
        const char* begin = text.data() + (first == std::string::npos ? text.size() : first);
        const char* end = text.data() + (last == std::string::npos ? text.size() : last + 1);
        const auto [ptr, ec] = std::from_chars(begin, end, parsed);
        if (begin != end && ec == std::errc() && ptr == end) {
            index = parsed;
        } else {
            for (std::int32_t n = 1; n <= menu.Count(); ++n) {
                if (menu.Item(n).key == text) {
                    index = n;
                    break;
                }
            }
        }
    }
    if (!ValidIndex(menu, index)) return std::nullopt;
    return index;
}

}  // namespace kurdop::app

#pragma once
// The tray menu's items, numbered 1, 2, … in the order they were added. The Win32 half draws
// them as a standard popup menu; this half keeps the numbering, keys and marks.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kurdop::app {

enum class MenuItemKind {
    Command,    // an ordinary item
    Separator,  // caption "-"
    Title,      // caption "-Text" with titles on: a heading line that cannot be chosen
};

struct TrayMenuItem {
    std::string caption;
    std::string helpText;
    std::int32_t itemData = 0;
    std::int32_t parentIndex = 0;
    std::int32_t iconIndex = -1;  // into the image list; -1: no picture
    bool checked = false;
    bool enabled = true;
    std::string key;
    bool isDefault = false;
};

class TrayMenuModel {
public:
    // How many pictures the image list holds; an item may use -1 or one of them.
    void SetImageCount(std::int32_t count) { imageCount_ = count; }
    // With titles on, a caption of a dash and a text is a heading; otherwise every caption that
    // begins with a dash is a separator.
    void SetTitles(bool on) { titles_ = on; }

    // The new item's number, or 0 when it is refused: the menu has no submenus (parent must be
    // 0) and an icon index must name a picture of the image list or be -1.
    std::int32_t Add(const TrayMenuItem& item);
    void Remove(std::int32_t number);

    std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
    const TrayMenuItem& Item(std::int32_t number) const { return items_.at(static_cast<std::size_t>(number - 1)); }
    TrayMenuItem& Item(std::int32_t number) { return items_.at(static_cast<std::size_t>(number - 1)); }
    MenuItemKind Kind(std::int32_t number) const;
    // The caption as shown: a title's text without its dash.
    std::string Shown(std::int32_t number) const;

    // Only one item is the default: marking one clears the mark of the others.
    void SetDefault(std::int32_t number, bool on);

private:
    std::vector<TrayMenuItem> items_;
    std::int32_t imageCount_ = 0;
    bool titles_ = false;
};

// An item number that exists: above 0 and not above the count.
bool ValidIndex(const TrayMenuModel& menu, std::int32_t index);

// An item named by its number, by a number written as text ("3"), or by its key: the number
// when it exists, nothing otherwise.
using MenuKey = std::variant<std::int32_t, std::string>;
std::optional<std::int32_t> ValidIndexVar(const TrayMenuModel& menu, const MenuKey& key);

}  // namespace kurdop::app

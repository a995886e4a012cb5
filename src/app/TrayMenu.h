#pragma once
// The tray menu's items, numbered 1, 2, … in the order they were added. The Win32 half draws
// them as a standard popup menu; this half keeps the numbering and the default mark.

#include <cstdint>
#include <string>
#include <vector>

namespace kurdop::app {

enum class MenuItemKind {
    Command,    // an ordinary item
    Separator,  // caption "-"
    Title,      // caption "-Text" with titles on: a heading line that cannot be chosen
};

struct TrayMenuItem {
    std::string caption;
    std::int32_t iconIndex = -1;  // into the image list; -1: no picture
    bool isDefault = false;       // shown in bold
};

class TrayMenuModel {
public:
    // How many pictures the image list holds; an item may use -1 or one of them.
    void SetImageCount(std::int32_t count) { imageCount_ = count; }
    // With titles on, a caption of a dash and a text is a heading; otherwise every caption that
    // begins with a dash is a separator.
    void SetTitles(bool on) { titles_ = on; }

    // The new item's number, or 0 when it is refused: an icon index must name a picture of the
    // image list or be -1. Only one item is the default: a new default clears the mark of the
    // others.
    std::int32_t Add(const TrayMenuItem& item);

    std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
    const TrayMenuItem& Item(std::int32_t number) const { return items_.at(static_cast<std::size_t>(number - 1)); }
    MenuItemKind Kind(std::int32_t number) const;
    // The caption as shown: a title's text without its dash.
    std::string Shown(std::int32_t number) const;

private:
    std::vector<TrayMenuItem> items_;
    std::int32_t imageCount_ = 0;
    bool titles_ = false;
};

// An item number that exists: above 0 and not above the count.
bool ValidIndex(const TrayMenuModel& menu, std::int32_t index);

}  // namespace kurdop::app

// Layout tables: any rectangles in twips, any identifiers and containers (an unknown one, a
// doubled identifier, a loop), any dots per inch; the pixels come out without overflow, and the
// groups and tab stops stay sound.

#include "FuzzInput.h"
#include "dialogs/Layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kurdop::fuzz::Input in(data, size);
    const int dpi = in.Number();
    std::vector<kurdop::ui::ControlDesc> table;
    while (!in.Rest().empty() && table.size() < 12) {
        kurdop::ui::ControlDesc d;
        d.kind = static_cast<kurdop::ui::ControlKind>(static_cast<unsigned>(in.Number()) % 10);
        d.rect = {in.Number(), in.Number(), in.Number(), in.Number()};
        d.id = in.Number() % 8;
        d.container = in.Number() % 10;
        d.flags = static_cast<unsigned>(in.Number());
        table.push_back(d);
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        (void)kurdop::dialogs::PixelRect(table, i, dpi);
        (void)kurdop::dialogs::StartsGroup(table, i);
        (void)kurdop::dialogs::TabStop(table, i);
    }
    (void)kurdop::dialogs::ClientSize(in.Number(), in.Number(), dpi);
    // One tab stop in a group of option buttons.
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].kind != kurdop::ui::ControlKind::OptionButton || !kurdop::dialogs::StartsGroup(table, i)) continue;
        int stops = 0;
        for (std::size_t j = i; j < table.size() && (j == i || !kurdop::dialogs::StartsGroup(table, j)); ++j) {
            stops += kurdop::dialogs::TabStop(table, j) ? 1 : 0;
        }
        kurdop::fuzz::Check(stops == 1);
    }
    return 0;
}

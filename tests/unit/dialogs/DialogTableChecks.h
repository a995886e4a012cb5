#pragma once
// What every dialog's layout table must hold, at every scale the screen can have: each control
// inside the client area and inside the frame it stands in, no two controls of the same place
// on top of each other (except one drawn behind the others), identifiers and names once each,
// each container the identifier of a frame of the table, and each access key ("&O") once in the
// dialog (but for the keys a dialog is known to give twice).

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <string_view>

#include "base/Utf16.h"
#include "dialogs/Layout.h"

using namespace kurdop::ui;
using namespace kurdop::dialogs;

namespace kurdop {

// The access key of a caption, upper-cased (ASCII), or 0 for none ("&&" is an ampersand).
inline char16_t UpperCaseAccessKey(const std::string& caption) {
    const std::u16string text = ToUtf16(caption);
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        const char16_t c = text[i + 1];
        return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
    }
    return 0;
}

inline bool Inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

inline bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The index of the control with that identifier, or the table's size for none.
inline std::size_t IndexOfId(std::span<const ControlDesc> table, int id) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].id == id) return i;
    }
    return table.size();
}

inline void ExpectSoundLayout(const char* dialog, std::span<const ControlDesc> table, int widthTwips,
                              int heightTwips, std::u16string_view keysTwice = u"") {
    std::set<int> ids;
    std::set<std::string_view> names;
    std::set<char16_t> keys;
    for (const ControlDesc& d : table) {
        EXPECT_TRUE(ids.insert(d.id).second) << dialog << ": identifier " << d.id << " twice";
        EXPECT_TRUE(names.insert(d.name).second) << dialog << ": " << d.name << " twice";
        if (const char16_t key = UpperCaseAccessKey(d.caption)) {
            EXPECT_TRUE(keys.insert(key).second || keysTwice.find(key) != std::u16string_view::npos) << dialog << ": the access key of \"" << d.caption << "\" twice";
        }
        if (d.container != kNoFrame) {
            const std::size_t frame = IndexOfId(table, d.container);
            ASSERT_LT(frame, table.size()) << dialog << ": " << d.name << " stands in " << d.container
                                           << ", no control of the dialog";
            EXPECT_EQ(table[frame].kind, ControlKind::Frame) << dialog << ": " << d.name << " stands in what is no frame";
        }
    }
    for (const int dpi : {96, 120, 144, 192}) {
        const Point client = ClientSize(widthTwips, heightTwips, dpi);
        for (std::size_t i = 0; i < table.size(); ++i) {
            const Rect r = PixelRect(table, i, dpi);
            const ControlDesc& d = table[i];
            EXPECT_GT(r.Width(), 0) << dialog << ": " << d.name;
            EXPECT_GT(r.Height(), 0) << dialog << ": " << d.name;
            EXPECT_TRUE(Inside(r, Rect{0, 0, client.x, client.y}))
                << dialog << ": " << d.name << " reaches out of the window at " << dpi << " dpi";
            if (d.container != kNoFrame) {
                const Rect frame = PixelRect(table, IndexOfId(table, d.container), dpi);
                EXPECT_TRUE(Inside(r, frame)) << dialog << ": " << d.name << " reaches out of its frame at " << dpi;
            }
            for (std::size_t j = i + 1; j < table.size(); ++j) {
                const ControlDesc& e = table[j];
                if (d.container != e.container || d.Has(kBehind) || e.Has(kBehind)) continue;
                if (d.kind == ControlKind::Frame || e.kind == ControlKind::Frame) {
                    // Frames stand side by side; what stands in one is checked against its own.
                    if (d.kind != e.kind) continue;
                }
                EXPECT_FALSE(Overlap(r, PixelRect(table, j, dpi)))
                    << dialog << ": " << d.name << " and " << e.name << " on top of each other at " << dpi;
            }
        }
    }
}

}  // namespace kurdop

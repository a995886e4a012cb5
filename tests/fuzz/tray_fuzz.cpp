// The tray record's texts on both paths: any tip, balloon text and title keep the record's size,
// leave a terminating zero in every wide field, and never spill into the next field.

#include "FuzzInput.h"
#include "base/Utf16.h"
#include "app/TrayIcon.h"

namespace {

std::string Latin(std::u16string_view text) {
    std::string out;
    for (const char16_t c : text) out += c < 0x100 ? static_cast<char>(c) : '?';
    return out;
}

std::uint32_t U32(const std::vector<std::uint8_t>& r, std::size_t at) {
    return r[at] | r[at + 1] << 8 | r[at + 2] << 16 | static_cast<std::uint32_t>(r[at + 3]) << 24;
}

// The wide field holds a zero within its capacity.
bool Terminated(const std::vector<std::uint8_t>& r, std::size_t at, std::size_t chars) {
    for (std::size_t i = 0; i < chars; ++i) {
        if (r[at + 2 * i] == 0 && r[at + 2 * i + 1] == 0) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kurdop::fuzz::Input in(data, size);
    const std::u16string tip = kurdop::ToUtf16(in.Text());
    const std::u16string text = kurdop::ToUtf16(in.Text());
    const std::u16string title = kurdop::ToUtf16(in.Text());
    const std::uint32_t timeout = static_cast<std::uint32_t>(in.Number());
    for (const bool wide : {true, false}) {
        for (const bool balloons : {true, false}) {
            kurdop::app::TrayRecord record({wide, balloons}, Latin);
            const std::size_t expected = kurdop::app::TrayRecordSize(wide, balloons);
            const kurdop::app::TrayLayout& l = wide ? kurdop::app::kTrayLayoutWide : kurdop::app::kTrayLayoutNarrow;
            kurdop::fuzz::Check(record.Add(1, 2, tip).size() == expected);
            const auto withTip = record.SetTip(tip);
            kurdop::fuzz::Check(withTip.size() == expected && U32(withTip, 0) == expected);
            kurdop::fuzz::Check(U32(withTip, l.icon) == 2);  // the tip never reaches the fields before it
            if (wide) kurdop::fuzz::Check(Terminated(withTip, l.tip, balloons ? 128 : 64));
            const auto balloon = record.ShowBalloon(text, title, 1, timeout);
            if (!balloons) {
                kurdop::fuzz::Check(balloon.empty());
                continue;
            }
            kurdop::fuzz::Check(balloon.size() == expected);
            kurdop::fuzz::Check(U32(balloon, l.timeout) == timeout && U32(balloon, l.infoFlags) == 1);
            if (wide) {
                kurdop::fuzz::Check(Terminated(balloon, l.info, 256) && Terminated(balloon, l.infoTitle, 64));
            }
        }
    }
    return 0;
}

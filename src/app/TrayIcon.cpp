/*
 * Builds, as little-endian bytes, the record the shell's notify-icon call takes, in its wide or
 * narrow layout, and keeps the icon in the tray. TrayPlatformFromVersion picks the layout and
 * whether balloons exist. TrayRecord keeps the fields between calls: Add, SetTip and ShowBalloon
 * each set their mask and return the whole record from Bytes. TrayKeeper adds the icon again when
 * it is missing and resends the tip only when it changed or was not accepted.
 */
#include "app/TrayIcon.h"

#include <algorithm>

namespace kurdop::app {
namespace {

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutWide(std::vector<std::uint8_t>& out, const std::u16string& field, std::size_t chars) {
    for (std::size_t i = 0; i < chars; ++i) {
        out.push_back(static_cast<std::uint8_t>(field[i] & 0xFF));
        out.push_back(static_cast<std::uint8_t>(field[i] >> 8));
    }
}

// A narrow field: the text left-aligned, padded with blanks and cut to the field's length.
void PutNarrow(std::vector<std::uint8_t>& out, std::string text, std::size_t bytes) {
    text.resize(bytes, ' ');
    out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

// The top bit set marks the narrow layout; the low byte is the major number and the next byte the
// minor. A wide value with major 5 has balloons. A narrow value has balloons only at major 4,
// minor 90.
TrayPlatform TrayPlatformFromVersion(std::uint32_t packedVersion) {
    const std::uint32_t major = packedVersion & 0xFF;
    const std::uint32_t minor = (packedVersion >> 8) & 0xFF;
    TrayPlatform p;
    p.wide = (packedVersion & 0x80000000u) == 0;
    p.balloons = p.wide ? major > 4 : (major == 4 && minor == 90);
    return p;
}

TrayRecord::TrayRecord(TrayPlatform platform, CodePageConverter toCodePage)
    : platform_(platform), toCodePage_(std::move(toCodePage)) {}

void TrayRecord::SetText(std::u16string& field, std::size_t capacity, std::u16string_view text) {
    // An empty text leaves the field as it was; a longer one is cut to leave room for the zero.
    if (text.empty()) return;
    // One slot is kept for the zero: with capacity 64, a 70-character text keeps 63 characters.
    // The fill clears what is left of a longer earlier text.
    const std::size_t n = std::min(text.size(), capacity - 1);
    std::fill(field.begin(), field.end(), u'\0');
    std::copy_n(text.begin(), n, field.begin());
}

std::vector<std::uint8_t> TrayRecord::Add(std::uint32_t window, std::uint32_t icon, std::u16string_view description) {
    window_ = window;
    id_ = icon;
    icon_ = icon;
    mask_ = kTrayMaskAdd;
    if (platform_.wide) {
        // Without balloons the shell reads only a 64-character tip, so the text is cut to 63
        // characters there.
        SetText(tip_, platform_.balloons ? 128 : 64, description);
    } else {
        narrowTip_.clear();
    }
    // Until a balloon is shown, the shared field carries the shell version; ShowBalloon later puts
    // the time-out in its place.
    if (platform_.balloons) timeoutOrVersion_ = kTrayShellVersion;
    return Bytes();
}

std::vector<std::uint8_t> TrayRecord::SetTip(std::u16string_view tip) {
    if (platform_.wide) {
        SetText(tip_, platform_.balloons ? 128 : 64, tip);
    } else {
        narrowTip_ = tip;
    }
    mask_ = kTrayMaskTip;
    return Bytes();
}

std::vector<std::uint8_t> TrayRecord::ShowBalloon(std::u16string_view text, std::u16string_view title,
                                                  std::uint32_t iconKind, std::uint32_t timeoutMs) {
    if (!platform_.balloons) return {};
    if (platform_.wide) {
        SetText(balloonText_, 256, text);
        SetText(balloonTitle_, 64, title);
    } else {
        narrowText_ = text;
        narrowTitle_ = title;
    }
    timeoutOrVersion_ = timeoutMs;
    balloonIcon_ = iconKind;
    mask_ = kTrayMaskBalloon;
    return Bytes();
}

std::vector<std::uint8_t> TrayRecord::Bytes() const {
    const bool wide = platform_.wide;
    const bool balloons = platform_.balloons;
    const std::size_t size = TrayRecordSize(wide, balloons);
    std::vector<std::uint8_t> out;
    out.reserve(wide ? 936 : 488);
    Put32(out, static_cast<std::uint32_t>(size));
    Put32(out, window_);
    Put32(out, id_);
    Put32(out, mask_);
    Put32(out, kTrayCallbackMessage);
    Put32(out, icon_);
    if (wide) {
        PutWide(out, tip_, 128);
        Put32(out, 0);  // state
        Put32(out, 0);  // state mask
        PutWide(out, balloonText_, 256);
        Put32(out, timeoutOrVersion_);
        PutWide(out, balloonTitle_, 64);
    } else {
        // The tip ends with a zero before it is fitted; balloon texts are only padded.
        std::string tip = toCodePage_(narrowTip_);
        tip += '\0';
        PutNarrow(out, tip, 128);
        Put32(out, 0);
        Put32(out, 0);
        PutNarrow(out, toCodePage_(narrowText_), 256);
        Put32(out, timeoutOrVersion_);
        PutNarrow(out, toCodePage_(narrowTitle_), 64);
    }
    Put32(out, balloonIcon_);
    out.resize(size);  // without balloons the shell reads the record only up to a 64-character tip
    return out;
}

void TrayKeeper::Add() {
    in_ = add_();
    tipSent_ = false;
}

void TrayKeeper::Keep(std::u16string_view tip) {
    if (!in_) Add();
    if (!in_) return;
    // A tip already accepted is not sent again. A failed send leaves tipSent_ false, so the next
    // Keep tries again.
    if (tipSent_ && tip == tip_) return;
    tip_ = std::u16string(tip);
    tipSent_ = setTip_(tip_);
}

void TrayKeeper::ShellRestarted() {
    const std::u16string tip = tip_;
    // Add clears tipSent_, so Keep sends the last tip again to the icon just added. An empty tip
    // is not resent.
    Add();
    if (in_ && !tip.empty()) Keep(tip);
}

}  // namespace kurdop::app

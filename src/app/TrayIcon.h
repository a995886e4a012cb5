#pragma once
// The tray icon's notify-icon record, built byte for byte as the shell reads it. One record
// serves the program's one icon for its whole life; each call changes only its own fields.
// The Win32 half hands the bytes to Shell_NotifyIconW or Shell_NotifyIconA.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kurdop::app {

// Wide (NT family) or narrow calls, and whether the shell shows balloons, from the packed
// version that GetVersion returns: low byte major, next byte minor, top bit set outside NT.
struct TrayPlatform {
    bool wide = false;
    bool balloons = false;
};
TrayPlatform TrayPlatformFromVersion(std::uint32_t packedVersion);

// Field-mask values and sizes the shell knows.
inline constexpr std::uint32_t kTrayMaskAdd = 7;      // message, icon and tip
inline constexpr std::uint32_t kTrayMaskTip = 4;
inline constexpr std::uint32_t kTrayMaskBalloon = 16;
inline constexpr std::uint32_t kTrayCallbackMessage = 512;  // WM_MOUSEMOVE
inline constexpr std::uint32_t kTrayShellVersion = 3;

// Where the fields of the record with balloons stand, in bytes: the 32-bit layout of the
// platform's NOTIFYICONDATAW and NOTIFYICONDATAA up to the item's GUID (their version 2 sizes);
// the Win32 half checks these against the headers when it is compiled. Without balloons a record
// ends after a tip of 64 characters (the version 1 sizes).
struct TrayLayout {
    std::size_t window, id, flags, callback, icon, tip, state, info, timeout, infoTitle, infoFlags, size, sizeV1;
};
inline constexpr TrayLayout kTrayLayoutWide{4, 8, 12, 16, 20, 24, 280, 288, 800, 804, 932, 936, 152};
inline constexpr TrayLayout kTrayLayoutNarrow{4, 8, 12, 16, 20, 24, 152, 160, 416, 420, 484, 488, 88};

constexpr std::size_t TrayRecordSize(bool wide, bool balloons) {
    const TrayLayout& l = wide ? kTrayLayoutWide : kTrayLayoutNarrow;
    return balloons ? l.size : l.sizeV1;
}

class TrayRecord {
public:
    // Narrow records carry texts in the system code page; the converter does that.
    using CodePageConverter = std::function<std::string(std::u16string_view)>;

    TrayRecord(TrayPlatform platform, CodePageConverter toCodePage);

    const TrayPlatform& Platform() const { return platform_; }

    // The record for adding the icon: the tip is the description on the wide path and empty on
    // the narrow one; with balloons the version field holds the shell's interface version 3, and
    // the same record then goes with the set-version command.
    std::vector<std::uint8_t> Add(std::uint32_t window, std::uint32_t icon, std::u16string_view description);
    std::vector<std::uint8_t> SetTip(std::u16string_view tip);
    // Empty when balloons are not available: nothing is sent then.
    std::vector<std::uint8_t> ShowBalloon(std::u16string_view text, std::u16string_view title, std::uint32_t iconKind,
                                          std::uint32_t timeoutMs);
    // The record as left by the last call, for the delete command.
    std::vector<std::uint8_t> Remove() const { return Bytes(); }

private:
    std::vector<std::uint8_t> Bytes() const;
    void SetText(std::u16string& field, std::size_t capacity, std::u16string_view text);

    TrayPlatform platform_;
    CodePageConverter toCodePage_;
    std::uint32_t window_ = 0;
    std::uint32_t id_ = 0;
    std::uint32_t mask_ = 0;
    std::uint32_t icon_ = 0;
    std::uint32_t timeoutOrVersion_ = 0;
    std::uint32_t balloonIcon_ = 0;
    // Wide path: the fields' characters as the shell gets them, zero-filled to capacity.
    std::u16string tip_ = std::u16string(128, u'\0');
    std::u16string balloonText_ = std::u16string(256, u'\0');
    std::u16string balloonTitle_ = std::u16string(64, u'\0');
    // Narrow path: the texts of the last call, put into their fields when the bytes are made.
    std::u16string narrowTip_, narrowText_, narrowTitle_;
};

// Keeps the icon in the tray: the shell may refuse it (while it is still starting at logon), so
// the 1.5-second timer adds it again until it is in; and the timer's tip goes to the shell only
// when it differs from the one the shell has.
class TrayKeeper {
public:
    // The shell's calls: add the icon, set the tip; each answers whether it succeeded.
    TrayKeeper(std::function<bool()> add, std::function<bool(std::u16string_view)> setTip)
        : add_(std::move(add)), setTip_(std::move(setTip)) {}

    void Add();
    // The timer's tick with the tip of the moment.
    void Keep(std::u16string_view tip);
    // The shell started again ("TaskbarCreated"): the icon and its tip go back at once.
    void ShellRestarted();
    bool In() const { return in_; }

private:
    std::function<bool()> add_;
    std::function<bool(std::u16string_view)> setTip_;
    bool in_ = false;
    bool tipSent_ = false;
    std::u16string tip_;
};

}  // namespace kurdop::app

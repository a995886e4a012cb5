#pragma once
// The tray icon's notify-icon record, built byte for byte as the shell reads it. One record
// serves the program's one icon for its whole life; each call changes only its own fields.
// The Win32 half hands the bytes to Shell_NotifyIconW or Shell_NotifyIconA.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kurdop {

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

std::size_t TrayRecordSize(bool wide, bool balloons);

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

}  // namespace kurdop

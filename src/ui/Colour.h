#pragma once
// Colours as the dialogs store them: 32-bit values with red in the lowest byte (0x00BBGGRR).
// A value with the top bit set names a system colour by its index (0x8000000F: button face).

#include <cstdint>

namespace kurdop::ui {

using Colour = std::uint32_t;

constexpr Colour Rgb(int r, int g, int b) {
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int Red(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int Green(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int Blue(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

inline constexpr Colour kSystemColourFlag = 0x80000000u;
constexpr bool IsSystemColour(Colour c) { return (c & kSystemColourFlag) != 0; }
constexpr Colour SystemColour(int index) { return kSystemColourFlag | static_cast<Colour>(index); }
constexpr int SystemColourIndex(Colour c) { return static_cast<int>(c & 0xFF); }

// The system colours the controls use (the platform's indices).
inline constexpr Colour kSysWindow = SystemColour(5);
inline constexpr Colour kSysWindowText = SystemColour(8);
inline constexpr Colour kSysHighlight = SystemColour(13);
inline constexpr Colour kSysButtonFace = SystemColour(15);
inline constexpr Colour kSysGrayText = SystemColour(17);
inline constexpr Colour kSysButtonText = SystemColour(18);

// The colours of the dialogs.
inline constexpr Colour kDialogBack = Rgb(184, 198, 212);   // &H00D4C6B8&
inline constexpr Colour kNavy = Rgb(0, 0, 128);             // 8388608
inline constexpr Colour kBlue = Rgb(0, 0, 255);             // 16711680
inline constexpr Colour kDisabledText = Rgb(161, 161, 146); // 9609633

// Each channel of a and b mixed: t = 0 gives a, t = 1 gives b.
Colour Mix(Colour a, Colour b, double t);

}  // namespace kurdop::ui

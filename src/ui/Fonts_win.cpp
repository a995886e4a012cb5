#include "ui/Fonts_win.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "base/win/Handles.h"
#include "base/win/Wide.h"

using namespace kurdop::win;

namespace kurdop::ui {
namespace {

struct Query {
    bool outlineOnly;
    bool found;
};

int CALLBACK FoundFace(const LOGFONTW*, const TEXTMETRICW*, DWORD type, LPARAM param) {
    auto* query = reinterpret_cast<Query*>(param);
    if (query->outlineOnly && !(type & TRUETYPE_FONTTYPE)) return 1;
    query->found = true;
    return 0;
}

// Whether a face with the letters of that character set is installed (drawn as outlines, when
// asked).
bool FaceInstalled(const wchar_t* face, int charset, bool outlineOnly) {
    LOGFONTW wanted{};
    wanted.lfCharSet = static_cast<BYTE>(charset);
    wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    Query query{outlineOnly, false};
    const WindowDc screen(nullptr);
    EnumFontFamiliesExW(screen.get(), &wanted, FoundFace, reinterpret_cast<LPARAM>(&query), 0);
    return query.found;
}

// "MS Sans Serif" is a bitmap font on Windows, blocky at 150 and 200 %; "Microsoft Sans Serif"
// is the same design drawn as outlines and stands in where it is installed. Where neither is
// there as outlines with the Central European letters (Wine has no Microsoft Sans Serif, and its
// own MS Sans Serif lacks ő and ű), Tahoma, the face closest to it, does.
std::wstring Face(const std::string& asked, int charset) {
    if (asked != "MS Sans Serif") return Wide(asked);
    for (const wchar_t* face : {L"Microsoft Sans Serif", L"MS Sans Serif", L"Tahoma"}) {
        if (FaceInstalled(face, charset, true)) return face;
    }
    return Wide(asked);
}

// Whether the font draws a line of text no wider than the system measures it, the measure that
// frames, list headings and labels cut their captions at. Wine's own Tahoma draws its letters
// wider than it measures them at 14 pixels (the dialogs' 8.25 points at 125 %): a frame's caption
// and the import list's headings lost their last letters.
bool DrawsWithinItsMeasure(HFONT font) {
    static const wchar_t kSample[] = L"Ismerőseim, a legközelebbi nap szerint: Megszólítás, Születésnap";
    constexpr int kLength = static_cast<int>(sizeof kSample / sizeof kSample[0]) - 1;
    const WindowDc screen(nullptr);
    MemoryDc dc(CreateCompatibleDC(screen.get()));
    if (!dc) return true;
    HGDIOBJ oldFont = SelectObject(dc.get(), font);
    SIZE measured{};
    GetTextExtentPoint32W(dc.get(), kSample, kLength, &measured);
    // Room beyond the measure, so that letters drawn past it show.
    const int width = static_cast<int>(measured.cx) + 64, height = static_cast<int>(measured.cy) + 2;
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    BitmapHandle bitmap(CreateDIBSection(dc.get(), &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
    bool within = true;
    if (bitmap && bits && measured.cx > 0) {
        HGDIOBJ oldBitmap = SelectObject(dc.get(), bitmap.get());
        RECT all{0, 0, width, height};
        FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetBkMode(dc.get(), TRANSPARENT);
        SetTextColor(dc.get(), RGB(0, 0, 0));
        TextOutW(dc.get(), 0, 0, kSample, kLength);
        GdiFlush();
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        // A column of ink more than a pixel past the measure.
        for (int x = static_cast<int>(measured.cx) + 1; x < width && within; ++x) {
            for (int y = 0; y < height; ++y) {
                if ((pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] &
                     0xFFFFFFu) != 0xFFFFFFu) {
                    within = false;
                    break;
                }
            }
        }
        SelectObject(dc.get(), oldBitmap);
    }
    SelectObject(dc.get(), oldFont);
    return within;
}

using Key = std::tuple<std::string, long long, int, int, int>;

}  // namespace

HFONT FontFor(const FontDesc& font, int dpi) {
    static std::map<Key, FontHandle> cache;
    const int style = (font.bold ? 1 : 0) | (font.underline ? 4 : 0);
    const Key key{font.face, std::llround(font.points * 100), font.charset, style, dpi};
    auto it = cache.find(key);
    if (it != cache.end()) return it->second.get();
    LOGFONTW lf{};
    lf.lfHeight = -FontPixelHeight(font.points, dpi);
    lf.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    lf.lfUnderline = font.underline;
    lf.lfCharSet = static_cast<BYTE>(font.charset);
    lf.lfOutPrecision = OUT_TT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    wcsncpy(lf.lfFaceName, Face(font.face, font.charset).c_str(), LF_FACESIZE - 1);
    FontHandle made(CreateFontIndirectW(&lf));
    // A size that draws wider than it measures gives way to the next smaller one that does not.
    for (int smaller = 1; made && smaller <= 2 && !DrawsWithinItsMeasure(made.get()); ++smaller) {
        LOGFONTW less = lf;
        less.lfHeight = lf.lfHeight + smaller;
        FontHandle instead(CreateFontIndirectW(&less));
        if (instead && DrawsWithinItsMeasure(instead.get())) made = std::move(instead);
    }
    HFONT handle = made.get();
    cache.emplace(key, std::move(made));
    return handle;
}

}  // namespace kurdop::ui

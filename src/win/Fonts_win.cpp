/*
 * Turns a font description and a dots-per-inch value into a GDI font handle, creating each
 * distinct font once and keeping it for the life of the process. FontFor builds a cache key from
 * the face, the size in hundredths of a point, the character set, the style bits and the dpi. On a
 * miss it fills a LOGFONTW, maps the face through Face, and stores the handle in a FontHandle,
 * which deletes the font when the cache is destroyed.
 */
#include "win/Fonts_win.h"

#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "win/Handles.h"
#include "win/Wide.h"

namespace kurdop {
namespace {

int CALLBACK FoundFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    // Returning 0 stops the enumeration at the first match; one hit is all FaceInstalled needs.
    return 0;
}

bool FaceInstalled(const wchar_t* face) {
    LOGFONTW query{};
    query.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(query.lfFaceName, face, LF_FACESIZE - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &query, FoundFace, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// "MS Sans Serif" is a bitmap font on Windows, blocky at 150 and 200 %; "Microsoft Sans Serif"
// is the same design drawn as outlines. Where it is installed, it stands in.
std::wstring Face(const std::string& asked) {
    if (asked == "MS Sans Serif") {
        // The static makes this check happen once per process; the installed fonts are not looked
        // at again.
        static const bool outline = FaceInstalled(L"Microsoft Sans Serif");
        if (outline) return L"Microsoft Sans Serif";
    }
    return Wide(asked);
}

using Key = std::tuple<std::string, long long, int, int, int, int>;

}  // namespace

HFONT FontFor(const FontSpec& font, int dpi) {
    static std::map<Key, FontHandle> cache;
    const int style = (font.bold ? 1 : 0) | (font.italic ? 2 : 0) | (font.underline ? 4 : 0) | (font.strikethrough ? 8 : 0);
    // Points are kept in hundredths, so 8.25 and 8.2 points are distinct keys (825 and 820); the
    // last element is always 0.
    const Key key{font.face, std::llround(font.points * 100), font.charset, style, dpi, 0};
    auto it = cache.find(key);
    if (it != cache.end()) return it->second.get();
    LOGFONTW lf{};
    // A negative height asks GDI for that character height in pixels, not the cell height.
    lf.lfHeight = -FontPixelHeight(font.points, dpi);
    lf.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = font.italic;
    lf.lfUnderline = font.underline;
    lf.lfStrikeOut = font.strikethrough;
    lf.lfCharSet = static_cast<BYTE>(font.charset);
    lf.lfOutPrecision = OUT_TT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    wcsncpy(lf.lfFaceName, Face(font.face).c_str(), LF_FACESIZE - 1);
    HFONT made = CreateFontIndirectW(&lf);
    cache.emplace(key, FontHandle(made));
    return made;
}

}  // namespace kurdop

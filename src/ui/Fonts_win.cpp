#include "ui/Fonts_win.h"

#include <cmath>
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
    HFONT made = CreateFontIndirectW(&lf);
    cache.emplace(key, FontHandle(made));
    return made;
}

}  // namespace kurdop::ui

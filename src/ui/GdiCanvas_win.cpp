/*
 * Backs a PixelCanvas with a 32-bit top-down DIB section selected into a memory device context:
 * painters write its pixels through the base class, while text goes through DrawTextW in the font
 * FontFor gives at the canvas's dots per inch. MakeBitmap builds the context and bitmap first, and
 * the private constructor hands their bits to PixelCanvas. Ensure makes a new canvas only when the
 * size or scale changes. Text and CopyTo flush GDI so that direct pixel writes and GDI drawing
 * reach the bitmap in order.
 */
#include "ui/GdiCanvas_win.h"

#include "ui/Fonts_win.h"
#include "base/win/Wide.h"

using namespace kurdop::win;

namespace kurdop::ui {
namespace {

// The platform's DrawText flags for a text style.
UINT DrawTextFlags(const TextStyle& style) {
    UINT flags = 0;
    switch (style.align) {
        case TextStyle::Align::Left: flags |= DT_LEFT; break;
        case TextStyle::Align::Centre: flags |= DT_CENTER; break;
        case TextStyle::Align::Right: flags |= DT_RIGHT; break;
    }
    if (style.wrap) flags |= DT_WORDBREAK;
    if (!style.mnemonic) flags |= DT_NOPREFIX;
    // DT_VCENTER works only together with DT_SINGLELINE, so vertical centring also keeps the text
    // on one line.
    if (style.vcentre) flags |= DT_SINGLELINE | DT_VCENTER;
    return flags;
}

}  // namespace

GdiCanvas::Bitmap GdiCanvas::MakeBitmap(int width, int height) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    // Sizes below 1 become 1 for the bitmap only, so the DIB can still be made; the constructor
    // still gives PixelCanvas the size that was asked for.
    bi.bmiHeader.biWidth = width > 0 ? width : 1;
    bi.bmiHeader.biHeight = -(height > 0 ? height : 1);  // top row first
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    Bitmap made{};
    made.dc = MemoryDc(CreateCompatibleDC(nullptr));
    made.bitmap = BitmapHandle(CreateDIBSection(made.dc.get(), &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
    // The previously selected bitmap is kept in old, so the destructor can select it back before
    // the handles are released.
    made.old = SelectObject(made.dc.get(), made.bitmap.get());
    made.bits = static_cast<std::uint32_t*>(bits);
    SetBkMode(made.dc.get(), TRANSPARENT);
    return made;
}

GdiCanvas::GdiCanvas(int width, int height, int dpi, Bitmap made)
    : PixelCanvas(made.bits ? width : 0, made.bits ? height : 0, made.bits),
      dc_(std::move(made.dc)),
      bitmap_(std::move(made.bitmap)),
      old_(made.old),
      dpi_(dpi) {}

// MakeBitmap runs as the delegating call's argument, so the bits exist before the PixelCanvas base
// is built over them.
GdiCanvas::GdiCanvas(int width, int height, int dpi) : GdiCanvas(width, height, dpi, MakeBitmap(width, height)) {}

GdiCanvas::~GdiCanvas() {
    // The bitmap leaves the device context before either goes.
    if (dc_.get()) SelectObject(dc_.get(), old_);
}

// When width, height and scale all match, the canvas is kept and the result is false; otherwise it
// is replaced and its picture is lost, so a true result means the caller must render again.
bool GdiCanvas::Ensure(std::unique_ptr<GdiCanvas>& canvas, int width, int height, int dpi) {
    if (canvas && canvas->Width() == width && canvas->Height() == height && canvas->Dpi() == dpi) return false;
    canvas = std::make_unique<GdiCanvas>(width, height, dpi);
    return true;
}

RECT GdiCanvas::Draw(std::string_view text, const FontDesc& font, RECT r, UINT flags) {
    const std::wstring wide = Wide(text);
    // The cached font is selected only for this call and the previous one is restored; FontFor
    // keeps the handle, so it is not deleted here.
    HGDIOBJ before = SelectObject(dc_.get(), FontFor(font, dpi_));
    DrawTextW(dc_.get(), wide.c_str(), static_cast<int>(wide.size()), &r, flags);
    SelectObject(dc_.get(), before);
    return r;
}

int GdiCanvas::TextHeight(std::string_view text, const FontDesc& font, int width, const TextStyle& style) {
    // With DT_CALCRECT and a zero-height rectangle of the given width, DrawText draws nothing and
    // only moves the bottom down to fit the broken lines; two lines of a 13-pixel font would give
    // 26.
    const RECT r = Draw(text, font, {0, 0, width, 0}, DrawTextFlags(style) | DT_CALCRECT);
    return r.bottom - r.top;
}

Point GdiCanvas::TextExtent(std::string_view text, const FontDesc& font, bool mnemonic) {
    // From an empty rectangle, DT_CALCRECT on a single line grows right and bottom to the text's
    // width and line height.
    const RECT r = Draw(text, font, {0, 0, 0, 0},
                        DT_SINGLELINE | DT_CALCRECT | (mnemonic ? 0u : static_cast<UINT>(DT_NOPREFIX)));
    return {r.right - r.left, r.bottom - r.top};
}

void GdiCanvas::Text(std::string_view text, const Rect& rect, const FontDesc& font, Colour c, const TextStyle& style) {
    GdiFlush();  // the pixels written directly must be in before GDI draws over them
    // Only the low 24 bits are passed on as the COLORREF.
    SetTextColor(dc_.get(), static_cast<COLORREF>(c & 0xFFFFFF));
    // DT_NOCLIP lets letters drawn past the rectangle show instead of being cut at its edge.
    Draw(text, font, {rect.left, rect.top, rect.right, rect.bottom}, DrawTextFlags(style) | DT_NOCLIP);
    GdiFlush();
}

void GdiCanvas::CopyTo(HDC dc, int x, int y) const {
    // Any batched GDI drawing must land in the bitmap before the bitmap is copied.
    GdiFlush();
    BitBlt(dc, x, y, Width(), Height(), dc_.get(), 0, 0, SRCCOPY);
}

}  // namespace kurdop::ui

#pragma once
// A retained picture for a control: a 32-bit device-independent bitmap selected into a memory
// device context. The painters set its pixels directly and draw text through GDI.

#include <windows.h>

#include <memory>

#include "ui/Canvas.h"
#include "base/win/Handles.h"

namespace kurdop::ui {

class GdiCanvas : public PixelCanvas {
public:
    GdiCanvas(int width, int height, int dpi);
    ~GdiCanvas() override;
    GdiCanvas(const GdiCanvas&) = delete;
    GdiCanvas& operator=(const GdiCanvas&) = delete;

    int TextHeight(std::string_view text, const FontDesc& font, int width, const TextStyle& style) override;
    void Text(std::string_view text, const Rect& r, const FontDesc& font, Colour c, const TextStyle& style) override;
    int TextWidth(std::string_view text, const FontDesc& font, bool mnemonic) override {
        return TextExtent(text, font, mnemonic).x;
    }
    // The width and height of a text on one line.
    Point TextExtent(std::string_view text, const FontDesc& font, bool mnemonic);

    // Copies the picture to a device context at (x, y).
    void CopyTo(HDC dc, int x, int y) const;
    HDC Dc() const { return dc_.get(); }

    // A canvas of that size at that scale, made anew only when either changed; true when it was.
    static bool Ensure(std::unique_ptr<GdiCanvas>& canvas, int width, int height, int dpi);
    int Dpi() const { return dpi_; }

private:
    struct Bitmap {
        win::MemoryDc dc;
        win::BitmapHandle bitmap;
        HGDIOBJ old;
        std::uint32_t* bits;
    };
    static Bitmap MakeBitmap(int width, int height);
    GdiCanvas(int width, int height, int dpi, Bitmap made);
    // Draws, or with DT_CALCRECT measures, the text in the font; the rectangle DrawText leaves.
    RECT Draw(std::string_view text, const FontDesc& font, RECT r, UINT flags);

    win::MemoryDc dc_;
    win::BitmapHandle bitmap_;
    HGDIOBJ old_;
    int dpi_;
};

}  // namespace kurdop::ui

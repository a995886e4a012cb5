#pragma once
// Small owners for Windows handles: each closes its handle when it goes.

#include <windows.h>

#include <utility>

#include "base/TestHooks.h"

namespace kurdop::win {

// The owner of one handle. Owners of GDI and USER objects count them in the test build, so that
// a long run can show that none is left behind.
template <class H, class Traits>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(H h) : h_(h) { Counted(h_, 1); }
    ~UniqueHandle() { reset(); }
    UniqueHandle(UniqueHandle&& o) noexcept : h_(std::exchange(o.h_, H{})) {}
    UniqueHandle& operator=(UniqueHandle&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, H{});
        }
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;

    H get() const { return h_; }
    H* put() {
        reset();
        return &h_;
    }
    explicit operator bool() const { return h_ != H{}; }
    void reset(H h = H{}) {
        if (h_) {
            Traits::Close(h_);
            Counted(h_, -1);
        }
        h_ = h;
        Counted(h_, 1);
    }
    // Gives the handle away (to a window that owns it from then on).
    H release() {
        Counted(h_, -1);
        return std::exchange(h_, H{});
    }

private:
    static void Counted(H h, int delta) {
        if constexpr (requires { Traits::kKind; }) {
            if (h) CountLiveHandles(Traits::kKind, delta);
        }
    }
    H h_{};
};

struct RegKeyTraits { static void Close(HKEY k) { RegCloseKey(k); } };
struct MenuTraits {
    static constexpr HandleKind kKind = HandleKind::User;
    static void Close(HMENU m) { DestroyMenu(m); }
};
struct IconTraits {
    static constexpr HandleKind kKind = HandleKind::User;
    static void Close(HICON i) { DestroyIcon(i); }
};
struct GdiTraits {
    static constexpr HandleKind kKind = HandleKind::Gdi;
    static void Close(HGDIOBJ o) { DeleteObject(o); }
};
struct DcTraits {
    static constexpr HandleKind kKind = HandleKind::Gdi;
    static void Close(HDC dc) { DeleteDC(dc); }
};

using RegKey = UniqueHandle<HKEY, RegKeyTraits>;
using MenuHandle = UniqueHandle<HMENU, MenuTraits>;
using IconHandle = UniqueHandle<HICON, IconTraits>;
using FontHandle = UniqueHandle<HFONT, GdiTraits>;
using BrushHandle = UniqueHandle<HBRUSH, GdiTraits>;
using BitmapHandle = UniqueHandle<HBITMAP, GdiTraits>;
using RegionHandle = UniqueHandle<HRGN, GdiTraits>;
using MemoryDc = UniqueHandle<HDC, DcTraits>;

// A window's device context, for as long as it is needed (counted like the others).
class WindowDc {
public:
    explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {
        if (dc_) CountLiveHandles(HandleKind::Gdi, 1);
    }
    ~WindowDc() {
        if (dc_) {
            ReleaseDC(window_, dc_);
            CountLiveHandles(HandleKind::Gdi, -1);
        }
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

}  // namespace kurdop::win

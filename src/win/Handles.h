/*
 * Wraps a raw Windows handle in a move-only owner whose Traits type supplies the close call, so a
 * registry key, a menu or a GDI font is released once. A move leaves the source empty. reset
 * closes the held handle before taking a new one, and put closes it and hands out its address for
 * a call that writes a new handle.
 */
#pragma once
// Small owners for Windows handles: each closes its handle when it goes.

#include <windows.h>

#include <utility>

namespace kurdop {

template <class H, class Traits>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(H h) : h_(h) {}
    ~UniqueHandle() { reset(); }
    UniqueHandle(UniqueHandle&& o) noexcept : h_(std::exchange(o.h_, H{})) {}
    UniqueHandle& operator=(UniqueHandle&& o) noexcept {
        if (this != &o) reset(std::exchange(o.h_, H{}));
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
        // A zero handle counts as empty and is never passed to Close.
        if (h_) Traits::Close(h_);
        h_ = h;
    }

private:
    H h_{};
};

struct RegKeyTraits { static void Close(HKEY k) { RegCloseKey(k); } };
struct MenuTraits { static void Close(HMENU m) { DestroyMenu(m); } };
struct GdiTraits { static void Close(HGDIOBJ o) { DeleteObject(o); } };

using RegKey = UniqueHandle<HKEY, RegKeyTraits>;
using MenuHandle = UniqueHandle<HMENU, MenuTraits>;
using FontHandle = UniqueHandle<HFONT, GdiTraits>;

}  // namespace kurdop

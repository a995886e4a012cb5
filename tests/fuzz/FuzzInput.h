#pragma once
// Turns a fuzzer's bytes into the arguments of the function under test: texts cut at a
// separator byte, and numbers taken from the front.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace kurdop::fuzz {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

    // The next text, up to a 0xFF byte (or the end).
    std::string Text() {
        const std::size_t cut = rest_.find('\xFF');
        std::string text(rest_.substr(0, cut));
        rest_ = cut == std::string_view::npos ? std::string_view() : rest_.substr(cut + 1);
        return text;
    }

    // The next 32-bit number (zero when the bytes have run out).
    std::int32_t Number() {
        std::uint32_t n = 0;
        const std::size_t take = rest_.size() < 4 ? rest_.size() : 4;
        if (take > 0) std::memcpy(&n, rest_.data(), take);
        rest_ = rest_.substr(take);
        return static_cast<std::int32_t>(n);
    }

    std::string_view Rest() const { return rest_; }

private:
    std::string_view rest_;
};

// Stops the run as a failure the fuzzer reports with the input that caused it.
inline void Check(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace kurdop::fuzz

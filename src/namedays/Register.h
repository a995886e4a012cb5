#pragma once
// The name register: every given name of the name-day calendar, with its meaning.

#include <span>
#include <string_view>

namespace kurdop::namedays {

struct RegisterEntry {
    std::string_view name;
    std::string_view meaning;
};

// The 449 entries, positions 0 to 448. Four names (Ádám, Amália, Auguszta, Dénes) stand twice,
// in neighbouring entries with the same meaning.
std::span<const RegisterEntry> Register();

}  // namespace kurdop::namedays

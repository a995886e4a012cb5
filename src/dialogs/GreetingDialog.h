#pragma once
// "Köszöntés": a wish ready to send to the person chosen in "Ismerőseim" for their next day (the
// name day, the birthday or both), to be edited, mailed or copied. What it shows, and its layout.

#include <array>
#include <string>
#include <vector>

#include "base/Date.h"
#include "dialogs/GreetingDialogIds.h"
#include "dialogs/Layout.h"
#include "people/Greeting.h"
#include "people/People.h"

namespace kurdop::dialogs {

struct GreetingContent {
    std::string who;       // "Kati néni (Katalin)"
    std::string occasion;  // "névnap, április 30.", "40. születésnap, október 4.", "névnap és születésnap, …"
    people::Greeting greeting;
    std::string email;     // where "Levél" sends it (may be empty or no address: the link goes without)
};

// The greeting for the person's next day from today on (today included), with its age where the
// birth year is known, in the month names given.
GreetingContent GreetingFor(const people::Person& person, const DateTime& today,
                            const std::array<std::string, 12>& monthNames);

inline constexpr std::string_view kGreetingTitle = "Köszöntés";
inline constexpr int kGreetingDialogWidth = 6000;
inline constexpr int kGreetingDialogHeight = 4395;
std::vector<ui::ControlDesc> GreetingDialogControls();

}  // namespace kurdop::dialogs

// The greeting window: which day of the chosen person it greets (the next one, today included),
// the age where the year is known, the person as the list names them; and its layout.

#include "dialogs/GreetingDialog.h"

#include <gtest/gtest.h>

#include "DialogTableChecks.h"

using namespace kurdop::people;
using namespace kurdop::ui;

namespace kurdop::dialogs {
namespace {

// Month names indexed from zero, so month 10 gives "október"; the occasion text spells the greeted
// day with them, as in "október 4."
const std::array<std::string, 12> kGreetingMonths = {"január", "február", "március", "április", "május", "június",
                                                     "július", "augusztus", "szeptember", "október", "november",
                                                     "december"};

TEST(GreetingDialog, TheNextDayItsKindAndTheAge) {
    // Name day and birthday both fall on 4 October, so the kind is Both; from 5 October 2025 the
    // next one is in 2026, and the age becomes 2026 − 1985 = 41.
    const Person feri{"Ferenc", "Feri", {{10, 4}}, "f1", Birthday{10, 4, 1985}, kDefaultLead, "feri@pelda.hu"};
    // Birth year 0 means none is known: the birthday case expects age 0, and whichever of the next
    // name day or birthday comes first is greeted.
    const Person kati{"Katalin", "Kati néni", {{4, 30}, {11, 25}}, "k1", Birthday{3, 2, 0}};
    // Born on 29 February: in the common year 2025 the case expects 28 February and age 25.
    const Person hanna{"Hanna", "Hanna", {}, "h1", Birthday{2, 29, 2000}};
    struct Case {
        const char* what;
        const Person* person;
        DateTime today;
        std::string who;
        std::string occasion;
        DayKind kind;
        // Zero where no age is shown: a name day alone, or a birthday with no known year.
        int age;
        int year;  // of the day greeted
    } cases[] = {
        {"both on one day, the age reached", &feri, {2025, 9, 1}, "Feri (Ferenc)", "névnap és 40. születésnap, október 4.",
         DayKind::Both, 40, 2025},
        {"on the day itself", &feri, {2025, 10, 4}, "Feri (Ferenc)", "névnap és 40. születésnap, október 4.", DayKind::Both, 40, 2025},
        {"the day after: next year's", &feri, {2025, 10, 5}, "Feri (Ferenc)", "névnap és 41. születésnap, október 4.",
         DayKind::Both, 41, 2026},
        {"a name day first", &kati, {2025, 4, 1}, "Kati néni (Katalin)", "névnap, április 30.", DayKind::NameDay, 0, 2025},
        {"a birthday first, no year known", &kati, {2025, 1, 3}, "Kati néni (Katalin)", "születésnap, március 2.",
         DayKind::Birthday, 0, 2025},
        {"29 February's birthday in a common year", &hanna, {2025, 2, 1}, "Hanna", "25. születésnap, február 28.",
         DayKind::Birthday, 25, 2025},
    };
    for (const Case& c : cases) {
        const GreetingContent content = GreetingFor(*c.person, c.today, kGreetingMonths);
        EXPECT_EQ(content.who, c.who) << c.what;
        EXPECT_EQ(content.occasion, c.occasion) << c.what;
        EXPECT_EQ(content.email, c.person->email) << c.what;
        // The greeting is compared with GreetingOf for the expected kind, age and year, so this
        // test pins which day is chosen, not the wording.
        EXPECT_EQ(content.greeting, GreetingOf(*c.person, c.kind, c.age, c.year)) << c.what;
    }
}

TEST(GreetingDialogLayout, SoundWithTheTextBetweenThePersonAndTheButtons) {
    const std::vector<ControlDesc> table = GreetingDialogControls();
    ExpectSoundLayout("Köszöntés", table, kGreetingDialogWidth, kGreetingDialogHeight);
    // At 100 and 150 %, the text box lies below its label and above every button, with at least a
    // pixel between them.
    for (const int dpi : {96, 144}) {
        const Rect text = PixelRect(table, IndexOfId(table, kGreetingText), dpi);
        EXPECT_GT(text.top, PixelRect(table, IndexOfId(table, kGreetingTextLabel), dpi).bottom) << dpi;
        for (const int button : {kGreetingMail, kGreetingCopy, kGreetingClose}) {
            EXPECT_GT(PixelRect(table, IndexOfId(table, button), dpi).top, text.bottom) << dpi;
        }
    }
}

}  // namespace
}  // namespace kurdop::dialogs

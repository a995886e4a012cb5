// "Mind" over a file that holds one person twice, as two exports put together do (the phone's
// card without the birthday, the mail program's with it): the card that can be added is offered,
// whichever stands first, and the person is added once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/ImportDialog.h"
#include "people/ContactImport.h"

namespace kurdop::dialogs {
namespace {

const MonthNames kMindMonths = {"január", "február", "március", "április", "május", "június",
                                "július", "augusztus", "szeptember", "október", "november", "december"};

TEST(ImportMindAttack, ThePersonTwiceInTheFileOnlyOneCardCanBeAdded) {
    // Kevin is no register name: without a birthday the card has no day and cannot be added.
    const people::Contact noDay{"Kovács Kevin", "Kovács", "Kevin", std::nullopt};
    const people::Contact withBirthday{"Kovács Kevin", "Kovács", "Kevin", people::Birthday{5, 12, 1990}};
    struct Case {
        const char* what;
        std::vector<people::Contact> contacts;
    } cases[] = {
        {"the card without a day first", {noDay, withBirthday}},
        {"the card with the birthday first", {withBirthday, noDay}},
    };
    for (const Case& c : cases) {
        std::vector<people::ImportRow> rows = people::ImportRows(c.contacts, {}, {2026, 12, 14});
        SortForReading(rows);
        ImportList list(std::move(rows), kMindMonths);
        list.UntickAll();
        list.TickAll();
        const ImportChoice chosen = list.Chosen();
        EXPECT_FALSE(chosen.badRow.has_value()) << c.what;
        ASSERT_EQ(chosen.people.size(), 1u) << c.what << ": the person with a day, once";
        EXPECT_EQ(chosen.people[0].birthday, (people::Birthday{5, 12, 1990})) << c.what;
    }
}

}  // namespace
}  // namespace kurdop::dialogs

// The search's type-ahead with keys a hostile user finds: a character beyond the first plane (an
// emoji from the touch keyboard), which the keyboard gives as two units, one message each; at the
// start of the text and at its limit. The text the dialog names is never a broken character.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/SearchDialog.h"
#include "namedays/Register.h"

namespace kurdop {
namespace {

constexpr std::string_view kBroken = "\xEF\xBF\xBD";  // U+FFFD, what a half of a pair reads as

TEST(SearchTypeAheadAttack, AHalfOfAPairIsNeverNamed) {
    std::vector<std::string_view> names;
    for (const namedays::RegisterEntry& e : namedays::Register()) names.push_back(e.name);
    const std::u16string smile = u"\U0001F600";
    struct Case {
        const char* what;
        std::u16string keys;
        std::string lastTyped;  // what the last key names as not in the register
    } cases[] = {
        {"an emoji first", smile, "\U0001F600"},
        {"an emoji after a letter", u"k" + smile, "k\U0001F600"},
        {"an emoji at the limit: kept whole or not at all", std::u16string(dialogs::NameTypeAhead::kTypedMax - 1, u'x') + smile,
         std::string(dialogs::NameTypeAhead::kTypedMax - 1, 'x')},
    };
    for (const Case& c : cases) {
        dialogs::NameTypeAhead typeAhead(names);
        dialogs::NameTypeAhead::Answer last;
        std::uint32_t time = 0;
        for (const char16_t unit : c.keys) {
            const auto answer = typeAhead.Key(unit, time += 20);
            EXPECT_EQ(answer.typed.find(kBroken), std::string::npos) << c.what << ": after the unit " << std::hex
                                                                    << static_cast<int>(unit);
            if (answer.kind != dialogs::NameTypeAhead::Answer::Nothing) last = answer;
        }
        EXPECT_EQ(last.kind, dialogs::NameTypeAhead::Answer::NoSuchName) << c.what;
        EXPECT_EQ(last.typed, c.lastTyped) << c.what;
        // The box says what was typed, whole.
        EXPECT_EQ(dialogs::NotInRegisterText(last.typed).find(kBroken), std::string::npos) << c.what;
    }
}

}  // namespace
}  // namespace kurdop

// The texts that follow the user's regional settings. Wine takes the user's language from
// LC_ALL; scripts/test runs these with a Hungarian and an English one and names it in
// KURDOP_EXPECT_LOCALE ("hu" or "en").

#include <gtest/gtest.h>

#include "unit/WinEnv.h"
#include "namedays/BalloonTitle_win.h"
#include "diagnostics/ErrorReport_win.h"

using namespace kurdop::diagnostics;
using namespace kurdop::namedays;

namespace kurdop {
namespace {

struct LocaleCase {
    const char* locale;
    std::int32_t language;
    const char *december12, *january1, *october5;
    const char* logTime;  // 12 December 2026, 8:05:09 in the general date-and-time format
};

const LocaleCase kLocales[] = {
    {"hu", 1038, "Kurdop 3.6 - December 12. (Szombat)", "Kurdop 3.6 - Január 1. (Csütörtök)",
     "Kurdop 3.6 - Október 5. (Hétfő)", "2026. 12. 12. 8:05:09"},
    {"en", 1033, "Kurdop 3.6 - December 12. (Saturday)", "Kurdop 3.6 - January 1. (Thursday)",
     "Kurdop 3.6 - October 5. (Monday)", "12/12/2026 8:05:09 AM"},
};

const LocaleCase* Expected() {
    const std::optional<std::string> locale = testing::TestEnv(L"KURDOP_EXPECT_LOCALE");
    if (!locale) return nullptr;
    for (const LocaleCase& c : kLocales) {
        if (*locale == c.locale) return &c;
    }
    ADD_FAILURE() << "unknown KURDOP_EXPECT_LOCALE " << *locale;
    return nullptr;
}

TEST(UserLocale, BalloonTitleUsesTheUsersNamesProperCased) {
    const LocaleCase* expected = Expected();
    if (expected == nullptr) GTEST_SKIP() << "KURDOP_EXPECT_LOCALE is not set";
    EXPECT_EQ(BalloonTitle({2026, 12, 12}), expected->december12);
    EXPECT_EQ(BalloonTitle({2026, 1, 1, 23, 59, 59}), expected->january1);
    EXPECT_EQ(BalloonTitle({2026, 10, 5}), expected->october5);
}

TEST(UserLocale, UserLanguageIdIsTheUsersLanguage) {
    const LocaleCase* expected = Expected();
    if (expected == nullptr) GTEST_SKIP() << "KURDOP_EXPECT_LOCALE is not set";
    EXPECT_EQ(UserLanguageId(), expected->language);
}

TEST(UserLocale, LogTimeInTheUsersDateAndTimeFormat) {
    const LocaleCase* expected = Expected();
    if (expected == nullptr) GTEST_SKIP() << "KURDOP_EXPECT_LOCALE is not set";
    EXPECT_EQ(DateTimeText({2026, 12, 12, 8, 5, 9}), expected->logTime);
}

}  // namespace
}  // namespace kurdop

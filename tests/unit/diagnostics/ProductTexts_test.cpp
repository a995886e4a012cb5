/*
 * Checks the fixed version and that the version line and feedback subject add the system name and
 * language number in brackets.
 */
#include "diagnostics/ProductTexts.h"

#include <gtest/gtest.h>

using namespace kurdop::diagnostics;

namespace kurdop {
namespace {

TEST(StartupTexts, VersionTextsCarryTheSystemAndLanguage) {
    EXPECT_EQ(ProgramVersion(), "3.6.0.502");
    EXPECT_EQ(VersionValue("Windows XP", 1038), "3.6.0.502 [Windows XP / 1038]");
    // Empty and negative values are written as given, not replaced.
    EXPECT_EQ(VersionValue("", 1038), "3.6.0.502 [ / 1038]");
    EXPECT_EQ(VersionValue("Windows 2000", -1), "3.6.0.502 [Windows 2000 / -1]");
    EXPECT_EQ(FeedbackSubject("Windows XP", 1038), "A Kurdopról 3.6.0.502 verzió [Windows XP / 1038]");
}

}  // namespace
}  // namespace kurdop

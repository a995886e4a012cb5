#include "diagnostics/ProductTexts.h"

#include <gtest/gtest.h>

namespace kurdop {
namespace {

TEST(StartupTexts, VersionTextsCarryTheSystemAndLanguage) {
    EXPECT_EQ(ProgramVerzio(), "3.6.0.502");
    EXPECT_EQ(VerzioSzoveg("Windows XP", 1038), "3.6.0.502 [Windows XP / 1038]");
    EXPECT_EQ(VerzioSzoveg("", 1038), "3.6.0.502 [ / 1038]");
    EXPECT_EQ(VerzioSzoveg("Windows 2000", -1), "3.6.0.502 [Windows 2000 / -1]");
    EXPECT_EQ(VelemenyTargy("Windows XP", 1038), "A Kurdopról 3.6.0.502 verzió [Windows XP / 1038]");
}

}  // namespace
}  // namespace kurdop

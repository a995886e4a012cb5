// "Ismerőseim" on closing: when the person's fields hold something that closing would drop; its layout.

#include "dialogs/PeopleDialog.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "unit/dialogs/DialogTableChecks.h"

using namespace kurdop::people;
using namespace kurdop::ui;
using namespace kurdop::dialogs;

namespace kurdop {
namespace {

TEST(PeopleDialog, WhatClosingWouldDrop) {
    const Person kati{"Katalin", "Kati néni", {{4, 30}, {11, 25}}};
    struct Case {
        const char* what;
        Person fields;
        const Person* chosen;
        Unsaved expected;
    } cases[] = {
        {"nothing typed", {"", "", {}}, nullptr, Unsaved::None},
        {"blanks only", {" ", " \t", {}}, nullptr, Unsaved::None},
        {"a name begun", {"Kat", "", {}}, nullptr, Unsaved::New},
        {"a name outside the register", {"Qwerty", "", {}}, nullptr, Unsaved::New},
        {"a form of address only", {"", "Kati néni", {}}, nullptr, Unsaved::New},
        {"a whole person", {"Katalin", "Kati néni", {{11, 25}}}, nullptr, Unsaved::New},
        {"the chosen one as stored", kati, &kati, Unsaved::None},
        {"the chosen one, days listed the other way", {"Katalin", "Kati néni", {{11, 25}, {4, 30}}}, &kati,
         Unsaved::None},
        {"the chosen one's form of address changed", {"Katalin", "Kati", {{4, 30}, {11, 25}}}, &kati,
         Unsaved::Changed},
        {"a blank added to the form of address", {"Katalin", "Kati néni ", {{4, 30}, {11, 25}}}, &kati,
         Unsaved::Changed},
        {"the chosen one's name changed", {"Kata", "Kati néni", {{4, 30}, {11, 25}}}, &kati, Unsaved::Changed},
        {"a day of the chosen one unticked", {"Katalin", "Kati néni", {{11, 25}}}, &kati, Unsaved::Changed},
        {"the chosen one's fields emptied", {"", "", {}}, &kati, Unsaved::None},
        {"the chosen one's name emptied", {"", "Kati néni", {}}, &kati, Unsaved::Changed},
    };
    for (const Case& c : cases) EXPECT_EQ(UnsavedPerson(c.fields, c.chosen), c.expected) << c.what;
}

// The person's fields in the person's frame, the list of people in its own; the three buttons
// over the person's frame stand in the window.
TEST(PeopleDialogLayout, EveryControlInPlaceAndInItsFrame) {
    const std::vector<ControlDesc> table = PeopleDialogControls();
    ExpectSoundLayout("Ismerőseim", table, kPeopleDialogWidth, kPeopleDialogHeight);
    std::map<int, std::vector<int>> byFrame;
    for (const ControlDesc& d : table) byFrame[d.container].push_back(d.id);
    EXPECT_EQ(byFrame[kPeoplePersonFrame],
              (std::vector<int>{kPeopleNameLabel, kPeopleName, kPeopleFormOfAddressLabel, kPeopleFormOfAddress,
                                kPeopleDaysLabel, kPeopleDays}));
    EXPECT_EQ(byFrame[kPeopleListFrame], std::vector<int>{kPeopleList});
    EXPECT_EQ(byFrame[kNoFrame],
              (std::vector<int>{kPeoplePersonFrame, kPeopleAdd, kPeopleChange, kPeopleRemove, kPeopleListFrame,
                                kPeopleCalendar, kPeopleOk}));
}

}  // namespace
}  // namespace kurdop

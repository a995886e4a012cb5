// A person reminded a week ahead ("egy héttel előtte is"), as a user who bought a present in time
// sees it: at the new day a week before, the day before and on the day a reminder comes by itself
// naming them; on a day between none comes, while the tip names them every day of the week; the
// list of "Ismerőseim" puts them first, with their lead, ahead of someone nearer whose lead has
// not come. Midnight comes within a second of the copy's clock set to 23:59:59.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Harness.h"
#include "TestBuild.h"
#include "Tray.h"
#include "Waits.h"
#include "base/win/Wide.h"
#include "dialogs/PeopleDialogIds.h"

using namespace kurdop::win;

namespace e2e {
namespace {

using namespace kurdop::dialogs;

class WeeksLead : public PeopleDialogTest {
protected:
    void SetUp() override {
        PeopleDialogTest::SetUp();
        if (IsSkipped()) return;
        log_ = Env(L"KURDOP_MAIL_RECORD") + L".lead";
        DeleteFileW(log_.c_str());
    }
    void TearDown() override {
        PeopleDialogTest::TearDown();
        DeleteSetting(L"Emlekeztetve");
    }

    std::vector<std::string> Balloons() const { return LoggedBalloons(log_); }

    // Midnight after the day: the copy's clock set to its last second, then a tick of the new day
    // and `more` after it handled.
    bool PastMidnightOf(int year, int month, int day, int more) {
        const int set = SetClockBeforeMidnight(main_, year, month, day);
        return WaitPastMidnight(main_, set, more);
    }

    // The list's lines as "Ismerőseim" shows them, opened by the test build's command and closed.
    std::vector<std::wstring> ListLines() {
        HWND dialog = OpenPeopleByCommand();
        if (!dialog) {
            ADD_FAILURE() << "Ismerőseim did not open: " << program_->State();
            return {};
        }
        HWND list = GetDlgItem(dialog, kPeopleList);
        std::vector<std::wstring> lines;
        for (int i = 0; i < SendMessageW(list, LB_GETCOUNT, 0, 0); ++i) lines.push_back(ListBoxLine(list, i));
        PostMessageW(dialog, WM_CLOSE, 0, 0);
        EXPECT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 5s));
        return lines;
    }

    std::wstring log_;
};

TEST_F(WeeksLead, RemindedAWeekBeforeTheDayBeforeAndOnTheDay) {
    // Timi: Tímea's name day, 3 May, a week ahead. Kati néni: 30 April, the day before (as ever).
    SetSetting(L"Ismeros001", L"4|t1|Tímea|Timi|503||7|");
    SetSetting(L"Ismeros002", L"1|Katalin|Kati néni|430,1125");
    SetCursorPos(512, 300);  // away from the icon
    Launch({{L"KURDOP_TODAY", L"2026-04-25T10:00:00"}, {L"KURDOP_BALLOON_LOG", log_}});
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() == 1; }, 10s)) << "the start's day balloon";
    EXPECT_EQ(Balloons()[0].find("Timi"), std::string::npos) << "eight days before: " << Balloons()[0];
    ASSERT_TRUE(SayDayBalloonGone(main_)) << program_->State();

    // A week before: the reminder comes and says when.
    ASSERT_TRUE(PastMidnightOf(2026, 4, 25, 0)) << program_->State();
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() >= 2; }, 30s)) << "no reminder a week before";
    EXPECT_EQ(Balloons()[1].rfind("Május 3-án, egy hét múlva Timi névnapja lesz (Tímea)!\r\n\r\nMa ", 0), 0u)
        << Balloons()[1];
    EXPECT_EQ(Setting(L"Emlekeztetve"), L"20260426");
    EXPECT_NE(Narrow(ReadTrayTip()).find("\r\nMájus 3-án, egy hét múlva Timi névnapja lesz (Tímea)!"), std::string::npos);
    std::vector<std::wstring> lines = ListLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], L"Timi (Tímea) – május 3. · 1 héttel előtte") << "due, so before Kati néni's nearer day";
    EXPECT_EQ(lines[1], L"Kati néni (Katalin) – április 30. · 1 nappal előtte");
    ASSERT_TRUE(SayDayBalloonGone(main_)) << program_->State();

    // Six days before: no reminder, the tip still says it.
    ASSERT_TRUE(PastMidnightOf(2026, 4, 26, 2)) << program_->State();
    EXPECT_EQ(Balloons().size(), 2u) << ReadFileText(log_);
    EXPECT_NE(Narrow(ReadTrayTip()).find("\r\nMájus 3-án, hat nap múlva Timi névnapja lesz (Tímea)!"), std::string::npos);

    // The day before.
    ASSERT_TRUE(PastMidnightOf(2026, 5, 1, 0)) << program_->State();
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() >= 3; }, 30s)) << "no reminder the day before";
    EXPECT_EQ(Balloons()[2].rfind("Holnap Timi névnapja lesz (Tímea)!\r\n\r\nMa ", 0), 0u) << Balloons()[2];
    EXPECT_NE(Narrow(ReadTrayTip()).find("\r\nHolnap Timi névnapja lesz (Tímea)!"), std::string::npos);
    ASSERT_TRUE(SayDayBalloonGone(main_)) << program_->State();

    // On the day.
    ASSERT_TRUE(PastMidnightOf(2026, 5, 2, 0)) << program_->State();
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() >= 4; }, 30s)) << "no reminder on the day";
    EXPECT_EQ(Balloons()[3].rfind("Ma Timi névnapja van (Tímea)!\r\n\r\nMa ", 0), 0u) << Balloons()[3];
    EXPECT_NE(Narrow(ReadTrayTip()).find("\r\nMa Timi névnapja van (Tímea)!"), std::string::npos);
    lines = ListLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], L"Timi (Tímea) – május 3. · 1 héttel előtte");
    EXPECT_EQ(Setting(L"Emlekeztetve"), L"20260503,20260502,20260426");
    // The value as it was stored: reading and reminding change nothing of it.
    EXPECT_EQ(Setting(L"Ismeros001"), L"4|t1|Tímea|Timi|503||7|");
    PostMessageW(main_, WM_CLOSE, 0, 0);
    program_->WaitExit(10s);
}

}  // namespace
}  // namespace e2e

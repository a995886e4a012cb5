// The people's reminder attacked as a user meets it: a person added in the other running copy,
// a balloon of ours on screen when the day changes, the day balloon asked for while the reminder
// waits, a copy hung or killed in the middle of a save, three copies over midnight, the people
// changed in the dialog before the day changes, and a record of days left by another program.
// Each day change comes from the test build's clock ("Kurdop.TestJumpDays", as a clock set by
// hand or a wake) or a midnight passing (the clock set to a second before it); the tests wait for
// the program's ticks and its logged balloons.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Harness.h"
#include "PeopleCopies.h"
#include "ReadOnlyKey.h"
#include "TestBuild.h"
#include "Tray.h"
#include "Waits.h"
#include "base/win/Wide.h"
#include "dialogs/PeopleDialogIds.h"

namespace e2e {
namespace {

using kurdop::win::Narrow;

const std::wstring kRemindedValue = L"Emlekeztetve";

// Kati néni's name day is 25 November, Virág's 26 November: from 24 November on, each day has
// someone today or tomorrow.
const std::wstring kKati = L"1|Katalin|Kati néni|430,1125";
const std::wstring kVirag = L"1|Virág|Virág|1126";

class ReminderAttack : public PeopleCopiesTest {
protected:
    void SetUp() override {
        PeopleCopiesTest::SetUp();
        if (IsSkipped()) return;
        log_ = Env(L"KURDOP_MAIL_RECORD") + L".reminder-attack";
        DeleteFileW(log_.c_str());
    }
    void TearDown() override {
        program_.reset();
        PeopleCopiesTest::TearDown();
        DeleteSetting(kRemindedValue);
    }

    std::vector<std::string> Balloons() const { return LoggedBalloons(log_); }
    std::string AllBalloons() const { return ReadFileText(log_); }

    // The copy on the given day, its day balloon of the start logged and taken as gone.
    void StartOn(const std::wstring& today) {
        Launch({{L"KURDOP_TODAY", today}, {L"KURDOP_BALLOON_LOG", log_}});
        // Its start done: the balloon is logged in the middle of it, and the day the start takes
        // as its own comes after; a clock moved before then would be taken as the start's day.
        ASSERT_TRUE(WaitForProgram(main_)) << program_->State();
        ASSERT_TRUE(WaitUntil([&] { return Balloons().size() == 1; }, 10s)) << "the start's day balloon";
        SayDayBalloonGone(main_);
    }

    static void Jump(HWND window, int days) {
        SendMessageW(window, RegisterWindowMessageW(L"Kurdop.TestJumpDays"), static_cast<WPARAM>(days), 0);
    }

    // Ends a copy as Kilépés does, and waits until it has ended.
    static void Quit(Program& copy) {
        if (HWND main = WaitForMainWindow(copy.Pid(), 5s)) PostMessageW(main, WM_CLOSE, 0, 0);
        copy.WaitExit(10s);
    }

    std::wstring log_;
};

// The user keeps an installed and a portable copy running. In the portable one they add Kati néni
// (name day 25 November) and close it. On 24 November the installed copy, still running, names
// her in neither its tip nor the reminder: it still shows the people it read when it started.
TEST_F(ReminderAttack, APersonAddedInTheOtherCopyIsTippedAndRemindedOf) {
    StartOn(L"2025-11-23T10:00:00");
    std::unique_ptr<Program> portable;
    HWND dialog = StartWithDialog(portable);
    ASSERT_NE(dialog, nullptr) << portable->State();
    Add(dialog, L"Katalin", L"Kati néni");
    ASSERT_TRUE(WaitUntil([] { return StoredPeopleValues().size() == 1; }, 10s)) << "Kati néni was not stored";
    ASSERT_NE(StoredPeopleValues()[0].find(L"1125"), std::wstring::npos) << Narrow(StoredPeopleValues()[0]);
    Quit(*portable);
    ASSERT_FALSE(portable->Running());

    Jump(main_, 1);  // 24 November: her name day is tomorrow
    ASSERT_TRUE(WaitForTicks(main_, 3));
    const std::string tip = Narrow(ReadTrayTip());
    EXPECT_NE(tip.find("\r\nHolnap Kati néni névnapja lesz (Katalin)!"), std::string::npos) << tip;
    ASSERT_EQ(Balloons().size(), 2u) << "no reminder of the person the other copy added:\n" << AllBalloons();
    EXPECT_EQ(Balloons()[1].rfind("Holnap Kati néni névnapja lesz (Katalin)!\r\n\r\n", 0), 0u) << Balloons()[1];
}

// The user chose Köszönet: its balloon stays its 10 seconds at the least. A new day coming
// meanwhile (here the clock set forward a day) brings the reminder after it, not over it.
TEST_F(ReminderAttack, TheThanksBalloonIsNotCutShortByTheReminder) {
    SetSetting(L"Ismeros001", kKati);
    StartOn(L"2025-11-24T10:00:00");
    RunCommand(main_, "Köszönet");
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() == 2; }, 10s)) << "no thanks balloon";
    const std::uint32_t thanksShown = Ticks(main_);
    Jump(main_, 1);
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() == 3; }, 40s)) << "no reminder:\n" << AllBalloons();
    const std::uint32_t reminderShown = Ticks(main_);
    EXPECT_EQ(Balloons()[2].rfind("Ma Kati néni névnapja van (Katalin)!\r\n\r\n", 0), 0u) << Balloons()[2];
    // The timer ticks every 1.5 seconds: 10 seconds are six ticks and more.
    EXPECT_GE(reminderShown - thanksShown, 6u)
        << "the reminder replaced the thanks balloon " << reminderShown - thanksShown << " ticks after it showed";
}

// The reminder waits while the day balloon is up; the user clicks the icon for the day balloon
// meanwhile: that balloon names the day's people, the reminder is dropped and the day recorded as
// reminded of. (Where the machine is so slow that the day balloon's time had passed before the
// second click, the reminder came; the scenario is then tried on the next day.)
TEST_F(ReminderAttack, TheDayBalloonAskedForTakesTheWaitingReminder) {
    SetSetting(L"Ismeros001", L"3|h1|Hanna|Hanna|1125,1127,1129|");
    StartOn(L"2025-11-24T10:00:00");
    const char* days[] = {"20251125", "20251126", "20251127"};
    bool tried = false;
    for (int attempt = 0; attempt < 3 && !tried; ++attempt) {
        const std::size_t before = Balloons().size();
        SendMessageW(main_, WM_MOUSEMOVE, 0, WM_LBUTTONUP);  // the day balloon, up for 15 seconds
        ASSERT_EQ(Balloons().size(), before + 1) << "no day balloon on the click";
        Jump(main_, 1);
        ASSERT_TRUE(WaitForTicks(main_, 1));
        if (Balloons().size() != before + 1) {  // the reminder came already: too slow this time
            SayDayBalloonGone(main_);
            continue;
        }
        SendMessageW(main_, WM_MOUSEMOVE, 0, WM_LBUTTONUP);
        ASSERT_EQ(Balloons().size(), before + 2) << AllBalloons();
        if (Balloons()[before + 1].find("\r\n\r\nBoldog névnapot!\r\n") == std::string::npos) {
            SayDayBalloonGone(main_);  // the reminder, shown between the tick and the click
            continue;
        }
        tried = true;
        EXPECT_NE(Balloons()[before + 1].find("Hanna névnapja"), std::string::npos) << Balloons()[before + 1];
        EXPECT_EQ(Setting(kRemindedValue).rfind(kurdop::win::Wide(days[attempt]), 0), 0u)
            << Narrow(Setting(kRemindedValue)) << ": the day balloon told of the day, it counts as reminded of";
        // Past the day balloon's 15 seconds: no reminder after it.
        ASSERT_TRUE(WaitForTicks(main_, 14));
        EXPECT_EQ(Balloons().size(), before + 2) << AllBalloons();
    }
    ASSERT_TRUE(tried) << "the day balloon's 15 seconds passed before the click three times";
}

// Another copy is held in the middle of a save, holding the people's save lock (hung, say), then
// ended by the user in the task manager: the running copy reminds of the day all the same, once,
// and records it.
TEST_F(ReminderAttack, ACopyHungOrKilledInASaveDoesNotStopTheReminder) {
    SetSetting(L"Ismeros001", kKati);
    SetSetting(L"Ismeros002", kVirag);
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const std::wstring mark = std::wstring(temp) + L"kurdop-reminder-attack-paused";
    DeleteFileW(mark.c_str());
    std::unique_ptr<Program> saver;
    HWND dialog = StartWithDialog(saver, {{L"KURDOP_PAUSE", L"Ismerosok.Ment"}, {L"KURDOP_PAUSE_FILE", mark}});
    ASSERT_NE(dialog, nullptr) << saver->State();
    StartOn(L"2025-11-24T10:00:00");
    Add(dialog, L"Ferenc", L"Feri");
    ASSERT_TRUE(WaitUntil([&] { return GetFileAttributesW(mark.c_str()) != INVALID_FILE_ATTRIBUTES; }, 10s))
        << "the other copy's save did not stop holding the lock";

    Jump(main_, 1);  // 25 November, while the other copy holds the lock
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() == 2; }, 40s)) << "no reminder while the lock is held";
    EXPECT_EQ(Balloons()[1].rfind("Ma Kati néni névnapja van (Katalin)!\r\nHolnap Virág névnapja lesz!\r\n\r\n", 0), 0u)
        << Balloons()[1];
    EXPECT_EQ(Setting(kRemindedValue), L"20251125");
    // Its balloon gone, as the shell says: the next day's reminder does not wait for it.
    ASSERT_TRUE(SayDayBalloonGone(main_)) << program_->State();

    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, saver->Pid());
    ASSERT_NE(process, nullptr);
    TerminateProcess(process, 1);
    WaitForSingleObject(process, 5000);
    CloseHandle(process);
    DeleteFileW(mark.c_str());

    Jump(main_, 1);  // 26 November: the lock was abandoned by the ended copy
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() == 3; }, 40s)) << "no reminder after the holder ended";
    EXPECT_EQ(Balloons()[2].rfind("Ma Virág névnapja van!\r\n\r\n", 0), 0u) << Balloons()[2];
    EXPECT_EQ(Setting(kRemindedValue), L"20251126,20251125");
    // Once: no second reminder of the day, also once its balloon has gone (said, as the shell would).
    ASSERT_TRUE(SayDayBalloonGone(main_)) << program_->State();
    ASSERT_TRUE(WaitForTicks(main_, 3));
    EXPECT_EQ(Balloons().size(), 3u) << AllBalloons();
}

// Three copies: two run over midnight, a third is started after it; then all three see the next
// day come. Each day is reminded of once among them, and the third's start tells of its day by its
// own day balloon only.
TEST_F(ReminderAttack, ThreeCopiesOneStartedAfterMidnightRemindOnceADay) {
    SetSetting(L"Ismeros001", kKati);
    SetSetting(L"Ismeros002", kVirag);
    const std::wstring logB = log_ + L".b", logC = log_ + L".c";
    DeleteFileW(logB.c_str());
    DeleteFileW(logC.c_str());
    const std::wstring start = L"2025-11-24T10:00:00";
    Launch({{L"KURDOP_TODAY", start}, {L"KURDOP_BALLOON_LOG", log_}});
    Program b(L"", {{L"KURDOP_TODAY", start}, {L"KURDOP_BALLOON_LOG", logB}}, exe_);
    HWND mainB = WaitForMainWindow(b.Pid());
    ASSERT_NE(mainB, nullptr) << b.State();
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() == 1 && LoggedBalloons(logB).size() == 1; }, 10s));
    ASSERT_TRUE(SayDayBalloonGone(main_) && SayDayBalloonGone(mainB));
    const int setA = SetClockBeforeMidnight(main_, 2025, 11, 24);
    const int setB = SetClockBeforeMidnight(mainB, 2025, 11, 24);
    ASSERT_TRUE(WaitPastMidnight(main_, setA, 2)) << program_->State();
    ASSERT_TRUE(WaitPastMidnight(mainB, setB, 2)) << b.State();

    Program c(L"", {{L"KURDOP_TODAY", L"2025-11-25T00:01:00"}, {L"KURDOP_BALLOON_LOG", logC}}, exe_);
    HWND mainC = WaitForMainWindow(c.Pid());
    ASSERT_NE(mainC, nullptr) << c.State();
    ASSERT_TRUE(WaitUntil([&] { return LoggedBalloons(logC).size() == 1; }, 10s)) << "the third's day balloon";
    EXPECT_NE(LoggedBalloons(logC)[0].find("Boldog névnapot!\r\nMa Kati néni névnapja van (Katalin)!"), std::string::npos)
        << LoggedBalloons(logC)[0];
    SayDayBalloonGone(mainC);
    ASSERT_TRUE(WaitForTicks(mainC, 2));

    auto reminders = [&] {
        std::vector<std::string> all;
        for (const std::wstring* log : {&std::as_const(log_), &logB, &logC}) {
            const std::vector<std::string> balloons = LoggedBalloons(*log);
            if (balloons.size() > 1) all.insert(all.end(), balloons.begin() + 1, balloons.end());
        }
        return all;
    };
    auto logs = [&] { return ReadFileText(log_) + "\n==\n" + ReadFileText(logB) + "\n==\n" + ReadFileText(logC); };
    ASSERT_EQ(reminders().size(), 1u) << logs();
    const std::string first = reminders()[0];
    EXPECT_EQ(reminders()[0].rfind("Ma Kati néni névnapja van (Katalin)!\r\nHolnap Virág névnapja lesz!\r\n\r\n", 0), 0u)
        << reminders()[0];
    EXPECT_EQ(Setting(kRemindedValue), L"20251125");

    // 26 November for all three; each then looks at its clock three times, side by side.
    std::vector<std::pair<HWND, int>> jumped;
    for (HWND window : {main_, mainB, mainC}) {
        Jump(window, 1);
        jumped.emplace_back(window, e2e::Ticks(window));
    }
    for (const auto& [window, ticks] : jumped) ASSERT_TRUE(ticks >= 0 && WaitForTick(window, ticks + 3));
    ASSERT_EQ(reminders().size(), 2u) << logs();
    // The reminders are gathered log by log, not in the order they came: the new one is the one
    // that is not 25 November's (a copy whose log comes first may have reminded of the 26th).
    std::vector<std::string> after = reminders();
    after.erase(std::find(after.begin(), after.end(), first));
    ASSERT_EQ(after.size(), 1u) << logs();
    EXPECT_EQ(after[0].rfind("Ma Virág névnapja van!\r\n\r\n", 0), 0u) << after[0];
    EXPECT_EQ(Setting(kRemindedValue), L"20251126,20251125");
}

// Ismerőseim open while the day changes: Kati néni removed and Virág added just before. The
// reminder tells of the people as they are now.
TEST_F(ReminderAttack, PeopleChangedInTheDialogJustBeforeTheDayChanges) {
    SetSetting(L"Ismeros001", kKati);
    Launch({{L"KURDOP_TODAY", L"2025-11-24T10:00:00"}, {L"KURDOP_BALLOON_LOG", log_}});
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() == 1; }, 10s));
    SayDayBalloonGone(main_);
    HWND dialog = OpenByCommand(program_->Pid(), main_, "Ismerőseim");
    ASSERT_NE(dialog, nullptr) << program_->State();
    HWND list = GetDlgItem(dialog, kurdop::dialogs::kPeopleList);
    SendMessageW(list, LB_SETCURSEL, 0, 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kurdop::dialogs::kPeopleList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(kurdop::dialogs::kPeopleRemove, BN_CLICKED), 0);
    HWND question = WaitForBoxOver(program_->Pid(), dialog, 5s);
    ASSERT_NE(question, nullptr) << "Törlés asked nothing";
    PostMessageW(GetDlgItem(question, IDYES), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([] { return StoredPeopleValues().empty(); }, 5s)) << "Kati néni was not removed";
    Add(dialog, L"Virág", L"Virág");
    ASSERT_TRUE(WaitUntil([] { return StoredPeopleValues().size() == 1; }, 5s)) << "Virág was not stored";

    Jump(main_, 1);  // 25 November: Kati néni's day, but she is gone; Virág's is tomorrow
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() == 2; }, 20s)) << "no reminder of Virág";
    EXPECT_EQ(Balloons()[1].rfind("Holnap Virág névnapja lesz!\r\n\r\n", 0), 0u) << Balloons()[1];
    EXPECT_EQ(Balloons()[1].find("Kati néni"), std::string::npos) << Balloons()[1];
    PostMessageW(main_, WM_CLOSE, 0, 0);
    program_->WaitExit(10s);
}

// The reminder waits while the day balloon is up; meanwhile the user removes the only person whose
// day it was, in the open Ismerőseim. Nobody is left to remind of: no balloon comes. (It came, naming
// nobody: the day's names alone, as if it were a reminder.) Where the machine is so slow that the
// day balloon's time passed before the removal, the scenario is tried on a later day.
TEST_F(ReminderAttack, NoReminderOfAPersonRemovedWhileItWaits) {
    SetSetting(L"Ismeros001", L"3|h1|Hanna|Hanna|1125,1127,1129|");
    StartOn(L"2025-11-24T10:00:00");
    HWND dialog = OpenByCommand(program_->Pid(), main_, "Ismerőseim");
    ASSERT_NE(dialog, nullptr) << program_->State();
    bool tried = false;
    for (int attempt = 0; attempt < 3 && !tried; ++attempt) {
        const std::size_t before = Balloons().size();
        SendMessageW(main_, WM_MOUSEMOVE, 0, WM_LBUTTONUP);  // the day balloon, up for 15 seconds
        Jump(main_, 1);  // 25, 26, 27 November: Hanna's name day today or tomorrow
        ASSERT_TRUE(WaitForTicks(main_, 1));
        if (Balloons().size() != before + 1) {  // the reminder came already: too slow this time
            SayDayBalloonGone(main_);
            continue;
        }
        HWND list = GetDlgItem(dialog, kurdop::dialogs::kPeopleList);
        SendMessageW(list, LB_SETCURSEL, 0, 0);
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kurdop::dialogs::kPeopleList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(kurdop::dialogs::kPeopleRemove, BN_CLICKED), 0);
        HWND question = WaitForBoxOver(program_->Pid(), dialog, 5s);
        ASSERT_NE(question, nullptr) << "Törlés asked nothing";
        PostMessageW(GetDlgItem(question, IDYES), BM_CLICK, 0, 0);
        ASSERT_TRUE(WaitUntil([] { return StoredPeopleValues().empty(); }, 5s)) << "Hanna was not removed";
        if (Balloons().size() != before + 1) {  // the reminder came before the removal: Hanna again
            SetSetting(L"Ismeros001", L"3|h1|Hanna|Hanna|1125,1127,1129|");
            PostMessageW(dialog, WM_CLOSE, 0, 0);
            WaitUntil([&] { return !IsOpen(dialog); }, 5s);
            SayDayBalloonGone(main_);
            dialog = OpenByCommand(program_->Pid(), main_, "Ismerőseim");
            ASSERT_NE(dialog, nullptr);
            continue;
        }
        tried = true;
        SayDayBalloonGone(main_);
        ASSERT_TRUE(WaitForTicks(main_, 3));
        EXPECT_EQ(Balloons().size(), before + 1) << "a reminder naming nobody:\n" << Balloons().back();
    }
    ASSERT_TRUE(tried) << "the day balloon's 15 seconds passed before the removal three times";
}

// Two copies over midnight while the settings key cannot be written (kept read-only by an
// administrator's policy, say): the day cannot be recorded, and the user is reminded all the
// same; once, as with a writable key, not by each copy.
TEST_F(ReminderAttack, TwoCopiesWithSettingsThatCannotBeWrittenRemindOnce) {
    SetSetting(L"Ismeros001", kKati);
    ReadOnlyKey lock(HKEY_CURRENT_USER, kSettingsKey);
    if (!lock.Enforced()) GTEST_SKIP() << "this system does not keep the user out of a locked key";
    const std::wstring logB = log_ + L".b";
    DeleteFileW(logB.c_str());
    const std::wstring start = L"2025-11-24T10:00:00";
    Launch({{L"KURDOP_TODAY", start}, {L"KURDOP_BALLOON_LOG", log_}});
    Program b(L"", {{L"KURDOP_TODAY", start}, {L"KURDOP_BALLOON_LOG", logB}}, exe_);
    HWND mainB = WaitForMainWindow(b.Pid());
    ASSERT_NE(mainB, nullptr) << b.State();
    ASSERT_TRUE(WaitUntil([&] { return Balloons().size() == 1 && LoggedBalloons(logB).size() == 1; }, 10s));
    ASSERT_TRUE(SayDayBalloonGone(main_) && SayDayBalloonGone(mainB));
    const int setA = SetClockBeforeMidnight(main_, 2025, 11, 24);
    const int setB = SetClockBeforeMidnight(mainB, 2025, 11, 24);
    // Each has looked at its clock past midnight, and twice more.
    ASSERT_TRUE(WaitPastMidnight(main_, setA, 2)) << program_->State();
    ASSERT_TRUE(WaitPastMidnight(mainB, setB, 2)) << b.State();
    const std::size_t reminders = Balloons().size() - 1 + LoggedBalloons(logB).size() - 1;
    EXPECT_EQ(reminders, 1u) << ReadFileText(log_) << "\n==\n" << ReadFileText(logB);
}

// The record of days reminded of left by another program in shapes of its own: a number, bytes,
// a text of a megabyte that does not hold the day, one that holds it far down. The reminder
// comes where the day is not recorded, once, and the record is a short text again; where it is,
// nothing comes.
TEST_F(ReminderAttack, ARecordLeftByAnotherProgram) {
    SetSetting(L"Ismeros001", kKati);
    std::wstring huge;
    while (huge.size() < 500000) huge += L"x20251124,";
    std::wstring farDown;
    for (int day = 1; day <= 20; ++day) farDown += L"202511" + std::wstring(day < 10 ? L"0" : L"") + std::to_wstring(day) + L",";
    farDown += L"20251125";
    const DWORD number = 20251125;
    const std::string text = "20251125";
    struct Row {
        const char* what;
        DWORD type;
        const void* data;
        DWORD bytes;
        bool reminded;
    } rows[] = {
        {"a number", REG_DWORD, &number, sizeof number, true},
        {"bytes", REG_BINARY, text.data(), static_cast<DWORD>(text.size()), true},
        {"a megabyte without the day", REG_SZ, huge.c_str(), static_cast<DWORD>((huge.size() + 1) * sizeof(wchar_t)), true},
        {"the day far down", REG_SZ, farDown.c_str(), static_cast<DWORD>((farDown.size() + 1) * sizeof(wchar_t)), false},
    };
    for (const Row& r : rows) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        ASSERT_EQ(RegSetValueExW(key, kRemindedValue.c_str(), 0, r.type, static_cast<const BYTE*>(r.data), r.bytes), ERROR_SUCCESS);
        RegCloseKey(key);
        DeleteFileW(log_.c_str());
        StartOn(L"2025-11-24T10:00:00");
        Jump(main_, 1);
        if (r.reminded) {
            ASSERT_TRUE(WaitUntil([&] { return Balloons().size() >= 2; }, 30s)) << r.what << ": no reminder";
            // Its balloon gone (said, as the shell would): while it is up nothing of ours could
            // come over it, so a second one is looked for only after.
            ASSERT_TRUE(SayDayBalloonGone(main_)) << r.what;
        }
        // Once where the day was not recorded, not at all where it was: three ticks of the new day.
        ASSERT_TRUE(WaitForTicks(main_, 3)) << r.what;
        EXPECT_EQ(Balloons().size(), r.reminded ? 2u : 1u) << r.what << ":\n" << AllBalloons();
        if (r.reminded) {
            const std::wstring record = Setting(kRemindedValue);
            EXPECT_EQ(record.rfind(L"20251125", 0), 0u) << r.what << ": " << Narrow(record.substr(0, 80));
            EXPECT_LE(record.size(), 8u * 9) << r.what;
        }
        PostMessageW(main_, WM_CLOSE, 0, 0);
        program_->WaitExit(10s);
        program_.reset();
    }
}

}  // namespace
}  // namespace e2e

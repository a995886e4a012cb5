// The command-line switches, as a user sees them: the announcement box that closes itself,
// the help box, "-un" closing the other copies, and command lines that are no switch.

#include <gtest/gtest.h>

#include <memory>

#include "Harness.h"
#include "Tray.h"
#include "Waits.h"
#include "base/Clock.h"
#include "namedays/DayTexts.h"
#include "base/win/Wide.h"


namespace e2e {
namespace {

const std::wstring kAnnouncementTitle = L"Kurdop 3.6 R7K";
const std::wstring kHelpTitle = L"Kurdop - Kapcsolók";

const std::wstring kHelpText =
    L"-nev : üzenetablakban megjeleníti a mai névnapot és kilép\r\n"
    L"-ma : üzenetablakban megjeleníti a mai névnapot\r\n"
    L"-? : kapcsolók lekérdezése\r\n"
    L"/? : ugyanaz";

// The "-nev" copies' dates, each with the text of its box.
const std::pair<const wchar_t*, std::wstring> kNevDates[] = {
    {L"2024-02-28", L"Ma Elemér névnapja van. \n\rHolnap szökőnap lesz. \n\rHolnapután Albin névnapja lesz."},
    {L"2025-03-08", L"Ma Zoltán névnapja van. \r\nHolnap Franciska, Fanni névnapja lesz. \r\n"
                    L"Holnapután Ildikó névnapja lesz.\r\nNemzetközi Nőnap"},
    {L"2025-12-31", L"Ma Szilveszter névnapja van. \r\nHolnap Fruzsina névnapja lesz. \r\n"
                    L"Holnapután Ábel névnapja lesz."},
};

// The announcement's six seconds, waited once for every test that needs them to pass: the help
// boxes, a "-ma" copy whose box was closed at once, and copies started with command lines that are
// no switch are started first; then three "-nev" copies, each on its own date. When those have
// closed their boxes by themselves and ended, six seconds have passed since every copy started
// before them showed whatever it showed: what each of those shows then is recorded, and every copy
// is closed as a user closes it.
struct SixSeconds {
    struct Announcement {
        std::wstring today, text;
        bool shown = false;
        long long openMs = -1;       // from its box seen to its program ended
        long long closedAfterMs = -1;  // from its box seen to its box closed
        bool ended = false;
        DWORD exitCode = 0;
    };
    std::vector<Announcement> announcements;
    struct Help {
        std::wstring line, text;
        bool shown = false, openAfter = false, runningAfter = false, ended = false;
        DWORD exitCode = 0;
    };
    std::vector<Help> help;
    bool maBoxShown = false, maRunningAfter = false, maEnded = false;
    DWORD maExitCode = 0;
    struct NoSwitch {
        std::wstring line;
        bool started = false, runningAfter = false, ended = false;
        std::vector<std::wstring> boxesAfter;  // the titles of its boxes and dialogs then
        DWORD exitCode = 0;
    };
    std::vector<NoSwitch> noSwitch;
    std::string error;  // why the run could not be made

    void Run();
};

void SixSeconds::Run() {
    std::vector<std::unique_ptr<Program>> helpCopies, noSwitchCopies;
    for (const wchar_t* line : {L"-?", L"/?"}) {
        help.emplace_back().line = line;
        helpCopies.push_back(std::make_unique<Program>(line));
    }
    // "-par" is a switch of its own now (the settings dialog's tests try it); "-PAR" is none.
    for (const std::wstring& line : {std::wstring(L"-NEV"), std::wstring(L"nev"), std::wstring(L"-nev -ma"),
                                     std::wstring(10000, L'x'), std::wstring(L"-PAR")}) {
        noSwitch.emplace_back().line = line;
        noSwitchCopies.push_back(std::make_unique<Program>(line));
    }
    Program ma(L"-ma", {{L"KURDOP_TODAY", L"2025-01-02"}});
    for (std::size_t i = 0; i < helpCopies.size(); ++i) {
        help[i].shown = WaitForBox(helpCopies[i]->Pid(), kHelpTitle, 30s) != nullptr;
    }
    if (HWND box = WaitForBox(ma.Pid(), kAnnouncementTitle, 30s)) {
        maBoxShown = true;
        PressOk(box);  // its timer, set as it showed, then finds no box
    }
    for (std::size_t i = 0; i < noSwitchCopies.size(); ++i) {
        noSwitch[i].started = WaitForMainWindow(noSwitchCopies[i]->Pid()) != nullptr;
    }

    std::vector<std::unique_ptr<Program>> nev;
    for (const auto& [today, text] : kNevDates) {
        nev.push_back(std::make_unique<Program>(L"-nev", std::map<std::wstring, std::wstring>{{L"KURDOP_TODAY", today}}));
        announcements.emplace_back().today = today;
    }
    std::vector<HWND> boxes;
    std::vector<Clock::time_point> seen;
    for (std::size_t i = 0; i < nev.size(); ++i) {
        HWND box = WaitForBox(nev[i]->Pid(), kAnnouncementTitle, 30s);
        boxes.push_back(box);
        seen.push_back(Clock::now());
        announcements[i].shown = box != nullptr;
        if (box) announcements[i].text = BoxText(box);
    }
    Screenshot("nev-three-dates");
    // Until every "-nev" copy has ended by itself: when each box closed, and when its program ended.
    const auto since = [](Clock::time_point from) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - from).count();
    };
    WaitUntil(
        [&] {
            bool all = true;
            for (std::size_t i = 0; i < nev.size(); ++i) {
                Announcement& a = announcements[i];
                if (boxes[i] && a.closedAfterMs < 0 && !IsOpen(boxes[i])) a.closedAfterMs = since(seen[i]);
                if (!a.ended && !nev[i]->Running()) {
                    a.ended = true;
                    a.openMs = since(seen[i]);
                    a.exitCode = nev[i]->ExitCode();
                }
                all = all && a.ended;
            }
            return all;
        },
        20s);

    for (std::size_t i = 0; i < helpCopies.size(); ++i) {
        help[i].runningAfter = helpCopies[i]->Running();
        HWND box = WaitForBox(helpCopies[i]->Pid(), kHelpTitle, 0ms);
        help[i].openAfter = box != nullptr;
        if (box) help[i].text = BoxText(box);
    }
    Screenshot("help");
    maRunningAfter = ma.Running();
    for (std::size_t i = 0; i < noSwitchCopies.size(); ++i) {
        noSwitch[i].runningAfter = noSwitchCopies[i]->Running();
        for (const WindowInfo& w : TopLevelWindows()) {
            if (w.pid == noSwitchCopies[i]->Pid() && w.className == L"#32770") noSwitch[i].boxesAfter.push_back(w.title);
        }
    }

    // Closed as a user closes them: the help boxes' Ok, the others' main windows.
    for (const auto& copy : helpCopies) {
        if (HWND box = WaitForBox(copy->Pid(), kHelpTitle, 0ms)) PressOk(box);
    }
    if (HWND main = WaitForMainWindow(ma.Pid(), 0ms)) PostMessageW(main, WM_CLOSE, 0, 0);
    for (const auto& copy : noSwitchCopies) {
        if (HWND main = WaitForMainWindow(copy->Pid(), 0ms)) PostMessageW(main, WM_CLOSE, 0, 0);
    }
    for (std::size_t i = 0; i < helpCopies.size(); ++i) {
        help[i].ended = helpCopies[i]->WaitExit(10s);
        help[i].exitCode = helpCopies[i]->ExitCode();
    }
    maEnded = ma.WaitExit(10s);
    maExitCode = ma.ExitCode();
    for (std::size_t i = 0; i < noSwitchCopies.size(); ++i) {
        noSwitch[i].ended = noSwitchCopies[i]->WaitExit(10s);
        noSwitch[i].exitCode = noSwitchCopies[i]->ExitCode();
    }
}

// The first-run prompt has been answered in this prefix: these tests are about the switches.
class Switches : public testing::Test {
protected:
    void SetUp() override { SetSetting(L"Elso", L"1"); }
    static void TearDownTestSuite() { sixSeconds_.reset(); }
    // The shared run, made by the first test that needs it.
    static const SixSeconds& Shared() {
        if (!sixSeconds_) {
            sixSeconds_ = std::make_unique<SixSeconds>();
            sixSeconds_->Run();
        }
        return *sixSeconds_;
    }
    static inline std::unique_ptr<SixSeconds> sixSeconds_;
};

// Three copies at once, each on its own date: every box carries its own day's text, and every
// copy closes only its own box, after its six seconds.
TEST_F(Switches, NevShowsTodaysAnnouncementAndClosesItselfAfterSixSeconds) {
    const SixSeconds& run = Shared();
    const auto& cases = kNevDates;
    ASSERT_EQ(run.announcements.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const SixSeconds::Announcement& a = run.announcements[i];
        const std::string today = kurdop::win::Narrow(cases[i].first);
        ASSERT_TRUE(a.shown) << "no announcement box for " << today;
        EXPECT_EQ(a.text, cases[i].second) << today;
        EXPECT_TRUE(a.closedAfterMs < 0 || a.closedAfterMs >= 2000)
            << "closed too early: " << today << " after " << a.closedAfterMs << " ms";
        ASSERT_TRUE(a.ended) << "still running: " << today;
        EXPECT_GE(a.openMs, 3000) << today;
        EXPECT_EQ(a.exitCode, 0u) << today;
    }
}

TEST_F(Switches, PressingOkEndsTheProgramAtOnce) {
    Program p(L"-nev", {{L"KURDOP_TODAY", L"2025-01-02"}});
    HWND box = WaitForBox(p.Pid(), kAnnouncementTitle, 30s);
    ASSERT_NE(box, nullptr) << p.State();
    PressOk(box);
    // Well before the six-second auto-close.
    EXPECT_TRUE(p.WaitExit(4s));
    EXPECT_EQ(p.ExitCode(), 0u);
}

// Its box closed at once, the copy runs on past the box's six seconds, when the auto-close timer
// finds no box.
TEST_F(Switches, MaShowsTheBoxAndRunsOn) {
    const SixSeconds& run = Shared();
    ASSERT_TRUE(run.maBoxShown);
    EXPECT_TRUE(run.maRunningAfter);
    EXPECT_TRUE(run.maEnded) << "its main window closed it not";
    EXPECT_EQ(run.maExitCode, 0u);
}

// The help box does not close by itself: it is still open once the announcement's six seconds
// have passed, and its Ok ends the program.
TEST_F(Switches, HelpBoxStaysUntilClosedThenTheProgramEnds) {
    const SixSeconds& run = Shared();
    ASSERT_EQ(run.help.size(), 2u);
    for (const SixSeconds::Help& h : run.help) {
        const std::string line = kurdop::win::Narrow(h.line);
        ASSERT_TRUE(h.shown) << line;
        EXPECT_TRUE(h.openAfter) << line;
        EXPECT_EQ(h.text, kHelpText) << line;
        EXPECT_TRUE(h.runningAfter) << line;
        EXPECT_TRUE(h.ended) << line;
        EXPECT_EQ(h.exitCode, 0u) << line;
    }
}

// A window of another program that happens to carry the name in its title.
class ForeignWindow {
public:
    ForeignWindow() {
        WNDCLASSW wc{};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"E2E.Notes";
        RegisterClassW(&wc);
        handle_ = CreateWindowW(L"E2E.Notes", L"Jegyzetek a Kurdop programról", WS_OVERLAPPEDWINDOW, 10, 10,
                                300, 100, nullptr, nullptr, wc.hInstance, nullptr);
        ShowWindow(handle_, SW_SHOWNOACTIVATE);
        closeRequests = 0;
    }
    ~ForeignWindow() {
        if (IsWindow(handle_)) DestroyWindow(handle_);
    }
    HWND Handle() const { return handle_; }
    static inline int closeRequests = 0;

private:
    static LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
        if (m == WM_CLOSE) ++closeRequests;  // and the default closes it, as a real program would
        return DefWindowProcW(w, m, wp, lp);
    }
    HWND handle_ = nullptr;
};

TEST_F(Switches, UnEndsEveryOtherCopyAndLeavesOtherProgramsAlone) {
    ForeignWindow foreign;
    Program first(L"");
    Program second(L"-ma", {{L"KURDOP_TODAY", L"2025-01-02"}});  // one copy with its box open
    ASSERT_NE(WaitForMainWindow(first.Pid()), nullptr);
    ASSERT_NE(WaitForMainWindow(second.Pid()), nullptr);
    ASSERT_NE(WaitForBox(second.Pid(), kAnnouncementTitle, 30s), nullptr);

    Program sweeper(L"-un");
    EXPECT_TRUE(sweeper.WaitExit(20s));
    EXPECT_TRUE(first.WaitExit(10s));
    EXPECT_TRUE(second.WaitExit(10s));
    EXPECT_EQ(sweeper.ExitCode(), 0u);
    EXPECT_EQ(first.ExitCode(), 0u);
    EXPECT_EQ(second.ExitCode(), 0u);

    // What the sweep posted or sent to the driver's own window has reached it.
    EXPECT_TRUE(SettleDriver());
    EXPECT_TRUE(IsWindow(foreign.Handle()));
    EXPECT_EQ(ForeignWindow::closeRequests, 0);
}

// Longer than the announcement box would stay, none shows a box, and each runs on.
TEST_F(Switches, CommandLinesThatAreNoSwitchAreIgnored) {
    const SixSeconds& run = Shared();
    ASSERT_EQ(run.noSwitch.size(), 5u);
    for (const SixSeconds::NoSwitch& c : run.noSwitch) {
        const std::string line = kurdop::win::Narrow(c.line).substr(0, 12);
        ASSERT_TRUE(c.started) << line;
        EXPECT_TRUE(c.runningAfter) << line;
        for (const std::wstring& title : c.boxesAfter) ADD_FAILURE() << line << ": a box \"" << kurdop::win::Narrow(title) << "\"";
        EXPECT_TRUE(c.ended) << line;
        EXPECT_EQ(c.exitCode, 0u) << line;
    }
}

TEST_F(Switches, MalformedTodayIsIgnored) {
    for (const wchar_t* bad : {L"2024-13-45", L"tegnap"}) {
        Program p(L"-nev", {{L"KURDOP_TODAY", bad}});
        HWND box = WaitForBox(p.Pid(), kAnnouncementTitle, 30s);
        ASSERT_NE(box, nullptr);
        const std::wstring text = BoxText(box);
        // The driver runs without KURDOP_TODAY, so its clock is the real one; a midnight may pass.
        const kurdop::DateTime now = kurdop::Now();
        EXPECT_TRUE(text == kurdop::win::Wide(kurdop::namedays::DayAnnouncement(now)) ||
                    text == kurdop::win::Wide(kurdop::namedays::DayAnnouncement(kurdop::AddDays(now, -1))))
            << kurdop::win::Narrow(bad) << ": " << kurdop::win::Narrow(text);
        PressOk(box);
        EXPECT_TRUE(p.WaitExit(10s));
    }
}

}  // namespace
}  // namespace e2e

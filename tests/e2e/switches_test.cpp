// The command-line switches, as a user sees them: the announcement box that closes itself,
// the help box, "-un" closing the other copies, and command lines that are no switch.

#include <gtest/gtest.h>

#include <memory>

#include "Harness.h"
#include "Tray.h"
#include "base/Clock.h"
#include "namedays/DayTexts.h"
#include "base/win/Wide.h"


namespace e2e {
namespace {

const std::wstring kAnnouncementTitle = L"Kurdop 3.6 R7K";
const std::wstring kHelpTitle = L"Kurdop - Kapcsolók";

// The first-run prompt has been answered in this prefix: these tests are about the switches.
class Switches : public testing::Test {
protected:
    void SetUp() override { SetSetting(L"Elso", L"1"); }
};


// Three copies at once, each on its own date: every box carries its own day's text, and every
// copy closes only its own box.
TEST_F(Switches, NevShowsTodaysAnnouncementAndClosesItselfAfterSixSeconds) {
    struct Case { const wchar_t* today; std::wstring text; };
    const Case cases[] = {
        {L"2024-02-28", L"Ma Elemér névnapja van. \n\rHolnap szökőnap lesz. \n\rHolnapután Albin névnapja lesz."},
        {L"2025-03-08", L"Ma Zoltán névnapja van. \r\nHolnap Franciska, Fanni névnapja lesz. \r\n"
                        L"Holnapután Ildikó névnapja lesz.\r\nNemzetközi Nőnap"},
        {L"2025-12-31", L"Ma Szilveszter névnapja van. \r\nHolnap Fruzsina névnapja lesz. \r\n"
                        L"Holnapután Ábel névnapja lesz."},
    };
    std::vector<std::unique_ptr<Program>> programs;
    for (const Case& c : cases) programs.push_back(std::make_unique<Program>(L"-nev", std::map<std::wstring, std::wstring>{{L"KURDOP_TODAY", c.today}}));

    std::vector<HWND> boxes;
    std::vector<Clock::time_point> shown;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        HWND box = WaitForBox(programs[i]->Pid(), kAnnouncementTitle, 30s);
        ASSERT_NE(box, nullptr) << "no announcement box for " << kurdop::win::Narrow(cases[i].today);
        shown.push_back(Clock::now());
        EXPECT_EQ(BoxText(box), cases[i].text) << kurdop::win::Narrow(cases[i].today);
        boxes.push_back(box);
    }
    Screenshot("nev-three-dates");

    Pump(2s);
    for (std::size_t i = 0; i < programs.size(); ++i) {
        EXPECT_TRUE(IsOpen(boxes[i])) << "closed too early: " << kurdop::win::Narrow(cases[i].today);
    }
    for (std::size_t i = 0; i < programs.size(); ++i) {
        ASSERT_TRUE(programs[i]->WaitExit(20s)) << "still running: " << kurdop::win::Narrow(cases[i].today);
        const auto open = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - shown[i]);
        EXPECT_GE(open.count(), 3000) << kurdop::win::Narrow(cases[i].today);
        EXPECT_EQ(programs[i]->ExitCode(), 0u);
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

TEST_F(Switches, MaShowsTheBoxAndRunsOn) {
    Program p(L"-ma", {{L"KURDOP_TODAY", L"2025-01-02"}});
    HWND box = WaitForBox(p.Pid(), kAnnouncementTitle, 30s);
    ASSERT_NE(box, nullptr);
    PressOk(box);
    Pump(8s);  // past the auto-close timer, which then finds no box
    EXPECT_TRUE(p.Running());
    HWND main = WaitForMainWindow(p.Pid());
    ASSERT_NE(main, nullptr);
    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_TRUE(p.WaitExit(10s));
    EXPECT_EQ(p.ExitCode(), 0u);
}

TEST_F(Switches, HelpBoxStaysUntilClosedThenTheProgramEnds) {
    const std::wstring helpText =
        L"-nev : üzenetablakban megjeleníti a mai névnapot és kilép\r\n"
        L"-ma : üzenetablakban megjeleníti a mai névnapot\r\n"
        L"-? : kapcsolók lekérdezése\r\n"
        L"/? : ugyanaz";
    Program dash(L"-?");
    Program slash(L"/?");
    HWND boxes[2] = {WaitForBox(dash.Pid(), kHelpTitle, 30s), WaitForBox(slash.Pid(), kHelpTitle, 30s)};
    for (HWND box : boxes) {
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(BoxText(box), helpText);
    }
    Pump(10s);
    Screenshot("help");
    for (HWND box : boxes) EXPECT_TRUE(IsOpen(box));
    EXPECT_TRUE(dash.Running());
    EXPECT_TRUE(slash.Running());
    for (HWND box : boxes) PressOk(box);
    EXPECT_TRUE(dash.WaitExit(10s));
    EXPECT_TRUE(slash.WaitExit(10s));
    EXPECT_EQ(dash.ExitCode(), 0u);
    EXPECT_EQ(slash.ExitCode(), 0u);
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

    Pump(1s);
    EXPECT_TRUE(IsWindow(foreign.Handle()));
    EXPECT_EQ(ForeignWindow::closeRequests, 0);
}

TEST_F(Switches, CommandLinesThatAreNoSwitchAreIgnored) {
    // "-par" is a switch of its own now (the settings dialog's tests try it); "-PAR" is none.
    const std::wstring lines[] = {L"-NEV", L"nev", L"-nev -ma", std::wstring(10000, L'x'), L"-PAR"};
    std::vector<std::unique_ptr<Program>> programs;
    for (const std::wstring& line : lines) programs.push_back(std::make_unique<Program>(line));
    for (auto& p : programs) ASSERT_NE(WaitForMainWindow(p->Pid()), nullptr);
    Pump(8s);  // longer than the announcement box would stay
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const std::string line = kurdop::win::Narrow(lines[i]).substr(0, 12);
        EXPECT_TRUE(programs[i]->Running()) << line;
        for (const WindowInfo& w : TopLevelWindows()) {
            if (w.pid == programs[i]->Pid()) {
                EXPECT_NE(w.className, L"#32770") << line << ": " << kurdop::win::Narrow(w.title);
            }
        }
    }
    for (auto& p : programs) PostMessageW(WaitForMainWindow(p->Pid()), WM_CLOSE, 0, 0);
    for (std::size_t i = 0; i < programs.size(); ++i) {
        EXPECT_TRUE(programs[i]->WaitExit(10s));
        EXPECT_EQ(programs[i]->ExitCode(), 0u);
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

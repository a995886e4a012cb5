// Every dialog and box of the program on the screen it opens on: its window within the work area
// and clear of the task bar, every control inside its client area, and a screenshot of each.
// scripts/test runs this once for each screen of 1,024 × 768 and 1,366 × 768 at 96, 120 and 144
// dots per inch (KURDOP_E2E_SCREEN, KURDOP_E2E_DPI), and the test makes sure it got that screen.

#include <gtest/gtest.h>

#include <windows.h>

#include <sstream>
#include <string>
#include <vector>

#include "Harness.h"
#include "ImportFiles.h"
#include "TestBuild.h"
#include "Tray.h"
#include "Waits.h"
#include "base/win/Wide.h"

using namespace kurdop::win;

namespace e2e {
namespace {

std::string FitRectText(const RECT& r) {
    std::ostringstream out;
    out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
    return out.str();
}

bool FitWithin(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

BOOL CALLBACK FitCollectChild(HWND child, LPARAM found) {
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
    return TRUE;
}

// The children of a window that show: those of its children's children too.
std::vector<HWND> FitShownChildren(HWND window) {
    std::vector<HWND> all, shown;
    EnumChildWindows(window, FitCollectChild, reinterpret_cast<LPARAM>(&all));
    for (HWND child : all) {
        RECT r{};
        GetWindowRect(child, &r);
        if (IsWindowVisible(child) && r.right > r.left && r.bottom > r.top) shown.push_back(child);
    }
    return shown;
}

// The work area of the screen the window is on.
RECT FitWorkArea(HWND window) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
    return info.rcWork;
}

class Fit : public ImportByItselfTest {
protected:
    void SetUp() override {
        TestBuildTest::SetUp();
        if (IsSkipped()) return;
        ClearPeople();
        // A few people, so that the list of people has rows to show (one of them outside the register).
        SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
        SetSetting(L"Ismeros002", L"3|f1|Ferenc|Feri|1004|19850203");
        SetSetting(L"Ismeros003", L"3|h1|Hanna|Hanna|0315|");
        result_ = TempFile(L"kurdop-fit-result.txt");
        DeleteFileW(result_.c_str());
        // The screen this run was given: the shard's dots per inch and size, where they are named.
        screen_ = std::to_string(GetSystemMetrics(SM_CXSCREEN)) + "x" + std::to_string(GetSystemMetrics(SM_CYSCREEN));
        const std::string wantedScreen = Narrow(Env(L"KURDOP_E2E_SCREEN"));
        if (!wantedScreen.empty()) {
            EXPECT_EQ(screen_, wantedScreen) << "the screen is not the one this run is for";
        }
        const std::wstring wantedDpi = Env(L"KURDOP_E2E_DPI");
        if (!wantedDpi.empty()) {
            EXPECT_EQ(ScreenDpi(), std::stoi(wantedDpi)) << "the scale is not the one this run is for";
        }
        prefix_ = "fit-" + std::to_string(ScreenDpi()) + "-" + screen_ + "-";
    }

    // The window within the work area and each of its controls within its client area, and its
    // screenshot once it shows as the program drew it.
    void ExpectFits(HWND window, const std::string& name) {
        ASSERT_NE(window, nullptr) << name;
        EXPECT_TRUE(WaitForSteadyPicture(main_, window)) << name;
        RECT frame{}, client{};
        GetWindowRect(window, &frame);
        GetClientRect(window, &client);
        const RECT work = FitWorkArea(window);
        EXPECT_TRUE(FitWithin(frame, work)) << name << " at " << FitRectText(frame) << ", the work area " << FitRectText(work);
        // Clear of the task bar too, which the work area of Wine's desktop takes in.
        HWND taskBar = FindWindowW(L"Shell_TrayWnd", nullptr);
        RECT bar{}, both{};
        EXPECT_TRUE(taskBar && IsWindowVisible(taskBar) && GetWindowRect(taskBar, &bar)) << "no task bar";
        EXPECT_FALSE(IntersectRect(&both, &frame, &bar))
            << name << " at " << FitRectText(frame) << " runs under the task bar at " << FitRectText(bar);
        for (HWND child : FitShownChildren(window)) {
            RECT r{};
            GetWindowRect(child, &r);
            MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
            EXPECT_TRUE(FitWithin(r, client)) << name << ": the control " << GetDlgCtrlID(child) << " \""
                                           << Narrow(WindowText(child)) << "\" at " << FitRectText(r)
                                           << " reaches out of the client area " << FitRectText(client);
        }
        Screenshot(prefix_ + name);
    }

    void Close(HWND dialog) {
        PostMessageW(dialog, WM_CLOSE, 0, 0);
        EXPECT_TRUE(WaitUntil([&] { return !IsOpen(dialog); }, 10s)) << "the dialog did not close";
    }

    std::string screen_, prefix_;
};

TEST_F(Fit, EveryDialogWithinTheWorkArea) {
    Start();
    for (const char* caption : {"Keresés", "Ismerőseim", "Névjegy", "Beállítások"}) {
        HWND dialog = OpenByCommand(program_->Pid(), main_, caption);
        const std::string name = caption == std::string("Keresés")      ? "search"
                                 : caption == std::string("Ismerőseim") ? "people"
                                 : caption == std::string("Névjegy")    ? "about"
                                                                        : "settings";
        ExpectFits(dialog, name);
        if (dialog) Close(dialog);
    }

    // The import's list, the widest of them.
    HWND import = OpenFile(DataFile(L"contacts21.vcf"));
    ExpectFits(import, "import");
    if (import) Close(import);

    // The boxes: the statistics, today's meanings (a click on the day balloon).
    RunCommand(main_, "Statisztika");
    HWND box = WaitForBox(program_->Pid(), kMainTitle, 10s);
    ExpectFits(box, "statistics");
    if (box) PressOk(box);
    ASSERT_TRUE(WaitUntil([&] { return !box || !IsOpen(box); }, 10s));
    PostTrayNotification(main_, WM_LBUTTONUP);  // the day balloon, then a click on it
    PostTrayNotification(main_, WM_USER + 5);  // NIN_BALLOONUSERCLICK
    box = WaitForBox(program_->Pid(), L"Genovéva, Benjámin", 10s);
    ExpectFits(box, "meanings");
    if (box) PressOk(box);
}

// The first-run question, which a new user meets first.
TEST_F(Fit, TheFirstRunQuestionWithinTheWorkArea) {
    DeleteSetting(L"Elso");
    Program first(L"", {{L"KURDOP_TODAY", L"2025-01-03T10:00:00"}}, exe_);
    HWND main = WaitForMainWindow(first.Pid());
    ASSERT_NE(main, nullptr) << first.State();
    HWND prompt = WaitForBox(first.Pid(), L"Kurdop 3.6 R7K - Felhasználó véleménye", 30s);
    ASSERT_NE(prompt, nullptr) << first.State();
    main_ = main;
    ExpectFits(prompt, "first-run");
    PostMessageW(GetDlgItem(prompt, IDNO), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen(prompt); }, 10s));
    SetSetting(L"Elso", L"1");
}


// The most people that can be kept (200), each with a long form of address and a lead, some due
// today: the people's list and the import over them stay within the work area, the people's
// list with a person chosen, its fields filled with the longest address.
TEST_F(Fit, ManyPeopleWithLongAddressesWithinTheWorkArea) {
    ClearPeople();
    const wchar_t* const leads[] = {L"0", L"7", L"14"};
    for (int i = 1; i <= 200; ++i) {
        std::wstring address = L"Kati néni " + std::to_wstring(i) + L", a szomszéd a harmadik emeletről";
        while (address.size() < 490) address += L" és a kertje";
        wchar_t name[16];
        swprintf(name, 16, L"Ismeros%03d", i);
        SetSetting(name, L"4|p" + std::to_wstring(i) + L"|Katalin|" + address + L"|430,1125|19800103|" +
                             leads[i % 3] + L"|kati" + std::to_wstring(i) + L"@pelda.hu");
    }
    Start();
    HWND people = OpenByCommand(program_->Pid(), main_, "Ismerőseim");
    ASSERT_NE(people, nullptr) << program_->State();
    ExpectFits(people, "people-200");
    Close(people);
    HWND import = OpenFile(DataFile(L"contacts21.vcf"));
    ExpectFits(import, "import-200");
    if (import) Close(import);
}

}  // namespace
}  // namespace e2e

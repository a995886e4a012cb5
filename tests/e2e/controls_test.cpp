// The program's own controls in a small window of the test's own, driven with real mouse and
// keyboard input: the flat button's looks as the screen shows them, the hover look going when
// the pointer leaves, the check and option buttons, the link, Tab and the access keys, what a
// screen reader is told, and that an open window nobody touches gets no message and costs no
// processor time.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Harness.h"
#include "Waits.h"
#include "ui/controls/ChoiceButton_win.h"
#include "dialogs/DialogFrame_win.h"
#include "ui/controls/LinkLabel_win.h"
#include "ui/controls/FlatButton_win.h"

using namespace kurdop::ui;

namespace e2e {
namespace {

using kurdop::ui::ControlDesc;
using kurdop::ui::ControlKind;

enum Id { kButton = 101, kDisabled, kFrame, kCheck, kFirst, kSecond, kOutside, kLink };

class Host : public kurdop::dialogs::DialogFrame {
public:
    std::map<int, int> clicks;

private:
    kurdop::dialogs::DialogTable Describe() override {
        kurdop::dialogs::DialogTable s;
        s.name = "Host";
        s.title = "Vezérlők próbája";
        s.widthTwips = 3000;
        s.heightTwips = 2800;
        auto button = [](int id, const char* caption, kurdop::ui::TwipsRect r) {
            ControlDesc d = kurdop::dialogs::FlatButtonDesc(id, "cmd", caption, r);
            d.fore = kurdop::ui::kNavy;
            d.hover = kurdop::ui::kBlue;
            return d;
        };
        auto choice = [](ControlDesc d) {
            d.back = kurdop::ui::kDialogBack;
            d.fore = kurdop::ui::kNavy;
            d.hover = kurdop::ui::kBlue;
            return d;
        };
        s.controls.push_back(button(kButton, "&Próba", {120, 120, 975, 375}));
        s.controls.push_back(button(kDisabled, "&Tiltott", {1200, 120, 975, 375}));
        s.controls.back().flags |= kurdop::ui::kDisabled;
        ControlDesc frame;
        frame.kind = ControlKind::Frame;
        frame.id = kFrame;
        frame.caption = "&Csoport";
        frame.rect = {120, 600, 2700, 1200};
        s.controls.push_back(frame);
        s.controls.push_back(choice(kurdop::dialogs::CheckButtonDesc(kCheck, "chk", "&Jelölő", {120, 240, 2400, 195}, kFrame)));
        s.controls.push_back(choice(kurdop::dialogs::OptionButtonDesc(kFirst, "opt1", "&Első", {120, 540, 2400, 195}, kFrame)));
        s.controls.back().flags |= kurdop::ui::kChecked;
        s.controls.push_back(choice(kurdop::dialogs::OptionButtonDesc(kSecond, "opt2", "&Második", {120, 780, 2400, 195}, kFrame)));
        s.controls.push_back(choice(kurdop::dialogs::OptionButtonDesc(kOutside, "opt3", "&Kívül", {240, 1920, 2400, 195}, kurdop::ui::kNoFrame)));
        s.controls.back().flags |= kurdop::ui::kChecked;
        ControlDesc link = kurdop::dialogs::LinkLabelDesc(kLink, "lnk", "&Honlap", {240, 2280, 1500, 195});
        link.back = kurdop::ui::kDialogBack;
        link.fore = kurdop::ui::kNavy;
        link.hover = kurdop::ui::kBlue;
        link.font = kurdop::ui::DialogFont();
        link.flags |= kurdop::ui::kTransparent;
        s.controls.push_back(link);
        return s;
    }
    void Load() override {
        for (const int id : {kButton, kDisabled, kCheck, kFirst, kSecond, kOutside, kLink}) {
            if (auto* c = kurdop::ui::ControlWindow::From(Item(id))) c->OnClick = [this, id] { ++clicks[id]; };
        }
    }
};

// The window is the driver's own: it has done what was asked once the driver's queue is empty.
bool Settle() { return SettleDriver(); }

class Controls : public testing::Test {
protected:
    void SetUp() override {
        host_.Open();
        ASSERT_TRUE(host_.IsOpen());
        window_ = host_.Handle();
        SetForegroundWindow(window_);
        Away();
    }
    void TearDown() override {
        host_.Unload();
        Settle();
    }
    HWND Item(int id) const { return GetDlgItem(window_, id); }
    // The pointer far from the window.
    void Away() {
        MovePointer(5, 5);
        Settle();
    }
    void PointAt(int id, int x, int y) {
        POINT p{x, y};
        ClientToScreen(Item(id), &p);
        MovePointer(p.x, p.y);
        MovePointer(p.x + 1, p.y);  // a second move, as a real hand makes
    }
    LRESULT Checked(int id) const { return SendMessageW(Item(id), BM_GETCHECK, 0, 0); }

    Host host_;
    HWND window_ = nullptr;
};

constexpr COLORREF RgbOf(int r, int g, int b) { return RGB(r, g, b); }

TEST_F(Controls, FlatButtonLooksOnTheScreenAtEveryScale) {
    HWND button = Item(kButton);
    RECT r{};
    GetClientRect(button, &r);
    EXPECT_EQ(r.right, ::MulDiv(975, ScreenDpi(), 1440));

    EXPECT_EQ(ScreenPixel(button, 5, 3), RgbOf(255, 255, 253)) << "normal: the first gradient row";
    EXPECT_EQ(ScreenPixel(button, 5, 0), RgbOf(0, 60, 116)) << "the outline";
    EXPECT_EQ(ScreenPixel(button, 0, 0), RgbOf(184, 198, 212)) << "the corner pixel is cut out: the dialog shows through";

    PointAt(kButton, 20, 12);
    ASSERT_TRUE(WaitUntil([&] { return ScreenPixel(button, 1, 5) == RgbOf(251, 214, 133); }, 1s))
        << "hovered: the orange border";
    MouseButton(true, false);
    ASSERT_TRUE(WaitUntil([&] { return ScreenPixel(button, 5, 3) == RgbOf(226, 225, 218); }, 1s)) << "pushed";
    MouseButton(false, false);
    EXPECT_EQ(host_.clicks[kButton], 1);
    Away();
    ASSERT_TRUE(WaitUntil([&] { return ScreenPixel(button, 1, 5) == RgbOf(178, 205, 244); }, 1s))
        << "focused, not hovered: the blue border";
    EXPECT_EQ(ScreenPixel(Item(kDisabled), 5, 5), RgbOf(245, 244, 234)) << "disabled: the pale face";
    Screenshot("controls-" + std::to_string(ScreenDpi()));
}

// Under Wine a move given with SendInput shows in the system's cursor position at once, then
// the old position comes back for about 100 ms until the X server has moved its pointer too. The
// pointer has left when the system last put it over the button: the time runs from there.
// The goal is 50 ms; the figure is printed for reading (a loaded machine can take longer),
// while the check catches a look that stays, or that goes only with some slow timer.
TEST_F(Controls, HoverLookGoesWhenThePointerLeaves) {
    HWND button = Item(kButton);
    PointAt(kButton, 20, 12);
    ASSERT_TRUE(WaitUntil([&] { return ScreenPixel(button, 1, 5) == RgbOf(251, 214, 133); }, 1s));
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = ::MulDiv(5, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = ::MulDiv(5, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
    auto lastOver = Clock::now();
    const bool gone = WaitUntil(
        [&] {
            POINT at{};
            GetCursorPos(&at);
            if (WindowFromPoint(at) == button) lastOver = Clock::now();
            return ScreenPixel(button, 1, 5) != RgbOf(251, 214, 133);
        },
        2s);
    ASSERT_TRUE(gone);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastOver);
    RecordProperty("hover_gone_ms", static_cast<int>(took.count()));
    std::printf("hover look gone %d ms after the pointer left\n", static_cast<int>(took.count()));
    EXPECT_LE(took.count(), 500) << "the hover look stayed " << took.count() << " ms";
}

TEST_F(Controls, CheckButtonByClickAndBySpace) {
    RECT r{};
    GetClientRect(Item(kCheck), &r);
    ClickAt(Item(kCheck), 5, r.bottom / 2);
    EXPECT_EQ(Checked(kCheck), BST_CHECKED);
    EXPECT_EQ(GetFocus(), Item(kCheck));
    Away();
    PressKey(VK_SPACE);
    EXPECT_EQ(Checked(kCheck), BST_UNCHECKED);
    PressKey(VK_RETURN);
    EXPECT_EQ(Checked(kCheck), BST_CHECKED);
    EXPECT_EQ(host_.clicks[kCheck], 3);
}

TEST_F(Controls, OptionButtonsByArrowKeyAndByClickInTheirOwnContainer) {
    SetFocus(Item(kFirst));
    Settle();
    PressKey(VK_DOWN);
    EXPECT_EQ(GetFocus(), Item(kSecond));
    EXPECT_EQ(Checked(kSecond), BST_CHECKED);
    EXPECT_EQ(Checked(kFirst), BST_UNCHECKED);
    EXPECT_EQ(Checked(kOutside), BST_CHECKED) << "another container";
    EXPECT_EQ(host_.clicks[kSecond], 1);
    ClickAt(Item(kFirst), 5, 5);
    EXPECT_EQ(Checked(kFirst), BST_CHECKED);
    EXPECT_EQ(Checked(kSecond), BST_UNCHECKED);
    EXPECT_EQ(Checked(kOutside), BST_CHECKED);
    ClickAt(Item(kOutside), 5, 5);
    EXPECT_EQ(Checked(kFirst), BST_CHECKED) << "the outside button leaves the frame's group alone";
}

TEST_F(Controls, LinkTurnsBlueWhileHovered) {
    HWND link = Item(kLink);
    EXPECT_GT(CountPixels(link, RgbOf(0, 0, 128)), 10) << "navy at rest";
    EXPECT_EQ(CountPixels(link, RgbOf(0, 0, 255)), 0);
    PointAt(kLink, 8, 6);
    ASSERT_TRUE(WaitUntil([&] { return CountPixels(link, RgbOf(0, 0, 255)) > 10; }, 1s)) << "blue while hovered";
    Screenshot("controls-link-hover");
    Away();
    ASSERT_TRUE(WaitUntil([&] { return CountPixels(link, RgbOf(0, 0, 255)) == 0; }, 1s)) << "navy again";
}

TEST_F(Controls, TabAndAccessKeysReachEveryControl) {
    SetFocus(Item(kButton));
    Settle();
    std::vector<int> order;
    for (int i = 0; i < 6; ++i) {
        PressKey(VK_TAB);
        order.push_back(GetDlgCtrlID(GetFocus()));
    }
    // The disabled button is skipped; an option group is one stop, at its checked button.
    EXPECT_EQ(order, (std::vector<int>{kCheck, kFirst, kOutside, kLink, kButton, kCheck}));

    PressKey('M', true);
    EXPECT_EQ(Checked(kSecond), BST_CHECKED) << "Alt+M";
    EXPECT_EQ(GetFocus(), Item(kSecond));
    PressKey('J', true);
    EXPECT_EQ(Checked(kCheck), BST_CHECKED) << "Alt+J";
    PressKey('H', true);
    EXPECT_EQ(host_.clicks[kLink], 1) << "Alt+H";
    PressKey('P', true);
    EXPECT_EQ(host_.clicks[kButton], 1) << "Alt+P";
    PressKey('T', true);
    EXPECT_EQ(host_.clicks[kDisabled], 0) << "a disabled button takes no access key";
    SetFocus(Item(kLink));
    Settle();
    PressKey(VK_RETURN);
    EXPECT_EQ(host_.clicks[kLink], 2) << "Enter on the link";
}

TEST_F(Controls, ScreenReadersReadTheNames) {
    const std::map<int, std::wstring> names{{kButton, L"Próba"},    {kDisabled, L"Tiltott"},  {kCheck, L"Jelölő"},
                                            {kFirst, L"Első"},      {kSecond, L"Második"},    {kOutside, L"Kívül"},
                                            {kLink, L"Honlap"}};
    for (const auto& [id, name] : names) EXPECT_EQ(AccessibleName(Item(id)), name) << id;
}

// The process's own CPU time, in milliseconds.
double CpuMs() {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    auto ms = [](const FILETIME& f) {
        return static_cast<double>((static_cast<unsigned long long>(f.dwHighDateTime) << 32) | f.dwLowDateTime) / 1e4;
    };
    return ms(kernel) + ms(user);
}

// What the window (the host and its controls) took from the driver's queue while it was watched:
// every message is a wake-up of its thread, a timer's among them.
HWND g_watched = nullptr;
int g_messages = 0;
int g_timers = 0;

LRESULT CALLBACK CountMessages(int code, WPARAM removed, LPARAM message) {
    if (code == HC_ACTION && removed == PM_REMOVE) {
        const MSG& m = *reinterpret_cast<const MSG*>(message);
        // A timer of the thread (no window) counts too: a control may set one.
        const bool ours = m.hwnd ? g_watched && (m.hwnd == g_watched || IsChild(g_watched, m.hwnd))
                                 : m.message == WM_TIMER;
        if (ours) {
            ++g_messages;
            g_timers += m.message == WM_TIMER;
        }
    }
    return CallNextHookEx(nullptr, code, removed, message);
}

struct Watched {
    double cpuMs = 0;
    int messages = 0;
    int timers = 0;
};

// Pumps the driver's messages for the span with nobody touching anything: the processor time the
// driver used, and the messages the window took.
Watched Watch(HWND window, std::chrono::milliseconds span) {
    g_watched = window;
    g_messages = g_timers = 0;
    HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, CountMessages, nullptr, GetCurrentThreadId());
    const double before = CpuMs();
    Pump(span);  // the span itself is what is measured
    Watched seen{CpuMs() - before, g_messages, g_timers};
    if (hook) UnhookWindowsHookEx(hook);
    g_watched = nullptr;
    return seen;
}

// The span is itself the subject: long enough that one control waking on a 25 ms timer shows as
// some 200 timer messages, beside the processor time of the same span with no window and with it.
TEST(ControlsIdle, AnOpenWindowThatNobodyTouchesCostsNoProcessorTime) {
    MovePointer(5, 5);
    ASSERT_TRUE(Settle());
    const Watched closed = Watch(nullptr, 5s);
    Host host;
    host.Open();
    ASSERT_TRUE(host.IsOpen());
    // Shown and painted: what it does from here on it does with nobody touching it.
    ASSERT_TRUE(Settle());
    const Watched open = Watch(host.Handle(), 5s);
    host.Unload();
    Settle();
    RecordProperty("cpu_ms_closed", static_cast<int>(closed.cpuMs));
    RecordProperty("cpu_ms_open", static_cast<int>(open.cpuMs));
    RecordProperty("messages_open", open.messages);
    std::printf("over 5 s: %.0f ms of processor time with no window, %.0f ms with the window open; "
                "the window took %d messages, %d of them a timer's\n",
                closed.cpuMs, open.cpuMs, open.messages, open.timers);
    // Wine counts process time in 10 ms steps, and a window of standard controls alone now and
    // then costs a step or two; a control that wakes on a timer costs far more, and each of its
    // wake-ups is a message of the window.
    EXPECT_LE(open.cpuMs, closed.cpuMs + 50.0);
    EXPECT_EQ(open.timers, 0) << "a timer runs while nobody touches the window";
    EXPECT_EQ(open.messages, 0) << "the window wakes while nobody touches it";
}

}  // namespace
}  // namespace e2e

// The link label's hover look and its restoration, its fitting, and OpenInBrowser's decisions.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/controls/LinkLabel.h"

using namespace kurdop::ui;
using namespace kurdop::controls;

namespace kurdop {
namespace {

class FakeLinkLabelHost : public LinkLabelHost {
public:
    bool over = false;
    Point text{80, 13};
    Point size{0, 0};
    std::vector<Point> resizes;
    LinkLabel* link = nullptr;
    bool PointerOver() override { return over; }
    void WatchPointer(bool) override {}
    void Repaint() override {}
    Point MeasureLabel() override { return text; }
    void ResizeControl(int w, int h) override {
        // The platform reports a resize only when the size changes.
        if (size == Point{w, h}) return;
        size = {w, h};
        resizes.push_back(size);
        link->Resize(w, h);
    }
};

struct Link {
    FakeLinkLabelHost host;
    LinkLabel link{host};
    Link() {
        host.link = &link;
        link.Font(FontDesc{"MS Sans Serif", 8.25, 238});
        link.ForeColor(kNavy);
        link.HoverForeColor(kBlue);
    }
    void Enter() {
        host.over = true;
        link.SurfaceMouseMove(0, 0, 1, 1);
    }
    void Leave() {
        host.over = false;
        link.PointerCheck();
    }
};

TEST(LinkLabel, HoverLookAndItsRestoration) {
    Link l;
    l.Enter();
    EXPECT_EQ(l.link.LabelColour(), kBlue);
    EXPECT_TRUE(l.link.LabelFont().underline);
    EXPECT_FALSE(l.link.LabelFont().bold);
    l.Leave();
    EXPECT_EQ(l.link.LabelColour(), kNavy);
    EXPECT_FALSE(l.link.LabelFont().underline);
}

TEST(LinkLabel, AnUnderlinedStoredFontKeepsItsUnderline) {
    Link l;
    FontDesc underlined{"MS Sans Serif", 8.25, 238};
    underlined.underline = true;
    l.link.Font(underlined);
    l.link.HoverBold(true);
    l.link.HoverItalic(true);
    l.Enter();
    EXPECT_TRUE(l.link.LabelFont().bold);
    EXPECT_TRUE(l.link.LabelFont().italic);
    l.Leave();
    EXPECT_TRUE(l.link.LabelFont().underline);
    EXPECT_FALSE(l.link.LabelFont().bold);
    EXPECT_FALSE(l.link.LabelFont().italic);
}

TEST(LinkLabel, ForeColorAlsoSetsHoverForeColor) {
    Link l;
    l.link.ForeColor(Rgb(1, 2, 3));
    EXPECT_EQ(l.link.HoverForeColor(), Rgb(1, 2, 3));
    l.Enter();
    EXPECT_EQ(l.link.LabelColour(), Rgb(1, 2, 3)) << "no colour change on hover until OverColor is written";
    l.Leave();
    EXPECT_EQ(l.link.LabelColour(), Rgb(1, 2, 3));
}

TEST(LinkLabel, EnterAndLeaveBeforeAnyPaintKeepsTheColour) {
    Link l;
    l.Enter();
    l.Leave();
    l.Enter();
    l.Leave();
    EXPECT_EQ(l.link.LabelColour(), kNavy);
}

TEST(LinkLabel, AutoSizeFollowsTheCaption) {
    Link l;
    l.link.AutoSize(true);
    EXPECT_EQ(l.host.size, (Point{80, 13}));
    l.host.text = {120, 13};
    l.link.Caption("Honlap: www.kurdop.hu");
    EXPECT_EQ(l.host.size, (Point{120, 13}));
    l.link.AutoSize(false);
    l.host.text = {40, 13};
    l.link.Caption("rövid");
    EXPECT_EQ(l.host.size, (Point{120, 13})) << "without AutoSize the control keeps its size";
}

TEST(LinkLabel, EnabledRaisesEnableChange) {
    Link l;
    std::vector<bool> seen;
    l.link.EnableChange = [&](bool& on) { seen.push_back(on); };
    l.link.Enabled(false);
    l.link.Enabled(true);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

// One press opens the link once: on the release of a press that went down on it, never on an
// auto-repeated key-down.
TEST(LinkLabel, OnePressOpensItOnce) {
    enum class Ev { Focus, Blur, Down, Up, Click, Lost, KeyDown, KeyRepeat, KeyUp, Platform };
    struct Step {
        Ev ev;
        std::int16_t arg = 0;
    };
    const Step focus{Ev::Focus}, blur{Ev::Blur}, click{Ev::Click}, lost{Ev::Lost}, platform{Ev::Platform};
    const Step down{Ev::Down, kLeftButton}, up{Ev::Up, kLeftButton};
    const Step rightDown{Ev::Down, kRightButton}, rightUp{Ev::Up, kRightButton};
    const Step enterDown{Ev::KeyDown, kKeyEnter}, enterRepeat{Ev::KeyRepeat, kKeyEnter}, enterUp{Ev::KeyUp, kKeyEnter};
    const Step spaceDown{Ev::KeyDown, kKeySpace}, spaceRepeat{Ev::KeyRepeat, kKeySpace}, spaceUp{Ev::KeyUp, kKeySpace};
    std::vector<Step> held{focus, enterDown};
    for (int i = 0; i < 10; ++i) held.push_back(enterRepeat);  // 0.8 s at the usual repeat rate
    held.push_back(enterUp);
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int clicks;
    } cases[] = {
        {"a left click", {focus, down, up, click}, 1},
        {"a left release with no press", {focus, up, click}, 0},
        {"a left release after an earlier click", {focus, down, up, click, up, click}, 1},
        {"a left press whose capture was taken", {focus, down, lost, up, click}, 0},
        {"a right press, a left release", {focus, rightDown, up, click}, 0},
        {"a right click", {focus, rightDown, rightUp}, 0},
        {"Enter pressed and released", {focus, enterDown, enterUp}, 1},
        {"Enter held", held, 1},
        {"Space held", {focus, spaceDown, spaceRepeat, spaceRepeat, spaceUp}, 1},
        {"Space pressed, Enter released", {focus, spaceDown, enterUp}, 0},
        {"Enter held elsewhere: its repeats reach the link", {focus, enterRepeat, enterRepeat, enterUp}, 0},
        {"Enter pressed, the focus gone and back", {focus, enterDown, blur, focus, enterUp}, 0},
        {"Enter released twice", {focus, enterDown, enterUp, enterUp}, 1},
        {"another key", {focus, {Ev::KeyDown, 'A'}, {Ev::KeyUp, 'A'}}, 0},
        {"its access key", {focus, platform}, 1},
    };
    for (const Case& c : cases) {
        Link l;
        int clicks = 0;
        l.link.Click = [&] { ++clicks; };
        for (const Step& s : c.steps) {
            switch (s.ev) {
                case Ev::Focus: l.link.GotFocus(); break;
                case Ev::Blur: l.link.LostFocus(); break;
                case Ev::Down: l.link.SurfaceMouseDown(s.arg, 0, 1, 1); break;
                case Ev::Up: l.link.SurfaceMouseUp(s.arg, 0, 1, 1); break;
                case Ev::Click: l.link.SurfaceClick(); break;
                case Ev::Lost: l.link.PressLost(); break;
                case Ev::KeyDown: l.link.SurfaceKeyDown(s.arg, false); break;
                case Ev::KeyRepeat: l.link.SurfaceKeyDown(s.arg, true); break;
                case Ev::KeyUp: l.link.SurfaceKeyUp(s.arg); break;
                case Ev::Platform: l.link.PlatformClick(); break;
            }
        }
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

struct BrowserRun {
    std::optional<std::string> page = "C:\\Temp\\kurdop-1.htm";
    std::optional<std::string> browser = "C:\\Browser\\browser.exe";
    bool startOk = true;
    std::vector<std::string> log;
    BrowserPlatform Platform() {
        return {
            [this] { log.push_back("write"); return page; },
            [this](const std::string& f) { log.push_back("find " + f); return browser; },
            [this](const std::string& p, const std::string& a) { log.push_back("start " + p + " " + a); return startOk; },
            [this](const std::string& t, const std::string& c) { log.push_back("warn " + t + " / " + c); },
            [this](const std::string& f) { log.push_back("remove " + f); },
        };
    }
};

TEST(LinkLabelOpenInBrowser, StartsTheBrowserWithTheQuotedAddress) {
    BrowserRun run;
    OpenInBrowser("http://www.kurdop.hu/", run.Platform());
    EXPECT_EQ(run.log, (std::vector<std::string>{"write", "find C:\\Temp\\kurdop-1.htm", "remove C:\\Temp\\kurdop-1.htm",
                                                 "start C:\\Browser\\browser.exe \"http://www.kurdop.hu/\""}));
}

TEST(LinkLabelOpenInBrowser, FailuresShowTheirBoxesAndLeaveNoFile) {
    BrowserRun noBrowser;
    noBrowser.browser.reset();
    OpenInBrowser("http://x/", noBrowser.Platform());
    EXPECT_EQ(noBrowser.log, (std::vector<std::string>{"write", "find C:\\Temp\\kurdop-1.htm",
                                                       "remove C:\\Temp\\kurdop-1.htm",
                                                       "warn Nem találom a böngészőt! / Hiba!"}));
    BrowserRun noStart;
    noStart.startOk = false;
    OpenInBrowser("http://x/", noStart.Platform());
    EXPECT_EQ(noStart.log.back(), "warn A lapot nem lehet megnyitni! / Hiba !");
    BrowserRun noPage;
    noPage.page.reset();
    OpenInBrowser("http://x/", noPage.Platform());
    EXPECT_EQ(noPage.log, (std::vector<std::string>{"write", "warn A lapot nem lehet megnyitni! / Hiba !"}));
}

TEST(LinkLabelOpenInBrowser, AQuotationMarkCannotEndTheAddress) {
    BrowserRun run;
    OpenInBrowser("http://x/\" -evil", run.Platform());
    EXPECT_EQ(run.log.back(), "start C:\\Browser\\browser.exe \"http://x/%22 -evil\"");
}

}  // namespace
}  // namespace kurdop

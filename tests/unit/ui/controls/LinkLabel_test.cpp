// The link label's hover look and its restoration, its fitting, and OpenInBrowser's decisions.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "unit/ui/FakeControlHost.h"
#include "ui/controls/LinkLabel.h"

using namespace kurdop::ui;
using namespace kurdop::controls;

namespace kurdop {
namespace {

// Tests LinkLabel through a FakeControlHost: its hover colour and underline and how they are
// restored, AutoSize following the host's text measure, which input sequences raise Click, and the
// order of OpenInBrowser's platform calls. Link is the fixture. host.resized forwards each new
// size to link.Resize, and the constructor sets the font, the text colour and the hover colour.
// Enter and Leave move the pointer on and off the label by flipping host.over before MouseMove or
// PointerCheck. BrowserRun gives OpenInBrowser a BrowserPlatform of five lambdas that log each
// call and return the page, browser and start results held in its fields.
struct Link {
    FakeControlHost host;
    LinkLabel link{host};
    Link() {
        host.resized = [this](int w, int h) { link.Resize(w, h); };
        link.Font(FontDesc{"MS Sans Serif", 8.25, 238});
        link.ForeColor(kNavy);
        link.HoverForeColor(kBlue);
    }
    void Enter() {
        host.over = true;
        link.MouseMove(0);
    }
    void Leave() {
        host.over = false;
        link.PointerCheck();
    }
};

// Hover switches to the hover colour and adds an underline without bold. Leaving restores the
// stored colour and drops the underline.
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

// Leaving restores the stored font, so an underline set through Font survives the hover round.
TEST(LinkLabel, AnUnderlinedStoredFontKeepsItsUnderline) {
    Link l;
    FontDesc underlined{"MS Sans Serif", 8.25, 238};
    underlined.underline = true;
    l.link.Font(underlined);
    l.Enter();
    EXPECT_TRUE(l.link.LabelFont().underline);
    l.Leave();
    EXPECT_TRUE(l.link.LabelFont().underline);
}

// ForeColor writes the hover colour too, so until the hover colour is set separately, hovering
// shows the same colour.
TEST(LinkLabel, ForeColorAlsoSetsHoverForeColor) {
    Link l;
    l.link.ForeColor(Rgb(1, 2, 3));
    EXPECT_EQ(l.link.HoverForeColor(), Rgb(1, 2, 3));
    l.Enter();
    EXPECT_EQ(l.link.LabelColour(), Rgb(1, 2, 3)) << "no colour change on hover until OverColor is written";
    l.Leave();
    EXPECT_EQ(l.link.LabelColour(), Rgb(1, 2, 3));
}

// Two hover rounds with no paint between them must still end on the stored kNavy.
TEST(LinkLabel, EnterAndLeaveBeforeAnyPaintKeepsTheColour) {
    Link l;
    l.Enter();
    l.Leave();
    l.Enter();
    l.Leave();
    EXPECT_EQ(l.link.LabelColour(), kNavy);
}

// With AutoSize on, the label takes the host's measure of its text: 80 by 13 at first, then 120 by
// 13 once host.text is changed before the new caption. After AutoSize(false), a caption change
// leaves the size alone.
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

// One press opens the link once: on the release of a press that went down on it, never on an
// auto-repeated key-down.
TEST(LinkLabel, OnePressOpensItOnce) {
    // These are the same step kinds as FlatButton's table, with Platform standing for the access
    // key.
    enum class LinkEv { Focus, Blur, Down, Up, UpOutside, Dbl, Lost, KeyDown, KeyRepeat, KeyUp, Platform };
    struct LinkStep {
        LinkEv ev;
        std::int16_t arg = 0;
    };
    const LinkStep focus{LinkEv::Focus}, blur{LinkEv::Blur}, dbl{LinkEv::Dbl}, lost{LinkEv::Lost}, platform{LinkEv::Platform};
    const LinkStep down{LinkEv::Down, kLeftButton}, up{LinkEv::Up, kLeftButton}, upOutside{LinkEv::UpOutside, kLeftButton};
    const LinkStep rightDown{LinkEv::Down, kRightButton}, rightUp{LinkEv::Up, kRightButton};
    const LinkStep enterDown{LinkEv::KeyDown, kKeyEnter}, enterRepeat{LinkEv::KeyRepeat, kKeyEnter}, enterUp{LinkEv::KeyUp, kKeyEnter};
    const LinkStep spaceDown{LinkEv::KeyDown, kKeySpace}, spaceRepeat{LinkEv::KeyRepeat, kKeySpace}, spaceUp{LinkEv::KeyUp, kKeySpace};
    // One Enter down, ten repeats and one up: the repeats open nothing, and the release opens
    // once.
    std::vector<LinkStep> held{focus, enterDown};
    for (int i = 0; i < 10; ++i) held.push_back(enterRepeat);  // 0.8 s at the usual repeat rate
    held.push_back(enterUp);
    struct Case {
        const char* what;
        std::vector<LinkStep> steps;
        int clicks;
    } cases[] = {
        {"a left click", {focus, down, up}, 1},
        {"a left press released off the link", {focus, down, upOutside}, 0},
        {"a left release with no press", {focus, up}, 0},
        {"a left release after an earlier click", {focus, down, up, up}, 1},
        {"a double click", {focus, down, up, dbl, up}, 1},
        {"a left press whose capture was taken", {focus, down, lost, up}, 0},
        {"a right press, a left release", {focus, rightDown, up}, 0},
        {"a right click", {focus, rightDown, rightUp}, 0},
        {"Enter pressed and released", {focus, enterDown, enterUp}, 1},
        {"Enter held", held, 1},
        {"Space held", {focus, spaceDown, spaceRepeat, spaceRepeat, spaceUp}, 1},
        {"Space pressed, Enter released", {focus, spaceDown, enterUp}, 0},
        {"Enter held elsewhere: its repeats reach the link", {focus, enterRepeat, enterRepeat, enterUp}, 0},
        {"Enter pressed, the focus gone and back", {focus, enterDown, blur, focus, enterUp}, 0},
        {"Enter released twice", {focus, enterDown, enterUp, enterUp}, 1},
        {"another key", {focus, {LinkEv::KeyDown, 'A'}, {LinkEv::KeyUp, 'A'}}, 0},
        {"its access key", {focus, platform}, 1},
    };
    for (const Case& c : cases) {
        Link l;
        int clicks = 0;
        // Click is captured by reference into a counter that is new for each case, alongside a new
        // Link.
        l.link.Click = [&] { ++clicks; };
        for (const LinkStep& s : c.steps) {
            switch (s.ev) {
                case LinkEv::Focus: l.link.GotFocus(); break;
                case LinkEv::Blur: l.link.LostFocus(); break;
                case LinkEv::Down: l.link.MouseDown(s.arg, false); break;
                case LinkEv::Up: l.link.MouseUp(s.arg, true); break;
                case LinkEv::UpOutside: l.link.MouseUp(s.arg, false); break;
                case LinkEv::Dbl: l.link.MouseDown(kLeftButton, true); break;
                case LinkEv::Lost: l.link.PressLost(); break;
                case LinkEv::KeyDown: l.link.KeyDown(s.arg, false); break;
                case LinkEv::KeyRepeat: l.link.KeyDown(s.arg, true); break;
                case LinkEv::KeyUp: l.link.KeyUp(s.arg); break;
                case LinkEv::Platform: l.link.PlatformClick(); break;
            }
        }
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

// The default fields take the success path. A test resets page or browser, or clears startOk, to
// choose a failure branch.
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

// The temporary page is written, used to find the browser and removed before the browser starts,
// and the address is passed in double quotes.
TEST(LinkLabelOpenInBrowser, StartsTheBrowserWithTheQuotedAddress) {
    BrowserRun run;
    OpenInBrowser("http://www.kurdop.hu/", run.Platform());
    EXPECT_EQ(run.log, (std::vector<std::string>{"write", "find C:\\Temp\\kurdop-1.htm", "remove C:\\Temp\\kurdop-1.htm",
                                                 "start C:\\Browser\\browser.exe \"http://www.kurdop.hu/\""}));
}

// With no browser found, the file is still removed before the warning. When the start fails, the
// warning is the last call. When no page can be written, nothing follows but the warning: there is
// no find and no remove.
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

// A double quote in the address becomes %22, so the address stays one quoted argument ending at
// the closing quote.
TEST(LinkLabelOpenInBrowser, AQuotationMarkCannotEndTheAddress) {
    BrowserRun run;
    OpenInBrowser("http://x/\" -evil", run.Platform());
    EXPECT_EQ(run.log.back(), "start C:\\Browser\\browser.exe \"http://x/%22 -evil\"");
}

}  // namespace
}  // namespace kurdop

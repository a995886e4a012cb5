// The link label's hover look and its restoration, its fitting, and Net's decisions.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "controls/LinkLabel.h"

namespace kurdop {
namespace {

// Platform side of a LinkLabel for tests: pointer-over comes from `over`, the measured label size
// from `text`, and each real resize is recorded and fed back to the label.
class FakeLinkHost : public LinkHost {
public:
    bool over = false;
    // Size MeasureLabel reports; tests change it before setting a caption to imitate a wider or
    // narrower text.
    Point text{80, 13};
    // Last size applied; starting at 0,0 makes the first real request count as a change.
    Point size{0, 0};
    std::vector<Point> resizes;
    // Must be set before any resize, because ResizeControl calls back into it; Link's constructor
    // sets it.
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
        // Passes the new size back the way the platform's resize notification would; the equality
        // check above keeps a label that asks for the same size again from recursing.
        link->Resize(w, h);
    }
};

// A host and label wired together with a font, navy ForeColor and blue OverColor. ForeColor goes
// first because it also writes OverColor, and OverColor then overrides it.
struct Link {
    FakeLinkHost host;
    LinkLabel link{host};
    Link() {
        host.link = &link;
        link.Font(FontDesc{"MS Sans Serif", 8.25, 238});
        link.ForeColor(kNavy);
        link.OverColor(kBlue);
    }
    // Marks the pointer as over and sends one mouse move, the way a pointer arriving reaches the
    // label.
    void Enter() {
        host.over = true;
        link.SurfaceMouseMove(0, 0, 1, 1);
    }
    // Clears the pointer and lets the label recheck it, as a leave notification would.
    void Leave() {
        host.over = false;
        link.PointerCheck();
    }
};

// Hovering shows OverColor and an underline but no bold unless OverBold is set; leaving restores
// the stored colour and font.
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

// The restore puts back the stored font rather than stripping hover attributes: an underlined font
// stays underlined, while bold and italic from OverBold and OverItalicize last only while
// hovering.
TEST(LinkLabel, AnUnderlinedStoredFontKeepsItsUnderline) {
    Link l;
    FontDesc underlined{"MS Sans Serif", 8.25, 238};
    underlined.underline = true;
    l.link.Font(underlined);
    l.link.OverBold(true);
    l.link.OverItalicize(true);
    l.Enter();
    EXPECT_TRUE(l.link.LabelFont().bold);
    EXPECT_TRUE(l.link.LabelFont().italic);
    l.Leave();
    EXPECT_TRUE(l.link.LabelFont().underline);
    EXPECT_FALSE(l.link.LabelFont().bold);
    EXPECT_FALSE(l.link.LabelFont().italic);
}

// Writing ForeColor overwrites OverColor as well, so hover shows no change here.
TEST(LinkLabel, ForeColorAlsoSetsOverColor) {
    Link l;
    l.link.ForeColor(Rgb(1, 2, 3));
    EXPECT_EQ(l.link.OverColor(), Rgb(1, 2, 3));
    l.Enter();
    EXPECT_EQ(l.link.LabelColour(), Rgb(1, 2, 3)) << "no colour change on hover until OverColor is written";
    l.Leave();
    EXPECT_EQ(l.link.LabelColour(), Rgb(1, 2, 3));
}

// Repeated enter and leave with no paint between must still end on ForeColor; the saved colour
// must not become the hover colour on the second enter.
TEST(LinkLabel, EnterAndLeaveBeforeAnyPaintKeepsTheColour) {
    Link l;
    l.Enter();
    l.Leave();
    l.Enter();
    l.Leave();
    EXPECT_EQ(l.link.LabelColour(), kNavy);
}

// Turning AutoSize on and each later caption resize the control to MeasureLabel, here 80×13 and
// then 120×13; after AutoSize is off, a caption measuring 40×13 leaves 120×13.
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

// Each Enabled call raises EnableChange with the new value, in call order.
TEST(LinkLabel, EnabledRaisesEnableChange) {
    Link l;
    std::vector<bool> seen;
    l.link.EnableChange = [&](bool& on) { seen.push_back(on); };
    l.link.Enabled(false);
    l.link.Enabled(true);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

// Records each platform step Net takes, in order. Resetting page or browser makes the write or the
// lookup fail, and startOk false makes the start fail.
struct NetRun {
    std::optional<std::string> page = "C:\\Temp\\kurdop-1.htm";
    std::optional<std::string> browser = "C:\\Browser\\browser.exe";
    bool startOk = true;
    std::vector<std::string> log;
    // The five callbacks in NetPlatform's order: write a page, find the program for a file, start
    // it with arguments, warn with text and caption, remove a file.
    NetPlatform Platform() {
        return {
            [this] { log.push_back("write"); return page; },
            [this](const std::string& f) { log.push_back("find " + f); return browser; },
            [this](const std::string& p, const std::string& a) { log.push_back("start " + p + " " + a); return startOk; },
            [this](const std::string& t, const std::string& c) { log.push_back("warn " + t + " / " + c); },
            [this](const std::string& f) { log.push_back("remove " + f); },
        };
    }
};

// Net writes a temporary page, finds the program for it, removes the page, and only then starts
// that program with the address in double quotes.
TEST(LinkLabelNet, StartsTheBrowserWithTheQuotedAddress) {
    NetRun run;
    Net("http://www.kurdop.hu/", run.Platform());
    EXPECT_EQ(run.log, (std::vector<std::string>{"write", "find C:\\Temp\\kurdop-1.htm", "remove C:\\Temp\\kurdop-1.htm",
                                                 "start C:\\Browser\\browser.exe \"http://www.kurdop.hu/\""}));
}

// Three failure paths. With no program, the page is removed before the warning. When the start
// fails, the last step is a warning with its own caption. When the page cannot be written, there
// is no lookup and no removal, only the warning.
TEST(LinkLabelNet, FailuresShowTheirBoxesAndLeaveNoFile) {
    NetRun noBrowser;
    noBrowser.browser.reset();
    Net("http://x/", noBrowser.Platform());
    EXPECT_EQ(noBrowser.log, (std::vector<std::string>{"write", "find C:\\Temp\\kurdop-1.htm",
                                                       "remove C:\\Temp\\kurdop-1.htm",
                                                       "warn Nem találom a böngészőt! / Hiba!"}));
    NetRun noStart;
    noStart.startOk = false;
    Net("http://x/", noStart.Platform());
    EXPECT_EQ(noStart.log.back(), "warn A lapot nem lehet megnyitni! / Hiba !");
    NetRun noPage;
    noPage.page.reset();
    Net("http://x/", noPage.Platform());
    EXPECT_EQ(noPage.log, (std::vector<std::string>{"write", "warn A lapot nem lehet megnyitni! / Hiba !"}));
}

// A double quote in the address is written as %22, so the rest of the text stays inside the quotes
// around the argument.
TEST(LinkLabelNet, AQuotationMarkCannotEndTheAddress) {
    NetRun run;
    Net("http://x/\" -evil", run.Platform());
    EXPECT_EQ(run.log.back(), "start C:\\Browser\\browser.exe \"http://x/%22 -evil\"");
}

}  // namespace
}  // namespace kurdop

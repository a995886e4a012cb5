/*
 * Builds the byte records that go to the shell for the tray icon, and reads them back field by
 * field as the shell would. TrayPlatformFromVersion decides wide or narrow text and whether
 * balloons exist. TrayRecord keeps one record of that shape, which Add, SetTip, ShowBalloon and
 * Remove each update and return whole, converting text with the function it is given. TrayKeeper
 * repeats the add until the shell takes the icon, and sends the tip only when it changes.
 */
#include "app/TrayIcon.h"

#include <gtest/gtest.h>

using namespace kurdop::app;

namespace kurdop {
namespace {

// Reads the record as the shell does: little-endian fields at the offsets of the platform's
// record (the layout constants, which the Win32 build checks against the platform's headers).
struct Layout {
    bool wide;
    // Offsets come from the layout constants for wide or narrow text, so the reads below follow
    // whichever record is under test.
    const TrayLayout& L() const { return wide ? kTrayLayoutWide : kTrayLayoutNarrow; }
    std::size_t Tip() const { return L().tip; }
    std::size_t State() const { return L().state; }
    std::size_t Text() const { return L().info; }
    std::size_t Timeout() const { return L().timeout; }
    std::size_t Title() const { return L().infoTitle; }
    std::size_t InfoFlags() const { return L().infoFlags; }
};

std::uint32_t U32(const std::vector<std::uint8_t>& r, std::size_t at) {
    // Little-endian: the byte at at is the lowest. The top byte is widened to 32 bits before its
    // shift, because shifting the promoted int by 24 can leave int's range.
    return r[at] | r[at + 1] << 8 | r[at + 2] << 16 | static_cast<std::uint32_t>(r[at + 3]) << 24;
}

std::u16string WideField(const std::vector<std::uint8_t>& r, std::size_t at, std::size_t chars) {
    std::u16string s;
    // Each UTF-16 unit is two little-endian bytes, and chars counts units, so a 128-unit field
    // spans 256 bytes.
    for (std::size_t i = 0; i < chars; ++i) s += static_cast<char16_t>(r[at + 2 * i] | r[at + 2 * i + 1] << 8);
    return s;
}

std::string NarrowField(const std::vector<std::uint8_t>& r, std::size_t at, std::size_t bytes) {
    return std::string(r.begin() + static_cast<std::ptrdiff_t>(at), r.begin() + static_cast<std::ptrdiff_t>(at + bytes));
}

// The zero-terminated text at the start of a wide field, and whether all after it is zero.
std::u16string WideText(const std::u16string& field, bool* zeroFilled = nullptr) {
    // With no zero, find gives npos: the whole field is returned and zeroFilled is false.
    // Otherwise zeroFilled is true only when nothing but zeros follows the first zero.
    const std::size_t end = field.find(u'\0');
    if (zeroFilled) *zeroFilled = end != std::u16string::npos && field.find_first_not_of(u'\0', end) == std::u16string::npos;
    return field.substr(0, end);
}

std::string Latin(std::u16string_view text) {
    std::string out;
    // This is the narrow conversion these tests give TrayRecord. Units below 0x100 become the byte
    // of the same value, so Á becomes 0xC1; any other unit becomes '?'.
    for (const char16_t c : text) out += c < 0x100 ? static_cast<char>(c) : '?';
    return out;
}

TrayRecord Make(bool wide, bool balloons) { return TrayRecord({wide, balloons}, Latin); }

TEST(TrayPlatform, FromThePackedVersion) {
    struct Case { std::uint32_t packed; bool wide; bool balloons; const char* what; };
    const Case cases[] = {
        {0xC0000004, false, false, "Windows 95 (4.0)"},
        {0xC0000A04, false, false, "Windows 98 (4.10)"},
        {0xC0005A04, false, true, "Windows Me (4.90)"},
        {0x05650004, true, false, "NT 4.0"},
        {0x08930005, true, true, "Windows 2000"},
        {0x0A280105, true, true, "Windows XP"},
        {0x23F00206, true, true, "Windows 7"},
        {0x4A61000A, true, true, "Windows 10"},
    };
    for (const Case& c : cases) {
        // wide and balloons are judged separately: the rows include balloons without wide text and
        // wide text without balloons.
        const TrayPlatform p = TrayPlatformFromVersion(c.packed);
        EXPECT_EQ(p.wide, c.wide) << c.what;
        EXPECT_EQ(p.balloons, c.balloons) << c.what;
    }
}

TEST(TrayRecord, SizesOfTheFourRecords) {
    for (const bool wide : {true, false}) {
        for (const bool balloons : {true, false}) {
            TrayRecord r = Make(wide, balloons);
            const std::size_t expected = TrayRecordSize(wide, balloons);
            EXPECT_EQ(r.Add(0x1234, 0x5678, u"Kurdop").size(), expected);
            // The first four bytes of every record hold its own size, equal to the returned
            // vector's length.
            EXPECT_EQ(U32(r.SetTip(u"tipp"), 0), expected);
        }
    }
    EXPECT_EQ(TrayRecordSize(true, true), 936u);
    EXPECT_EQ(TrayRecordSize(true, false), 152u);
    EXPECT_EQ(TrayRecordSize(false, true), 488u);
    EXPECT_EQ(TrayRecordSize(false, false), 88u);
}

TEST(TrayRecord, WideAddTipBalloonAndRemove) {
    const Layout at{true};
    TrayRecord r = Make(true, true);
    const auto add = r.Add(0x00010042, 0x00C50013, u"Kurdop – névnapfigyelő");
    EXPECT_EQ(U32(add, kTrayLayoutWide.window), 0x00010042u);
    // Both the identifier and the icon field hold the second argument given to Add.
    EXPECT_EQ(U32(add, kTrayLayoutWide.id), 0x00C50013u);  // identifier: the icon handle
    EXPECT_EQ(U32(add, kTrayLayoutWide.flags), 7u);
    EXPECT_EQ(U32(add, kTrayLayoutWide.callback), 512u);
    EXPECT_EQ(U32(add, kTrayLayoutWide.icon), 0x00C50013u);
    bool zeros = false;
    EXPECT_EQ(WideText(WideField(add, at.Tip(), 128), &zeros), u"Kurdop – névnapfigyelő");
    EXPECT_TRUE(zeros);
    // The interface version is read at the time-out's offset, so the two share one field;
    // ShowBalloon later writes 15000 there.
    EXPECT_EQ(U32(add, at.Timeout()), 3u);  // interface version
    EXPECT_EQ(U32(add, at.State()), 0u);

    const auto tip = r.SetTip(u"Ma:Ábel \r\nHolnap:Genovéva, Benjámin \r\nHolnapután:Titusz, Leona");
    // SetTip and ShowBalloon each leave their own value at offset 12: 4 and 16.
    EXPECT_EQ(U32(tip, 12), 4u);
    EXPECT_EQ(WideText(WideField(tip, at.Tip(), 128), &zeros), u"Ma:Ábel \r\nHolnap:Genovéva, Benjámin \r\nHolnapután:Titusz, Leona");
    EXPECT_TRUE(zeros);

    const auto balloon = r.ShowBalloon(u"Ma Ábel névnapja van.", u"Kurdop 3.6 - Január 2. (Péntek)", 1, 15000);
    EXPECT_EQ(U32(balloon, 12), 16u);
    EXPECT_EQ(WideText(WideField(balloon, at.Text(), 256)), u"Ma Ábel névnapja van.");
    EXPECT_EQ(WideText(WideField(balloon, at.Title(), 64)), u"Kurdop 3.6 - Január 2. (Péntek)");
    EXPECT_EQ(U32(balloon, at.Timeout()), 15000u);
    EXPECT_EQ(U32(balloon, at.InfoFlags()), 1u);
    // The tip stays in the record, though the mask does not send it.
    EXPECT_EQ(WideText(WideField(balloon, at.Tip(), 128)), u"Ma:Ábel \r\nHolnap:Genovéva, Benjámin \r\nHolnapután:Titusz, Leona");

    const auto remove = r.Remove();
    // Remove sends the record as it stands, so its bytes equal the balloon record's, and offset 8
    // still holds the identifier given to Add.
    EXPECT_EQ(remove, balloon);
    EXPECT_EQ(U32(remove, 8), 0x00C50013u);
}

TEST(TrayRecord, WideTextsAreCutToOneLessThanTheirCapacity) {
    const Layout at{true};
    TrayRecord r = Make(true, true);
    r.Add(1, 2, u"x");
    struct Case { std::size_t length; std::size_t shown; };
    // A capacity of 128 leaves 127 units for text and one for the terminating zero. Texts of 128
    // and 500 units are cut to 127, and shorter text is kept whole.
    for (const Case c : {Case{127, 127}, {128, 127}, {500, 127}, {1, 1}}) {
        const std::u16string text(c.length, u'ő');
        const auto bytes = r.SetTip(text);
        bool zeros = false;
        EXPECT_EQ(WideText(WideField(bytes, at.Tip(), 128), &zeros), text.substr(0, c.shown)) << c.length;
        EXPECT_TRUE(zeros) << c.length;
    }
    // The balloon text's 256 units and the title's 64 follow the same rule: 300 becomes 255, and
    // 70 becomes 63.
    const auto balloon = r.ShowBalloon(std::u16string(300, u'a'), std::u16string(70, u'T'), 1, 15000);
    EXPECT_EQ(WideText(WideField(balloon, at.Text(), 256)), std::u16string(255, u'a'));
    EXPECT_EQ(WideText(WideField(balloon, at.Title(), 64)), std::u16string(63, u'T'));
}

TEST(TrayRecord, EmptyWideTextsKeepWhatTheFieldHeld) {
    const Layout at{true};
    TrayRecord r = Make(true, true);
    r.Add(1, 2, u"leírás");
    r.SetTip(u"régi tipp, jó hosszú");
    // An empty text leaves the field holding the last text sent.
    EXPECT_EQ(WideText(WideField(r.SetTip(u""), at.Tip(), 128)), u"régi tipp, jó hosszú");
    r.ShowBalloon(u"első szöveg", u"első cím", 1, 15000);
    const auto again = r.ShowBalloon(u"", u"", 1, 10000);
    EXPECT_EQ(WideText(WideField(again, at.Text(), 256)), u"első szöveg");
    EXPECT_EQ(WideText(WideField(again, at.Title(), 64)), u"első cím");
    EXPECT_EQ(U32(again, at.Timeout()), 10000u);
    // A shorter text after a longer one leaves no tail of the old one.
    bool zeros = false;
    EXPECT_EQ(WideText(WideField(r.SetTip(u"rövid"), at.Tip(), 128), &zeros), u"rövid");
    EXPECT_TRUE(zeros);
}

TEST(TrayRecord, WideWithoutBalloonsHasA64CharacterTipAndShowsNoBalloon) {
    TrayRecord r = Make(true, false);
    const auto add = r.Add(1, 2, u"Kurdop");
    EXPECT_EQ(U32(add, 24 + 128 * 2 + 8 + 256 * 2), 0u) << "no version handshake";
    const auto tip = r.SetTip(std::u16string(100, u'x'));
    // Without balloons the wide record is 152 bytes, with a 64-unit tip at offset 24 cut to 63
    // units.
    ASSERT_EQ(tip.size(), 152u);
    EXPECT_EQ(WideText(WideField(tip, 24, 64)), std::u16string(63, u'x'));
    // ShowBalloon returns an empty record where the platform has no balloons, so there is nothing
    // to send.
    EXPECT_TRUE(r.ShowBalloon(u"szöveg", u"cím", 1, 15000).empty());
}

TEST(TrayRecord, NarrowPathPadsWithBlanks) {
    const Layout at{false};
    TrayRecord r = Make(false, true);  // Windows Me
    const auto add = r.Add(7, 9, u"Kurdop – leírás");
    ASSERT_EQ(add.size(), 488u);
    // Narrow fields are padded with blanks, not zeros: an empty tip is one zero and 127 blanks.
    EXPECT_EQ(NarrowField(add, at.Tip(), 128), std::string(1, '\0') + std::string(127, ' ')) << "an empty tip";
    EXPECT_EQ(U32(add, at.Timeout()), 3u);

    const auto tip = r.SetTip(u"Ma:Ábel ");
    // The tip gets a zero after its text and blanks after that: 8 bytes, a zero and 119 blanks
    // make 128.
    EXPECT_EQ(NarrowField(tip, at.Tip(), 128), std::string("Ma:\xC1" "bel ") + '\0' + std::string(119, ' '));

    const auto balloon = r.ShowBalloon(u"Ma Ábel névnapja van.", u"Kurdop", 1, 15000);
    // The balloon text and title get no zero, only blanks. The text's 21 bytes and 235 blanks fill
    // 256; the title Kurdop and 58 blanks fill 64.
    EXPECT_EQ(NarrowField(balloon, at.Text(), 256), std::string("Ma \xC1" "bel n\xE9vnapja van.") + std::string(235, ' '));
    EXPECT_EQ(NarrowField(balloon, at.Title(), 64), "Kurdop" + std::string(58, ' '));
    EXPECT_EQ(U32(balloon, at.Timeout()), 15000u);
    EXPECT_EQ(U32(balloon, at.InfoFlags()), 1u);

    // Cut to the field: no zero is added to a balloon text that fills it.
    const auto full = r.ShowBalloon(std::u16string(300, u'a'), std::u16string(80, u'b'), 1, 15000);
    // Narrow text that reaches the field's size is cut to it exactly, with no room kept for a
    // zero.
    EXPECT_EQ(NarrowField(full, at.Text(), 256), std::string(256, 'a'));
    EXPECT_EQ(NarrowField(full, at.Title(), 64), std::string(64, 'b'));
    EXPECT_EQ(NarrowField(r.SetTip(std::u16string(200, u'c')), at.Tip(), 128), std::string(128, 'c'));
}

TEST(TrayRecord, NarrowWithoutBalloons) {
    TrayRecord r = Make(false, false);  // Windows 95 and 98
    const auto tip = r.SetTip(u"Ma:Ábel");
    ASSERT_EQ(tip.size(), 88u);
    EXPECT_EQ(NarrowField(tip, 24, 64), std::string("Ma:\xC1" "bel") + '\0' + std::string(56, ' '));
    EXPECT_TRUE(r.ShowBalloon(u"x", u"y", 1, 15000).empty());
}

// A shell that refuses the icon a number of times, and counts what it is sent.
struct Shell {
    int refusals = 0;
    int adds = 0;
    std::vector<std::u16string> tips;
    // Counts each add and refuses while refusals is above zero. With refusals at 2 the checks see
    // 2, 1 and 0, so the third add succeeds.
    TrayKeeper keeper{[this] {
                          ++adds;
                          return refusals-- <= 0;
                      },
                      [this](std::u16string_view tip) {
                          tips.emplace_back(tip);
                          return true;
                      }};
};

TEST(TrayKeeper, AddsAgainUntilTheShellTakesTheIcon) {
    Shell shell;
    shell.refusals = 2;
    shell.keeper.Add();
    EXPECT_FALSE(shell.keeper.In());
    // Keep tries the add again while the icon is not in, and sends no tip until it is.
    shell.keeper.Keep(u"Ma:Ábel");
    EXPECT_FALSE(shell.keeper.In());
    EXPECT_TRUE(shell.tips.empty());
    shell.keeper.Keep(u"Ma:Ábel");
    EXPECT_TRUE(shell.keeper.In());
    EXPECT_EQ(shell.adds, 3);
    EXPECT_EQ(shell.tips, std::vector<std::u16string>{u"Ma:Ábel"});
}

TEST(TrayKeeper, SendsTheTipOnlyWhenItChangesAndAgainAfterARestartedShell) {
    Shell shell;
    shell.keeper.Add();
    for (int i = 0; i < 5; ++i) shell.keeper.Keep(u"Ma:Ábel");
    shell.keeper.Keep(u"Ma:Genovéva");
    shell.keeper.Keep(u"Ma:Genovéva");
    EXPECT_EQ(shell.tips, (std::vector<std::u16string>{u"Ma:Ábel", u"Ma:Genovéva"}));
    // After a restart the keeper adds the icon once more and sends the last tip again, although
    // the tip has not changed.
    shell.keeper.ShellRestarted();
    EXPECT_EQ(shell.adds, 2);
    EXPECT_EQ(shell.tips.back(), u"Ma:Genovéva") << "the tip comes back with the icon, once";
    EXPECT_EQ(shell.tips.size(), 3u);
    shell.keeper.Keep(u"Ma:Genovéva");
    EXPECT_EQ(shell.tips.size(), 3u);
}

}  // namespace
}  // namespace kurdop

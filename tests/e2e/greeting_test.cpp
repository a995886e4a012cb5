// "Köszöntés…" in "Ismerőseim" as a user sends a wish: the chosen person's next day (here the
// name day and the 40th birthday on one day) with its wish, the text edited, "Levél" handing the
// mail program exactly the link of the edited text, "Másolás" putting it on the clipboard, Esc
// closing the window and giving the people dialog back.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "Harness.h"
#include "PeopleFixture.h"
#include "TestBuild.h"
#include "Tray.h"
#include "Waits.h"
#include "base/win/Wide.h"
#include "dialogs/GreetingDialogIds.h"
#include "dialogs/PeopleDialogIds.h"
#include "people/Greeting.h"
#include "people/PersonValue.h"

using namespace kurdop::dialogs;
using kurdop::win::Narrow;

namespace e2e {
namespace {

class GreetingWindow : public PeopleTest {
protected:
    void SetUp() override {
        PeopleTest::SetUp();
        if (IsSkipped()) return;
        RecordMail(true);
    }
    void TearDown() override {
        RecordMail(false);
        PeopleTest::TearDown();
    }
};

// The clipboard's Unicode text, or "<none>".
std::wstring ClipboardUnicode() {
    std::wstring text = L"<none>";
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

TEST_F(GreetingWindow, FromTheListMailedAndCopiedAtEveryScale) {
    const std::wstring value = L"4|f1|Ferenc|Feri|1004|19851004|1|feri@pelda.hu";
    SetSetting(L"Ismeros001", value);
    StartAt(L"2025-09-01T10:00:00");
    ASSERT_TRUE(Open()) << program_->State();
    EXPECT_FALSE(IsWindowEnabled(Item(kPeopleGreet))) << "nobody chosen yet";
    ASSERT_TRUE(Choose(L"Feri"));
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(Item(kPeopleGreet)) != FALSE; }, 5s));
    NoBoxSinceChosen("choosing Feri");

    // Copied over: the clipboard changes only by "Másolás".
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
    Press('K', true);  // Köszöntés…
    HWND greeting = WaitForWindow(
        program_->Pid(), [](const WindowInfo& w) { return w.visible && w.title == L"Köszöntés"; }, 10s);
    ASSERT_NE(greeting, nullptr) << program_->State();
    EXPECT_FALSE(IsWindowEnabled(dialog_)) << "the people dialog waits while the greeting is open";

    const auto feri = kurdop::people::PersonFromValue(Narrow(value));
    ASSERT_TRUE(feri.has_value());
    const kurdop::people::Greeting wish = kurdop::people::GreetingOf(*feri, kurdop::people::DayKind::Both, 40, 2025);
    EXPECT_EQ(WindowText(GetDlgItem(greeting, kGreetingWho)), L"Feri (Ferenc)");
    EXPECT_EQ(Narrow(WindowText(GetDlgItem(greeting, kGreetingOccasion))), "névnap és 40. születésnap, október 4.");
    EXPECT_EQ(Narrow(WindowText(GetDlgItem(greeting, kGreetingText))), wish.text);
    EXPECT_NE(wish.text.find("Tudtad, hogy a Ferenc azt jelenti: francia?"), std::string::npos) << wish.text;
    EXPECT_TRUE(WaitForSteadyPicture(main_, greeting));
    Screenshot("dialog-koszontes-" + std::to_string(ScreenDpi()));

    // The wish edited at its end, as the user signs it.
    HWND text = GetDlgItem(greeting, kGreetingText);
    EXPECT_EQ(FocusIn(greeting), text) << "the text has the focus first";
    SendKey(VK_CONTROL, true);
    Press(VK_END);
    SendKey(VK_CONTROL, false);
    Type(L" Puszi, Kati");
    const std::string edited = wish.text + " Puszi, Kati";
    ASSERT_TRUE(WaitUntil([&] { return Narrow(WindowText(text)) == edited; }, 5s)) << Narrow(WindowText(text));

    Press('L', true);  // Levél
    const std::string link = WaitForMailLink(30s);
    EXPECT_EQ(link, kurdop::people::GreetingLink("feri@pelda.hu", {wish.subject, edited}));
    EXPECT_EQ(link.rfind("mailto:feri@pelda.hu?Subject=Boldog%20n%C3%A9vnapot%20%C3%A9s%2040.%20sz", 0), 0u) << link;

    Press('M', true);  // Másolás
    EXPECT_TRUE(WaitUntil([&] { return ClipboardUnicode() == kurdop::win::Wide(edited); }, 5s))
        << Narrow(ClipboardUnicode());

    Press(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen(greeting); }, 5s));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(dialog_) != FALSE; }, 5s));
    EXPECT_EQ(Setting(L"Ismeros001"), value) << "a greeting changes nobody";
}

}  // namespace
}  // namespace e2e

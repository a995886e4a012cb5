// The day balloon's line for a person whose form of address is too long for it: shortened with
// "…", the register's name kept, never "… és még 1" with nobody named, and the whole text within
// what the balloon holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Harness.h"
#include "TestBuild.h"
#include "Tray.h"
#include "base/Utf16.h"
#include "base/win/Wide.h"
#include "dialogs/PeopleDialogIds.h"

using namespace kurdop::win;

namespace e2e {
namespace {

using namespace kurdop::dialogs;

class PeopleLines : public TestBuildTest {
protected:
    void TearDown() override { DeleteSetting(L"Ismeros001"); }
};

TEST_F(PeopleLines, ALongFormOfAddressIsShortenedInTheBalloon) {
    std::wstring address = L"Kati néni, a szomszéd a harmadik emeletről, aki mindig megöntözi a virágokat";
    while (address.size() < 400) address += L", és a macskát is eteti";
    SetSetting(L"Ismeros001", L"1|Katalin|" + address + L"|430,1125");
    const std::wstring log = Env(L"KURDOP_MAIL_RECORD") + L".long-balloon";
    DeleteFileW(log.c_str());
    Launch({{L"KURDOP_TODAY", L"2025-11-24T09:00:00"}, {L"KURDOP_BALLOON_LOG", log}});
    ASSERT_TRUE(WaitUntil([&] { return ReadFileText(log).find("\n----\n") != std::string::npos; }, 10s));
    std::string balloon = ReadFileText(log);
    balloon.resize(balloon.find("\n----\n"));
    EXPECT_LE(kurdop::ToUtf16(balloon).size(), 255u) << balloon;
    const std::size_t line = balloon.find("Boldog névnapot!\r\nHolnap Kati néni, a szomszéd");
    ASSERT_NE(line, std::string::npos) << balloon;
    const std::string end = "… névnapja lesz (Katalin)!";
    EXPECT_TRUE(balloon.size() > end.size() && balloon.compare(balloon.size() - end.size(), end.size(), end) == 0)
        << balloon;
    EXPECT_EQ(balloon.find("… és még"), std::string::npos) << balloon;
    PostMessageW(main_, WM_CLOSE, 0, 0);
    program_->WaitExit(10s);
}

// A pasted form of address longer than the field's 500 UTF-16 units, whose 500th and 501st units
// are one character: the field keeps the first half alone, and the person is stored without it
// (not with a replacement character).
TEST_F(PeopleLines, APastedAddressCutAtTheLimitKeepsNoHalfCharacter) {
    Launch({{L"KURDOP_TODAY", L"2025-01-03T10:00:00"}});
    DayBalloonGone(main_);
    HWND dialog = OpenFromTrayMenu(program_->Pid(), "Ismerőseim");
    ASSERT_NE(dialog, nullptr) << program_->State();
    WaitUntil([&] { return GetForegroundWindow() == dialog; }, 2s);
    TypeText(L"Kat");  // completes to Katalin
    const std::wstring pasted = std::wstring(499, L'x') + L"\U0001F382";
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (pasted.size() + 1) * sizeof(wchar_t));
    std::copy_n(pasted.c_str(), pasted.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    PressKey('M', true);  // Megszólítás
    SendMessageW(GetDlgItem(dialog, kPeopleFormOfAddress), WM_PASTE, 0, 0);
    PressKey('H', true);  // Hozzáadás
    ASSERT_TRUE(WaitUntil([&] { return Setting(L"Ismeros001") != L"<none>"; }, 5s)) << "the person was not stored";
    const std::wstring value = Setting(L"Ismeros001");
    EXPECT_NE(value.find(L"|" + std::wstring(499, L'x') + L"|"), std::wstring::npos) << kurdop::win::Narrow(value);
    EXPECT_EQ(value.find(L'\xFFFD'), std::wstring::npos) << "half a character stored as a replacement character";
    PostMessageW(main_, WM_CLOSE, 0, 0);
    program_->WaitExit(10s);
}

}  // namespace
}  // namespace e2e

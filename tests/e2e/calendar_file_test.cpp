// The calendar file written onto a full disk: the old file of that name stays whole, no cut or
// temporary file is left beside it, and the box says why; with room again the file is replaced
// by the whole new one. The disk is a small tmpfs that scripts/test and scripts/e2e mount (as
// root) and hand over as KURDOP_FULL_DISK; where it could not be mounted the test fails.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Harness.h"
#include "TestBuild.h"
#include "Version.h"
#include "base/win/Wide.h"

using namespace kurdop::win;

namespace e2e {
namespace {

const std::string kOldCalendar =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Tolmavik & Co.//régi//HU\r\nEND:VCALENDAR\r\n";

// Fills the disk to the last byte, then gives back `room` bytes: less than a calendar needs.
bool FillLeaving(const std::wstring& path, LONG room) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const std::string chunk(4096, 'x');
    DWORD error = 0;
    for (;;) {
        DWORD written = 0;
        if (!WriteFile(file, chunk.data(), static_cast<DWORD>(chunk.size()), &written, nullptr)) {
            error = GetLastError();
            break;
        }
        if (written < chunk.size()) break;
    }
    const bool full = error == 0 || error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL;
    const bool shrunk = SetFilePointer(file, -room, nullptr, FILE_END) != INVALID_SET_FILE_POINTER && SetEndOfFile(file);
    CloseHandle(file);
    return full && shrunk;
}

class CalendarFile : public TestBuildTest {
protected:
    void SetUp() override {
        TestBuildTest::SetUp();
        if (IsSkipped()) return;
        disk_ = Env(L"KURDOP_FULL_DISK");
        ASSERT_FALSE(disk_.empty()) << "no small disk was mounted for this test: "
                                    << kurdop::win::Narrow(Env(L"KURDOP_FULL_DISK_ERROR"));
        for (const std::wstring& name : FilesIn(disk_)) DeleteFileW((disk_ + L"\\" + name).c_str());
        SetSetting(L"Ismeros001", L"1|Katalin|Kati néni|430,1125");
    }
    void TearDown() override {
        DeleteSetting(L"Ismeros001");
        if (!disk_.empty()) {
            for (const std::wstring& name : FilesIn(disk_)) DeleteFileW((disk_ + L"\\" + name).c_str());
        }
    }
    std::wstring disk_;
};

TEST_F(CalendarFile, WrittenOntoAFullDiskKeepsTheOldFile) {
    const std::wstring target = disk_ + L"\\Nevnapok.ics";
    const std::wstring filler = disk_ + L"\\filler.bin";
    ASSERT_TRUE(WriteWhole(target, kOldCalendar));
    ASSERT_TRUE(FillLeaving(filler, 8192)) << "the disk could not be filled";

    Program full(L"-ics \"" + target + L"\"", {{L"KURDOP_TODAY", L"2025-01-03"}}, exe_);
    HWND box = WaitForBox(full.Pid(), kurdop::win::Wide(KURDOP_PRODUCT), 30s);
    ASSERT_NE(box, nullptr) << "no box said that the file could not be written; " << full.State();
    Screenshot("calendar-disk-full");
    EXPECT_EQ(BoxText(box), L"A naptárat nem lehet ebbe a fájlba írni:\r\n" + target +
                                L"\r\nNincs elég hely a lemezen.\r\nA korábbi fájl változatlan maradt.");
    PressOk(box);
    ASSERT_TRUE(full.WaitExit(10s)) << full.State();
    EXPECT_EQ(ReadFileText(target), kOldCalendar) << "the old file was cut or replaced";
    EXPECT_EQ(FilesIn(disk_), (std::set<std::wstring>{L"Nevnapok.ics", L"filler.bin"}))
        << "a temporary or cut file was left behind";

    // With room again the old file is replaced by the whole calendar.
    ASSERT_TRUE(DeleteFileW(filler.c_str()));
    Program roomy(L"-ics \"" + target + L"\"", {{L"KURDOP_TODAY", L"2025-01-03"}}, exe_);
    ASSERT_TRUE(roomy.WaitExit(30s)) << roomy.State();
    EXPECT_EQ(roomy.ExitCode(), 0u);
    const std::string ics = ReadFileText(target);
    EXPECT_EQ(ics.rfind("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n", 0), 0u);
    EXPECT_NE(ics.find("SUMMARY:Kati néni névnapja (Katalin)\r\n"), std::string::npos);
    EXPECT_TRUE(ics.size() > 20 && ics.compare(ics.size() - 15, 15, "END:VCALENDAR\r\n") == 0) << "not whole";
    EXPECT_EQ(FilesIn(disk_), std::set<std::wstring>{L"Nevnapok.ics"});
}

}  // namespace
}  // namespace e2e

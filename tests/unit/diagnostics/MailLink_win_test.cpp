// The mail link as the mail program gets it. scripts/test makes Wine's mail program a script
// that writes its arguments to the file KURDOP_MAIL_RECORD names.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "unit/diagnostics/PercentDecode.h"
#include "unit/WinEnv.h"
#include "diagnostics/ErrorReport_win.h"

using namespace kurdop::win;
using namespace kurdop::diagnostics;

namespace kurdop {
namespace {

// Polls every 100 ms for up to 30 s, since the mail program writes the record from another
// process. Returns the content at the first successful open, or a marker that fails the caller's
// prefix check.
std::string WaitForRecord(const std::wstring& path) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < end) {
        std::ifstream in(std::filesystem::path(path), std::ios::binary);
        if (in) {
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return "(nothing recorded)";
}

// Skipped without KURDOP_MAIL_RECORD. An older record is deleted first so it cannot pass. The link
// the script received must decode back to exactly the subject and body given, line breaks, &, %
// and non-ASCII included.
TEST(OpenMailLinkUnderWine, TheMailProgramGetsTheExactSubjectAndBody) {
    const std::optional<std::string> record = testing::TestEnv(L"KURDOP_MAIL_RECORD");
    if (!record) GTEST_SKIP() << "KURDOP_MAIL_RECORD is not set";
    const std::wstring path = Wide(*record);
    DeleteFileW(path.c_str());

    const std::string subject = "Kurdop 3.6 R7K SE & Windows XP\r\nÁrvíztűrő tükörfúrógép ŐŰ 100% #1?";
    const std::string body = "Hiba helye: frmMain.Form_Load()";
    OpenMailLink("kurdop@example.hu", subject, body);

    std::string link = WaitForRecord(path);
    if (!link.empty() && link.back() == '\n') link.pop_back();  // the script ends its line
    const std::string prefix = "mailto:kurdop@example.hu?Subject=";
    ASSERT_EQ(link.substr(0, prefix.size()), prefix) << link;
    const std::size_t amp = link.find("&Body=");
    ASSERT_NE(amp, std::string::npos) << link;
    EXPECT_EQ(testing::PercentDecode(link.substr(prefix.size(), amp - prefix.size())), subject) << link;
    EXPECT_EQ(testing::PercentDecode(link.substr(amp + 6)), body) << link;
}

}  // namespace
}  // namespace kurdop

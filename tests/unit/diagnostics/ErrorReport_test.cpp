/*
 * Tests the error reporting pieces. ErrorReportText turns a PendingError plus location, title,
 * remark and file texts into a CRLF report. ErrorFromException maps a thrown exception to a number
 * and a Hungarian description. MailLink builds a percent-encoded mailto link. ReportError shows
 * the report, may ask before mailing it, appends it to a log and then clears CurrentError;
 * RunHandler runs a handler and reports whatever it throws. The fixture swaps every ErrorUi
 * callback for a recorder and gives each test its own temporary directory. CurrentError is state
 * shared between tests, so SetUp and TearDown both clear it.
 */
#include "diagnostics/ErrorReport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "unit/diagnostics/PercentDecode.h"



using namespace kurdop::diagnostics;

namespace kurdop {
namespace {

namespace fs = std::filesystem;

// PendingError with the fixed source name; line defaults to 0.
PendingError Failure(std::int32_t number, std::string description, std::int32_t line = 0) {
    return PendingError{number, "KurdopV3_R7K_SE", std::move(description), line};
}

TEST(ErrorReportText, ReportLines) {
    struct Case {
        const char* what;
        PendingError error;
        const char *location, *title, *remark, *file, *windows;
        std::string report;
    };
    const std::string head = "Program: [Kurdop (V.3.6.0.502) / Windows XP @ 1038]\r\n"
                             "Hiba történt: KurdopV3_R7K_SE\r\nHiba száma: 7\r\nHiba leírása: Elfogyott a memória.\r\n";
    const Case cases[] = {
        {"the usual empty arguments", Failure(7, "Elfogyott a memória."), "frmMain.Form_MouseMove()", "", "", "", "Windows XP",
         head + "Hiba helye: frmMain.Form_MouseMove()"},
        {"blank location, line 0", Failure(7, "Elfogyott a memória."), "   ", "", "", "", "Windows XP",
         head + "Hiba helye: [0. sor]"},
        {"a line number", Failure(7, "Elfogyott a memória.", 12), "frmKeres.nev_Click", "", "", "", "Windows XP",
         head + "Hiba helye: frmKeres.nev_Click [12. sor]"},
        {"blank title", Failure(7, "Elfogyott a memória."), "x", "  ", "", "", "Windows XP",
         head + "Hiba helye: x"},
        {"own title", Failure(7, "Elfogyott a memória."), "x", "Névjegy", "", "", "Windows XP",
         "Program: [Névjegy (V.3.6.0.502) / Windows XP @ 1038]\r\nHiba történt: KurdopV3_R7K_SE\r\n"
         "Hiba száma: 7\r\nHiba leírása: Elfogyott a memória.\r\nHiba helye: x"},
        {"remark and file", Failure(7, "Elfogyott a memória."), "x", "", "nincs lemez", "C:\\napló.txt", "Windows XP",
         head + "Hiba helye: x\r\nMegjegyzés: nincs lemez\r\nHibás fájl: C:\\napló.txt"},
        {"blank remark and file", Failure(7, "Elfogyott a memória."), "x", "", " ", "   ", "Windows XP",
         head + "Hiba helye: x"},
        {"unnamed Windows", Failure(7, "Elfogyott a memória."), "x", "", "", "", "",
         "Program: [Kurdop (V.3.6.0.502) /  @ 1038]\r\nHiba történt: KurdopV3_R7K_SE\r\nHiba száma: 7\r\n"
         "Hiba leírása: Elfogyott a memória.\r\nHiba helye: x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorReportText(c.error, c.location, c.title, c.remark, c.file, c.windows, 1038), c.report) << c.what;
    }
    // The language id is printed as given, negative values included.
    EXPECT_NE(ErrorReportText(Failure(5, "a"), "x", "", "", "", "Windows 98", -1).find("/ Windows 98 @ -1]"),
              std::string::npos);
}

// KurdopError keeps its number unless it is 0, which becomes kErrorInternal. bad_alloc maps to 7,
// out_of_range to 9, overflow_error to 6 and invalid_argument to 5. Any other std::exception maps
// to 51 with its what() text, with invalid UTF-8 bytes replaced by U+FFFD. A thrown non-exception
// maps to 51 with fixed text.
TEST(ErrorFromException, NumbersAndHungarianDescriptions) {
    struct Case { const char* what; std::exception_ptr failure; std::int32_t number; std::string description; };
    const Case cases[] = {
        {"own", std::make_exception_ptr(KurdopError(1001, "Nem található a név.")), 1001, "Nem található a név."},
        {"own, number 0", std::make_exception_ptr(KurdopError(0, "Nulla.")), kErrorInternal, "Nulla."},
        {"memory", std::make_exception_ptr(std::bad_alloc()), 7, "Elfogyott a memória."},
        {"range", std::make_exception_ptr(std::out_of_range("vector")), 9, "Az index a tartományon kívül esik."},
        {"overflow", std::make_exception_ptr(std::overflow_error("x")), 6, "Túlcsordulás."},
        {"argument", std::make_exception_ptr(std::invalid_argument("stoi")), 5,
         "Érvénytelen eljáráshívás vagy argumentum."},
        {"other", std::make_exception_ptr(std::runtime_error("disk full")), 51, "Belső hiba: disk full"},
        {"other, bad UTF-8", std::make_exception_ptr(std::runtime_error("a\xff")), 51, "Belső hiba: a\xEF\xBF\xBD"},
        {"not an exception class", std::make_exception_ptr(42), 51, "Ismeretlen belső hiba."},
    };
    for (const Case& c : cases) {
        const PendingError e = ErrorFromException(c.failure);
        EXPECT_EQ(e.number, c.number) << c.what;
        EXPECT_EQ(e.description, c.description) << c.what;
        EXPECT_EQ(e.source, "KurdopV3_R7K_SE") << c.what;
        EXPECT_EQ(e.line, 0) << c.what;
    }
}

// "mailto:" is added unless the address already starts with it in any letter case; "mailto"
// without a colon is still prefixed. Subject and Body appear only when non-empty and are joined by
// ? and &. Blanks, CR LF, &, %, ?, #, quotes and non-ASCII bytes are percent-encoded as UTF-8,
// while = in the body stays.
TEST(MailLink, PrefixSubjectAndBody) {
    struct Case { const char *address, *subject, *body, *link; };
    const Case cases[] = {
        {"kurdop@example.hu", "", "", "mailto:kurdop@example.hu"},
        {"MailTo:kurdop@example.hu", "", "", "MailTo:kurdop@example.hu"},
        {"MAILTO:kurdop@example.hu", "Hiba", "", "MAILTO:kurdop@example.hu?Subject=Hiba"},
        {"mailTO:kurdop@example.hu", "", "Szia", "mailTO:kurdop@example.hu?Body=Szia"},
        {"kurdop@example.hu", "Hiba", "Szia", "mailto:kurdop@example.hu?Subject=Hiba&Body=Szia"},
        {"mailto", "", "", "mailto:mailto"},
        {"", "", "", "mailto:"},
        // a subject of blanks is not empty
        {"a@b.hu", "  ", "", "mailto:a@b.hu?Subject=%20%20"},
        {"a@b.hu", "Kurdop 3.6 & Windows XP\r\nárvíztűrő ŐŰ", "",
         "mailto:a@b.hu?Subject=Kurdop%203.6%20%26%20Windows%20XP%0D%0A%C3%A1rv%C3%ADzt%C5%B1r%C5%91%20%C5%90%C5%B0"},
        {"a@b.hu", "100% ?#", "x=1&y=2", "mailto:a@b.hu?Subject=100%25%20%3F%23&Body=x=1%26y=2"},
        // nothing can close the quotes of the mail program's command line
        {"a@b.hu", "\" -x \"", "", "mailto:a@b.hu?Subject=%22%20-x%20%22"},
        {"a b@c.hu", "", "", "mailto:a%20b@c.hu"},
    };
    for (const Case& c : cases) EXPECT_EQ(MailLink(c.address, c.subject, c.body), c.link) << c.link;
}

// The only plain & is the separator, no blank, control character, quote or # remains, and every
// byte is ASCII. Decoding each part gives back exactly the input; 9 and 6 are the lengths of
// "?Subject=" and "&Body=".
TEST(MailLink, SubjectAndBodyDecodeBackExactly) {
    const std::string subject = "Kurdop 3.6 R7K SE - Windows XP @ 1038?\r\nÁrvíztűrő & tükörfúrógép #1 100%\t\"<>\"";
    const std::string body = "Program: [Kurdop]\r\nHiba helye: frmMain.Form_Load()&Body=x";
    const std::string link = MailLink("kurdop@example.hu", subject, body);
    const std::size_t s = link.find("?Subject=");
    const std::size_t b = link.find("&Body=");
    ASSERT_NE(s, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    EXPECT_EQ(link.find('&'), b) << "only the separator is a plain &";
    EXPECT_EQ(link.find_first_of(" \r\n\t\"#"), std::string::npos);
    for (const char c : link) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
    EXPECT_EQ(testing::PercentDecode(link.substr(s + 9, b - s - 9)), subject);
    EXPECT_EQ(testing::PercentDecode(link.substr(b + 6)), body);
}

// The path's UTF-8 bytes as a std::string, the form ReportError takes for the log name, so
// accented names survive.
std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Reads in binary so CRLF pairs are compared byte for byte; a missing file reads as empty.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// ReportError with boxes, mail, version, language and clock replaced by recorders.
class ReportErrorTest : public ::testing::Test {
protected:
    // One shown box: kind "error" or "question", its title and its text.
    struct Box { std::string kind, title, text; };
    struct Mail { std::string address, subject, body; };

    // Clears any pending error left from earlier tests and recreates a directory named after the
    // current test. Box recorders append first and then run onBox_, so a test can act while a box
    // is open. askYesNo answers with answerYes_.
    void SetUp() override {
        ClearCurrentError();
        dir_ = fs::temp_directory_path() / ("kurdop-hibakezelo-" + std::string(
            ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ui_.windowsVersion = [] { return std::string("Windows XP"); };
        ui_.languageId = [] { return std::int32_t{1038}; };
        ui_.showError = [this](const std::string& title, const std::string& text) {
            boxes_.push_back({"error", title, text});
            if (onBox_) onBox_();
        };
        ui_.askYesNo = [this](const std::string& title, const std::string& text) {
            boxes_.push_back({"question", title, text});
            if (onBox_) onBox_();
            return answerYes_;
        };
        ui_.sendMail = [this](const std::string& a, const std::string& s, const std::string& b) {
            mails_.push_back({a, s, b});
        };
        ui_.nowText = [] { return std::string("2026. 12. 12. 8:05:09"); };
    }
    void TearDown() override {
        ClearCurrentError();
        fs::remove_all(dir_);
    }

    // Remark and file are always empty and subject and body fixed, so only location, title,
    // address and log vary.
    void Report(std::string_view location, std::string_view title = "", std::string_view address = "",
                std::string_view logFile = "") {
        ReportError(ui_, location, title, "", "", address, "Tárgy & más", "Szöveg", logFile);
    }

    // Sets the shared pending error the way a failing handler would; each Report needs it again,
    // because a report clears it.
    static void Fail() { CurrentError() = PendingError{1001, "KurdopV3_R7K_SE", "Nem található a név.", 0}; }

    // The report Fail() produces at frmKeres.nev_Click with the default title.
    static constexpr const char* kReport =
        "Program: [Kurdop (V.3.6.0.502) / Windows XP @ 1038]\r\nHiba történt: KurdopV3_R7K_SE\r\n"
        "Hiba száma: 1001\r\nHiba leírása: Nem található a név.\r\nHiba helye: frmKeres.nev_Click";

    fs::path dir_;
    ErrorUi ui_;
    std::vector<Box> boxes_;
    std::vector<Mail> mails_;
    // Runs inside each box callback, imitating code that runs while a modal box is open.
    std::function<void()> onBox_;
    bool answerYes_ = false;
};

// With no pending error nothing happens: no box, no mail, no log file, and not even a query for
// the Windows name.
TEST_F(ReportErrorTest, NoPendingErrorDoesNothing) {
    int asked = 0;
    ui_.windowsVersion = [&] { ++asked; return std::string(); };
    const fs::path log = dir_ / "naplo.txt";
    Report("frmKeres.nev_Click", "", "kurdop@example.hu", Utf8(log));
    EXPECT_TRUE(boxes_.empty());
    EXPECT_TRUE(mails_.empty());
    EXPECT_FALSE(fs::exists(log));
    EXPECT_EQ(asked, 0);
}

// An empty or blank title falls back to "Kurdop - Hiba". The single error box carries the report,
// no mail is sent, and the error is cleared. An own title replaces "Kurdop" in the box title.
TEST_F(ReportErrorTest, OneErrorBoxWithTheReportThenCleared) {
    for (const char* title : {"", "   "}) {
        Fail();
        Report("frmKeres.nev_Click", title);
        ASSERT_EQ(boxes_.size(), 1u) << '"' << title << '"';
        EXPECT_EQ(boxes_[0].kind, "error");
        EXPECT_EQ(boxes_[0].title, "Kurdop - Hiba");
        EXPECT_EQ(boxes_[0].text, kReport);
        EXPECT_TRUE(mails_.empty());
        EXPECT_EQ(CurrentError().number, 0);
        EXPECT_TRUE(CurrentError().description.empty());
        boxes_.clear();
    }
    Fail();
    Report("x", "Névjegy");
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].title, "Névjegy - Hiba");
}

// With an address the box becomes a yes/no question added after a blank line. Only yes sends the
// mail, with subject and body unchanged, and either answer clears the error.
TEST_F(ReportErrorTest, AddressAsksAndMailsOnYesOnly) {
    for (const bool yes : {true, false}) {
        answerYes_ = yes;
        Fail();
        Report("frmKeres.nev_Click", "", "kurdop@example.hu");
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].kind, "question");
        EXPECT_EQ(boxes_[0].title, "Kurdop - Hiba");
        EXPECT_EQ(boxes_[0].text, std::string(kReport) + "\r\n\r\nElküldi a hibajelentést?");
        if (yes) {
            ASSERT_EQ(mails_.size(), 1u);
            EXPECT_EQ(mails_[0].address, "kurdop@example.hu");
            EXPECT_EQ(mails_[0].subject, "Tárgy & más");
            EXPECT_EQ(mails_[0].body, "Szöveg");
        } else {
            EXPECT_TRUE(mails_.empty());
        }
        EXPECT_EQ(CurrentError().number, 0);
        boxes_.clear();
        mails_.clear();
    }
}

// Each report appends a heading with the clock text, the report and a blank line, so two reports
// give two entries. The file is created under its UTF-8 name and is the only file in the
// directory.
TEST_F(ReportErrorTest, LogFileGetsOneEntryPerReport) {
    const fs::path log = dir_ / u8"napló ő.txt";
    const std::string name = Utf8(log);
    Fail();
    Report("frmKeres.nev_Click", "", "", name);
    Fail();
    Report("frmKeres.nev_Click", "", "", name);
    const std::string entry = std::string("Hibajelentés (2026. 12. 12. 8:05:09)\r\n") + kReport + "\r\n\r\n";
    EXPECT_EQ(ReadFile(log), entry + entry);
    EXPECT_EQ(boxes_.size(), 2u);
    // the file carries the name it was given, accents and all
    ASSERT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
    EXPECT_EQ(Utf8(fs::directory_iterator(dir_)->path().filename()), "napló ő.txt");
}

// A log in a missing folder, or a path that is a directory, is skipped: the box still shows, the
// error is cleared and no folder is created.
TEST_F(ReportErrorTest, UnwritableLogIsIgnored) {
    Fail();
    Report("frmKeres.nev_Click", "", "", Utf8(dir_ / "nincs ilyen mappa" / "naplo.txt"));
    EXPECT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(CurrentError().number, 0);
    EXPECT_FALSE(fs::exists(dir_ / "nincs ilyen mappa"));
    // a directory is no file either
    Fail();
    Report("x", "", "", Utf8(dir_));
    EXPECT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(CurrentError().number, 0);
}

// A handler that returns shows nothing. One that throws is reported with its location and the
// mapped number and description, and then the error is cleared, so a later clean run shows no box.
TEST_F(ReportErrorTest, HandlerThatThrowsShowsOneBoxAndLeavesNoError) {
    bool ran = false;
    RunHandler(ui_, "frmMain.tmrKurdop_Timer()", [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(boxes_.empty());

    RunHandler(ui_, "frmMain.tmrKurdop_Timer()", [] { throw std::out_of_range("index"); });
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_NE(boxes_[0].text.find("Hiba száma: 9\r\nHiba leírása: Az index a tartományon kívül esik.\r\n"
                                  "Hiba helye: frmMain.tmrKurdop_Timer()"),
              std::string::npos)
        << boxes_[0].text;
    EXPECT_EQ(CurrentError().number, 0);

    RunHandler(ui_, "frmMain.tmrKurdop_Timer()", [] {});
    EXPECT_EQ(boxes_.size(), 1u);
}

// Failures raised while the first box is open are neither shown nor allowed to replace the first
// report. After it closes, the next failure gets its own box.
TEST_F(ReportErrorTest, FailuresWhileTheBoxIsOpenAreNotShownAgain) {
    // The first box's modal loop runs the failing timer three more times.
    int ticks = 0;
    onBox_ = [&] {
        if (boxes_.size() > 1) return;  // a further box would stack on this one
        for (int i = 0; i < 3; ++i) {
            RunHandler(ui_, "frmMain.tmrKurdop_Timer()", [&] { ++ticks; throw KurdopError(1002, "Újra."); });
        }
    };
    RunHandler(ui_, "frmMain.tmrKurdop_Timer()", [] { throw KurdopError(1001, "Első."); });
    EXPECT_EQ(ticks, 3);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_NE(boxes_[0].text.find("Hiba leírása: Első."), std::string::npos);
    EXPECT_EQ(CurrentError().number, 0);

    // Once it is closed the next failure gets its box.
    onBox_ = nullptr;
    RunHandler(ui_, "frmMain.tmrKurdop_Timer()", [] { throw KurdopError(1003, "Később."); });
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_NE(boxes_[1].text.find("Hiba leírása: Később."), std::string::npos);
}

// The recorder stores the box before onBox_ throws. The throw does not leave RunHandler, the error
// is still cleared, and the next failure still shows a box.
TEST_F(ReportErrorTest, AFailingBoxNeitherEscapesNorBlocksLaterBoxes) {
    onBox_ = [] { throw std::bad_alloc(); };
    RunHandler(ui_, "a", [] { throw KurdopError(1001, "Első."); });
    EXPECT_EQ(CurrentError().number, 0);
    onBox_ = nullptr;
    RunHandler(ui_, "b", [] { throw KurdopError(1001, "Második."); });
    EXPECT_EQ(boxes_.size(), 2u);
}

}  // namespace
}  // namespace kurdop

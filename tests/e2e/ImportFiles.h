#pragma once
// What the end-to-end tests of the contacts' import share: the test files, the system's open
// dialog answered with a file, the import list read as the screen shows it, and the fixture of the
// import opened by the test build's own message.

#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

#include "PeopleFixture.h"
#include "TestBuild.h"

namespace e2e {

inline const std::wstring kImportTitle = L"Névjegyek importálása";

// tests/e2e/data, found from the driver's own place (build/win32/tests/e2e).
std::wstring DataFile(const wchar_t* name);

// A file in the temporary folder.
std::wstring TempFile(const wchar_t* name);

// The system's open dialog (already shown) answered with the file and its Open pressed, once the
// program has handled what the dialog asked of it as it opened.
void AnswerOpenDialog(HWND open, const std::wstring& file);

// The import's open dialog (titled as the import, without its list) once the process shows it;
// nullptr after the time-out.
HWND WaitForFileDialog(DWORD pid, std::chrono::milliseconds timeout = std::chrono::seconds(10));
// The import's list dialog once the process shows it, it is in front and the program has handled
// its start; nullptr after the time-out.
HWND WaitForImportList(DWORD pid, std::chrono::milliseconds timeout = std::chrono::seconds(20));
// The open dialog the process shows answered with the file: the list dialog, or nullptr.
HWND ImportListFrom(DWORD pid, const std::wstring& file);

// A list view message whose structure lives in the program's memory.
class Remote {
public:
    explicit Remote(HWND window);
    ~Remote();
    Remote(const Remote&) = delete;
    Remote& operator=(const Remote&) = delete;

    std::wstring ItemText(HWND list, int item, int column);
    RECT ItemRect(HWND list, int item);

private:
    HANDLE process_ = nullptr;
    void* memory_ = nullptr;
};

// Whether the row's tick shows its check mark, as the screen shows it: a dark pixel in the middle
// of the box. (The list's own answer, asked from another process, can lag behind what it shows.)
bool Ticked(HWND list, int item);

// Each row of the import list: its columns joined by " | ", then " [x]" or " [ ]" for its tick.
std::vector<std::wstring> ListRows(HWND list);

// The test build started with no people kept, its import (opened by its own message, without the
// people dialog) writing what the import dialog gives to result_.
class ImportByItselfTest : public TestBuildTest {
protected:
    void SetUp() override {
        TestBuildTest::SetUp();
        if (IsSkipped()) return;
        ClearPeople();
        result_ = TempFile(L"kurdop-import-result.txt");
        DeleteFileW(result_.c_str());
        Start();
    }
    void TearDown() override {
        program_.reset();
        ClearPeople();
        DeleteFileW(result_.c_str());
    }
    // The test build with the people kept now, its import writing to result_, its day balloon
    // said gone.
    void Start() {
        Launch({{L"KURDOP_TODAY", L"2025-01-03T10:00:00"}, {L"KURDOP_IMPORT_RESULT", result_}});
        SayDayBalloonGone(main_);
    }
    // The test build's import asked for by its own message, its open dialog answered with the
    // file: the list dialog, or nullptr.
    HWND OpenFile(const std::wstring& file);
    // The row chosen from the keyboard, as the list has the focus.
    void ChooseRow(HWND list, int row);
    // A click on the row's tick, left or right.
    void ClickTick(HWND list, int row, bool right);
    // Where the last press was aimed and where the pointer stood as it went down, for a failure.
    std::string PressReport(HWND dialog);

    // What the dialog gave, once it has closed.
    std::string Result() {
        WaitUntil([&] { return !ReadFileText(result_).empty(); }, 10s);
        return ReadFileText(result_);
    }

    std::wstring result_;
    POINT aimedAt_{}, pressedAt_{};
};

}  // namespace e2e

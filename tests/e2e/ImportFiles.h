#pragma once
// What the end-to-end tests of the contacts' import share: the test files, the system's open
// dialog answered with a file, and the import list read as the screen shows it.

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

// tests/e2e/data, found from the driver's own place (build/win32/tests/e2e).
std::wstring DataFile(const wchar_t* name);

// A file in the temporary folder.
std::wstring TempFile(const wchar_t* name);

// The system's open dialog (already shown) answered with the file and its Open pressed.
void AnswerOpenDialog(HWND open, const std::wstring& file);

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

}  // namespace e2e

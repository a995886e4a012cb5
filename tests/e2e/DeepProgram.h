#pragma once
// A copy of the program made by ntdll with the file's name exactly as given. CreateProcess takes
// the program file's name in a MAX_PATH buffer (Wine's does, whatever the form of the name) and,
// under Wine, turns short (8.3) names into long ones, which Windows does not: the process is made
// one level lower, by ntdll with the file's NT path, as CreateProcess itself does after finding
// the file. KURDOP_TODAY is 2025-01-03 for it; it is closed (or ended) when the object goes.

#include <windows.h>

#include <string>

namespace e2e {

class DeepProgram {
public:
    explicit DeepProgram(const std::wstring& exe);
    ~DeepProgram();
    DeepProgram(const DeepProgram&) = delete;
    DeepProgram& operator=(const DeepProgram&) = delete;
    bool Started() const { return process_ != nullptr; }
    LONG Status() const { return status_; }
    DWORD Pid() const { return pid_; }

private:
    HWND FindMain() const;
    HANDLE process_ = nullptr;
    DWORD pid_ = 0;
    LONG status_ = -1;
};

}  // namespace e2e

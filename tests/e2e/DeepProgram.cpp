/*
 * Starts the program under test through ntdll's own process-creation routines, so the image path
 * reaches the new process exactly as given. The constructor looks up three ntdll functions and
 * points UNICODE_STRINGs into local strings. It builds process parameters from these strings and
 * the driver's current environment, creates the process, and keeps only its handle and id. If any
 * step fails, process_ stays null and status_ keeps -1 or the failing NT status. The destructor
 * first asks the main window to close, then ends the process by force if it has not closed within
 * five seconds.
 */
#include "DeepProgram.h"

#include <winternl.h>

#include "Harness.h"
#include "base/win/System_win.h"

using namespace kurdop::win;

namespace e2e {

DeepProgram::DeepProgram(const std::wstring& exe) {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    using kurdop::win::Function;
    const auto createParameters =
        Function<LONG(WINAPI*)(void**, UNICODE_STRING*, UNICODE_STRING*, UNICODE_STRING*, UNICODE_STRING*, void*,
                               UNICODE_STRING*, UNICODE_STRING*, UNICODE_STRING*, UNICODE_STRING*)>(
            ntdll, "RtlCreateProcessParameters");
    const auto createProcess =
        Function<LONG(WINAPI*)(UNICODE_STRING*, ULONG, void*, void*, void*, HANDLE, BOOLEAN, HANDLE, HANDLE, void*)>(
            ntdll, "RtlCreateUserProcess");
    const auto destroyParameters = Function<LONG(WINAPI*)(void*)>(ntdll, "RtlDestroyProcessParameters");
    // If any of the three functions is missing, status_ stays -1 and Started() reports false.
    if (!createParameters || !createProcess || !destroyParameters) return;
    std::wstring ntPath = L"\\??\\" + exe;
    std::wstring dosPath = exe;
    std::wstring line = L"\"" + exe + L"\"";
    std::wstring folder = L"Z:\\";
    // UNICODE_STRING lengths count bytes, without a terminating NUL. Buffer points into the given
    // string, so that string must live until the ntdll calls are done.
    const auto unicode = [](std::wstring& text) {
        UNICODE_STRING u{};
        u.Buffer = text.data();
        u.Length = static_cast<USHORT>(text.size() * sizeof(wchar_t));
        u.MaximumLength = u.Length;
        return u;
    };
    UNICODE_STRING image = unicode(ntPath), name = unicode(dosPath), command = unicode(line), current = unicode(folder);
    // The variable is set before the environment is copied, so the block passed to the new process
    // includes it. It is removed again afterwards, leaving the driver's own environment as it was.
    SetEnvironmentVariableW(L"KURDOP_TODAY", L"2025-01-03");
    wchar_t* environment = GetEnvironmentStringsW();
    void* parameters = nullptr;
    status_ = createParameters(&parameters, &name, nullptr, &current, &command, environment, nullptr, nullptr, nullptr,
                               nullptr);
    if (status_ == 0) {
        // RTL_USER_PROCESS_INFORMATION: its size, the process, the thread, their ids, then the
        // image's description, which is not needed here.
        struct {
            ULONG size;
            HANDLE process;
            HANDLE thread;
            void* ids[2];
            BYTE image[64];
        } info{};
        info.size = sizeof info;
        status_ = createProcess(&image, OBJ_CASE_INSENSITIVE, parameters, nullptr, nullptr, nullptr, FALSE, nullptr,
                                nullptr, &info);
        if (status_ == 0) {
            process_ = info.process;
            pid_ = GetProcessId(info.process);
            // The new process's first thread is resumed here. Its handle is closed because only
            // the process handle is kept.
            ResumeThread(info.thread);
            CloseHandle(info.thread);
        }
        // The parameters are freed whether or not the process was created.
        destroyParameters(parameters);
    }
    FreeEnvironmentStringsW(environment);
    SetEnvironmentVariableW(L"KURDOP_TODAY", nullptr);
}

DeepProgram::~DeepProgram() {
    if (!process_) return;
    // WM_CLOSE is posted only if a main window exists. Without one, the code goes straight to
    // waiting and ending by force.
    if (HWND main = FindMain()) PostMessageW(main, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_, 5000) != WAIT_OBJECT_0) TerminateProcess(process_, 99);
    // This second wait lets a forced end finish before the handle is closed.
    WaitForSingleObject(process_, 5000);
    CloseHandle(process_);
}

HWND DeepProgram::FindMain() const {
    for (const WindowInfo& w : TopLevelWindows()) {
        // The window must match both the process id and the main window class, so another copy of
        // the program is never picked.
        if (w.pid == pid_ && w.className == L"Kurdop.frmMain") return w.handle;
    }
    return nullptr;
}

}  // namespace e2e

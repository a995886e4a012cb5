/*
 * Replaces a file through the FileSteps that ReplaceWhole is given: a temporary file is created
 * new beside the target, written, flushed and closed, then moved over the target with
 * write-through. Steps keeps the temporary's path and open handle between the calls, and its
 * destructor closes and deletes whatever temporary is still left. Disk-full errors are told apart
 * from all others.
 */
#include "base/win/WholeFile_win.h"

#include <windows.h>

#include <algorithm>

namespace kurdop::win {
namespace {

// Both disk-full codes of the last error become DiskFull; every other code becomes Other.
FileError LastError() {
    const DWORD error = GetLastError();
    return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL ? FileError::DiskFull : FileError::Other;
}

class Steps : public FileSteps {
public:
    explicit Steps(const std::wstring& target) : target_(target) {}
    ~Steps() override { RemoveTemporary(); }
    Steps(const Steps&) = delete;
    Steps& operator=(const Steps&) = delete;

    // "~kd" and five hex digits beside the target (a short name, so that a target whose path is
    // near the limit still has room for it), made new so that no other file is ever taken.
    FileError CreateTemporary() override {
        const std::size_t end = target_.find_last_of(L"\\/:");
        const std::wstring folder = end == std::wstring::npos ? std::wstring() : target_.substr(0, end + 1);
        // The process id shifted left by 12 is mixed with the tick count, so two processes
        // starting in the same tick still begin from different names; each failed attempt then
        // advances the seed by a linear congruential step.
        DWORD seed = GetTickCount() ^ (GetCurrentProcessId() << 12);
        for (int attempt = 0; attempt < 64; ++attempt, seed = seed * 1103515245u + 12345u) {
            wchar_t name[16];
            static const wchar_t kHex[] = L"0123456789ABCDEF";
            int n = 0;
            for (const wchar_t c : std::wstring_view(L"~kd")) name[n++] = c;
            // Shifts 16, 12, 8, 4 and 0 turn the low 20 bits of the seed into five hex digits;
            // with "~kd" and ".tmp" the name is 12 characters plus the terminator, within the
            // 16-slot buffer.
            for (int shift = 16; shift >= 0; shift -= 4) name[n++] = kHex[(seed >> shift) & 0xF];
            for (const wchar_t c : std::wstring_view(L".tmp")) name[n++] = c;
            name[n] = L'\0';
            const std::wstring path = folder + name;
            file_ = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (file_ != INVALID_HANDLE_VALUE) {
                temporary_ = path;
                return FileError::None;
            }
            const DWORD error = GetLastError();
            // Only a name already in use moves on to the next attempt; any other failure ends the
            // search at once, and 64 taken names end it with Other.
            if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return LastError();
        }
        return FileError::Other;
    }

    FileError Write(std::string_view bytes) override {
        while (!bytes.empty()) {
            // At most 1 MiB (1u << 20) goes into one call, so the count always fits a DWORD, and
            // after a short write the loop carries on from the first unwritten byte.
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
            DWORD written = 0;
            if (!WriteFile(file_, bytes.data(), chunk, &written, nullptr)) return LastError();
            if (written == 0) return FileError::DiskFull;  // nothing went in: no room
            bytes.remove_prefix(written);
        }
        return FileError::None;
    }

    FileError Flush() override { return FlushFileBuffers(file_) ? FileError::None : LastError(); }

    FileError Close() override {
        const BOOL closed = CloseHandle(file_);
        // The handle is cleared even when closing fails, so RemoveTemporary never closes it a
        // second time.
        file_ = INVALID_HANDLE_VALUE;
        return closed ? FileError::None : LastError();
    }

    FileError PutInPlace() override {
        // Windows refuses to replace a read-only file; Wine would replace it: refused here alike.
        const DWORD attributes = GetFileAttributesW(target_.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) return FileError::Other;
        if (!MoveFileExW(temporary_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return LastError();
        }
        // Clearing the path once the move succeeds keeps RemoveTemporary and the destructor from
        // deleting the file that now stands at the target.
        temporary_.clear();
        return FileError::None;
    }

    void RemoveTemporary() override {
        if (file_ != INVALID_HANDLE_VALUE) {
            CloseHandle(file_);
            file_ = INVALID_HANDLE_VALUE;
        }
        if (!temporary_.empty()) {
            DeleteFileW(temporary_.c_str());
            temporary_.clear();
        }
    }

private:
    std::wstring target_;
    std::wstring temporary_;
    HANDLE file_ = INVALID_HANDLE_VALUE;
};

}  // namespace

FileError WriteWholeFile(const std::wstring& path, std::string_view contents) {
    Steps steps(path);
    return ReplaceWhole(steps, contents);
}

}  // namespace kurdop::win

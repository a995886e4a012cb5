/*
 * Reads a contacts file into memory whole, telling open failures, oversize and read errors apart.
 * The bytes are kept only when the error is None.
 */
#include "people/ContactFile_win.h"

#include <windows.h>

#include <algorithm>

namespace kurdop::people {

ContactFileRead ReadContactFile(const std::wstring& path) {
    ContactFileRead read;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // A missing file or folder is NotFound; any other open failure is NoAccess.
        read.error = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? ContactFileError::NotFound
                                                                                   : ContactFileError::NoAccess;
        return read;
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size) || size.QuadPart < 0) {
        read.error = ContactFileError::Unreadable;
    } else if (static_cast<unsigned long long>(size.QuadPart) > kContactFileMax) {
        read.error = ContactFileError::TooLarge;
    } else {
        // The size may change while it is read: never more than the limit, whatever the file says.
        read.bytes.resize(static_cast<std::size_t>(size.QuadPart));
        std::size_t got = 0;
        for (;;) {
            // A full buffer grows by 64 KiB while it is within the limit. A file that grew past
            // its reported size is read to its end, or to at most 64 KiB past the limit.
            if (got == read.bytes.size()) {
                if (read.bytes.size() > kContactFileMax) break;
                read.bytes.resize(read.bytes.size() + 65536);
            }
            DWORD chunk = 0;
            // At most 1 MiB per call, which also keeps the count within a DWORD.
            const DWORD want = static_cast<DWORD>(std::min<std::size_t>(read.bytes.size() - got, 1u << 20));
            if (!ReadFile(file, read.bytes.data() + got, want, &chunk, nullptr)) {
                read.error = ContactFileError::Unreadable;
                break;
            }
            if (chunk == 0) break;
            got += chunk;
        }
        read.bytes.resize(got);
        // A read that ran past the limit gives TooLarge; on any error the bytes are dropped.
        if (read.error == ContactFileError::None && got > kContactFileMax) read.error = ContactFileError::TooLarge;
        if (read.error != ContactFileError::None) read.bytes.clear();
    }
    CloseHandle(file);
    return read;
}

}  // namespace kurdop::people

#include "app/TrayIcon_win.h"

#include <shellapi.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "base/Utf16.h"
#include "app/TrayIcon.h"
#include "base/win/ModulePath_win.h"
#include "base/win/Wide.h"

namespace kurdop::app {
namespace {

// The record the core builds byte for byte is the platform's (32-bit): checked here against the
// headers, so a wrong offset cannot build.
#define KURDOP_SAME_FIELDS(RECORD, LAYOUT)                                                         \
    static_assert(sizeof(void*) != 4 || (offsetof(RECORD, hWnd) == LAYOUT.window &&                \
                                         offsetof(RECORD, uID) == LAYOUT.id &&                     \
                                         offsetof(RECORD, uFlags) == LAYOUT.flags &&               \
                                         offsetof(RECORD, uCallbackMessage) == LAYOUT.callback &&  \
                                         offsetof(RECORD, hIcon) == LAYOUT.icon &&                 \
                                         offsetof(RECORD, szTip) == LAYOUT.tip &&                  \
                                         offsetof(RECORD, dwState) == LAYOUT.state &&              \
                                         offsetof(RECORD, szInfo) == LAYOUT.info &&                \
                                         offsetof(RECORD, uTimeout) == LAYOUT.timeout &&           \
                                         offsetof(RECORD, szInfoTitle) == LAYOUT.infoTitle &&      \
                                         offsetof(RECORD, dwInfoFlags) == LAYOUT.infoFlags),       \
                  #RECORD " is not laid out as the tray record")
KURDOP_SAME_FIELDS(NOTIFYICONDATAW, app::kTrayLayoutWide);
KURDOP_SAME_FIELDS(NOTIFYICONDATAA, app::kTrayLayoutNarrow);
#undef KURDOP_SAME_FIELDS
// With balloons the records end before the item's GUID (the version 2 sizes).
static_assert(sizeof(void*) != 4 || offsetof(NOTIFYICONDATAW, guidItem) == app::kTrayLayoutWide.size);
static_assert(sizeof(void*) != 4 || offsetof(NOTIFYICONDATAA, guidItem) == app::kTrayLayoutNarrow.size);
static_assert(sizeof(void*) != 4 || NOTIFYICONDATAW_V1_SIZE == app::kTrayLayoutWide.sizeV1);
static_assert(sizeof(void*) != 4 || NOTIFYICONDATAA_V1_SIZE == app::kTrayLayoutNarrow.sizeV1);

std::optional<app::TrayRecord> g_record;
std::optional<app::TrayKeeper> g_keeper;
HWND g_window = nullptr;
HICON g_icon = nullptr;
std::u16string g_description;  // read once: the icon is added again while the shell refuses it

// Narrow records carry their texts in the system's code page.
std::string ToCodePage(std::u16string_view text) {
    if (text.empty()) return {};
    const std::wstring wide(text.begin(), text.end());
    const int n = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0) WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
    return out;
}

// The file description of the program's version resource.
std::u16string FileDescription() {
    const std::wstring path = win::ModulePath();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    if (size == 0) return {};
    std::vector<BYTE> data(size);
    if (!GetFileVersionInfoW(path.c_str(), 0, size, data.data())) return {};
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.data(), L"\\StringFileInfo\\040E04B0\\FileDescription", &value, &length) || length == 0) {
        return {};
    }
    const auto* text = static_cast<const char16_t*>(value);
    return std::u16string(text, length - 1);
}

bool Send(DWORD command, const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return false;
    auto* data = const_cast<std::uint8_t*>(bytes.data());
    if (g_record->Platform().wide) return Shell_NotifyIconW(command, reinterpret_cast<NOTIFYICONDATAW*>(data)) != FALSE;
    return Shell_NotifyIconA(command, reinterpret_cast<NOTIFYICONDATAA*>(data)) != FALSE;
}

bool AddIcon() {
    const auto bytes = g_record->Add(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(g_window)),
                                     static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(g_icon)),
                                     g_description);
    // An icon the shell still holds (a "TaskbarCreated" from a shell that did not lose its
    // icons) refuses a second add; changing it tells that it is there.
    const bool in = Send(NIM_ADD, bytes) || Send(NIM_MODIFY, bytes);
    if (in && g_record->Platform().balloons) Send(NIM_SETVERSION, bytes);
    return in;
}

}  // namespace

void AddTrayIcon(HWND window, HICON icon) {
    g_window = window;
    g_icon = icon;
    g_description = FileDescription();
    g_record.emplace(app::TrayPlatformFromVersion(GetVersion()), ToCodePage);
    g_keeper.emplace(AddIcon, [](std::u16string_view tip) { return Send(NIM_MODIFY, g_record->SetTip(tip)); });
    g_keeper->Add();
}

void SetTrayTip(const std::string& tip) {
    if (g_keeper) g_keeper->Keep(kurdop::ToUtf16(tip));
}

void ShowBalloon(const std::string& text, const std::string& title, std::uint32_t iconKind, std::uint32_t timeoutMs) {
    if (!g_record) return;
#ifdef KURDOP_TEST_HOOKS
    // The test build writes each balloon's text where a test can read it (the shell tells no
    // other program what its balloon says).
    if (const char* log = std::getenv("KURDOP_BALLOON_LOG")) {
        if (FILE* f = std::fopen(log, "ab")) {
            const std::string entry = text + "\n----\n";
            std::fwrite(entry.data(), 1, entry.size(), f);
            std::fclose(f);
        }
    }
#endif
    Send(NIM_MODIFY, g_record->ShowBalloon(kurdop::ToUtf16(text), kurdop::ToUtf16(title), iconKind, timeoutMs));
}

void RemoveTrayIcon() {
    if (!g_record) return;
    Send(NIM_DELETE, g_record->Remove());
}

bool TrayShowsBalloons() { return g_record && g_record->Platform().balloons; }

void AddTrayIconAgain() {
    if (g_keeper) g_keeper->ShellRestarted();
}

}  // namespace kurdop::app

/*
 * Drives the tray icon through one TrayRecord kept in globals with the window, icon and last tip.
 * AddTrayIcon must run first: every other call returns at once without a record. Each call has the
 * record build its bytes, and Send passes them to Shell_NotifyIconW or Shell_NotifyIconA according
 * to the platform. AddAgain rebuilds the record and puts the last tip back.
 */
#include "shell/modtray_win.h"

#include <shellapi.h>

#include <optional>
#include <vector>

#include "common/Utf16.h"
#include "shell/modtray.h"
#include "win/Wide.h"

namespace modtray {
namespace {

// Empty until AddTrayIcon; Send dereferences it, so only callers that have checked it may call
// Send.
std::optional<kurdop::TrayRecord> g_record;
HWND g_window = nullptr;
HICON g_icon = nullptr;
// Remembered so AddAgain can restore the tip after re-adding.
std::u16string g_lastTip;

// Narrow records carry their texts in the system's code page.
std::string ToCodePage(std::u16string_view text) {
    // An empty input would make WideCharToMultiByte fail on a zero length, so it returns early.
    if (text.empty()) return {};
    const std::wstring wide(text.begin(), text.end());
    // The first call measures the bytes needed and the second converts; a failed measure (n ≤ 0)
    // yields an empty string.
    const int n = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0) WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr, nullptr);
    return out;
}

// The file description of the program's version resource.
std::u16string FileDescription() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    if (size == 0) return {};
    std::vector<BYTE> data(size);
    if (!GetFileVersionInfoW(path, 0, size, data.data())) return {};
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.data(), L"\\StringFileInfo\\040E04B0\\FileDescription", &value, &length) || length == 0) {
        return {};
    }
    const auto* text = static_cast<const char16_t*>(value);
    // The length counts the terminating null, so one character is dropped.
    return std::u16string(text, length - 1);
}

void Send(DWORD command, const std::vector<std::uint8_t>& bytes) {
    // ShowBalloon returns empty bytes without balloons, and nothing is sent then.
    if (bytes.empty()) return;
    auto* data = const_cast<std::uint8_t*>(bytes.data());
    if (g_record->Platform().wide) {
        Shell_NotifyIconW(command, reinterpret_cast<NOTIFYICONDATAW*>(data));
    } else {
        Shell_NotifyIconA(command, reinterpret_cast<NOTIFYICONDATAA*>(data));
    }
}

}  // namespace

void AddTrayIcon(HWND window, HICON icon) {
    g_window = window;
    g_icon = icon;
    // emplace replaces any earlier record, so AddAgain starts from fresh fields.
    g_record.emplace(kurdop::TrayPlatformFromVersion(GetVersion()), ToCodePage);
    const auto bytes = g_record->Add(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(window)),
                                     static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(icon)),
                                     FileDescription());
    Send(NIM_ADD, bytes);
    // The same add bytes carry the interface version for the set-version command.
    if (g_record->Platform().balloons) Send(NIM_SETVERSION, bytes);
}

void SetTrayTip(const std::string& tip) {
    if (!g_record) return;
    g_lastTip = kurdop::ToUtf16(tip);
    Send(NIM_MODIFY, g_record->SetTip(g_lastTip));
}

void ShowBalloon(const std::string& text, const std::string& title, std::uint32_t iconKind, std::uint32_t timeoutMs) {
    if (!g_record) return;
    Send(NIM_MODIFY, g_record->ShowBalloon(kurdop::ToUtf16(text), kurdop::ToUtf16(title), iconKind, timeoutMs));
}

void RemoveTrayIcon() {
    if (!g_record) return;
    Send(NIM_DELETE, g_record->Remove());
}

bool BalloonsAvailable() { return g_record && g_record->Platform().balloons; }

void AddAgain() {
    if (!g_record) return;
    // Copied first because the new record's tip is the file description; the saved tip is sent
    // after the add.
    const std::u16string tip = g_lastTip;
    AddTrayIcon(g_window, g_icon);
    if (!tip.empty()) {
        g_lastTip = tip;
        Send(NIM_MODIFY, g_record->SetTip(tip));
    }
}

}  // namespace modtray

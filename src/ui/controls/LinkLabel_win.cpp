/*
 * Creates the link label's window in a class registered once per process, hands the description's
 * properties to the LinkLabel core, and paints the core's current look. Render chooses the
 * background and the text colour from high contrast, back style, hover and the enabled state, then
 * adds the focus rectangle. Email and OpenInBrowser count a test event and run the test build's
 * pump before handing off. OpenInBrowser packs the Win32 calls into a BrowserPlatform for the
 * portable routine.
 */
#include "ui/controls/LinkLabel_win.h"

#include <shellapi.h>

#include <optional>
#include <string>

#include "ui/MessageLoop_win.h"
#include "base/TestHooks.h"
#include "diagnostics/ErrorReport_win.h"
#include "base/win/System_win.h"
#include "ui/Screen_win.h"
#include "base/win/Wide.h"

using namespace kurdop::win;
using namespace kurdop::diagnostics;
using namespace kurdop::ui;

namespace kurdop::controls {
namespace {

// A function-local static runs its initialiser once, so only the first caller's procedure
// registers the class and later calls do nothing.
void RegisterClassOnce(WNDPROC procedure) {
    static const bool registered = [procedure] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = procedure;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_HAND);
        wc.lpszClassName = LinkLabelWindow::kClass;
        return RegisterClassExW(&wc) != 0;
    }();
    (void)registered;  // a second copy of the class (an e2e host in the same process) is fine
}

// The page that lets the shell name the browser: a unique file in the user's temporary folder.
std::optional<std::string> WriteTemporaryPage() {
    wchar_t folder[MAX_PATH + 1] = {};
    const DWORD n = GetTempPathW(MAX_PATH, folder);
    // Zero means failure, and a length over MAX_PATH means the folder did not fit the buffer.
    if (n == 0 || n > MAX_PATH) return std::nullopt;
    // The counter is shared by all calls, so two pages written in the same tick still get
    // different names.
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 16; ++attempt) {
        wchar_t name[64];
        wsprintfW(name, L"Kurdop-%08lX-%08lX-%u.htm", static_cast<unsigned long>(GetCurrentProcessId()),
                  static_cast<unsigned long>(GetTickCount()), ++counter);
        const std::wstring path = std::wstring(folder) + name;
        HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            // CREATE_NEW fails on a name that is already taken. Only that error moves on to the
            // next name, up to 16 tries, while any other error gives up.
            if (GetLastError() == ERROR_FILE_EXISTS) continue;
            return std::nullopt;
        }
        DWORD written = 0;
        const BOOL ok = WriteFile(file, kTemporaryPageContent.data(), static_cast<DWORD>(kTemporaryPageContent.size()), &written,
                                  nullptr);
        CloseHandle(file);
        // A short or failed write removes the file, so no partial page is left behind.
        if (!ok || written != kTemporaryPageContent.size()) {
            DeleteFileW(path.c_str());
            return std::nullopt;
        }
        return Narrow(path);
    }
    return std::nullopt;
}

#ifdef KURDOP_TEST_HOOKS
// The shell may run a message loop of its own while it starts the mail program or the browser;
// the test build runs one here when asked, with Esc pressed meanwhile, as a user might.
void ShellPumpsMessages() {
    if (!HookPlanted("link-pump")) return;
    HWND focus = GetFocus();
    // Esc goes to the focused window as a key-down and a key-up, queued for the loop below.
    PostMessageW(focus, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    PostMessageW(focus, WM_KEYUP, VK_ESCAPE, static_cast<LPARAM>(0xC0010001u));
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (PreTranslate(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}
#else
void ShellPumpsMessages() {}
#endif

}  // namespace

// A button to the dialog manager (its access key clicks it), and Enter comes here.
LinkLabelWindow::LinkLabelWindow(HWND parent, const ControlDesc& desc, const Rect& r, int dpi)
    : ControlWindow(desc, core_, {.dialogCode = DLGC_BUTTON, .takesEnter = true}), core_(*this) {
    // The class must exist before CreateWindowExW names it, and this object is passed as the
    // creation parameter.
    RegisterClassOnce(ClassProc);
    dpi_ = dpi;
    CreateWindowExW(0, kClass, Wide(desc.caption).c_str(), WS_CHILD | WS_VISIBLE, r.left, r.top, r.Width(), r.Height(),
                    parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(desc.id)), GetModuleHandleW(nullptr), this);
    core_.BackColor(desc.back);
    core_.BackStyle(desc.Has(kTransparent) ? BackStyle::Transparent : BackStyle::Opaque);
    core_.Font(desc.font);
    core_.ForeColor(desc.fore);
    core_.HoverForeColor(desc.hover);
    core_.Alignment(desc.Has(kCentre)  ? TextStyle::Align::Centre
                    : desc.Has(kRight) ? TextStyle::Align::Right
                                       : TextStyle::Align::Left);
    core_.Caption(desc.caption);
    // AutoSize is set last, so its fit measures the caption and font already given.
    core_.AutoSize(desc.Has(kAutoSize));
}

void LinkLabelWindow::Render() {
    if (!window_) return;
    EnsureCanvas();
    GdiCanvas& c = *Canvas();
    const bool hc = HighContrast();
    const Colour back = hc                                           ? Resolve(kSysWindow)
                        : core_.BackStyle() == BackStyle::Transparent ? ParentBackground(Resolve(core_.BackColor()))
                                                                      : Resolve(core_.BackColor());
    c.Fill({0, 0, c.Width(), c.Height()}, back);
    Colour text = Resolve(core_.LabelColour());
    // In high contrast the label's own colours are replaced and hover shows as the highlight
    // colour. A disabled window is gray in every case.
    if (hc) text = Resolve(core_.Hovering() ? kSysHighlight : kSysWindowText);
    if (!IsWindowEnabled(window_)) text = Resolve(kSysGrayText);
    TextStyle style;
    style.align = core_.Alignment();
    // With AutoSize the control was sized to the text, so the font is used unchanged; otherwise
    // FitWidth receives the canvas width.
    const FontDesc font = core_.AutoSize() ? core_.LabelFont()
                                           : FitWidth(c, core_.Caption(), core_.LabelFont(), c.Width(), style.mnemonic);
    c.Text(core_.Caption(), {0, 0, c.Width(), c.Height()}, font, text, style);
    if (GetFocus() == window_) {
        // The canvas's queued drawing is flushed before the focus rectangle goes straight onto its
        // device context, with the text and background colours fixed first.
        GdiFlush();
        RECT r{0, 0, c.Width(), c.Height()};
        SetTextColor(c.Dc(), RGB(0, 0, 0));
        SetBkColor(c.Dc(), RGB(255, 255, 255));
        DrawFocusRect(c.Dc(), &r);
        GdiFlush();
    }
}

void LinkLabelWindow::Email(std::string_view recipient, std::string_view subject, std::string_view body) {
    CountEvent(TestEvent::LinkStarted);
    ShellPumpsMessages();
    OpenMailLink(recipient, subject, body);
}

void LinkLabelWindow::OpenInBrowser(std::string_view url, HWND form) {
    CountEvent(TestEvent::LinkStarted);
    BrowserPlatform platform{
        [] { return WriteTemporaryPage(); },
        [](const std::string& file) -> std::optional<std::string> {
            wchar_t program[MAX_PATH + 1] = {};
            const auto found = reinterpret_cast<INT_PTR>(FindExecutableW(Wide(file).c_str(), nullptr, program));
            // FindExecutableW reports success with a value above 32, and anything else means no
            // program is associated.
            if (found <= 32) return std::nullopt;
            std::wstring path = program;
            while (!path.empty() && path.back() == L' ') path.pop_back();
            return Narrow(path);
        },
        [form](const std::string& program, const std::string& parameters) {
            const auto started = reinterpret_cast<INT_PTR>(ShellExecuteW(
                form, L"open", Wide(program).c_str(), Wide(parameters).c_str(), nullptr, SW_SHOWNORMAL));
            return started > 32;
        },
        [form](const std::string& text, const std::string& title) {
            MessageBoxW(form, Wide(text).c_str(), Wide(title).c_str(), MB_OK | MB_ICONWARNING);
        },
        [](const std::string& file) { DeleteFileW(Wide(file).c_str()); },
    };
    // COM is set up on this thread before the shell calls, which may need it.
    EnsureCom();
    // In the test build the pump runs here, so the dialog sees Esc while the link is starting.
    ShellPumpsMessages();
    controls::OpenInBrowser(url, platform);
}

}  // namespace kurdop::controls

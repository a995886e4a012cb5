#include "dialogs/DialogFrame_win.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "ui/controls/ChoiceButton_win.h"
#include "ui/controls/LinkLabel_win.h"
#include "ui/controls/FlatButton_win.h"
#include "diagnostics/ErrorReport_win.h"
#include "ui/Fonts_win.h"
#include "base/win/System_win.h"
#include "ui/MessageLoop_win.h"
#include "ui/Screen_win.h"
#include "base/win/Wide.h"

using namespace kurdop::win;
using namespace kurdop::diagnostics;
using namespace kurdop::ui;
using namespace kurdop::controls;

namespace kurdop::dialogs {
namespace {

constexpr UINT kUnloadMessage = WM_APP + 0x4B;
// Windows 8.1 and later; the headers for older systems do not name it.
constexpr UINT kDpiChanged = 0x02E0;
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;
// The drop-down part of a list, below its field.
constexpr int kDropTwips = 2400;

std::vector<DialogFrame*>& OpenDialogs() {
    static std::vector<DialogFrame*> open;
    return open;
}

// A dialog template with no controls: the table makes them.
struct alignas(4) EmptyTemplate {
    DLGTEMPLATE head;
    WORD menu, windowClass, title;
};

void ClassicLook(HWND window) {
    // The frames keep the colours the table gives them only when drawn without a visual style.
    using SetTheme = HRESULT(WINAPI*)(HWND, LPCWSTR, LPCWSTR);
    static const auto setTheme = [] {
        HMODULE uxtheme = LoadLibraryW(L"uxtheme.dll");
        return uxtheme ? Function<SetTheme>(uxtheme, "SetWindowTheme") : nullptr;
    }();
    if (setTheme) setTheme(window, L"", L"");
}

// A read-only text box shows the arrow pointer, not the text cursor.
constexpr const wchar_t* kOriginalProc = L"Kurdop.OriginalProc";
LRESULT CALLBACK ArrowCursorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto original = reinterpret_cast<WNDPROC>(GetPropW(window, kOriginalProc));
    if (message == WM_SETCURSOR && LOWORD(lParam) == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        return TRUE;
    }
    if (message == WM_NCDESTROY) RemovePropW(window, kOriginalProc);
    return original ? CallWindowProcW(original, window, message, wParam, lParam)
                    : DefWindowProcW(window, message, wParam, lParam);
}

void ArrowCursor(HWND window) {
    SetPropW(window, kOriginalProc,
             reinterpret_cast<HANDLE>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ArrowCursorProc))));
}

RECT WindowRectFor(const Point& client, int dpi) {
    RECT r{0, 0, client.x, client.y};
    using Adjust = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = Function<Adjust>(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi");
    if (adjustForDpi) {
        adjustForDpi(&r, kStyle, FALSE, kExStyle, static_cast<UINT>(dpi));
    } else {
        AdjustWindowRectEx(&r, kStyle, FALSE, kExStyle);
    }
    return r;
}

// The work area (the screen less the task bar) of the monitor that holds most of the rectangle.
Rect WorkAreaOf(const RECT& r) {
    RECT work{};
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (HMONITOR monitor = MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST); monitor && GetMonitorInfoW(monitor, &info)) {
        work = info.rcWork;
    } else {
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    }
    RECT bar{};
    HWND taskBar = FindWindowW(L"Shell_TrayWnd", nullptr);
    if (!taskBar || !IsWindowVisible(taskBar) || !GetWindowRect(taskBar, &bar)) bar = RECT{};
    return WorkAreaLessTaskBar(Rect{work.left, work.top, work.right, work.bottom},
                               Rect{bar.left, bar.top, bar.right, bar.bottom});
}

}  // namespace

DialogFrame::~DialogFrame() { Destroy(); }

void DialogFrame::Open() {
    SetPreTranslate(&DialogFrame::PreTranslate);
    MarkHeldKeys();
    if (window_) {
        // Closed, but not gone yet (a control's handler still ran): it stays, as it was.
        unloadPosted_ = false;
        ShowWindow(window_, IsIconic(window_) ? SW_RESTORE : SW_SHOW);
        SetForegroundWindow(window_);
        return;
    }
    CommonControls();
    // Leaks planted on purpose in the test build, to show that the long-run test sees each.
    if (LeakPlanted("gdi")) {
        CreateSolidBrush(RGB(1, 2, 3));
        CountLiveHandles(HandleKind::Gdi, 1);
    }
    if (LeakPlanted("window")) CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    if (LeakPlanted("memory")) {
        auto* block = new char[1 << 20];
        for (int i = 0; i < (1 << 20); i += 4096) block[i] = 1;
    }
    EmptyTemplate blank{};
    blank.head.style = kStyle;
    blank.head.dwExtendedStyle = kExStyle;
    CreateDialogIndirectParamW(GetModuleHandleW(nullptr), &blank.head, nullptr, Proc, reinterpret_cast<LPARAM>(this));
    if (!window_) return;
    // Our controls' pictures, set up in several steps while the dialog was made, drawn once each.
    for (const std::unique_ptr<ControlWindow>& control : controls_) control->RenderIfStale();
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
}

bool DialogFrame::RunOver(HWND owner) {
    owner_ = owner;
    if (owner_) EnableWindow(owner_, FALSE);
    Open();
    if (window_ && owner_) SetWindowLongPtrW(window_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner_));
    bool closed = true;
    MSG msg;
    while (IsOpen()) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0 || got == -1) {
            // The program is ending: the dialog goes, and the program's own loop gets its quit.
            if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
            closed = false;
            break;
        }
        if (ui::PreTranslate(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    ReleaseOwner();
    return closed;
}

void DialogFrame::ReleaseOwner() {
    if (!owner_) return;
    EnableWindow(owner_, TRUE);
    if (IsOpen() && GetActiveWindow() == window_) SetActiveWindow(owner_);
    owner_ = nullptr;
}

void DialogFrame::Unload() {
    if (!window_ || unloadPosted_) return;
    // A click handler of one of the dialog's own controls asks for this: the controls go
    // after their message is done.
    unloadPosted_ = true;
    ShowWindow(window_, SW_HIDE);
    PostMessageW(window_, kUnloadMessage, 0, 0);
}

void DialogFrame::Destroy() {
    if (!window_) return;
    Unloading();
    auto& open = OpenDialogs();
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
    HWND window = std::exchange(window_, nullptr);
    DestroyWindow(window);  // the tool tip, owned by the dialog, goes with it
    toolTip_ = nullptr;
    tipped_.clear();
    controls_.clear();
    brushes_.clear();
    icons_.clear();
    pictures_.clear();
    unloadPosted_ = false;
}

bool DialogFrame::PreTranslate(MSG& msg) {
    for (DialogFrame* d : OpenDialogs()) {
        if (!d->window_) continue;
        // Enter held down repeats its key-down, and the dialog manager would press the default
        // button again for each repeat (one person added, then the emptied fields warned about,
        // the box closed and brought back by the next repeat): one press, one press of the
        // button. A control that takes Enter itself still gets every repeat.
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN && (msg.lParam & (1L << 30)) &&
            (msg.hwnd == d->window_ || IsChild(d->window_, msg.hwnd))) {
            const auto wants = SendMessageW(msg.hwnd, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg));
            if (!(wants & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE))) return true;
        }
        if (IsDialogMessageW(d->window_, &msg)) return true;
    }
    return false;
}

INT_PTR CALLBACK DialogFrame::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<DialogFrame*>(lParam);
        self->window_ = window;
        SetWindowLongPtrW(window, DWLP_USER, lParam);
    }
    auto* self = reinterpret_cast<DialogFrame*>(GetWindowLongPtrW(window, DWLP_USER));
    if (!self || self->window_ != window) return FALSE;
    INT_PTR result = FALSE;
    RunHandler(self->table_.name + ".DialogProc", [&] { result = self->Handle(message, wParam, lParam); });
    return result;
}

INT_PTR DialogFrame::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            table_ = Describe();
            SetWindowTextW(window_, Wide(table_.title).c_str());
            if (table_.iconId) {
                HINSTANCE instance = GetModuleHandleW(nullptr);
                for (const bool big : {false, true}) {
                    const int side = GetSystemMetrics(big ? SM_CXICON : SM_CXSMICON);
                    IconHandle icon(static_cast<HICON>(
                        LoadImageW(instance, MAKEINTRESOURCEW(table_.iconId), IMAGE_ICON, side, side, 0)));
                    if (!icon) continue;
                    SendMessageW(window_, WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon.get()));
                    icons_.push_back(std::move(icon));
                }
            }
            dpi_ = WindowDpi(window_);
            described_ = table_;
            // Centred on the work area of the screen it opens on.
            const RECT placed = Fit(dpi_, nullptr, std::nullopt);
            MakeControls();
            Place(dpi_, placed, false);
            OpenDialogs().push_back(this);
            Load();
            if (table_.initialFocus != 0 && Item(table_.initialFocus)) {
                SetFocus(Item(table_.initialFocus));
                return FALSE;
            }
            return TRUE;
        }
        case kUnloadMessage:
            if (!unloadPosted_) return TRUE;  // opened again before it went
            // A control whose handler is still running (its click showed a box, or the shell
            // runs a message loop while it starts a program) would go on in freed memory: the
            // dialog goes once that handler has returned.
            for (const std::unique_ptr<ControlWindow>& control : controls_) {
                if (control->Running()) {
                    control->AfterHandlers([window = window_] { PostMessageW(window, kUnloadMessage, 0, 0); });
                    return TRUE;
                }
            }
            Destroy();
            return TRUE;
        case WM_CLOSE:
            if (QueryUnload()) Unload();
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDCANCEL) {  // Esc and the close box
                if (QueryUnload()) Unload();
                return TRUE;
            }
            Command(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
            return TRUE;
        case WM_NOTIFY: {
            LRESULT result = 0;
            if (ReflectCustomDraw(lParam, result)) {
                SetWindowLongPtrW(window_, DWLP_MSGRESULT, result);
                return TRUE;
            }
            // Any other control's notice (a list's): the dialog's own, which sets its result.
            return OtherMessage(message, wParam, lParam) ? TRUE : FALSE;
        }
        case WM_DRAWITEM: {
            auto* draw = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
            const RECT& r = draw->rcItem;
            // A picture depends only on its size and scale: drawn once, copied at each paint (a
            // focus change or a press repaints it too).
            const int id = static_cast<int>(draw->CtlID);
            std::unique_ptr<GdiCanvas>& picture = pictures_[id];
            if (GdiCanvas::Ensure(picture, r.right - r.left, r.bottom - r.top, dpi_)) PaintPicture(id, *picture);
            picture->CopyTo(draw->hDC, r.left, r.top);
            if (draw->itemState & ODS_FOCUS) {
                RECT focus = r;
                InflateRect(&focus, -1, -1);
                DrawFocusRect(draw->hDC, &focus);
            }
            return TRUE;
        }
        case WM_CTLCOLORDLG:
            return reinterpret_cast<INT_PTR>(Brush(HighContrast() ? kSysButtonFace : table_.back));
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
            return Colours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case kDpiChanged: {
            dpi_ = HIWORD(wParam);
            // Where the system suggests, on the screen it suggests, but kept within that
            // screen's work area, and given way as that asks.
            const RECT suggested = *reinterpret_cast<const RECT*>(lParam);
            Place(dpi_, Fit(dpi_, &suggested, Point{suggested.left, suggested.top}), true);
            // Grown, the window keeps its old picture where it stood before (the frames' lines at
            // the old scale): all of it is drawn again.
            RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
            return TRUE;
        }
        case WM_SYSCOLORCHANGE:
        case WM_SETTINGCHANGE:
            brushes_.clear();
            pictures_.clear();
            for (HWND child = GetWindow(window_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
                SendMessageW(child, message, wParam, lParam);
            }
            InvalidateRect(window_, nullptr, TRUE);
            return FALSE;
        default:
            return OtherMessage(message, wParam, lParam) ? TRUE : FALSE;
    }
}

void DialogFrame::MakeControls() {
    for (std::size_t i = 0; i < table_.controls.size(); ++i) {
        if (!table_.controls[i].Has(kMadeLater)) MakeControl(i);
    }
}

void DialogFrame::MakeLater() {
    const std::vector<ControlDesc>& table = table_.controls;
    HWND before = nullptr;  // the control made last in the table's order
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ControlDesc& d = table[i];
        if (HWND made = Item(d.id)) {
            before = made;
            continue;
        }
        if (!d.Has(kMadeLater)) continue;
        HWND made = MakeControl(i);
        if (!made) continue;
        // Its place in the tab order is its place in the table, after the label that names it.
        if (!d.Has(kBehind)) {
            SetWindowPos(made, before ? before : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
        if (!ControlWindow::From(made)) SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(d.font, dpi_)), TRUE);
        before = made;
    }
}

HWND DialogFrame::MakeControl(std::size_t i) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    const std::vector<ControlDesc>& table = table_.controls;
    const ControlDesc& d = table[i];
    const Rect r = PixelRect(table, i, dpi_);
    const DWORD common = WS_CHILD | WS_VISIBLE | (StartsGroup(table, i) ? WS_GROUP : 0u) |
                         (TabStop(table, i) ? WS_TABSTOP : 0u) | (d.Has(kBehind) ? WS_CLIPSIBLINGS : 0u);
    const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(d.id));
    const std::wstring caption = Wide(d.caption);
    HWND made = nullptr;
    std::unique_ptr<ControlWindow> own;
    switch (d.kind) {
        case ControlKind::Frame:
            made = CreateWindowExW(WS_EX_TRANSPARENT, L"Button", caption.c_str(), common | BS_GROUPBOX, r.left, r.top,
                                   r.Width(), r.Height(), window_, id, instance, nullptr);
            ClassicLook(made);
            break;
        case ControlKind::Label: {
            const DWORD align = d.Has(kCentre) ? SS_CENTER : d.Has(kRight) ? SS_RIGHT : SS_LEFT;
            // A label with an access key names the control after it; any other shows its "&".
            const DWORD prefix = d.caption.find('&') == std::string::npos ? SS_NOPREFIX : 0u;
            made = CreateWindowExW(0, L"Static", caption.c_str(),
                                   common | align | prefix | (d.Has(kBorder) ? WS_BORDER : 0u) |
                                       (d.Has(kWrap) ? 0u : static_cast<DWORD>(SS_ENDELLIPSIS)),
                                   r.left, r.top, r.Width(), r.Height(), window_, id, instance, nullptr);
            break;
        }
        case ControlKind::DropDownList:
            made = CreateWindowExW(0, L"ComboBox", caption.c_str(),
                                   common | (d.Has(kEditable) ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST) |
                                       CBS_HASSTRINGS | WS_VSCROLL,
                                   r.left, r.top, r.Width(), r.Height() + TwipsToPixels(kDropTwips, dpi_), window_,
                                   id, instance, nullptr);
            ClassicLook(made);
            break;
        case ControlKind::TextBox:
            made = d.Has(kSingleLine)
                       ? CreateWindowExW(WS_EX_CLIENTEDGE, L"Edit", caption.c_str(), common | ES_AUTOHSCROLL, r.left,
                                         r.top, r.Width(), r.Height(), window_, id, instance, nullptr)
                       : CreateWindowExW(d.Has(kBorder) ? WS_EX_CLIENTEDGE : 0u, L"Edit", caption.c_str(),
                                         common | ES_MULTILINE | ES_AUTOVSCROLL |
                                             (d.Has(kReadOnly) ? ES_READONLY : 0u) |
                                             (d.Has(kCentre) ? ES_CENTER : 0u) | (d.Has(kVScroll) ? WS_VSCROLL : 0u),
                                         r.left, r.top, r.Width(), r.Height(), window_, id, instance, nullptr);
            if (d.Has(kReadOnly)) ArrowCursor(made);
            break;
        case ControlKind::ListBox:
            made = CreateWindowExW(WS_EX_CLIENTEDGE, L"ListBox", caption.c_str(),
                                   common | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL |
                                       (d.Has(kMultiSelect) ? LBS_MULTIPLESEL : 0u),
                                   r.left, r.top, r.Width(), r.Height(), window_, id, instance, nullptr);
            break;
        case ControlKind::ListView:
            made = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, caption.c_str(),
                                   common | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                                   r.left, r.top, r.Width(), r.Height(), window_, id, instance, nullptr);
            break;
        case ControlKind::Picture:
            made = d.Has(kClickable)
                       ? CreateWindowExW(0, L"Button", caption.c_str(), common | BS_OWNERDRAW, r.left, r.top,
                                         r.Width(), r.Height(), window_, id, instance, nullptr)
                       : CreateWindowExW(0, L"Static", caption.c_str(), common | SS_OWNERDRAW, r.left, r.top,
                                         r.Width(), r.Height(), window_, id, instance, nullptr);
            break;
        case ControlKind::FlatButton:
            own = std::make_unique<FlatButtonWindow>(window_, d, r, dpi_);
            break;
        case ControlKind::CheckButton:
            own = std::make_unique<CheckButtonWindow>(window_, d, r, dpi_);
            break;
        case ControlKind::OptionButton:
            own = std::make_unique<OptionButtonWindow>(window_, d, r, dpi_);
            break;
        case ControlKind::LinkLabel:
            own = std::make_unique<LinkLabelWindow>(window_, d, r, dpi_);
            break;
    }
    if (own) {
        made = own->Handle();
        // Our controls get their group and tab stop from the table too.
        const LONG_PTR style = GetWindowLongPtrW(made, GWL_STYLE);
        LONG_PTR wanted = (style & ~LONG_PTR(WS_GROUP | WS_TABSTOP)) | (common & (WS_GROUP | WS_TABSTOP));
        if (d.kind == ControlKind::OptionButton) wanted = (wanted & ~LONG_PTR(WS_TABSTOP)) | (style & WS_TABSTOP);
        if (d.kind == ControlKind::OptionButton && TabStop(table, i)) wanted |= WS_TABSTOP;
        SetWindowLongPtrW(made, GWL_STYLE, wanted);
        controls_.push_back(std::move(own));
    }
    if (made && d.Has(kDisabled)) EnableWindow(made, FALSE);
    if (made && d.Has(kBehind)) {
        SetWindowPos(made, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    if (made && !d.toolTip.empty()) SetToolTip(d.id, d.toolTip);
    return made;
}

RECT DialogFrame::Fit(int dpi, const RECT* onScreen, std::optional<Point> at) {
    RECT area{};
    if (onScreen) {
        area = *onScreen;
    } else {
        GetWindowRect(window_, &area);
    }
    const RECT edges = WindowRectFor(Point{0, 0}, dpi);
    FittedDialog fitted =
        FitToWorkArea(described_.controls, described_.widthTwips, described_.heightTwips, described_.give, dpi,
                      FrameEdges{-edges.left, -edges.top, edges.right, edges.bottom}, WorkAreaOf(area), at);
    table_.controls = std::move(fitted.controls);
    table_.widthTwips = fitted.widthTwips;
    table_.heightTwips = fitted.heightTwips;
    return RECT{fitted.window.left, fitted.window.top, fitted.window.right, fitted.window.bottom};
}

void DialogFrame::Place(int dpi, const RECT& window, bool rescaled) {
    const BOOL shown = IsWindowVisible(window_);
    SetWindowPos(window_, nullptr, window.left, window.top, window.right - window.left, window.bottom - window.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    const std::vector<ControlDesc>& table = table_.controls;
    for (std::size_t i = 0; i < table.size(); ++i) {
        HWND control = Item(table[i].id);
        if (!control) continue;
        const Rect r = PixelRect(table, i, dpi);
        if (ControlWindow* own = ControlWindow::From(control)) {
            if (rescaled) own->Place(r, dpi);
            continue;
        }
        const int height = r.Height() + (table[i].kind == ControlKind::DropDownList ? TwipsToPixels(kDropTwips, dpi) : 0);
        // Made where they belong, the controls are moved only when the scale changes.
        if (rescaled) SetWindowPos(control, nullptr, r.left, r.top, r.Width(), height, SWP_NOZORDER | SWP_NOACTIVATE);
        // A dialog not shown yet draws its controls once, when it shows.
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(table[i].font, dpi)), shown);
    }
}

HBRUSH DialogFrame::Brush(Colour c) {
    const COLORREF rgb = Resolve(c);
    for (auto& [colour, brush] : brushes_) {
        if (colour == rgb) return brush.get();
    }
    brushes_.emplace_back(rgb, BrushHandle(CreateSolidBrush(rgb)));
    return brushes_.back().second.get();
}

INT_PTR DialogFrame::Colours(HDC dc, HWND control) {
    // A list's drop-down part belongs to its list.
    const ControlDesc* desc = nullptr;
    for (const ControlDesc& d : table_.controls) {
        HWND item = Item(d.id);
        if (!item) continue;
        bool match = item == control;
        if (!match && d.kind == ControlKind::DropDownList) {
            COMBOBOXINFO info{};
            info.cbSize = sizeof info;
            match = SendMessageW(item, CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&info)) &&
                    (info.hwndList == control || info.hwndItem == control);
        }
        if (match) {
            desc = &d;
            break;
        }
    }
    if (HighContrast()) {
        const bool field = desc && (desc->kind == ControlKind::DropDownList || desc->kind == ControlKind::TextBox ||
                                    desc->kind == ControlKind::ListBox || desc->kind == ControlKind::ListView);
        SetTextColor(dc, Resolve(field ? kSysWindowText : kSysButtonText));
        SetBkColor(dc, Resolve(field ? kSysWindow : kSysButtonFace));
        return reinterpret_cast<INT_PTR>(Brush(field ? kSysWindow : kSysButtonFace));
    }
    const Colour back = desc ? desc->back : table_.back;
    SetTextColor(dc, Resolve(desc ? desc->fore : kNavy));
    SetBkColor(dc, Resolve(back));
    if (desc && desc->Has(kTransparent)) SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<INT_PTR>(Brush(back));
}

void DialogFrame::SetToolTip(int id, const std::string& text) {
    HWND control = Item(id);
    if (!control) return;
    if (!toolTip_) {
        toolTip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0,
                                   0, window_, nullptr, GetModuleHandleW(nullptr), nullptr);
        if (!toolTip_) return;
    }
    const std::wstring wide = Wide(text);
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = window_;
    info.uId = reinterpret_cast<UINT_PTR>(control);
    info.lpszText = const_cast<wchar_t*>(wide.c_str());
    // A second call changes the text of the tool that is there.
    if (std::find(tipped_.begin(), tipped_.end(), control) != tipped_.end()) {
        SendMessageW(toolTip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
    } else {
        SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
        tipped_.push_back(control);
    }
}

}  // namespace kurdop::dialogs

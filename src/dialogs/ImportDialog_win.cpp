#include "dialogs/ImportDialog_win.h"

#include <commctrl.h>
#include <commdlg.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Clock.h"
#include "base/Utf16.h"
#include "base/win/System_win.h"
#include "base/win/Wide.h"
#include "dialogs/DialogFrame_win.h"
#include "dialogs/ImportDialog.h"
#include "dialogs/ImportDialogIds.h"
#include "dialogs/ImportRowFields_win.h"
#include "diagnostics/ErrorReport_win.h"
#include "namedays/BalloonTitle_win.h"
#include "people/ContactFile_win.h"
#include "people/ContactImport.h"
#include "people/VCard.h"
#include "res/resource.h"
#include "ui/MessageLoop_win.h"
#include "ui/Screen_win.h"

using namespace kurdop::win;
using namespace kurdop::diagnostics;
using namespace kurdop::namedays;
using namespace kurdop::people;
using namespace kurdop::ui;

namespace kurdop::dialogs {
namespace {

static_assert(kImportAdd == IDOK);
static_assert(kImportCancel == IDCANCEL);

constexpr std::string_view kTitle = "Névjegyek importálása";

MonthNames UserMonthNames() {
    MonthNames names;
    for (int i = 0; i < 12; ++i) names[static_cast<std::size_t>(i)] = MonthName(i + 1);
    return names;
}

void Box(HWND owner, std::string_view text) {
    MessageBoxW(owner, Wide(text).c_str(), Wide(kTitle).c_str(), MB_OK | MB_ICONWARNING);
}

// The file the user chose, or nothing when the dialog was cancelled.
std::optional<std::wstring> AskForFile(HWND owner) {
    wchar_t path[MAX_PATH] = L"";
    const std::wstring title = Wide(kTitle);
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = L"Névjegyfájlok (*.vcf)\0*.vcf\0Minden fájl (*.*)\0*.*\0";
    ofn.lpstrFile = path;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrTitle = title.c_str();
    ofn.lpstrDefExt = L"vcf";
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    // The file dialog's library is loaded when it is first asked for.
    using OpenDialog = BOOL(WINAPI*)(OPENFILENAMEW*);
    static const auto open = [] {
        HMODULE comdlg = LoadLibraryW(L"comdlg32.dll");
        return comdlg ? Function<OpenDialog>(comdlg, "GetOpenFileNameW") : nullptr;
    }();
    if (!open || !open(&ofn)) return std::nullopt;
    return std::wstring(path);
}

// The list's ticks: its own state images (unticked, ticked), drawn at the screen's scale. The
// list view's built-in check boxes would tick and untick at each repeat of a held key, and a
// virtual list keeps no state of its own for them.
HIMAGELIST TickImages(int dpi) {
    using Create = HIMAGELIST(WINAPI*)(int, int, UINT, int, int);
    using Add = int(WINAPI*)(HIMAGELIST, HBITMAP, HBITMAP);
    HMODULE comctl = LoadLibraryW(L"comctl32.dll");
    const auto create = comctl ? Function<Create>(comctl, "ImageList_Create") : nullptr;
    const auto add = comctl ? Function<Add>(comctl, "ImageList_Add") : nullptr;
    if (!create || !add) return nullptr;
    const int side = ::MulDiv(16, dpi, 96);  // as the dialog's tickSide_
    HIMAGELIST images = create(side, side, ILC_COLOR24, 2, 0);
    if (!images) return nullptr;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, side * 2, side);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all{0, 0, side * 2, side};
    FillRect(dc, &all, GetSysColorBrush(COLOR_WINDOW));
    const int inset = ::MulDiv(2, dpi, 96);
    for (int i = 0; i < 2; ++i) {
        RECT box{i * side + inset, inset, (i + 1) * side - inset, side - inset};
        DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_FLAT | (i == 1 ? DFCS_CHECKED : 0u));
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    add(images, bitmap, nullptr);
    DeleteObject(bitmap);
    return images;
}

class ImportDialog : public DialogFrame {
public:
    ImportDialog(ImportList list, std::size_t skipped) : list_(std::move(list)), skipped_(skipped) {}
    ImportDialog(const ImportDialog&) = delete;
    ImportDialog& operator=(const ImportDialog&) = delete;

    // Shows the dialog over the owner and returns once it is closed: the people to add.
    std::vector<Person> Run(HWND owner) {
        if (!RunOver(owner)) result_.clear();
        return std::move(result_);
    }

private:
    DialogTable Describe() override {
        DialogTable s;
        s.name = "frmImport";
        s.title = std::string(kTitle);
        s.widthTwips = kImportDialogWidth;
        s.heightTwips = kImportDialogHeight;
        s.give = kImportDialogGive;
        s.iconId = IDI_KURDOP;
        s.controls = ImportDialogControls();
        s.initialFocus = kImportList;
        return s;
    }

    void Load() override {
        RunHandler("frmImport.Form_Load()", [&] {
            HWND list = Item(kImportList);
            const int dpi = WindowDpi(Handle());
            SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                         LVS_EX_FULLROWSELECT | LVS_EX_LABELTIP);
            int column = 0;
            int listWidth = kImportListWidth;
            for (const ControlDesc& d : Table().controls) {
                if (d.id == kImportList) listWidth = d.rect.width;
            }
            for (const ImportColumnDesc& c : ImportColumns(listWidth)) {
                const std::wstring heading = Wide(c.heading);
                LVCOLUMNW lvc{};
                lvc.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
                lvc.pszText = const_cast<wchar_t*>(heading.c_str());
                lvc.cx = TwipsToPixels(c.widthTwips, dpi);
                lvc.iSubItem = column;
                SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&lvc));
                ++column;
            }
            tickSide_ = ::MulDiv(16, dpi, 96);
            if (HIMAGELIST ticks = TickImages(dpi)) {
                SendMessageW(list, LVM_SETIMAGELIST, LVSIL_STATE, reinterpret_cast<LPARAM>(ticks));
            }
            SendMessageW(list, LVM_SETCALLBACKMASK, LVIS_STATEIMAGEMASK, 0);
            SetPropW(list, kSelf, this);
            SetPropW(list, kListProc,
                     reinterpret_cast<HANDLE>(SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ListProc))));
            SendMessageW(list, LVM_SETITEMCOUNT, list_.Size(), LVSICF_NOINVALIDATEALL);

            fields_.Fill(Handle(), UserMonthNames());
            HWND lead = Item(kImportLead);
            for (const LeadText& t : kLeadTexts) {
                SendMessageW(lead, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(t.choice).c_str()));
                if (t.lead == kDefaultLead) SendMessageW(lead, CB_SETCURSEL, SendMessageW(lead, CB_GETCOUNT, 0, 0) - 1, 0);
            }
            // Enter in the row's fields must not close the dialog with an edit half done: the
            // dialog manager gives Enter to this default button, which has no size, no tab stop
            // and is never shown.
            CreateWindowExW(0, L"Button", L"", WS_CHILD | BS_DEFPUSHBUTTON, 0, 0, 0, 0, Handle(),
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kImportEnter)), GetModuleHandleW(nullptr), nullptr);
            SendMessageW(Handle(), DM_SETDEFID, kImportEnter, 0);
            UpdateCount();
            if (list_.Size() > 0) Select(0);
            ShowRow();
        });
    }

    bool QueryUnload() override {
        result_.clear();
        ReleaseOwner();
        return true;
    }

    void Command(int id, int code, HWND) override {
        switch (id) {
            case kImportAdd:
                if (code == BN_CLICKED) Add();
                break;
            case kImportCancel:
                if (code == BN_CLICKED && QueryUnload()) Unload();
                break;
            case kImportEnter:
                if (code == BN_CLICKED) EnterPressed();
                break;
            case kImportTickAll:
            case kImportTickNone:
                if (code == BN_CLICKED) TickEvery(id == kImportTickAll);
                break;
            default:
                if (fields_.Command(id, code) && fields_.Shown()) {
                    Redraw(*fields_.Shown());
                    UpdateCount();
                }
                break;
        }
    }

    bool OtherMessage(UINT message, WPARAM, LPARAM lParam) override {
        if (message != WM_NOTIFY) return false;
        const auto* head = reinterpret_cast<const NMHDR*>(lParam);
        if (head->idFrom != static_cast<UINT_PTR>(kImportList)) return false;
        bool handled = false;
        RunHandler("frmImport.lvwNevjegyek_Notify()", [&] { handled = ListNotice(head); });
        return handled;
    }

    // The list's ticks, handled before the list sees the input (whichever loop dispatches it: the
    // list runs one of its own while a press on it may become a drag): Space ticks or unticks the
    // chosen row (once, however long it is held), a left press on a row's tick changes it. A
    // right press, a key's release and a press elsewhere on the row only do what the list does
    // with them (choose the row). True when the message is used up.
    bool TickMessage(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
        bool used = false;
        RunHandler("frmImport.lvwNevjegyek_Tick()", [&] {
            if (message == WM_KEYDOWN && wParam == VK_SPACE) {
                used = true;
                if (lParam & (1L << 30)) return;  // a held key's repeat
                // The chosen (highlighted) row: a click on a row may leave the focus mark elsewhere.
                if (const auto chosen = Chosen()) Toggle(*chosen);
                return;
            }
            if (message == WM_CHAR && wParam == L' ') {
                used = true;  // not a letter to look rows up by
                return;
            }
            const bool right = message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK;
            if (message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK && !right) return;
            LVHITTESTINFO hit{};
            hit.pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            const auto at = SendMessageW(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
            if (at < 0 || static_cast<std::size_t>(at) >= list_.Size()) return;
            if (right) {
                // Only chooses the row. The list's own handling would wait in a loop of its own
                // for a drag, where the next press can go astray.
                used = true;
                SetFocus(list);
                Select(static_cast<std::size_t>(at));
                return;
            }
            // The tick stands at the row's left end. A list that chooses whole rows reports the
            // whole row as its tick, its icon and its text: the place is told by the tick's width.
            RECT row{LVIR_BOUNDS, 0, 0, 0};
            SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&row));
            if (hit.pt.x < row.left || hit.pt.x >= row.left + tickSide_ + ::MulDiv(4, WindowDpi(list), 96)) return;
            used = true;
            SetFocus(list);
            Select(static_cast<std::size_t>(at));
            Toggle(static_cast<std::size_t>(at));
        });
        return used;
    }

    static constexpr const wchar_t* kSelf = L"Kurdop.ImportDialog";
    static constexpr const wchar_t* kListProc = L"Kurdop.ListProc";
    static LRESULT CALLBACK ListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
        const auto original = reinterpret_cast<WNDPROC>(GetPropW(list, kListProc));
        auto* self = static_cast<ImportDialog*>(GetPropW(list, kSelf));
        if (message == WM_NCDESTROY) {
            RemovePropW(list, kListProc);
            RemovePropW(list, kSelf);
        } else if (self && self->TickMessage(list, message, wParam, lParam)) {
            return 0;
        }
        return original ? CallWindowProcW(original, list, message, wParam, lParam) : DefWindowProcW(list, message, wParam, lParam);
    }

    bool ListNotice(const NMHDR* head) {
        switch (head->code) {
            case LVN_GETDISPINFOW: {
                LVITEMW& item = reinterpret_cast<NMLVDISPINFOW*>(const_cast<NMHDR*>(head))->item;
                const auto index = static_cast<std::size_t>(item.iItem);
                if (item.iItem < 0 || index >= list_.Size()) return true;
                if ((item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0 && item.iSubItem >= 0 &&
                    static_cast<std::size_t>(item.iSubItem) < kImportColumnCount) {
                    const std::wstring text = Wide(list_.CellText(index, static_cast<ImportColumn>(item.iSubItem)));
                    lstrcpynW(item.pszText, text.c_str(), item.cchTextMax);
                }
                if (item.mask & LVIF_STATE) {
                    item.state = (item.state & ~LVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(list_.Row(index).ticked ? 2 : 1);
                    item.stateMask |= LVIS_STATEIMAGEMASK;
                }
                return true;
            }
            case LVN_ITEMCHANGED:
                ShowRow();
                return true;
            case LVN_ODFINDITEMW:
                // Typing a row's first letters finds it by its form of address.
                SetWindowLongPtrW(Handle(), DWLP_MSGRESULT, FindRow(*reinterpret_cast<const NMLVFINDITEMW*>(head)));
                return true;
            default:
                return false;
        }
    }

    LRESULT FindRow(const NMLVFINDITEMW& find) {
        if (!(find.lvfi.flags & (LVFI_STRING | LVFI_PARTIAL)) || !find.lvfi.psz) return -1;
        const std::wstring typed = find.lvfi.psz;
        if (typed.empty() || list_.Size() == 0) return -1;
        const std::size_t start = find.iStart >= 0 ? static_cast<std::size_t>(find.iStart) % list_.Size() : 0;
        for (std::size_t n = 0; n < list_.Size(); ++n) {
            const std::size_t i = (start + n) % list_.Size();
            const std::wstring text = Wide(list_.Row(i).person.formOfAddress);
            if (text.size() >= typed.size() &&
                CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, text.c_str(), static_cast<int>(typed.size()),
                               typed.c_str(), static_cast<int>(typed.size())) == CSTR_EQUAL) {
                return static_cast<LRESULT>(i);
            }
        }
        return -1;
    }

    std::optional<std::size_t> Chosen() const {
        const auto at = SendMessageW(Item(kImportList), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
        if (at < 0 || static_cast<std::size_t>(at) >= list_.Size()) return std::nullopt;
        return static_cast<std::size_t>(at);
    }

    void Select(std::size_t index) {
        HWND list = Item(kImportList);
        LVITEMW item{};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(list, LVM_SETITEMSTATE, index, reinterpret_cast<LPARAM>(&item));
        SendMessageW(list, LVM_ENSUREVISIBLE, index, FALSE);
    }

    void Toggle(std::size_t index) {
        list_.Toggle(index);
        Redraw(index);
        UpdateCount();
    }

    // "Mind" or "Egyik sem": the rows in view show their new ticks, the count line follows.
    void TickEvery(bool tick) {
        RunHandler(tick ? "frmImport.cmdMind_Click()" : "frmImport.cmdEgyikSem_Click()", [&] {
            if (tick) list_.TickAll();
            else list_.UntickAll();
            if (list_.Size() > 0) SendMessageW(Item(kImportList), LVM_REDRAWITEMS, 0, static_cast<LPARAM>(list_.Size() - 1));
            UpdateCount();
        });
    }

    void Redraw(std::size_t index) {
        SendMessageW(Item(kImportList), LVM_REDRAWITEMS, index, static_cast<LPARAM>(index));
    }

    void UpdateCount() {
        SetWindowTextW(Item(kImportCountLine), Wide(ImportCountLine(list_.Size(), list_.TickedCount(), skipped_)).c_str());
    }

    // The chosen row in the fields under the list; the row left is drawn again, its days in order.
    void ShowRow() {
        if (const auto left = fields_.Show(Chosen())) Redraw(*left);
    }

    // Enter on the list adds the ticked people; in the row's fields it only goes back to the list,
    // the change being made already.
    void EnterPressed() {
        HWND focus = GetFocus();
        if (focus == Item(kImportList)) {
            Add();
        } else if (focus && IsChild(Handle(), focus)) {
            SetFocus(Item(kImportList));
        }
    }

    void Add() {
        RunHandler("frmImport.cmdHozzaad_Click()", [&] {
            if (fields_.Shown()) {  // the row being edited is added: its days in order
                fields_.Tidy();
                Redraw(*fields_.Shown());
            }
            if (list_.TickedCount() == 0) {
                Box(Handle(), kNoneTickedText);
                return;
            }
            const auto lead = SendMessageW(Item(kImportLead), CB_GETCURSEL, 0, 0);
            ImportChoice choice = list_.Chosen(lead >= 0 && static_cast<std::size_t>(lead) < std::size(kLeadTexts)
                                                   ? kLeadTexts[lead].lead
                                                   : kDefaultLead);
            if (choice.badRow) {
                const Person& p = list_.Row(*choice.badRow).person;
                Select(*choice.badRow);
                ShowRow();
                Box(Handle(), ImportProblemText(choice.problem, p.formOfAddress.empty() ? p.name : p.formOfAddress));
                int field = kImportFormOfAddress;
                if (choice.problem == ImportProblem::NoDay && list_.OwnDays(*choice.badRow)) field = kImportDay1;
                if (choice.problem == ImportProblem::UnreadableName || choice.problem == ImportProblem::NoName) {
                    field = kImportList;
                }
                SetFocus(Item(field));
                return;
            }
            result_ = std::move(choice.people);
            ReleaseOwner();
            Unload();
        });
    }

    ImportList list_;
    ImportRowFields fields_{list_};
    std::size_t skipped_;
    std::vector<Person> result_;
    int tickSide_ = 16;  // the tick's width, in pixels
};

}  // namespace

std::vector<Person> ShowImportDialog(HWND owner, const std::vector<Person>& kept) {
    std::vector<Person> result;
    RunHandler("frmImport.Show()", [&] {
        const std::optional<std::wstring> path = AskForFile(owner);
        if (!path) return;
        const ContactFileRead file = ReadContactFile(*path);
        if (file.error != ContactFileError::None) {
            Box(owner, ContactFileErrorText(file.error, Narrow(*path)));
            return;
        }
        VCardRead read = ReadVCards(file.bytes);
        if (read.error) {
            Box(owner, VCardErrorText(*read.error));
            return;
        }
        std::vector<ImportRow> rows = ImportRows(read.contacts, kept, Now());
        if (rows.empty()) {
            Box(owner, kNoContactText);
            return;
        }
        SortForReading(rows);
        ImportDialog dialog(ImportList(std::move(rows), UserMonthNames()), read.skipped);
        result = dialog.Run(owner);
    });
    return result;
}

}  // namespace kurdop::dialogs

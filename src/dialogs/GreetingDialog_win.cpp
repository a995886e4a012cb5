/*
 * Builds and shows the greeting window. ShowGreetingDialog collects the twelve month names, asks
 * GreetingFor for the person's greeting as of Now(), and runs a GreetingDialog over the owner
 * until it closes. Describe gives the frame its table and Load fills the person, occasion and wish
 * fields. The mail and copy buttons read the edit box again at click time, so the user's edits
 * reach the link and the clipboard. Each step runs inside RunHandler under its own name.
 */
#include "dialogs/GreetingDialog_win.h"

#include <shellapi.h>

#include <array>
#include <cstring>
#include <string>

#include "base/Clock.h"
#include "base/win/System_win.h"
#include "base/win/Wide.h"
#include "diagnostics/ErrorReport_win.h"
#include "dialogs/DialogFrame_win.h"
#include "dialogs/GreetingDialog.h"
#include "namedays/BalloonTitle_win.h"
#include "people/Greeting.h"
#include "res/resource.h"
#include "ui/MessageLoop_win.h"

using namespace kurdop::win;
using namespace kurdop::people;
using namespace kurdop::diagnostics;

namespace kurdop::dialogs {
namespace {

// Esc comes to the dialog as IDCANCEL, so it reaches the same Command case as the "Bezárás" button
// only while these two ids are equal.
static_assert(kGreetingClose == IDCANCEL);

// The buffer has room for the terminator that GetWindowTextW writes. It is then cut to the count
// the call returns, so a failed read gives an empty string: "Boldog" (6) needs a 7-character
// buffer and is resized to 6.
std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The text as the clipboard's Unicode text; false where another program holds the clipboard.
bool CopyToClipboard(HWND owner, const std::wstring& text) {
    // Nothing is emptied when the open fails.
    if (!OpenClipboard(owner)) return false;
    EmptyClipboard();
    // The terminator is copied too, because CF_UNICODETEXT must end in one: 5 characters take 12
    // bytes with a 2-byte wchar_t.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    bool copied = false;
    if (memory) {
        if (void* at = GlobalLock(memory)) {
            std::memcpy(at, text.c_str(), bytes);
            GlobalUnlock(memory);
            // The clipboard owns the memory once it takes it.
            copied = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        }
        // Freed only when the clipboard did not take it, or when the lock failed. Memory the
        // clipboard took must not be freed here.
        if (!copied) GlobalFree(memory);
    }
    // Reached on every path after a successful open, even when the allocation failed, so the
    // clipboard is never left open.
    CloseClipboard();
    return copied;
}

class GreetingDialog : public DialogFrame {
public:
    explicit GreetingDialog(GreetingContent content) : content_(std::move(content)) {}

    // Shows the dialog over the owner and returns once it is closed.
    void Run(HWND owner) { RunOver(owner); }

private:
    DialogTable Describe() override {
        DialogTable s;
        s.name = "frmKoszontes";
        s.title = std::string(kGreetingTitle);
        s.widthTwips = kGreetingDialogWidth;
        s.heightTwips = kGreetingDialogHeight;
        s.iconId = IDI_KURDOP;
        s.controls = GreetingDialogControls();
        s.initialFocus = kGreetingText;
        return s;
    }

    void Load() override {
        RunHandler("frmKoszontes.Form_Load()", [&] {
            SetWindowTextW(Item(kGreetingWho), Wide(content_.who).c_str());
            SetWindowTextW(Item(kGreetingOccasion), Wide(content_.occasion).c_str());
            SetWindowTextW(Item(kGreetingText), Wide(content_.greeting.text).c_str());
        });
    }

    bool QueryUnload() override {
        ReleaseOwner();
        return true;
    }

    void Command(int id, int code, HWND) override {
        // Every notification from the edit box comes through Command too; only button clicks are
        // acted on.
        if (code != BN_CLICKED) return;
        switch (id) {
            case kGreetingMail:
                RunHandler("frmKoszontes.cmdLevel_Click()", [&] {
                    // The text as the user left it; the link is built here, and only a mailto:
                    // link is ever handed to the shell.
                    const Greeting edited{content_.greeting.subject, Narrow(TextOf(Item(kGreetingText)))};
                    // ShellExecuteW may hand the link to a handler that needs COM on the calling
                    // thread, so COM is set up before the call.
                    EnsureCom();
                    ShellExecuteW(nullptr, L"open", Wide(GreetingLink(content_.email, edited)).c_str(), nullptr, nullptr,
                                  SW_SHOW);
                });
                break;
            case kGreetingCopy:
                // The result is dropped: when another program holds the clipboard, the click
                // leaves it unchanged without a message.
                RunHandler("frmKoszontes.cmdMasolas_Click()", [&] { CopyToClipboard(Handle(), TextOf(Item(kGreetingText))); });
                break;
            case kGreetingClose:
                // The close button goes through QueryUnload, the same as any other close.
                if (QueryUnload()) Unload();
                break;
            default:
                break;
        }
    }

    GreetingContent content_;
};

}  // namespace

void ShowGreetingDialog(HWND owner, const Person& person) {
    RunHandler("frmKoszontes.Show()", [&] {
        std::array<std::string, 12> months;
        // Month m goes to index m - 1, so index 0 holds the first month.
        for (int m = 1; m <= 12; ++m) months[static_cast<std::size_t>(m - 1)] = namedays::MonthName(m);
        GreetingDialog dialog(GreetingFor(person, Now(), months));
        dialog.Run(owner);
    });
}

}  // namespace kurdop::dialogs

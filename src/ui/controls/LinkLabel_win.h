#pragma once
// The link label in a small window class of its own: its text, its hover look, the keyboard
// (Tab stops at it; Enter, Space and its access key follow it), and the mail and web links.

#include <string_view>

#include "ui/ControlWindow_win.h"
#include "ui/controls/LinkLabel.h"

namespace kurdop::controls {

class LinkLabelWindow : public ui::ControlWindow {
public:
    static constexpr ui::ControlKind kKind = ui::ControlKind::LinkLabel;
    static constexpr const wchar_t* kClass = L"Kurdop.LinkLabel";

    LinkLabelWindow(HWND parent, const ui::ControlDesc& desc, const ui::Rect& r, int dpi);

    // Opens a new mail to the address in the user's mail program.
    void Email(std::string_view recipient, std::string_view subject = {}, std::string_view body = {});
    // Opens the page in the browser, or says why it cannot; the boxes belong to the form.
    void OpenInBrowser(std::string_view url, HWND form);

private:
    void Render() override;

    LinkLabel core_;
};

}  // namespace kurdop::controls

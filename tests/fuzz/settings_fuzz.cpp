// What the program reads back from its settings and the system: "Auto", the program's folder
// and path as the start list keeps them, and the logon name in the settings dialog's caption.

#include "FuzzInput.h"
#include "ui/controls/FlatButton.h"
#include "dialogs/SettingsDialog.h"
#include "base/StartLists.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kurdop::fuzz::Input in(data, size);
    const std::string autoValue = in.Text();
    const std::string path = in.Text();
    const std::string name = in.Text();
    const auto state = kurdop::dialogs::ControlsForAuto(autoValue);
    kurdop::fuzz::Check(!state || autoValue == "0" || autoValue == "1" || autoValue == "2");
    const std::string folder = kurdop::ProgramFolder(path);
    kurdop::fuzz::Check(folder.size() <= path.size());
    const std::string start = kurdop::QuotedStartValue(kurdop::StartListPath(folder, name));
    kurdop::fuzz::Check(start.size() >= 2 && start.front() == '"' && start.back() == '"');
    // Whatever the name holds, the caption has no access key: the name's ampersands are shown.
    kurdop::fuzz::Check(!kurdop::controls::AccessKey(kurdop::dialogs::JustMeCaption(name)));
    return 0;
}

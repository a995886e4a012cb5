// The command line: the argument text cut from any command line, and the switch it names.

#include "FuzzInput.h"
#include "app/Switches.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const std::string argument = kurdop::app::CommandLineArguments(line);
    kurdop::fuzz::Check(argument.size() <= line.size());
    const kurdop::app::Switch k = kurdop::app::SwitchFromText(argument);
    // Only the five texts name a switch, compared whole.
    if (k != kurdop::app::Switch::None) {
        kurdop::fuzz::Check(argument == "-nev" || argument == "-ma" || argument == "-?" || argument == "/?" ||
                            argument == "-par" || argument == "-un");
    }
    return 0;
}

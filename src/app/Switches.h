#pragma once
// The command-line switches: which one a command line asks for.

#include <optional>
#include <string>
#include <string_view>

namespace kurdop::app {

enum class Switch {
    None,  // no switch: start-up goes on as without a command line
    AnnounceAndEnd,    // "-nev": the announcement box, then the program ends
    Announce,     // "-ma": the announcement box, then start-up goes on
    Help,   // "-?" or "/?": the help box, then the program ends
    Settings,    // "-par": the settings dialog, and start-up goes on
    CloseOthers,     // "-un": close the other running copies, then end
};

// kept: switches compared whole and case-sensitively, as scripts and start entries written for
// earlier releases use them.
// The switch a switch text names. The text is compared whole and case-sensitively:
// "-NEV", "nev" and "-nev -ma" are no switch. "/?" is taken as "-?", as the help text says.
Switch SwitchFromText(std::string_view text);

// "-ics FILE", the one switch with an argument: the file's name (its quotation marks taken off),
// or nothing for any other command line.
std::optional<std::string> IcsFileName(std::string_view text);

// The argument text of a whole command line: what follows the program's path (quoted or not)
// and the blanks after it, the way WinMain's command line is cut.
std::string CommandLineArguments(std::string_view commandLine);

}  // namespace kurdop::app

#pragma once
// The command-line switches: which one a command line asks for.

#include <optional>
#include <string>
#include <string_view>

namespace kurdop {

enum class Kapcsolo {
    Nincs,  // no switch: start-up goes on as without a command line
    Nev,    // "-nev": the announcement box, then the program ends
    Ma,     // "-ma": the announcement box, then start-up goes on
    Sugo,   // "-?" or "/?": the help box, then the program ends
    Par,    // "-par": the settings dialog, and start-up goes on
    Un,     // "-un": close the other running copies, then end
};

// The switch a switch text names. The text is compared whole and case-sensitively:
// "-NEV", "nev" and "-nev -ma" are no switch. "/?" is taken as "-?", as the help text says.
Kapcsolo KapcsoloSzovegbol(std::string_view text);

// "-ics FILE", the one switch with an argument: the file's name (its quotation marks taken off),
// or nothing for any other command line.
std::optional<std::string> IcsFajlNeve(std::string_view text);

// The argument text of a whole command line: what follows the program's path (quoted or not)
// and the blanks after it, the way WinMain's command line is cut.
std::string ParancssorArgumentum(std::string_view commandLine);

}  // namespace kurdop

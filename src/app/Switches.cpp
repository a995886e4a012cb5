/*
 * Plain text handling of the command line: naming a switch, cutting the program's path off a full
 * command line, and taking the file name out of "-ics". None of it touches Win32.
 */
#include "app/Switches.h"

namespace kurdop::app {

Switch SwitchFromText(std::string_view text) {
    if (text == "-nev") return Switch::AnnounceAndEnd;
    if (text == "-ma") return Switch::Announce;
    if (text == "-?" || text == "/?") return Switch::Help;
    if (text == "-par") return Switch::Settings;
    if (text == "-un") return Switch::CloseOthers;
    return Switch::None;
}

std::string CommandLineArguments(std::string_view commandLine) {
    std::size_t i = 0;
    // A quoted path runs to its closing quote. With no closing quote, the whole line is the path
    // and no arguments remain.
    if (!commandLine.empty() && commandLine[0] == '"') {
        const std::size_t close = commandLine.find('"', 1);
        i = close == std::string_view::npos ? commandLine.size() : close + 1;
    }
    while (i < commandLine.size() && commandLine[i] != ' ' && commandLine[i] != '\t') ++i;
    while (i < commandLine.size() && (commandLine[i] == ' ' || commandLine[i] == '\t')) ++i;
    return std::string(commandLine.substr(i));
}

std::optional<std::string> IcsFileName(std::string_view text) {
    constexpr std::string_view kSwitch = "-ics ";
    if (text.substr(0, kSwitch.size()) != kSwitch) return std::nullopt;
    std::string_view file = text.substr(kSwitch.size());
    while (!file.empty() && file.front() == ' ') file.remove_prefix(1);
    while (!file.empty() && file.back() == ' ') file.remove_suffix(1);
    // Quotes come off only as a matching pair. A stray quote left in the name rejects it, as does
    // an empty name.
    if (file.size() >= 2 && file.front() == '"' && file.back() == '"') file = file.substr(1, file.size() - 2);
    if (file.empty() || file.find('"') != std::string_view::npos) return std::nullopt;
    return std::string(file);
}

}  // namespace kurdop::app

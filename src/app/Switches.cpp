#include "app/Switches.h"

namespace kurdop {

Kapcsolo KapcsoloSzovegbol(std::string_view text) {
    if (text == "-nev") return Kapcsolo::Nev;
    if (text == "-ma") return Kapcsolo::Ma;
    if (text == "-?" || text == "/?") return Kapcsolo::Sugo;
    if (text == "-par") return Kapcsolo::Par;
    if (text == "-un") return Kapcsolo::Un;
    return Kapcsolo::Nincs;
}

std::string ParancssorArgumentum(std::string_view commandLine) {
    std::size_t i = 0;
    if (!commandLine.empty() && commandLine[0] == '"') {
        const std::size_t close = commandLine.find('"', 1);
        i = close == std::string_view::npos ? commandLine.size() : close + 1;
    }
    while (i < commandLine.size() && commandLine[i] != ' ' && commandLine[i] != '\t') ++i;
    while (i < commandLine.size() && (commandLine[i] == ' ' || commandLine[i] == '\t')) ++i;
    return std::string(commandLine.substr(i));
}

std::optional<std::string> IcsFajlNeve(std::string_view text) {
    constexpr std::string_view kSwitch = "-ics ";
    if (text.substr(0, kSwitch.size()) != kSwitch) return std::nullopt;
    std::string_view file = text.substr(kSwitch.size());
    while (!file.empty() && file.front() == ' ') file.remove_prefix(1);
    while (!file.empty() && file.back() == ' ') file.remove_suffix(1);
    if (file.size() >= 2 && file.front() == '"' && file.back() == '"') file = file.substr(1, file.size() - 2);
    if (file.empty() || file.find('"') != std::string_view::npos) return std::nullopt;
    return std::string(file);
}

}  // namespace kurdop

/*
 * Builds the version texts from the version constants: the plain version, plus the settings value
 * and the feedback subject, which add the Windows name and the language id.
 */
#include "diagnostics/ProductTexts.h"

#include "diagnostics/ErrorReport.h"

namespace kurdop::diagnostics {

std::string ProgramVersion() {
    return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + ".0." + std::to_string(kVersionBuild);
}

std::string VersionValue(std::string_view windowsVersion, std::int32_t languageId) {
    return ProgramVersion() + " [" + std::string(windowsVersion) + " / " + std::to_string(languageId) + "]";
}

std::string FeedbackSubject(std::string_view windowsVersion, std::int32_t languageId) {
    return "A Kurdopról " + ProgramVersion() + " verzió [" + std::string(windowsVersion) + " / " +
           std::to_string(languageId) + "]";
}

}  // namespace kurdop::diagnostics

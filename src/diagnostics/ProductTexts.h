#pragma once
// The program's version as its texts write it, and where its author and home page are.

#include <cstdint>
#include <string>
#include <string_view>

namespace kurdop::diagnostics {

// Where the feedback mail goes.
inline constexpr std::string_view kAuthorMail = "tolmavik@kurdop.hu";
// The program's home page: the address the browser gets, and as the about box shows it.
inline constexpr std::string_view kHomePageUrl = "http://www.kurdop.hu/";
inline constexpr std::string_view kHomePageCaption = "www.kurdop.hu";

// "3.6.0.502": major, minor, the fixed ".0.", revision.
std::string ProgramVersion();

// The settings value "Verzio": "3.6.0.502 [Windows XP / 1038]".
std::string VersionValue(std::string_view windowsVersion, std::int32_t languageId);

// The feedback mail's subject: "A Kurdopról 3.6.0.502 verzió [Windows XP / 1038]".
std::string FeedbackSubject(std::string_view windowsVersion, std::int32_t languageId);

}  // namespace kurdop::diagnostics

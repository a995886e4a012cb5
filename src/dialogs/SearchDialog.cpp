#include "dialogs/SearchDialog.h"
#include "dialogs/SearchDialogIds.h"

#include "base/TextCase.h"
#include "base/Utf16.h"
#include "dialogs/ImportDialog.h"
#include "namedays/DateStatistics.h"

using namespace kurdop::ui;

namespace kurdop::dialogs {

std::vector<DateLine> DateList(int year, const std::array<std::string, 12>& monthNames) {
    std::vector<DateLine> lines;
    lines.reserve(366);
    for (int month = 1; month <= 12; ++month) {
        // Only the first letter is made a capital: the rest of the name stays as the user's
        // language writes it.
        const std::string name = monthNames[static_cast<std::size_t>(month - 1)];
        const std::u16string wide = ToUtf16(name);
        const std::string first = wide.empty() ? std::string() : ProperCase(ToUtf8(wide.substr(0, 1)));
        const std::string shown = first + (wide.empty() ? std::string() : ToUtf8(wide.substr(1)));
        for (int day = 1; day <= 31; ++day) {
            if (!IsValid(DateTime{year, month, day})) continue;
            lines.push_back({shown + " " + std::to_string(day), month * 100 + day});
        }
    }
    return lines;
}

ItemDate SplitItemData(std::int32_t itemData) { return {itemData / 100, itemData % 100}; }

int TodaysLine(const DateTime& today) { return DayOfYear(today) - 1; }


std::vector<ControlDesc> SearchDialogControls() {
    auto frame = [](int id, const char* name, const char* caption, TwipsRect r) {
        ControlDesc d = Desc(ControlKind::Frame, id, name, caption, r);
        d.fore = kNavy;
        return d;
    };
    auto list = [](int id, const char* name, TwipsRect r, int container, Colour fore) {
        ControlDesc d = Desc(ControlKind::DropDownList, id, name, "", r, container);
        d.fore = fore;
        return d;
    };
    auto label = [](int id, const char* name, std::string caption, TwipsRect r, int container, unsigned flags,
                    Colour fore) {
        ControlDesc d = Desc(ControlKind::Label, id, name, std::move(caption), r, container);
        d.flags = flags | kTransparent | kCentre;
        d.fore = fore;
        return d;
    };
    const Colour nameText = Rgb(56, 108, 163);  // &H00A36C38&
    // The chosen name's days stand under its meaning, without a border: most names have one day,
    // and the room that Mária's four need on three lines is then the frame's margin.
    ControlDesc days = label(kSearchNameDays, "lnnap", "", {120, 1500, 2535, 615}, kSearchByNameFrame, kWrap, nameText);
    ControlDesc countLine =
        label(kSearchCountLine, "osszz", std::string(kCountLineAtStart), {60, 3420, 3015, 255}, kNoFrame, kBehind, kNavy);
    // The count line runs the dialog's whole width; a touch smaller, it fits in every face.
    countLine.font.points = 7.5;
    return {
        frame(kSearchByDateFrame, "datumsz", "&Dátum szerint :", {165, 60, 2775, 975}),
        list(kSearchDateList, "cmbDatum", {120, 240, 2535, 315}, kSearchByDateFrame, Rgb(0, 0, 192)),
        label(kSearchDateNames, "lszov", "", {120, 600, 2535, 255}, kSearchByDateFrame, kBorder, nameText),
        frame(kSearchByNameFrame, "Frame2", "&Név szerint:", {195, 1095, 2775, 2235}),
        list(kSearchNameList, "nev", {120, 240, 2535, 315}, kSearchByNameFrame, Rgb(0, 0, 255)),
        label(kSearchMeaning, "lnszov", "", {120, 600, 2535, 855}, kSearchByNameFrame, kBorder | kWrap, nameText),
        days,
        countLine,
        NavyButtonDesc(kSearchOk, "cmdOk", "&Ok", {2040, 3660, 975, 375}),
    };
}


std::string NameDaysText(const std::vector<people::MonthDay>& days, const std::array<std::string, 12>& monthNames) {
    std::string text;
    for (const people::MonthDay& d : days) {
        text += text.empty() ? "Névnapja: " : ", ";
        text += MonthDayText(monthNames, d.month, d.day);
    }
    return text;
}

std::string NotInRegisterText(std::string_view typed) {
    return "„" + people::KeptName(typed) + "” nem szerepel a névnaptárban.";
}

NameTypeAhead::NameTypeAhead(std::span<const std::string_view> names) {
    plain_.reserve(names.size());
    for (const std::string_view name : names) plain_.push_back(people::PlainName(name));
}

NameTypeAhead::Answer NameTypeAhead::Key(char16_t unit, std::uint32_t timeMs) {
    // Unsigned difference: right across the clock's wrap after 49 days.
    const bool inSuccession = !typed_.empty() && timeMs - lastKey_ <= kPause;
    if (!inSuccession) typed_.clear();
    if (unit == u'\b') {
        if (typed_.empty()) return {};
        // A character beyond the first plane goes whole.
        const bool pair = typed_.size() >= 2 && typed_.back() >= 0xDC00 && typed_.back() <= 0xDFFF &&
                          typed_[typed_.size() - 2] >= 0xD800 && typed_[typed_.size() - 2] <= 0xDBFF;
        typed_.resize(typed_.size() - (pair ? 2 : 1));
        lastKey_ = timeMs;
        if (typed_.empty()) return {};
    } else {
        if (unit < 0x20 || unit == 0x7F) return {};
        if (typed_.empty() && unit == u' ') return {};
        // A character beyond the first plane comes as two units, a message each: the first waits
        // for the second, and a half whose other half is missing is never kept.
        const bool high = unit >= 0xD800 && unit <= 0xDBFF, low = unit >= 0xDC00 && unit <= 0xDFFF;
        const bool afterHigh = !typed_.empty() && typed_.back() >= 0xD800 && typed_.back() <= 0xDBFF;
        if (low && !afterHigh) return {};
        if (!low && afterHigh) typed_.pop_back();
        // A held key repeats for as long as it is held; no name is that long. The first half
        // of a pair is kept only where the second fits too.
        if (!low && typed_.size() + (high ? 2 : 1) > kTypedMax) return {};
        typed_ += unit;
        lastKey_ = timeMs;
        if (high) return {};
    }
    const std::string typed = ToUtf8(typed_);
    const std::u16string wanted = people::PlainName(typed);
    if (wanted.empty()) return {};  // an accent alone, waiting for nothing
    for (std::size_t i = 0; i < plain_.size(); ++i) {
        if (plain_[i].starts_with(wanted)) return {Answer::Line, i, typed};
    }
    return {Answer::NoSuchName, 0, typed};
}

std::string CountLineText(std::size_t nameCount) {
    return "Összesen " + std::to_string(nameCount) + " név van az adatbázisban.";
}

}  // namespace kurdop::dialogs

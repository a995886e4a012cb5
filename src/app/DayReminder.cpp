#include "app/DayReminder.h"

#include <algorithm>
#include <vector>

namespace kurdop::app {
namespace {

std::int64_t DayNumber(const DateTime& now) { return DaysFromCivil(now.year, now.month, now.day); }

DateTime DayOf(const DateTime& now) { return DateTime{now.year, now.month, now.day}; }

// "YYYYMMDD".
std::string DayText(const DateTime& day) {
    std::string text = std::to_string(day.year * 10000 + day.month * 100 + day.day);
    return std::string(text.size() < 8 ? 8 - text.size() : 0, '0') + text;
}

bool IsDayText(std::string_view text) {
    if (text.size() != 8 || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
    auto number = [&](std::size_t from, std::size_t count) {
        int n = 0;
        for (const char c : text.substr(from, count)) n = n * 10 + (c - '0');
        return n;
    };
    const int month = number(4, 2), day = number(6, 2);
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(number(0, 4), month);
}

}  // namespace

void DayReminder::Start(const DateTime& now, int hour) {
    seen_ = DayNumber(now);
    asked_.reset();
    waiting_.reset();
    if (now.hour >= hour) told_.insert(*seen_);
}

bool DayReminder::Check(const DateTime& now, int hour, const std::function<bool(const DateTime&)>& someone,
                        bool balloonUp) {
    const std::int64_t today = DayNumber(now);
    if (!seen_) Start(now, hour);  // never started: the first moment seen counts as the start's
    if (today != *seen_) {
        seen_ = today;
        // A reminder still waiting is for a day that is no longer today: it comes if that day
        // comes again, and so is asked about again.
        waiting_.reset();
        asked_.reset();
    }
    bool askedNow = false;
    // Today's rule: due from the day's hour on, as soon as no balloon of ours is up.
    if (now.hour >= hour && asked_ != today && !told_.contains(today)) {
        asked_ = today;
        askedNow = true;
        if (someone(DayOf(now))) waiting_ = today;
    }
    if (!waiting_ || balloonUp) return false;
    return TakeWaiting(now, askedNow ? nullptr : &someone);
}

bool DayReminder::DayBalloonShown(const DateTime& now, const std::function<bool(const DateTime&)>& someone) {
    if (!waiting_ || *waiting_ != DayNumber(now)) return false;
    return TakeWaiting(now, &someone);
}

bool DayReminder::TakeWaiting(const DateTime& now, const std::function<bool(const DateTime&)>* someone) {
    const std::int64_t day = *waiting_;
    waiting_.reset();
    // While it waited the people may have changed (the only one whose day it is removed): nobody
    // due, nothing to tell, and the day is not taken as told of.
    if (someone && !(*someone)(DayOf(now))) return false;
    told_.insert(day);
    return true;
}

std::optional<std::string> ClaimDay(std::string_view record, const DateTime& day) {
    const std::string claimed = DayText(day);
    std::vector<std::string> days{claimed};
    for (std::size_t at = 0; at <= record.size();) {
        const std::size_t end = std::min(record.find(',', at), record.size());
        const std::string_view item = record.substr(at, end - at);
        at = end + 1;
        if (item == claimed) return std::nullopt;
        if (IsDayText(item) && days.size() < kRemindedDaysKept) days.emplace_back(item);
    }
    std::string out;
    for (const std::string& d : days) out += (out.empty() ? "" : ",") + d;
    return out;
}

void OurBalloon::Shown(std::uint64_t nowMs, std::uint32_t timeoutMs) {
    // The shell keeps a balloon up for 10 to 30 seconds whatever it is asked.
    until_ = nowMs + std::clamp<std::uint32_t>(timeoutMs, 10000, 30000);
}

void OurBalloon::Gone() { until_.reset(); }

bool OurBalloon::Up(std::uint64_t nowMs) const { return until_ && nowMs < *until_; }

std::string ClaimedDayObjectName(const DateTime& day) { return "Local\\Kurdop.Emlekeztetve." + DayText(day); }

}  // namespace kurdop::app

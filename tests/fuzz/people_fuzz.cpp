// The user's people as the settings store keeps them (every form of the value) and as the
// calendar file writes them: a stored value read back is written the same way again, any typed
// text survives the trip (leads and e-mail addresses too), and the calendar's lines stay folded
// whatever the texts hold.

#include "FuzzInput.h"
#include "people/PeopleSave.h"
#include "people/People.h"
#include "people/PersonValue.h"
#include "people/PeopleLines.h"
#include "people/CalendarFile.h"
#include "base/Utf16.h"

using namespace kurdop::people;

namespace {

// Every line ends in CR LF, none is longer than 75 octets, and no CR or LF stands alone.
bool Folded(const std::string& ics) {
    std::size_t start = 0;
    while (start < ics.size()) {
        const std::size_t end = ics.find("\r\n", start);
        if (end == std::string::npos || end - start > 75) return false;
        const std::string_view line(ics.data() + start, end - start);
        if (line.find_first_of("\r\n") != std::string_view::npos) return false;
        start = end + 2;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kurdop;
    fuzz::Input in(data, size);
    const std::string stored = in.Text();
    if (const auto read = PersonFromValue(stored)) fuzz::Check(PersonFromValue(PersonValue(*read)) == read);

    // A name of the register with some of its days, and whatever the user typed as the address.
    constexpr const char* kNames[] = {"Katalin", "Ferenc", "Pál", "Ádám", "Mária"};
    const auto pick = static_cast<std::uint32_t>(in.Number());
    Person typed{kNames[pick % 5], in.Text(), {}};
    const std::vector<MonthDay> days = DaysOfName(typed.name);
    for (std::size_t i = 0; i < days.size() && i < 24; ++i) {
        if ((pick >> (8 + i)) & 1) typed.days.push_back(days[i]);
    }
    // A person saved by this release carries an identity (the second form), one of an earlier
    // release none (the first).
    if (const auto made = static_cast<std::uint32_t>(in.Number())) typed.identity = MakeIdentity(made, made >> 16, made);
    if (!CheckPerson(typed)) fuzz::Check(PersonFromValue(PersonValue(typed)) == typed);
    fuzz::Check(Folded(IcsLine(IcsText(typed.formOfAddress))));
    fuzz::Check(Folded(CalendarFileText({typed}, 2025, DateTime{2025, 1, 3, 10, 0, 0})));

    // Any typed name, with days and a birthday from the input: kept as typed, comes back the same,
    // and its lines stay within the balloon's room.
    Person own{KeptName(in.Text()), in.Text(), {}};
    const auto bits = static_cast<std::uint32_t>(in.Number());
    auto small = [&](std::uint32_t limit) { return static_cast<int>(static_cast<std::uint32_t>(in.Number()) % limit); };
    for (std::uint32_t i = 0; i < (bits & 3); ++i) own.days.push_back({small(13), small(32)});
    if (bits & 4) own.birthday = Birthday{small(13), small(32), small(2100)};
    // Any lead, and an address from the input (read last, so that the seeds' earlier parts keep
    // their meaning).
    own.lead = kLeadTexts[(bits >> 4) & 3].lead;
    if (bits & 64) own.email = in.Text();
    if (!CheckPerson(own)) {
        fuzz::Check(PersonFromValue(PersonValue(own)) == own);
        const std::size_t used = static_cast<std::size_t>(static_cast<std::uint32_t>(in.Number()) % 256);
        const std::string lines = BalloonLines({own, typed}, DateTime{2024, 2, 28}, used, 255);
        fuzz::Check(ToUtf16(lines).size() <= 255 - used);
        // The whole calendar is slow to write: for some inputs only, so that the rest runs often.
        if (bits & 8) fuzz::Check(Folded(CalendarFileText({own}, 2027, DateTime{2025, 1, 3, 10, 0, 0})));
    }
    return 0;
}

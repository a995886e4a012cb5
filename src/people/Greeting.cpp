#include "people/Greeting.h"

#include <cstdint>
#include <iterator>
#include <vector>

#include "diagnostics/ErrorReport.h"
#include "namedays/Meanings.h"

namespace kurdop::people {
namespace {

// In the wishes, "{a}" stands for the words the user calls the person by and "{n}" for the age
// as an ordinal followed by a blank ("40. "), or nothing where the age is unknown. Every wish
// speaks to the person as a friend would (tegezve); the user can change the text before sending.
constexpr std::string_view kNameDayWishes[] = {
    "Kedves {a}!\r\n\r\nBoldog névnapot kívánok! Legyen ez a nap tele örömmel, és kísérjen egész "
    "évben jó egészség és sok szeretet.",
    "Kedves {a}!\r\n\r\nNévnapod alkalmából sok boldogságot, jó egészséget és derűs napokat kívánok!",
    "Kedves {a}!\r\n\r\nIsten éltessen a névnapodon! Teljesüljön minden kívánságod, és legyen "
    "körülötted mindig sok jó ember.",
};
constexpr std::string_view kBirthdayWishes[] = {
    "Kedves {a}!\r\n\r\nBoldog {n}születésnapot kívánok! Legyen az új életéved tele szép "
    "pillanatokkal, jó egészséggel és sok nevetéssel.",
    "Kedves {a}!\r\n\r\nSzívből gratulálok, és sok boldogságot kívánok {n}születésnapod alkalmából! "
    "Teljesüljenek a vágyaid, és vegyenek körül olyanok, akik szeretnek.",
    "Kedves {a}!\r\n\r\nIsten éltessen {n}születésnapodon! Jó egészséget, sok örömet és még sok-sok "
    "boldog évet kívánok.",
};
constexpr std::string_view kBothWishes[] = {
    "Kedves {a}!\r\n\r\nKétszeresen is ünnepelsz: boldog névnapot és boldog {n}születésnapot "
    "kívánok! Legyen ez a nap kétszer olyan szép, mint a többi.",
    "Kedves {a}!\r\n\r\nNévnapod és {n}születésnapod egy napra esik, így a jókívánságom is dupla: "
    "sok boldogságot, jó egészséget és rengeteg örömet!",
    "Kedves {a}!\r\n\r\nIsten éltessen névnapodon és {n}születésnapodon! Kívánom, hogy minden, "
    "amire vágysz, valóra váljon.",
};

// FNV-1a: the same on every compiler and release, so a day's wish never changes with an update.
std::uint32_t Hash(std::string_view text, std::uint32_t h = 2166136261u) {
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

std::string Fill(std::string_view wish, std::string_view address, int age) {
    const std::string ordinal = age > 0 ? std::to_string(age) + ". " : std::string();
    std::string out;
    for (std::size_t i = 0; i < wish.size(); ++i) {
        if (wish.substr(i, 3) == "{a}") {
            out += address;
            i += 2;
        } else if (wish.substr(i, 3) == "{n}") {
            out += ordinal;
            i += 2;
        } else {
            out += wish[i];
        }
    }
    return out;
}

// "az" before a name that begins with a vowel sound, "a" before the others.
std::string_view ArticleFor(std::string_view name) {
    constexpr std::string_view vowels[] = {"A", "E", "I", "O", "U", "Á", "É", "Í", "Ó", "Ö", "Ő", "Ú", "Ü", "Ű"};
    for (const std::string_view v : vowels) {
        if (name.substr(0, v.size()) == v) return "az";
    }
    return "a";
}

// Whether a byte begins a character of UTF-8 text (it is no continuation byte).
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace

std::string MeaningClause(std::string_view name) {
    constexpr std::string_view lead = "Jelentése: ";
    const std::string note = namedays::MeaningOf(name);
    const std::size_t at = note.find(lead);
    if (at == std::string::npos) return {};
    std::string clause = note.substr(at + lead.size());
    while (!clause.empty() && (clause.back() == '.' || clause.back() == ' ')) clause.pop_back();
    return clause;
}

Greeting GreetingOf(const Person& person, DayKind kind, int age, int year) {
    const bool nameDay = kind != DayKind::Birthday;
    const bool birthday = kind != DayKind::NameDay;
    const auto& wishes = kind == DayKind::NameDay ? kNameDayWishes : kind == DayKind::Birthday ? kBirthdayWishes : kBothWishes;
    const std::uint32_t seed = Hash(person.formOfAddress, Hash(person.name + "|"));
    // Adding the year walks through the wishes year by year for the same person.
    const std::size_t pick = (seed + static_cast<std::uint32_t>(year)) % std::size(wishes);
    const int shownAge = birthday ? age : 0;

    Greeting greeting;
    greeting.text = Fill(wishes[pick], person.formOfAddress, shownAge);
    if (nameDay) {
        const std::string meaning = MeaningClause(person.name);
        if (!meaning.empty()) {
            greeting.text += "\r\n\r\nTudtad, hogy ";
            greeting.text += ArticleFor(person.name);
            greeting.text += " " + person.name + " azt jelenti: " + meaning;
            if (meaning.back() != '?' && meaning.back() != '!') greeting.text += '?';
        }
    }
    const std::string ordinal = shownAge > 0 ? std::to_string(shownAge) + ". " : std::string();
    greeting.subject = kind == DayKind::NameDay   ? "Boldog névnapot!"
                       : kind == DayKind::Birthday ? "Boldog " + ordinal + "születésnapot!"
                                                   : "Boldog névnapot és " + ordinal + "születésnapot!";
    return greeting;
}

std::string GreetingLink(std::string_view email, const Greeting& greeting) {
    // A comma or semicolon would give the mail program a second recipient, one the user never
    // chose; an address with either (or failing the loose check) is left out of the link.
    const bool keep = GoodEmail(email) && email.find_first_of(",;") == std::string_view::npos;
    // Our own "mailto:" always stands first: MailLink would take an address's own ("MAILTO:x@y"
    // passes the loose check) as the scheme.
    const std::string address = "mailto:" + std::string(keep ? email : std::string_view());
    const std::string_view body = greeting.text;
    const auto linkOf = [&](std::size_t bodyBytes) {
        return diagnostics::MailLink(address, greeting.subject, body.substr(0, bodyBytes));
    };
    std::string whole = linkOf(body.size());
    if (whole.size() <= kGreetingLinkMax) return whole;

    // The body is cut at a character's start; the link grows with every byte kept, so the longest
    // cut that fits is found by halving.
    std::vector<std::size_t> cuts;
    for (std::size_t i = 0; i <= body.size(); ++i) {
        if (i == body.size() || StartsCharacter(body[i])) cuts.push_back(i);
    }
    std::size_t low = 0;  // cuts[low] fits (the empty body always does for our own subjects)
    std::size_t high = cuts.size() - 1;  // cuts[high] (the whole text) does not
    while (high - low > 1) {
        const std::size_t mid = low + (high - low) / 2;
        (linkOf(cuts[mid]).size() <= kGreetingLinkMax ? low : high) = mid;
    }
    std::size_t kept = cuts[low];
    // Never end on the first half of a line break.
    if (kept > 0 && body[kept - 1] == '\r') --kept;
    return linkOf(kept);
}

}  // namespace kurdop::people

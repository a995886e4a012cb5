#include "people/VCard.h"

#include <algorithm>
#include <utility>

#include "base/Date.h"
#include "people/Names.h"
#include "people/VCardLines.h"
#include "people/VCardText.h"

namespace kurdop::people {
namespace {

// A name property's value as the card gave it: unfolded, quoted-printable decoded, escapes in.
struct RawText {
    std::string bytes;
    bool charsetGiven = false;
    Charset charset = Charset::Utf8;
    std::string language;
};

// A card may give its name in several languages (ALTID with LANGUAGE): each version is kept, up to
// a few, to choose from when the card ends.
inline constexpr std::size_t kNameVersionsMax = 8;

struct Card {
    std::string version;
    std::vector<RawText> formattedNames;
    std::vector<RawText> names;
    std::optional<Birthday> birthday;
    std::optional<RawText> email;           // the first EMAIL
    std::optional<RawText> preferredEmail;  // the first one marked preferred
};

// Whether the register knows one of the words of the text (as it is, or but for its accents).
bool RegisterWordIn(std::string_view text) {
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const NameKind kind = ReadTypedName(text.substr(0, blank)).kind;
        if (kind == NameKind::Register || kind == NameKind::WithoutAccents) return true;
        if (blank == std::string_view::npos) break;
        text.remove_prefix(blank + 1);
    }
    return false;
}

// Whether a name property gives any text: FN at all, N in its family or given component. (A
// 2.1 card's guess of windows-1250 is left out: it changes no text to none.)
bool GivesText(std::string_view value, bool structured, const Head& head) {
    const Charset charset = head.charsetGiven ? head.charset : Charset::Utf8;
    if (!structured) return !OneLine(ToUtf8From(Unescape(value), charset)).empty();
    const std::vector<std::string_view> parts = SplitComponents(value);
    for (std::size_t i = 0; i < parts.size() && i < 2; ++i) {
        if (!OneLine(ToUtf8From(Unescape(parts[i], true), charset)).empty()) return true;
    }
    return false;
}


class Reader {
public:
    Reader(std::string_view bytes, bool utf16) : lines_(bytes), utf16_(utf16) {}

    VCardRead Run() {
        while (!lines_.AtEnd()) Property(lines_.Next());
        if (card_) Finish();
        if (!sawCard_) read_.error = VCardError::NotVCard;
        return std::move(read_);
    }

private:
    void Property(std::string_view line) {
        // An orphan continuation (after a line that was no property) or an empty line.
        if (line.empty() || IsBlank(line.front())) return;
        const std::size_t colon = ValueColon(line);
        if (colon == std::string_view::npos) return;
        const Head head = ParseHead(line.substr(0, colon));
        enum class Kind { Other, Begin, End, Version, FormattedName, Name, Birthday, Email, Agent } kind = Kind::Other;
        if (SameLetters(head.name, "begin")) kind = Kind::Begin;
        else if (SameLetters(head.name, "end")) kind = Kind::End;
        else if (SameLetters(head.name, "version")) kind = Kind::Version;
        else if (SameLetters(head.name, "fn")) kind = Kind::FormattedName;
        else if (SameLetters(head.name, "n")) kind = Kind::Name;
        else if (SameLetters(head.name, "bday")) kind = Kind::Birthday;
        else if (SameLetters(head.name, "email")) kind = Kind::Email;
        else if (SameLetters(head.name, "agent")) kind = Kind::Agent;
        if (head.base64) kind = Kind::Other;
        if (agentDepth_ > 0 && kind != Kind::Begin && kind != Kind::End) kind = Kind::Other;

        // The whole value, unfolded; kept only for what is read, and only up to the limit.
        const bool keep = kind != Kind::Other;
        std::string value;
        bool tooLong = false;
        auto append = [&](std::string_view piece) {
            if (!keep || tooLong) return;
            if (value.size() + piece.size() > kVCardValueMax) {
                tooLong = true;
                value.clear();
                value.shrink_to_fit();
                return;
            }
            value += piece;
        };
        std::string_view piece = line.substr(colon + 1);
        append(piece);
        char last = piece.empty() ? '\0' : piece.back();
        bool cut = false;  // a soft line break with no line to go on with: the value was cut
        while (!lines_.AtEnd()) {
            const std::string_view next = lines_.Peek();
            if (head.quotedPrintable && last == '=' && StartsProperty(next)) {
                cut = true;
                break;
            }
            if (head.quotedPrintable && last == '=') {
                // A soft line break: the next line goes on the value as it stands.
                if (keep && !tooLong && !value.empty()) value.pop_back();
                piece = lines_.Next();
            } else if (!next.empty() && IsBlank(next.front())) {
                piece = lines_.Next().substr(1);
            } else {
                break;
            }
            append(piece);
            if (!piece.empty()) last = piece.back();
            else if (head.quotedPrintable && last == '=') last = '\0';
        }
        if (tooLong) return;

        // A 2.1 AGENT holds a card of its own, on the lines after it (or from its own value on):
        // that card belongs to its parent's and is passed over whole, with any agents inside it.
        const bool afterAgent = std::exchange(agentFollows_, false);
        const bool vcard = SameLetters(Trimmed(value), "vcard");
        if (agentDepth_ > 0) {
            if (kind == Kind::Begin && vcard) ++agentDepth_;
            if (kind == Kind::End && vcard) --agentDepth_;
            return;
        }
        if (kind == Kind::Begin) {
            if (!vcard) return;
            if (card_ && afterAgent) {
                agentDepth_ = 1;
                return;
            }
            if (card_) Finish();  // a card never ended: read as far as it went
            card_.emplace();
            sawCard_ = true;
            return;
        }
        if (!card_) return;
        if (kind == Kind::End) {
            if (vcard) Finish();
            return;
        }
        if (kind == Kind::Agent) {
            const std::string_view agent = Trimmed(value);
            if (agent.empty()) agentFollows_ = true;
            else if (IsCardLine(agent, "begin")) agentDepth_ = 1;
            return;
        }
        if (head.quotedPrintable) value = DecodeQuotedPrintable(value);
        // The character cut in two is dropped where the value is UTF-8: so its card says, or the
        // rest holds UTF-8's own sequences (else the last byte is a letter of windows-1250).
        if (cut && (!head.charsetGiven || head.charset == Charset::Utf8)) {
            const std::string_view whole = WithoutCutCharacter(value);
            const bool utf8 = head.charsetGiven || std::any_of(whole.begin(), whole.end(), [](char c) { return c & 0x80; });
            if (whole.size() < value.size() && utf8 && IsUtf8(whole)) value.resize(whole.size());
        }
        switch (kind) {
        case Kind::Version: card_->version = Trimmed(value); break;
        case Kind::FormattedName: Keep(card_->formattedNames, head, std::move(value), false); break;
        case Kind::Name: Keep(card_->names, head, std::move(value), true); break;
        case Kind::Birthday:
            if (!card_->birthday) card_->birthday = BirthdayFromVCard(value);
            break;
        case Kind::Email: {
            std::optional<RawText>& slot = head.preferred ? card_->preferredEmail : card_->email;
            if (!slot) slot = RawText{std::move(value), head.charsetGiven, head.charset, head.language};
            break;
        }
        default: break;
        }
    }

    // Each version that holds any text, up to a few.
    static void Keep(std::vector<RawText>& versions, const Head& head, std::string value, bool structured) {
        if (versions.size() >= kNameVersionsMax || !GivesText(value, structured, head)) return;
        versions.push_back({std::move(value), head.charsetGiven, head.charset, head.language});
    }

    std::string Text(const RawText& raw, std::string_view escaped, bool listCommas) const {
        const std::string bytes = Unescape(escaped, listCommas);
        Charset charset = raw.charset;
        if (utf16_) {
            charset = Charset::Utf8;  // the file was turned into UTF-8 whatever the cards say
        } else if (!raw.charsetGiven) {
            // A card without CHARSET is in UTF-8 as the format says, or, where its bytes are no
            // UTF-8, in whatever the exporting machine used: on a Hungarian Windows (Notepad's
            // "ANSI" too), windows-1250, whatever version the card claims.
            charset = IsUtf8(bytes) ? Charset::Utf8 : Charset::Windows1250;
        }
        return OneLine(ToUtf8From(bytes, charset));
    }

    // The version of the name to read: the Hungarian one, else the first whose given name the
    // register knows, else the first.
    const RawText* ChosenName(const std::vector<RawText>& names) const {
        if (names.empty()) return nullptr;
        for (const RawText& n : names) {
            if (Hungarian(n.language)) return &n;
        }
        for (const RawText& n : names) {
            const std::vector<std::string_view> parts = SplitComponents(n.bytes);
            if (parts.size() > 1 && RegisterWordIn(Text(n, parts[1], true))) return &n;
        }
        return &names.front();
    }
    // The formatted name in the chosen name's language where the card has one, else the
    // Hungarian one, else the first that the register knows a word of, else the first.
    const RawText* ChosenFormattedName(const std::vector<RawText>& names, const RawText* name) const {
        if (names.empty()) return nullptr;
        if (name && !name->language.empty()) {
            for (const RawText& n : names) {
                if (n.language == name->language) return &n;
            }
        }
        for (const RawText& n : names) {
            if (Hungarian(n.language)) return &n;
        }
        if (names.size() > 1) {
            for (const RawText& n : names) {
                if (RegisterWordIn(Text(n, n.bytes, false))) return &n;
            }
        }
        return &names.front();
    }

    void Finish() {
        Card card = std::move(*card_);
        card_.reset();
        agentDepth_ = 0;
        agentFollows_ = false;
        if (read_.contacts.size() >= kVCardContactsMax) {
            ++read_.skipped;
            return;
        }
        Contact contact;
        const RawText* name = ChosenName(card.names);
        if (const RawText* formatted = ChosenFormattedName(card.formattedNames, name)) {
            contact.formattedName = Text(*formatted, formatted->bytes, false);
        }
        if (name) {
            const std::vector<std::string_view> parts = SplitComponents(name->bytes);
            contact.familyName = Text(*name, parts[0], true);
            if (parts.size() > 1) contact.givenName = Text(*name, parts[1], true);
            if (parts.size() > 2) contact.additionalNames = Text(*name, parts[2], true);
        }
        contact.birthday = card.birthday;
        if (const auto& email = card.preferredEmail ? card.preferredEmail : card.email) {
            contact.email = Text(*email, email->bytes, false);
        }
        if (contact.formattedName.empty() && contact.familyName.empty() && contact.givenName.empty()) {
            ++read_.skipped;
            return;
        }
        read_.contacts.push_back(std::move(contact));
    }

    Lines lines_;
    bool utf16_;
    std::optional<Card> card_;
    int agentDepth_ = 0;         // inside an AGENT's card (and the agents' cards inside it)
    bool agentFollows_ = false;  // the last property was an AGENT whose card begins on the next line
    bool sawCard_ = false;
    VCardRead read_;
};

bool Digits(std::string_view text, std::size_t at, std::size_t count, int& number) {
    if (at + count > text.size()) return false;
    number = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        number = number * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

std::optional<Birthday> BirthdayFromVCard(std::string_view value) {
    value = Trimmed(value);
    int year = 0, month = 0, day = 0;
    std::size_t at = 0;
    char separator = '\0';
    if (value.substr(0, 2) == "--") {
        at = 2;
    } else {
        if (!Digits(value, 0, 4, year)) return std::nullopt;
        at = 4;
        if (at < value.size() && (value[at] == '-' || value[at] == '.' || value[at] == '/')) separator = value[at++];
    }
    if (!Digits(value, at, 2, month)) return std::nullopt;
    at += 2;
    if (separator != '\0' || (year == 0 && at < value.size() && value[at] == '-')) {
        const char expected = separator != '\0' ? separator : '-';
        if (at >= value.size() || value[at] != expected) return std::nullopt;
        ++at;
    }
    if (!Digits(value, at, 2, day)) return std::nullopt;
    at += 2;
    if (separator == '.' && at < value.size() && value[at] == '.') ++at;  // "1985.04.12."
    if (at < value.size() && value[at] != 'T' && value[at] != 't' && value[at] != ' ') return std::nullopt;
    // Year 0 stands for none; as a leap year it lets 29 February be a birthday without one.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year == 0 ? 2000 : year, month)) return std::nullopt;
    if (year < kBirthYearMin) year = 0;
    return Birthday{month, day, year};
}

VCardRead ReadVCards(std::string_view bytes) {
    if (bytes.size() > kVCardBytesMax) {
        VCardRead read;
        read.error = VCardError::TooLarge;
        return read;
    }
    // A UTF-16 file (with its byte order mark, or a card's "BEGIN" in one) is read as UTF-8.
    std::string converted;
    bool utf16 = false;
    auto at = [&](std::size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0x100u; };
    if (at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) {
        bytes.remove_prefix(3);
    } else if ((at(0) == 0xFF && at(1) == 0xFE) || (at(0) == 0xFE && at(1) == 0xFF)) {
        converted = Utf8FromUtf16Bytes(bytes.substr(2), at(0) == 0xFE);
        utf16 = true;
    } else if (at(0) != 0 && at(1) == 0 && at(2) != 0 && at(3) == 0) {
        converted = Utf8FromUtf16Bytes(bytes, false);
        utf16 = true;
    } else if (at(0) == 0 && at(1) != 0 && at(2) == 0 && at(3) != 0) {
        converted = Utf8FromUtf16Bytes(bytes, true);
        utf16 = true;
    }
    if (utf16) {
        bytes = converted;
        if (at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) bytes.remove_prefix(3);
    }
    return Reader(bytes, utf16).Run();
}

std::string_view VCardErrorText(VCardError error) {
    switch (error) {
    case VCardError::NotVCard:
        return "A fájl nem névjegyfájl (vCard), így nem lehet belőle ismerősöket beolvasni.";
    case VCardError::TooLarge:
        return "A fájl túl nagy: a 64 MB-nál nagyobb névjegyfájlokat a program nem olvassa be.";
    }
    return {};
}

}  // namespace kurdop::people

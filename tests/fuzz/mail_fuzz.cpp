// The mailto: link: whatever the address, subject and body, the mail program reads back exactly
// the subject and body, and nothing in them can end the link or add a field. The greeting's link
// likewise, within its length, its text cut only at a character's start.

#include "../unit/diagnostics/PercentDecode.h"
#include "FuzzInput.h"
#include "diagnostics/ErrorReport.h"
#include "people/Greeting.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kurdop::fuzz::Input in(data, size);
    const std::string address = in.Text();
    const std::string subject = in.Text();
    const std::string body = in.Text();
    const std::string link = kurdop::diagnostics::MailLink(address, subject, body);
    for (const char c : link) {
        kurdop::fuzz::Check(c != ' ' && c != '\r' && c != '\n' && c != '#' && static_cast<unsigned char>(c) < 0x80);
    }
    // One "?" at most, and the fields in their places.
    const std::size_t query = link.find('?');
    kurdop::fuzz::Check(query == std::string::npos || link.find('?', query + 1) == std::string::npos);
    // The address reads back whole, behind the one "mailto:" (its own, in any case, or ours).
    std::string prefix = address.substr(0, 7);
    for (char& c : prefix) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const std::string expected = prefix == "mailto:" ? address : "mailto:" + address;
    kurdop::fuzz::Check(kurdop::testing::PercentDecode(link.substr(0, query)) == expected);
    std::string fields = query == std::string::npos ? std::string() : link.substr(query + 1);
    if (!subject.empty()) {
        kurdop::fuzz::Check(fields.compare(0, 8, "Subject=") == 0);
        const std::size_t amp = fields.find('&');
        kurdop::fuzz::Check(kurdop::testing::PercentDecode(fields.substr(8, amp - 8)) == subject);
        fields = amp == std::string::npos ? std::string() : fields.substr(amp + 1);
    }
    if (!body.empty()) {
        kurdop::fuzz::Check(fields.compare(0, 5, "Body=") == 0);
        kurdop::fuzz::Check(fields.find('&') == std::string::npos);
        kurdop::fuzz::Check(kurdop::testing::PercentDecode(fields.substr(5)) == body);
    } else {
        kurdop::fuzz::Check(fields.empty());
    }

    const std::string greeting = kurdop::people::GreetingLink(address, {subject, body});
    kurdop::fuzz::Check(greeting.size() <= kurdop::people::kGreetingLinkMax || subject.size() > 300);
    kurdop::fuzz::Check(greeting.compare(0, 7, "mailto:") == 0);
    for (const char c : greeting) {
        kurdop::fuzz::Check(c != ' ' && c != '\r' && c != '\n' && c != '#' && static_cast<unsigned char>(c) < 0x80);
    }
    // No second recipient: the address, where one is kept, holds no comma or semicolon.
    const std::string to = greeting.substr(0, greeting.find('?'));
    kurdop::fuzz::Check(to.find_first_of(",;") == std::string::npos);
    // The body ("&Body=" after a subject, or "?Body=" alone: "&" and "?" of the texts are encoded).
    std::size_t bodyAt = greeting.find("&Body=");
    if (bodyAt == std::string::npos) bodyAt = greeting.find("?Body=");
    if (bodyAt != std::string::npos) {
        const std::string sent = kurdop::testing::PercentDecode(greeting.substr(bodyAt + 6));
        kurdop::fuzz::Check(body.compare(0, sent.size(), sent) == 0);
        kurdop::fuzz::Check(sent.size() == body.size() || (static_cast<unsigned char>(body[sent.size()]) & 0xC0) != 0x80);
    }
    return 0;
}

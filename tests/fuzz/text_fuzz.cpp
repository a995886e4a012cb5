// Texts from outside: proper case, lower case, the access-key rule, the UTF-8 and UTF-16
// conversions at the Win32 boundary, and the version suffix of any number.

#include "FuzzInput.h"
#include "namedays/VersionSuffix.h"
#include "base/Utf16.h"
#include "ui/controls/FlatButton.h"
#include "base/TextCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kurdop::fuzz::Input in(data, size);
    const std::int32_t number = in.Number();
    const std::string text(in.Rest());

    const std::u16string wide = kurdop::ToUtf16(text);
    // What came in as UTF-16 goes back and forth unchanged.
    kurdop::fuzz::Check(kurdop::ToUtf16(kurdop::ToUtf8(wide)) == wide);
    const std::string proper = kurdop::ProperCase(text);
    kurdop::fuzz::Check(kurdop::ToUtf16(proper).size() == wide.size());
    kurdop::fuzz::Check(kurdop::ProperCase(proper) == proper);
    const std::u16string lower = kurdop::LowerCase(wide);
    kurdop::fuzz::Check(lower.size() == wide.size() && kurdop::LowerCase(lower) == lower);

    if (const auto key = kurdop::controls::AccessKey(text)) {
        kurdop::fuzz::Check(key->size() == 1);
        kurdop::fuzz::Check(wide.find(u'&') != std::u16string::npos);
    }

    const std::string suffixed = kurdop::namedays::SuffixedVersion(number);
    const std::string digits = std::to_string(number);
    kurdop::fuzz::Check(suffixed.compare(0, digits.size(), digits) == 0);
    constexpr std::string_view kTail = " verzió";
    kurdop::fuzz::Check(suffixed.size() > digits.size() + kTail.size() &&
                        suffixed.compare(suffixed.size() - kTail.size(), kTail.size(), kTail) == 0);
    return 0;
}

#include "namedays/Meanings.h"

#include "namedays/Register.h"
#include "namedays/NameDays.h"

namespace kurdop {

std::string NevJelentese(std::int16_t index) {
    const auto entries = Register();
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return {};
    return std::string(entries[static_cast<std::size_t>(index)].meaning);
}

std::string NevJelenteseNevre(std::string_view name) {
    for (const RegisterEntry& entry : Register()) {
        if (entry.name == name) return std::string(entry.meaning);
    }
    return {};
}

JelentesDoboz MaiJelentesekDatumra(const DateTime& today) {
    JelentesDoboz doboz;
    doboz.cim = NapiNevek(today);
    if (doboz.cim.empty()) return doboz;
    doboz.megjelenik = true;
    const std::size_t comma = doboz.cim.find(", ");
    if (comma == std::string::npos) {
        doboz.szoveg = NevJelenteseNevre(doboz.cim);
    } else {
        const std::string first = doboz.cim.substr(0, comma);
        const std::string second = doboz.cim.substr(comma + 2);
        doboz.szoveg = first + ": " + NevJelenteseNevre(first) + "\r\n" + second + ": " + NevJelenteseNevre(second);
    }
    return doboz;
}

}  // namespace kurdop

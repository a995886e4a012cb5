#pragma once
// A person as one text value of the settings store.

#include <optional>
#include <string>
#include <string_view>

#include "people/People.h"

namespace kurdop::people {

// How a person is kept in one text value of the settings store, and read back: any text the user
// types comes back exactly. A damaged or unknown value reads as nothing. A person with a birthday
// or a name outside the register is written in the third form
// ("3|identity|name|address|days|birthday", the birthday MMDD or YYYYMMDD or empty), which
// earlier releases do not read and so leave as it is; any other person in the form they read: the
// second ("2|identity|name|address|days") with an identity, the first ("1|name|address|days")
// without. A person with a lead other than the default or an e-mail address is written in the
// fourth form ("4|identity|name|address|days|birthday|lead|e-mail", the lead its number of
// days), which the releases that read only the first three leave as it is, as they do the third.
// All four are read; a person of an earlier form has the default lead and no address.
std::string PersonValue(const Person& person);
std::optional<Person> PersonFromValue(std::string_view value);

}  // namespace kurdop::people

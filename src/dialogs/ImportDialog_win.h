#pragma once
// "Névjegyek importálása": the people of a contacts file (.vcf) chosen to be added.

#include <windows.h>

#include <vector>

#include "people/People.h"

namespace kurdop::dialogs {

// Asks for a .vcf file, shows what it holds, and gives the people the user ticked and pressed
// "Hozzáadás" for (empty when cancelled or none). Modal over `owner`.
std::vector<people::Person> ShowImportDialog(HWND owner, const std::vector<people::Person>& kept);

}  // namespace kurdop::dialogs

/*
 * Turns a contacts file's read error into the box's Hungarian text: a head naming the file, then
 * one line on the cause.
 */
#include "people/ContactFile.h"

namespace kurdop::people {

std::string ContactFileErrorText(ContactFileError error, std::string_view fileName) {
    const std::string head = "A névjegyfájl nem olvasható be:\r\n" + std::string(fileName) + "\r\n";
    switch (error) {
        // No error gives an empty text; a value outside the enum gets the head alone.
        case ContactFileError::None: return {};
        case ContactFileError::NotFound: return head + "Nincs ilyen fájl.";
        case ContactFileError::NoAccess: return head + "A fájlt nem lehet megnyitni: nincs hozzá jog, vagy egy másik program használja.";
        case ContactFileError::TooLarge: return head + "A fájl túl nagy (legfeljebb 32 MB lehet).";
        case ContactFileError::Unreadable: return head + "A fájl olvasása közben hiba történt.";
    }
    return head;
}

}  // namespace kurdop::people

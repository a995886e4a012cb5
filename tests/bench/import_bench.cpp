// Importing contacts: a generated file of 5,000 contacts as phones and mail programs write them
// (2.1 with quoted-printable and ISO-8859-2, 3.0 folded, 4.0, some with a photo) written to disk,
// then read back, parsed and turned into import rows against 200 kept people, as the import
// dialog does. Prints the median of a few runs beside its goal; it passes or fails nothing.
// scripts/bench runs it.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "people/ContactImport.h"
#include "people/VCard.h"

using namespace kurdop::people;

namespace {

// kContacts drives both the generator and the exit code: main returns 1 unless ImportRows yields
// exactly this many rows, so every generated card must become one row.
constexpr int kContacts = 5000;

// Gives two digits for 0 to 99 with a leading zero, for example 7 gives "07" and 12 gives "12".
std::string Two(int n) { return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; }

// Escapes every byte as =XX, plain letters too, so "A" (0x41) becomes "=41". A letter of several
// UTF-8 bytes becomes one escape per byte.
std::string QuotedPrintable(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        out += '=', out += kHex[b >> 4], out += kHex[b & 15];
    }
    return out;
}

std::string GeneratedFile() {
    const char* given[] = {"Anna", "Katalin", "Ferenc", "Győző", "Erzsébet", "Hanna", "Zoé", "László", "Ágnes", "Bence"};
    const char* family[] = {"Kovács", "Nagy", "Tóth", "Szabó", "Horváth", "Kiss", "Varga", "Szűcs", "Molnár", "Németh"};
    std::string photo;
    // Each folded line is a space, 74 characters and CRLF, that is 77 bytes, and 54 of them make
    // 4,158 bytes.
    for (int i = 0; i < 54; ++i) photo += " " + std::string(74, 'Q') + "\r\n";  // about 4 kB
    std::string file;
    for (int i = 0; i < kContacts; ++i) {
        // The given name changes with every contact. The family name changes every ten contacts
        // and repeats every 100.
        const std::string g = given[i % 10], f = family[(i / 10) % 10], n = std::to_string(i);
        // The month runs 1 to 12 and the day 1 to 28, so every date exists. For example, i = 13
        // gives "02-14".
        const std::string day = Two(1 + i % 12) + "-" + Two(1 + i % 28);
        file += "BEGIN:VCARD\r\n";
        // The four layouts take turns by i % 4, so each one appears in 1,250 of the 5,000 cards.
        switch (i % 4) {
        case 0:
            file += "VERSION:2.1\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:" + QuotedPrintable(f) + ";" +
                    QuotedPrintable(g) + ";;;\r\nFN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:" +
                    QuotedPrintable(f + " " + g + " " + n) + "\r\nTEL;CELL:+3630" + n + "\r\nBDAY:1980-" + day + "\r\n";
            break;
        case 1:
            // Every card of this layout has the same fixed, escaped N value and a phone number,
            // and no FN line.
            file += "VERSION:2.1\r\nN;CHARSET=ISO-8859-2;ENCODING=QUOTED-PRINTABLE:Sz=FBcs;Gy=F5z=F5;;;\r\nTEL:" + n +
                    "\r\n";
            break;
        case 2:
            // FN continues on the next line, which starts with a space. BDAY carries a group
            // prefix and has no year ("--MM-DD").
            file += "VERSION:3.0\r\nFN:" + f + " " + g + " " + n + ", a munkahelyről, aki a harmadik emeleten ül\r\n" +
                    " és mindig segít\r\nN:" + f + ";" + g + ";;;\r\nitem1.BDAY:--" + day +
                    "\r\nEMAIL;TYPE=INTERNET:x" + n + "@example.hu\r\n";
            break;
        default:
            // FN puts the given name first, while the other layouts put the family name first.
            file += "VERSION:4.0\r\nFN:" + g + " " + f + "\r\nN:" + f + ";" + g + ";;;\r\n";
            break;
        }
        // Only cards with i % 10 == 0 get the photo, which is 500 cards. Such an i is even, so i %
        // 4 is 0 or 2, and the photo appears only in the quoted-printable 2.1 cards and the folded
        // 3.0 cards.
        if (i % 10 == 0) file += "PHOTO;ENCODING=b;TYPE=JPEG:\r\n" + photo;
        file += "END:VCARD\r\n";
    }
    return file;
}

}  // namespace

int main() {
    const std::string path = "kurdop-import-bench.vcf";
    {
        std::ofstream out(path, std::ios::binary);
        out << GeneratedFile();
    }
    std::vector<Person> kept;
    // These are 200 people, all named Anna, with full names "Kovács Anna 0", "Kovács Anna 7", and
    // so on up to "Kovács Anna 1393".
    for (int i = 0; i < 200; ++i) kept.push_back({"Anna", "Kovács Anna " + std::to_string(i * 7), DaysOfName("Anna")});

    std::vector<double> runs;
    std::size_t rows = 0, bytes = 0;
    // Each run times reading the file from disk, parsing it and building the rows. Generating and
    // writing the file happen once, before any run, and are not timed.
    for (int run = 0; run < 5; ++run) {
        const auto begin = std::chrono::steady_clock::now();
        std::ifstream in(path, std::ios::binary);
        const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const VCardRead read = ReadVCards(file);
        // A fixed date keeps the rows the same whatever day the benchmark runs.
        rows = ImportRows(read.contacts, kept, kurdop::DateTime{2025, 1, 3}).size();
        runs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        bytes = file.size();
    }
    std::remove(path.c_str());
    // After sorting the five times, index 5 / 2 = 2 is the median.
    std::sort(runs.begin(), runs.end());
    std::printf("importing a generated 5,000-contact file: %.0f ms (goal < 1000 ms; %zu rows from %zu kB, median of 5)\n",
                runs[runs.size() / 2], rows, bytes / 1024);
    // The exit code depends only on the row count. The time is printed and never checked.
    return rows == static_cast<std::size_t>(kContacts) ? 0 : 1;
}

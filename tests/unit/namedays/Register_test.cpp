/*
 * Tests the name register and its notes against the calendar and against the register's own rules.
 * An independent Hungarian collation key checks the register's order. CalendarNames splits the day
 * table into names to compare with the register, and Words splits notes for the doubled-word
 * check. Further cases pin register positions, text tidiness, shared and separate notes, corrected
 * etymologies, lookups outside the register, and the meanings box shown for a day.
 */
#include "namedays/Register.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "namedays/Meanings.h"
#include "namedays/NameDays.h"
#include "base/Utf16.h"

using namespace kurdop::namedays;

namespace kurdop {
namespace {

// Hungarian alphabetical order, written here independently of the register: the letters of the
// alphabet, where Cs, Dz, Dzs, Gy, Ly, Ny, Sz, Ty and Zs are letters of their own and an
// accented vowel sorts with its plain one, but Ö and Ő come after O and Ó (Ü and Ű after U and Ú).
std::vector<int> HungarianKey(std::string_view name) {
    // Each entry's index is its sort rank; two- and three-letter entries such as "cs" and "dzs"
    // count as single letters.
    static const std::vector<std::u16string> kAlphabet = {
        u"a", u"b", u"c", u"cs", u"d", u"dz", u"dzs", u"e", u"f", u"g", u"gy", u"h", u"i", u"j", u"k",
        u"l", u"ly", u"m", u"n", u"ny", u"o", u"ö", u"p", u"q", u"r", u"s", u"sz", u"t", u"ty", u"u",
        u"ü", u"v", u"w", u"x", u"y", u"z", u"zs"};
    // Long vowels fold to their short vowel, and ő and ű fold into ö and ü, which stay letters of
    // their own after o and u.
    static const std::map<char16_t, char16_t> kFold = {
        {u'Á', u'a'}, {u'á', u'a'}, {u'É', u'e'}, {u'é', u'e'}, {u'Í', u'i'}, {u'í', u'i'},
        {u'Ó', u'o'}, {u'ó', u'o'}, {u'Ö', u'ö'}, {u'ő', u'ö'}, {u'Ő', u'ö'}, {u'Ú', u'u'},
        {u'ú', u'u'}, {u'Ü', u'ü'}, {u'ű', u'ü'}, {u'Ű', u'ü'}};
    std::u16string folded;
    for (char16_t c : ToUtf16(name)) {
        if (const auto it = kFold.find(c); it != kFold.end()) c = it->second;
        // Remaining ASCII capitals are lowered; any other character is left as it is and fails the
        // letter match below.
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        folded += c;
    }
    std::vector<int> key;
    // Greedy longest match: at each position the longest alphabet entry that fits wins, so "dzs"
    // beats "dz" and "d". For example, "Csaba" gives cs, a, b, a, that is 3, 0, 1, 0.
    for (std::size_t i = 0; i < folded.size();) {
        int best = -1;
        std::size_t bestLength = 0;
        for (std::size_t letter = 0; letter < kAlphabet.size(); ++letter) {
            const std::u16string& l = kAlphabet[letter];
            if (l.size() > bestLength && folded.compare(i, l.size(), l) == 0) {
                best = static_cast<int>(letter);
                bestLength = l.size();
            }
        }
        // A character outside the alphabet fails the test and ends the key early, so the
        // comparison still goes ahead on the part already read.
        EXPECT_GE(best, 0) << "not a Hungarian letter in " << name;
        if (best < 0) return key;
        key.push_back(best);
        i += bestLength;
    }
    // Keys compare lexicographically as vectors, so a name that is a prefix of another sorts
    // first.
    return key;
}

// Uses 2024 so every row is read; each text is split at ", " into its one or two names, and the
// set drops repeats.
std::set<std::string> CalendarNames() {
    std::set<std::string> names;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DaysInMonth(2024, month); ++day) {
            const std::string text = NamesOfDay({2024, month, day});
            if (text.empty()) continue;
            const auto comma = text.find(", ");
            names.insert(text.substr(0, comma));
            if (comma != std::string::npos) names.insert(text.substr(comma + 2));
        }
    }
    return names;
}

// 449 entries but 445 distinct names: four names appear twice, and the test below lists them.
TEST(Register, SizeAndTheSameNamesAsTheCalendar) {
    const auto entries = Register();
    ASSERT_EQ(entries.size(), 449u);
    std::set<std::string> names;
    for (const RegisterEntry& e : entries) names.insert(std::string(e.name));
    EXPECT_EQ(names.size(), 445u);
    EXPECT_EQ(names, CalendarNames());
}

// Only adjacent pairs are compared, and equal keys are allowed, so doubled names may stand
// together.
TEST(Register, HungarianAlphabeticalOrder) {
    const auto entries = Register();
    for (std::size_t i = 1; i < entries.size(); ++i) {
        EXPECT_LE(HungarianKey(entries[i - 1].name), HungarianKey(entries[i].name))
            << i - 1 << ' ' << entries[i - 1].name << " / " << i << ' ' << entries[i].name;
    }
}

// Checks the key itself. Ábel precedes Abigél because á folds to a and e ranks before i. Cintia
// precedes Csaba because c and cs are different letters. Melitta precedes Menyhért because l ranks
// before ny.
TEST(Register, TheComparisonItselfKnowsHungarian) {
    EXPECT_LT(HungarianKey("Ábel"), HungarianKey("Abigél"));
    EXPECT_LT(HungarianKey("Abigél"), HungarianKey("Ábrahám"));
    EXPECT_LT(HungarianKey("Ottó"), HungarianKey("Ödön"));
    EXPECT_LT(HungarianKey("Dorottya"), HungarianKey("Dömötör"));
    EXPECT_LT(HungarianKey("Cintia"), HungarianKey("Csaba"));
    EXPECT_LT(HungarianKey("Gusztáv"), HungarianKey("Gyárfás"));
    EXPECT_LT(HungarianKey("Melitta"), HungarianKey("Menyhért"));
    EXPECT_LT(HungarianKey("Menyhért"), HungarianKey("Mercédesz"));
    EXPECT_LT(HungarianKey("Zoltán"), HungarianKey("Zsanett"));
}

// Collects every name found at more than one index; each doubled name must sit at consecutive
// positions and carry the same note.
TEST(Register, DoubledNamesStandSideBySideWithOneText) {
    const auto entries = Register();
    std::map<std::string, std::vector<std::size_t>> positions;
    for (std::size_t i = 0; i < entries.size(); ++i) positions[std::string(entries[i].name)].push_back(i);
    std::map<std::string, std::vector<std::size_t>> doubled;
    for (const auto& [name, at] : positions) {
        if (at.size() > 1) doubled[name] = at;
    }
    const std::map<std::string, std::vector<std::size_t>> expected = {
        {"Ádám", {5, 6}}, {"Amália", {29, 30}}, {"Auguszta", {53, 54}}, {"Dénes", {99, 100}}};
    EXPECT_EQ(doubled, expected);
    for (const auto& [name, at] : expected) EXPECT_EQ(entries[at[0]].meaning, entries[at[1]].meaning) << name;
}

// distinct collects each note once; shared notes make it smaller, but it must still exceed 380.
TEST(Register, TextsAreShortAndTidy) {
    std::set<std::string_view> distinct;
    for (const RegisterEntry& e : Register()) {
        distinct.insert(e.meaning);
        EXPECT_FALSE(e.meaning.empty()) << e.name;
        // The limit counts UTF-16 units, so an accented letter counts once even though it takes
        // two bytes in UTF-8.
        EXPECT_LE(ToUtf16(e.meaning).size(), 98u) << e.name;
        EXPECT_NE(e.meaning.front(), ' ') << e.name;
        EXPECT_TRUE(e.meaning.back() != ' ' && e.meaning.back() != '\n' && e.meaning.back() != '\r') << e.name;
        EXPECT_TRUE(e.meaning.front() != '\n' && e.meaning.front() != '\r') << e.name;
        EXPECT_EQ(e.meaning.find("  "), std::string_view::npos) << e.name;
        // The note must come back unchanged after a round trip through UTF-16.
        EXPECT_EQ(ToUtf8(ToUtf16(e.meaning)), e.meaning) << e.name << ": not valid UTF-8";
        // Villő's note alone may hold a line break, as its two-line text at index 427 shows.
        if (e.name != "Villő") {
            EXPECT_EQ(e.meaning.find_first_of("\r\n"), std::string_view::npos) << e.name;
        }
    }
    // Related names share a note, but most names have their own.
    EXPECT_GT(distinct.size(), 380u);
}

// Every name in a group must return the same note as the group's first name.
TEST(Register, RelatedNamesShareOneNote) {
    const std::vector<std::vector<std::string>> groups = {
        {"Adorján", "Adrián"}, {"Dóra", "Dorina", "Dorottya"}, {"Fruzsina", "Eufrozina"}};
    for (const auto& group : groups) {
        for (const std::string& name : group) EXPECT_EQ(MeaningOf(name), MeaningOf(group[0])) << name;
    }
}

// The words of a note as written, with their punctuation, lower-cased (Hungarian capitals too):
// "Az Az" is a doubled word, "barna, barna páncélos" an enumeration.
std::vector<std::u16string> Words(std::string_view text) {
    // Hungarian capitals are lowered here and ASCII capitals below; accents are kept, unlike in
    // the collation key.
    static const std::map<char16_t, char16_t> kLower = {
        {u'Á', u'á'}, {u'É', u'é'}, {u'Í', u'í'}, {u'Ó', u'ó'}, {u'Ö', u'ö'},
        {u'Ő', u'ő'}, {u'Ú', u'ú'}, {u'Ü', u'ü'}, {u'Ű', u'ű'}};
    std::vector<std::u16string> words;
    std::u16string word;
    // The appended space flushes the last word. Space, CR and LF split words, and punctuation
    // stays attached to its word.
    for (char16_t c : ToUtf16(text) + u" ") {
        if (c == u' ' || c == u'\r' || c == u'\n') {
            if (!word.empty()) words.push_back(word);
            word.clear();
            continue;
        }
        if (const auto it = kLower.find(c); it != kLower.end()) c = it->second;
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        word += c;
    }
    return words;
}

// Checks the splitter: a double space yields no empty word, and "barna," differs from "barna", so
// an enumeration is not taken for a repeat.
TEST(Register, TheWordCheckSeesADoubledWord) {
    const auto doubled = Words("Az Az arany ember (1872)  névalkotása.");
    ASSERT_EQ(doubled.size(), 6u);
    EXPECT_EQ(doubled[0], doubled[1]);
    EXPECT_EQ(doubled[5], u"névalkotása.");
    const auto listed = Words("Jelentése: barna, barna páncélos.");
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_NE(listed[1], listed[2]);
}

// Compares each word with the one before it, across line breaks too.
TEST(Register, NoNoteRepeatsAWord) {
    for (const RegisterEntry& e : Register()) {
        const auto words = Words(e.meaning);
        for (std::size_t i = 1; i < words.size(); ++i) {
            EXPECT_NE(words[i - 1], words[i]) << e.name << ": " << e.meaning;
        }
    }
}

// Every note is a finished sentence; the one exception is a text kept exactly as it was given.
TEST(Register, NotesEndWithAFullStop) {
    for (const RegisterEntry& e : Register()) {
        // Kármen's note, "Jelentése: kert", is the text exempted from the closing full stop.
        if (e.name == "Kármen") continue;
        EXPECT_TRUE(e.meaning.back() == '.' || e.meaning.back() == '?') << e.name << ": " << e.meaning;
    }
}

// "a Valentinus alakja" leaves open which form is meant: a form of a name is always said to be
// the Hungarian, a foreign, a short or a pet form, so the word before "alak" is never a name.
TEST(Register, AFormOfANameSaysWhichForm) {
    for (const RegisterEntry& e : Register()) {
        const std::u16string text = ToUtf16(e.meaning);
        // Finds each " alakj" in turn; searching again from at + 1 moves past the current match.
        for (std::size_t at = text.find(u" alakj"); at != std::u16string::npos; at = text.find(u" alakj", at + 1)) {
            std::size_t start = at;
            while (start > 0 && text[start - 1] != u' ') --start;
            // start has been walked back to the first letter of the word before "alakj". A capital
            // there, ASCII or Hungarian accented, would mean a name stands in that place.
            const char16_t first = text[start];
            const bool capital =
                (first >= u'A' && first <= u'Z') || std::u16string(u"ÁÉÍÓÖŐÚÜŰ").find(first) != std::u16string::npos;
            EXPECT_FALSE(capital) << e.name << ": " << e.meaning;
        }
    }
}

// Names that once shared a note but are not the same name in another spelling: each says what it is.
TEST(Register, RelatedNamesWithNotesOfTheirOwn) {
    // For each pair, the first name must have a non-empty note, and the two names must have
    // different notes.
    const std::pair<const char*, const char*> pairs[] = {{"Ilona", "Helén"}, {"Bálint", "Valentin"}};
    for (const auto& [a, b] : pairs) {
        EXPECT_FALSE(MeaningOf(a).empty()) << a;
        EXPECT_NE(MeaningOf(a), MeaningOf(b)) << a << " / " << b;
    }
}

// Notes corrected after a reading of the name etymologies: what each must say, and the earlier
// claim it must no longer make.
TEST(Register, CorrectedEtymologies) {
    // says lists substrings each note must contain, and saysNot lists substrings it must not
    // contain; an empty list checks nothing.
    struct Case { const char* name; std::vector<const char*> says; std::vector<const char*> saysNot; };
    const Case cases[] = {
        {"Ignác", {"Egnatius római nemzetségnév", "ignis"}, {"Jelentése: tüzes", "családnév"}},
        {"Olivér", {"talán a latin", "germán"}, {"Latin eredetű név."}},
        {"Olívia", {"Latin eredetű név. Jelentése: olajfa."}, {}},
        {"Dömötör", {"Démétriosz"}, {"Demetriosz"}},
        {"Tivadar", {"Theodórosz"}, {"Theodorosz"}},
        {"Tódor", {"Theodórosz"}, {"Theodorosz"}},
        {"Eleonóra", {"Helené"}, {"Heléné"}},
        {"István", {"Sztephanosz"}, {"Stephanos "}},
        {"Tímea", {"Euthümia"}, {"Eutümia"}},
        {"Dóra", {"Dorottya jelentése: Isten ajándéka", "Dóra és a Dorina"}, {}},
        {"Dorina", {"Dorottya jelentése: Isten ajándéka", "Dóra és a Dorina"}, {}},
        {"Dorottya", {"Dorottya jelentése: Isten ajándéka", "Dóra és a Dorina"}, {}},
        {"Katalin", {"ismeretlen", "népetimológia"}, {"Jelentése: tiszta"}},
        {"Ármin", {"Arminius", "újkor"}, {"Hermann alakváltozata", "Jelentése: harcos"}},
        {"Tímea", {"Az arany ember"}, {"Az Az"}},
        {"Ilona", {"Heléna régi magyar alakja"}, {}},
        {"Helén", {"Helené"}, {"a Helené alakja", "Heléné"}},
        {"Marianna", {"Mária és az Anna", "Marianus"}, {}},
        {"Nikolett", {"Nicolette", "Nicole kicsinyítő"}, {"férfinév francia női párja"}},
        {"Paulina", {"Paulinus", "női párja"}, {"kicsinyítő", "kicsike"}},
        {"Izabella", {"spanyol Isabel olasz alakja"}, {"Az Erzsébet spanyol alakja"}},
        {"Lili", {"becézőjéből"}, {"Az angol Lily (liliom) és több női név becézője"}},
        {"Sándor", {"Alexandrosz magyar alakja"}, {}},
        {"Bálint", {"Valentinus magyar alakja"}, {}},
        {"Vince", {"Vincentius magyar alakja"}, {}},
        {"Boldizsár", {"Baltazár magyar alakja", "Bél (isten)"}, {"az isten óvja"}},
        {"Zoltán", {"szultán", "talán"}, {"Jelentése: szultán"}},
        {"Szaniszló", {"Stanisław"}, {"Stanislaw"}},
        {"Beatrix", {"Viatrix", "valószínűleg"}, {"Jelentése: boldogító"}},
        {"Melinda", {"Bánk bán"}, {}},
        {"Valentin", {"Valentinus"}, {"a Valentinus alakja"}},
    };
    for (const Case& c : cases) {
        const std::string meaning = MeaningOf(c.name);
        for (const char* phrase : c.says) {
            EXPECT_NE(meaning.find(phrase), std::string::npos) << c.name << " lacks \"" << phrase << "\": " << meaning;
        }
        for (const char* phrase : c.saysNot) {
            EXPECT_EQ(meaning.find(phrase), std::string::npos) << c.name << " still says \"" << phrase << "\": " << meaning;
        }
    }
}

// Register positions with their exact notes: indices 5 and 6 are the doubled name with one text,
// and 448 is the last entry.
TEST(MeaningAt, QuotedTextsAndPositions) {
    struct Case { std::int16_t index; const char* name; const char* meaning; };
    const Case cases[] = {
        {0, "Ábel", "Bibliai név, héber eredetű. Jelentése: mulandóság."},
        {1, "Abigél", "Héber eredetű név. Jelentése: az apa öröme."},
        {5, "Ádám", "Héber eredetű bibliai név. Jelentése: vörös, ill. vörös földből való."},
        {6, "Ádám", "Héber eredetű bibliai név. Jelentése: vörös, ill. vörös földből való."},
        {10, "Adrienn", "Az Adrián férfinév női párja."},
        {13, "Ágota", "Görög név. Jelentése: a jó."},
        {43, "Antal", "Latin eredetű név. Jelentése ismeretlen."},
        {68, "Benjámin", "Héber eredetű bibliai név. Jelentése: a szerencse fia."},
        {142, "Eufrozina", "Görög eredetű mitológiai név. Jelentése: vidám, vidámság."},
        {144, "Éva", "Bibliai név. Jelentése ismeretlen."},
        {159, "Fruzsina", "Görög eredetű mitológiai név. Jelentése: vidám, vidámság."},
        {167, "Genovéva", "Bizonytalan eredetű. Talán gall, esetleg germán. Jelentése: nemzetség."},
        {211, "Ingrid", "Északi germán eredetű név. Jelentése: lovas, loavaglás vagy szép."},
        {242, "Kármen", "Jelentése: kert"},
        {427, "Villő", "A név eredete és jelentése ismeretlen. Esetleg a latin villus szóból ered.\r\n"
                       "Ennek jelentése: lomb."},
        {448, "Zsuzsanna", "Héber, görög, latin eredetű név. Jelentése: liliom."},
    };
    for (const Case& c : cases) {
        // The index is also checked against Register(), so position and name agree.
        EXPECT_EQ(Register()[static_cast<std::size_t>(c.index)].name, c.name) << c.index;
        EXPECT_EQ(MeaningAt(c.index), c.meaning) << c.index;
    }
}

TEST(MeaningAt, OutsideTheRegisterIsEmpty) {
    // Negative indices, 449 just past the end and both int16 limits all give an empty text, and so
    // does an unknown name in MeaningOf.
    for (const std::int16_t index : {std::int16_t{-1}, std::int16_t{449}, std::int16_t{-32768}, std::int16_t{32767}}) {
        EXPECT_EQ(MeaningAt(index), "") << index;
    }
    EXPECT_EQ(MeaningOf("Nincsilyen"), "");
}

// One name gives its bare note; two names give "name: note" lines joined by CR LF. 29 February,
// which has no names, is not shown.
TEST(MeaningsBox, OneNameTwoNamesAndTheLeapDay) {
    const MeaningsBoxContent one = MeaningsBoxOn({2025, 1, 1});
    EXPECT_TRUE(one.shown);
    EXPECT_EQ(one.title, "Fruzsina");
    EXPECT_EQ(one.text, "Görög eredetű mitológiai név. Jelentése: vidám, vidámság.");

    const MeaningsBoxContent two = MeaningsBoxOn({2025, 1, 3});
    EXPECT_EQ(two.title, "Genovéva, Benjámin");
    EXPECT_EQ(two.text, "Genovéva: Bizonytalan eredetű. Talán gall, esetleg germán. Jelentése: nemzetség.\r\n"
                          "Benjámin: Héber eredetű bibliai név. Jelentése: a szerencse fia.");

    const MeaningsBoxContent ingrid = MeaningsBoxOn({2025, 2, 5});
    EXPECT_EQ(ingrid.title, "Ágota, Ingrid");
    EXPECT_EQ(ingrid.text, "Ágota: Görög név. Jelentése: a jó.\r\n"
                             "Ingrid: Északi germán eredetű név. Jelentése: lovas, loavaglás vagy szép.");

    const MeaningsBoxContent christmasEve = MeaningsBoxOn({2025, 12, 24, 23, 59, 0});
    EXPECT_EQ(christmasEve.title, "Ádám, Éva");
    EXPECT_EQ(christmasEve.text, "Ádám: Héber eredetű bibliai név. Jelentése: vörös, ill. vörös földből való.\r\n"
                                "Éva: Bibliai név. Jelentése ismeretlen.");

    const MeaningsBoxContent villo = MeaningsBoxOn({2025, 6, 12});
    EXPECT_EQ(villo.text, MeaningAt(427));

    const MeaningsBoxContent leap = MeaningsBoxOn({2024, 2, 29});
    EXPECT_FALSE(leap.shown);
}

// 2023 has no 29 February, so every day must be shown. Where the title holds two names, it is
// split at ", " to check that each name labels its own note.
TEST(MeaningsBox, EveryDayLabelsItsNamesWithTheirOwnMeanings) {
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DaysInMonth(2023, month); ++day) {
            const MeaningsBoxContent d = MeaningsBoxOn({2023, month, day});
            ASSERT_TRUE(d.shown);
            const auto comma = d.title.find(", ");
            if (comma == std::string::npos) {
                EXPECT_EQ(d.text, MeaningOf(d.title));
                EXPECT_FALSE(d.text.empty()) << d.title;
            } else {
                const std::string first = d.title.substr(0, comma), second = d.title.substr(comma + 2);
                // rfind at position 0 tests that the text begins with the first name's label.
                EXPECT_EQ(d.text.rfind(first + ": ", 0), 0u) << d.title;
                EXPECT_NE(d.text.find("\r\n" + second + ": "), std::string::npos) << d.title;
            }
        }
    }
}

}  // namespace
}  // namespace kurdop

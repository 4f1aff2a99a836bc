/*
 * Tests the numbered text table and the formatting built on it. Str gives a number's UTF-8 text,
 * or an empty one for unknown numbers. StrCp1252 gives the same text as Windows-1252 bytes.
 * FormatStr fills a table text's printf-style conversions, and FormatText returns the format
 * unchanged whenever the arguments do not match its conversions. The table must be sorted by
 * number without duplicates, hold no empty text and fit the code page exactly.
 */
#include "base/strings.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/cp1252.h"
#include "base/uitexts.h"

namespace kadrex {
namespace {

TEST(Strings, LooksUpTextsExactlyAsShown) {
    struct Case {
        int number;
        std::string_view text;
    };
    // The cases take the lowest and highest numbers and texts with leading blanks, tabs,
    // non-breaking spaces and typographic apostrophes, so the lookup must keep every character as
    // stored.
    const Case cases[] = {
        {899, "VEROVUV"},
        {888,
         "Le dossier actuel ou le dossier \"Mes documents\" contient des caract\u00E8res "
         "Unicode non compatibles avec l'\u00E9diteur."},
        {858,
         "Cr\u00E9ation d'une nouvelle base de donn\u00E9es\tVeuillez lui donner un nom\t"
         "Nouvelle base de donn\u00E9es"},
        {824, "Ecoul\u00E9 : %i:%.2i / Estim\u00E9 : %i:%.2i"},
        {622, "L\u2019erreur suivante s\u2019est produite !"},  // typographic apostrophes
        {859,
         "Voulez-vous vraiment fermer la base de donn\u00E9es %s\u00A0? Toutes les donn\u00E9es "
         "non sauvegard\u00E9es seront perdues\u00A0!"},  // non-breaking spaces
        {789, " non disponible"},                         // leading blank
        {887, " Aucun logo"},                             // leading blank sorts it first
        {819, "Fichiers base de donn\u00E9es KDXM06 (*.tdb)|*tdb|Tous les fichiers (*.*)|*.*"},
        {107, "R\u00E8gle de rel\u00E9gation anglaise"},  // lowest number
        {927, "Conf\u00E9rence Coupe de la Ligue"},       // highest number
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(HasStr(c.number)) << c.number;
        EXPECT_EQ(Str(c.number), c.text) << c.number;
    }
    // The continents in the main window's order carry the values 0 to 5.
    for (std::size_t i = 0; i < ui::kContinentNames.size(); ++i) {
        // kContinentStrings holds table numbers in the same order as kContinentNames, so index i
        // must give the i-th name.
        EXPECT_EQ(Str(ui::kContinentStrings[i]), ui::kContinentNames[i]) << i;
    }
}

TEST(Strings, UnknownNumbersGiveNothing) {
    // 206 and 931 are used by number but have no text.
    for (int number : {0, -1, 1, 106, 206, 3510, 931, 928, INT_MIN, INT_MAX}) {
        // All five lookups agree on an unknown number: none reports a text, and formatting gives
        // an empty string, not the format, with or without arguments.
        EXPECT_FALSE(HasStr(number)) << number;
        EXPECT_TRUE(Str(number).empty()) << number;
        EXPECT_TRUE(StrCp1252(number).empty()) << number;
        EXPECT_TRUE(FormatStr(number).empty()) << number;
        EXPECT_TRUE(FormatStr(number, "x", 1).empty()) << number;
    }
}

TEST(Strings, TableIsSortedUniqueAndEveryTextFitsRecords) {
    const auto table = StringTable();
    ASSERT_FALSE(table.empty());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const SNumberedString& entry = table[i];
        if (i > 0) {
            // Strictly increasing numbers rule out both disorder and duplicates.
            EXPECT_LT(table[i - 1].number, entry.number) << "at " << entry.number;
        }
        EXPECT_FALSE(entry.text.empty()) << entry.number;
        EXPECT_EQ(Str(entry.number), entry.text) << entry.number;
        EXPECT_TRUE(FitsCp1252(entry.text)) << entry.number;
        // The conversion must be lossless both ways: the UTF-8 text converts with the exact flag
        // set, and the stored bytes decode back to the same UTF-8 text.
        bool exact = false;
        const std::string bytes = StrCp1252(entry.number);
        Utf8ToCp1252(entry.text, &exact);
        EXPECT_TRUE(exact) << entry.number;
        EXPECT_EQ(Cp1252ToUtf8(bytes), entry.text) << entry.number;
    }
}

TEST(Strings, Cp1252FormHoldsTheRecordBytes) {
    // These are the record bytes: the typographic apostrophe and the non-breaking space each
    // become a single Windows-1252 byte here, while the UTF-8 form uses several.
    EXPECT_EQ(StrCp1252(622),
              "L\x92"
              "erreur suivante s\x92"
              "est produite !");
    EXPECT_EQ(StrCp1252(860),
              "Voulez-vous vraiment supprimer tous les joueurs et les managers du club\xA0?");
    EXPECT_EQ(StrCp1252(418),
              "Coupe de la Ligue fran\xE7"
              "aise");
}

TEST(Strings, FormatStrFillsTheTextsConversions) {
    const std::string name = "Ma base";
    // Text 824 is two %i:%.2i pairs, which pad seconds to two digits but leave minutes unpadded,
    // so 1 and 5 give 1:05 and 100 and 9 give 100:09.
    EXPECT_EQ(FormatStr(824, 1, 5, 12, 30), "Ecoul\u00E9 : 1:05 / Estim\u00E9 : 12:30");
    EXPECT_EQ(FormatStr(824, 0, 0, 100, 9), "Ecoul\u00E9 : 0:00 / Estim\u00E9 : 100:09");
    EXPECT_EQ(FormatStr(835, 2, std::string_view("Br\u00E9sil")),
              "Phase 2 : Exportation Br\u00E9sil...");
    EXPECT_EQ(FormatStr(863, name),
              "La base de donn\u00E9es Ma base existe d\u00E9j\u00E0. L'\u00E9craser?");
    EXPECT_EQ(FormatStr(814, "Ligue"),
              "Voulez-vous vraiment effacer la base de donn\u00E9es \"Ligue\"?");
    // A C string, a std::string and a string_view are all accepted for %s.
    EXPECT_EQ(FormatStr(890, "FC Nord", std::string("Allemagne\\Badge256\\nord.tga")),
              "Le club FC Nord utilise un logo qui n'existe pas avec le nom de fichier "
              "Allemagne\\Badge256\\nord.tga.");
    // A text with no conversions, given no arguments, comes back as it is.
    EXPECT_EQ(FormatStr(899), "VEROVUV");
}

TEST(Strings, FormatTextFollowsPrintf) {
    const char* const nullText = nullptr;
    struct Case {
        std::string got;
        std::string expected;
    };
    // Each result is computed while the array is built, and the loop only compares. The argument's
    // own type decides width and sign: -1 as int prints ffffffff under %x but as int16_t prints
    // ffff, UINT64_MAX under %d prints unsigned, and an int fills %.1f as 2.0. A null C string
    // prints as nothing, and a 300-character text is not cut.
    const Case cases[] = {
        {FormatText("%d/%i", -42, 7), "-42/7"},
        {FormatText("%.2i|%5d|%-5d|%05d|%+d", 7, 42, 42, 42, 42), "07|   42|42   |00042|+42"},
        {FormatText("%x %X %o %u", 255, 255u, 8, 3000000000u), "ff FF 10 3000000000"},
        {FormatText("%x", -1), "ffffffff"},  // at the width of the argument's own type
        {FormatText("%x", static_cast<int16_t>(-1)), "ffff"},
        {FormatText("%lld %ld", INT64_MIN, INT64_MAX), "-9223372036854775808 9223372036854775807"},
        {FormatText("%d", UINT64_MAX), "18446744073709551615"},
        {FormatText("%c%c", 'o', 75), "oK"},
        {FormatText("%2.2f|%.1f|%lf", 3.14159, 2, 0.5f), "3.14|2.0|0.500000"},
        {FormatText("%s\t%s\t%2.2f", "Club", "Ligue", 61.257), "Club\tLigue\t61.26"},
        {FormatText("%.3s|%-4s|%4s", std::string("abcdef"), "ab", "ab"), "abc|ab  |  ab"},
        {FormatText("100%% %s", "s\u00FBr"), "100% s\u00FBr"},
        {FormatText("[%s]", nullText), "[]"},
        {FormatText("%s", std::string(300, 'x')), std::string(300, 'x')},
        {FormatText("no conversions"), "no conversions"},
        {FormatText(""), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.expected);
    }
}

TEST(Strings, MismatchedArgumentsLeaveTheFormatUnformatted) {
    struct Case {
        std::string got;
        std::string_view format;
    };
    // Every case must return the format byte for byte. The cases cover too few or too many
    // arguments, a type that does not suit its conversion, and each refused form, such as %n, %p,
    // * widths, positional arguments, the h, L, ls and llf modifiers, a trailing or cut percent,
    // an unknown letter and an oversized width or precision. The last format holds a NUL, so the
    // fallback must keep its full length past it.
    const Case cases[] = {
        {FormatText("%s and %s", "one"), "%s and %s"},  // too few arguments
        {FormatText("%s", "one", "two"), "%s"},         // too many arguments
        {FormatText("plain", 1), "plain"},              // arguments without conversions
        {FormatText("%d", "text"), "%d"},               // text for a number
        {FormatText("%s", 5), "%s"},                    // number for text
        {FormatText("%d", 2.5), "%d"},                  // floating point for an integer
        {FormatText("%c", "c"), "%c"},                  // text for a character
        {FormatText("%n", 1), "%n"},                    // writes through a pointer
        {FormatText("%p", 1), "%p"},                    // pointers are not arguments
        {FormatText("%*d", 5, 1), "%*d"},               // width taken from an argument
        {FormatText("%.*s", 2, "abc"), "%.*s"},         // precision taken from an argument
        {FormatText("%1$s", "a"), "%1$s"},              // positional argument
        {FormatText("%hd", 1), "%hd"},                  // narrowing modifier
        {FormatText("%Lf", 1.0), "%Lf"},                // long double modifier
        {FormatText("%ls", "wide"), "%ls"},             // wide text
        {FormatText("%llf", 1.0), "%llf"},              // "ll" on floating point
        {FormatText("50%", 1), "50%"},                  // lone percent at the end
        {FormatText("%-", 1), "%-"},                    // cut conversion
        {FormatText("%q", 1), "%q"},                    // unknown conversion
        {FormatText("%5000d", 1), "%5000d"},            // width beyond the limit
        {FormatText("%.99999999999999999999f", 1.0), "%.99999999999999999999f"},
        {FormatText(std::string_view("%d\0%d", 5), 1, 2), std::string_view("%d\0%d", 5)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.format);
    }
    // A string of the table with the wrong arguments shows as it is.
    EXPECT_EQ(FormatStr(824, 1, 2), Str(824));
    EXPECT_EQ(FormatStr(835, "Br\u00E9sil", 2), Str(835));
}

}  // namespace
}  // namespace kadrex

// Display names, name folding and wildcard patterns of the person lists.
#include "world/personnames.h"

#include <gtest/gtest.h>

#include <string>

#include "world/player.h"

namespace kadrex {
namespace {

TEST(DisplayName, SurnameCommaInitialElseWhichNameThereIs) {
    const struct {
        const char* first;
        const char* surname;
        const char* shown;
    } cases[] = {
        {"Jean", "Dupont", "Dupont, J."},
        {"\xC9mile", "Zola", "Zola, \xC9."},  // the initial is the first byte, accents kept
        {"", "Dupont", "Dupont"},
        {"Jean", "", "Jean"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DisplayName(c.first, c.surname), c.shown) << c.first << '|' << c.surname;
        CPlayer person;
        person.firstName = c.first;
        person.surname = c.surname;
        EXPECT_EQ(DisplayName(&person), c.shown);
    }
    EXPECT_EQ(DisplayName(nullptr), " ");
}

TEST(FoldName, AccentsAndMarksBecomeTheirPlainFormsOtherBytesStay) {
    const struct {
        std::string name;
        std::string folded;
    } cases[] = {
        {"M\xFCller", "Muller"},                           // ü
        {"\xC0\xC1\xC2\xC3\xC4\xC5", "AAAAAA"},            // À..Å
        {"\xE0\xE1\xE2\xE3\xE4\xE5", "aaaaaa"},            // à..å
        {"\xC7\xE7\xD1\xF1\xD0\xF0", "CcNnDd"},            // Ç ç Ñ ñ Ð ð
        {"\xC8\xCB\xE8\xEB\xCC\xCF\xEC\xEF", "EEeeIIii"},  // È Ë è ë Ì Ï ì ï
        {"\xD2\xD6\xD8\xF2\xF6\xF8", "OOOooo"},            // Ò Ö Ø ò ö ø
        {"\xD9\xDC\xF9\xFC", "UUuu"},                      // Ù Ü ù ü
        {"\xDD\x9F\xFD\xFF", "YYyy"},                      // Ý Ÿ ý ÿ
        {"\x8A\x9A\x8E\x9E", "SsZz"},                      // Š š Ž ž
        {"\xD7", "x"},                                     // ×
        {"O\x92Neill", "O'Neill"},                         // typographic quote
        {"\x91\x60\xB4", "'''"},                           // ‘ ` ´
        {"\x93\x94\x84", "\"\"\""},                        // “ ” „
        {"\x82\x96\xA1\xA2\xBF", ",-ic?"},                 // ‚ – ¡ ¢ ¿
        {"\x8C\x9C\xC6\xE6\xDF", "CEceAEaess"},            // Œ œ Æ æ ß: two letters each
        {"Stra\xDF"
         "e",
         "Strasse"},
        {"abc XYZ 123 -.'\xDE\xFE\xB5", "abc XYZ 123 -.'\xDE\xFE\xB5"},  // left alone
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FoldName(c.name), c.folded) << c.name;
    }
}

TEST(FoldName, ProducesAt127Bytes) {
    EXPECT_EQ(FoldName(std::string(200, 'a')), std::string(127, 'a'));
    // A ligature at the end gives only the letter that still fits.
    EXPECT_EQ(FoldName(std::string(126, 'a') + "\xDF"), std::string(126, 'a') + "s");
    EXPECT_EQ(FoldName(std::string(100, '\xC6')).size(), 127u);
}

TEST(SearchForm, FoldsThenCapitalises) {
    EXPECT_EQ(SearchForm("M\xFCller"), "MULLER");
    EXPECT_EQ(SearchForm("c\x9Cur"), "CCEUR");  // œ folds to ce, not oe
    EXPECT_EQ(SearchForm("stra\xDF"
                         "e"),
              "STRASSE");
    EXPECT_EQ(SearchForm("\xFEor 9?*"), "\xDEOR 9?*");
}

TEST(WildcardMatch, MatchesTheWholeText) {
    const struct {
        const char* text;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"JEAN", "J?AN", true},
        {"JOAN", "J?AN", true},
        {"JUAN CARLOS", "J?AN", false},
        {"JAN", "J?AN", false},
        {"MULLER", "MULLER", true},
        {"MULLER", "MUL", false},
        {"MULLER", "MUL*", true},
        {"MULLER", "*LLER", true},
        {"MULLER", "*L*R", true},
        {"MULLER", "M*L*E*R", true},
        {"MULLER", "*X*", false},
        {"", "*", true},
        {"", "**", true},
        {"", "", true},
        {"A", "", false},
        {"", "?", false},
        {"AB", "?", false},
        {"AAAB", "*AB", true},
        {"ABAB", "*AB*AB", true},
        {"ABA", "*AB*AB", false},
        {"ABCABD", "*AB?", true},
        {"MISSISSIPPI", "M*SS*PI", true},
        {"MISSISSIPPI", "M*SS*PA", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WildcardMatch(c.text, c.pattern), c.matches) << c.text << " ~ " << c.pattern;
    }
}

}  // namespace
}  // namespace kadrex

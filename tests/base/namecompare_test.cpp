// The name rules of the mapping and the nickname update: blank tidying, the accent-folding
// comparison that keeps letter case, and the case-blind order of the tables. Names are
// Windows-1252 bytes.
#include "base/namecompare.h"

#include <gtest/gtest.h>

#include <string>

namespace kadrex {
namespace {

TEST(NormaliseBlanks, TidiesBlanksTabsAndLineBreaksAndSaysWhetherItChangedAnything) {
    struct Case {
        std::string text;
        std::string expected;
        bool changed;
    };
    const Case cases[] = {
        {"  Jean\t  Pierre ", "Jean Pierre", true},
        {"Jean Pierre", "Jean Pierre", false},
        {"Jean\tPierre", "Jean Pierre", true},
        {"Jean\r\nPierre", "Jean Pierre", true},
        {"   ", "", true},
        {"", "", false},
        {"Jean ", "Jean", true},
        {" Jean", "Jean", true},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(NormaliseBlanks(text), c.changed) << '"' << c.text << '"';
        EXPECT_EQ(text, c.expected) << '"' << c.text << '"';
    }
}

TEST(CompareNames, FoldsAccentsAndLigaturesButKeepsLetterCase) {
    struct Case {
        std::string a;
        std::string b;
        bool equal;
    };
    const Case cases[] = {
        {"M\xFCller", "Muller", true},  // Müller
        {"\x8C"
         "uvre",
         "OEuvre", true},  // Œuvre
        {"OEuvre",
         "\x8C"
         "uvre",
         true},  // either side may hold the ligature
        {"Stra\xDF"
         "e",
         "Strasse", true},           // Straße
        {"\xC6gir", "AEgir", true},  // Ægir
        {"\x9C"
         "il",
         "oeil", true},               // œil
        {"muller", "Muller", false},  // letter case counts
        {"\x8C"
         "uvre",
         "Oeuvre", false},                // Œ stands for "OE", not "Oe"
        {"Muller", "Mullerx", false},     // a text that ends first differs
        {"\xC9tienne", "Etienne", true},  // É
        {"Ni\xF1o", "Nino", true},        // ñ
        {"O\x92Neill", "O'Neill", true},  // typographic apostrophe
        {"\x8A"
         "ekularac",
         "Sekularac", true},  // Š
        {"", "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareNames(c.a, c.b) == 0, c.equal) << c.a << " / " << c.b;
    }
    // The sign follows the first differing folded bytes.
    EXPECT_LT(CompareNames("Muller", "Mulles"), 0);
    EXPECT_GT(CompareNames("muller", "Muller"), 0);
    EXPECT_EQ(CompareNames("Mb", "Ma"), 1);
}

TEST(CompareIgnoringCase, OrdersByLowerCaseBytesWithAccentedLettersFolded) {
    EXPECT_EQ(CompareIgnoringCase("FC Example", "fc example"), 0);
    EXPECT_EQ(CompareIgnoringCase("\xC9TOILE", "\xE9toile"), 0);  // ÉTOILE, étoile
    EXPECT_EQ(CompareIgnoringCase("\x8C"
                                  "UVRE",
                                  "\x9C"
                                  "uvre"),
              0);
    EXPECT_NE(CompareIgnoringCase("Etoile", "\xC9toile"), 0) << "accents are kept";
    EXPECT_LT(CompareIgnoringCase("alpha", "Beta"), 0);
    EXPECT_LT(CompareIgnoringCase("Real", "real madrid"), 0);
    EXPECT_GT(CompareIgnoringCase("Zeta", "alpha"), 0);
}

}  // namespace
}  // namespace kadrex

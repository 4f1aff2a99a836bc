/*
 * Checks the Windows-1252 conversions in both directions. Every one of the 256 bytes must come
 * back unchanged through UTF-8, and each high-block byte must map to its own character. Text the
 * code page cannot hold must give one '?' per unusable unit and clear the exact flag.
 */
#include "base/cp1252.h"

#include <gtest/gtest.h>

namespace kadrex {
namespace {

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    // Starts false, so passing shows that the conversion set the flag to true rather than leaving
    // it alone.
    bool exact = false;
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all), &exact), all);
    EXPECT_TRUE(exact);
}

TEST(Cp1252, MapsTheHighBlockToItsCharacters) {
    struct Case {
        unsigned char byte;
        std::string utf8;
    };
    // Bytes with no character of their own, such as 0x81, are expected as the C2-prefixed code
    // point of the same value, which is why they still survive the round trip.
    const Case cases[] = {
        {0x80, "\u20AC"},   {0x8C, "\u0152"},   {0x9C, "\u0153"},   {0x8A, "\u0160"},
        {0x9F, "\u0178"},   {0x81, "\xC2\x81"}, {0x8D, "\xC2\x8D"}, {0x8F, "\xC2\x8F"},
        {0x90, "\xC2\x90"}, {0x9D, "\xC2\x9D"}, {0xE9, "\u00E9"},   {0xA0, "\u00A0"},
    };
    for (const Case& c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(Cp1252ToUtf8(byte), c.utf8) << int(c.byte);
        EXPECT_EQ(Utf8ToCp1252(c.utf8), byte) << int(c.byte);
    }
}

TEST(Cp1252, MarksWhatItCannotHold) {
    struct Case {
        std::string utf8;
        std::string expected;
    };
    const Case cases[] = {
        {"Stra\u00DFe",
         "Stra\xDF"
         "e"},
        {"\u4E2D", "?"},  // not in the code page
        {"a\xFF"
         "b",
         "a?b"},                   // not UTF-8
        {"\xE2\x82", "??"},        // cut sequence
        {"\xC0\xAF", "??"},        // over-long form
        {"\xF0\x9F\x98\x80", "?"}  // outside the basic plane
    };
    for (const Case& c : cases) {
        // Starts true, so each case that expects a '?' proves the flag is cleared; the check below
        // expects false exactly when the result holds a '?'.
        bool exact = true;
        EXPECT_EQ(Utf8ToCp1252(c.utf8, &exact), c.expected) << c.utf8;
        EXPECT_EQ(exact, c.expected.find('?') == std::string::npos) << c.utf8;
    }
    EXPECT_TRUE(FitsCp1252("/home/jos\u00E9/Mes documents"));
    EXPECT_FALSE(FitsCp1252("/home/\u674E/Documents"));
}

}  // namespace
}  // namespace kadrex

/*
 * Checks CKit's defaults, its text record and binary encoding, the renumbering of values read from
 * older text versions, design clamping and the palette's ARGB lookup. NumberedKit gives every
 * design and colour byte a distinct value from 1 to 30, in text-record order, so expected output
 * is a plain count. KitLines builds a text record: a start marker, one value per CRLF line, the
 * club kit id and an end marker.
 */
#include "assets/kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/klfile.h"
#include "persistence/memstream.h"
#include "persistence/recordversion.h"

namespace kadrex {
namespace {

// A kit whose every byte differs, so a field written in the wrong place shows.
CKit NumberedKit() {
    CKit kit;
    uint8_t next = 1;  // in text-record order: per kit its designs, then its colours
    // Two kits, home then away, each with three designs and twelve colours, so the count ends at
    // 30.
    for (size_t k = 0; k < 2; ++k) {
        for (uint8_t& d : kit.designs[k]) {
            d = next++;
        }
        for (auto& slot : kit.colours[k]) {
            for (uint8_t& c : slot) {
                c = next++;
            }
        }
    }
    kit.clubKitId = 4242;
    return kit;
}

std::string KitLines(const std::vector<int>& values, int clubKit) {
    std::string out = "%INDEX%KIT\r\n";
    for (int v : values) {
        out += std::to_string(v) + "\r\n";
    }
    out += std::to_string(clubKit) + "\r\n%INDEXEND%KIT\r\n";
    return out;
}

TEST(Kit, NewKitHasDesignOneAndTheFirstHomeShirtColourOne) {
    const CKit kit;
    for (const auto& designs : kit.designs) {
        EXPECT_EQ(designs, (std::array<uint8_t, 3>{1, 1, 1}));
    }
    // Counts every non-zero colour in both kits, so the default must set exactly the one checked
    // below.
    int nonZero = 0;
    for (const auto& slots : kit.colours) {
        for (const auto& slot : slots) {
            for (uint8_t c : slot) {
                nonZero += c != 0;
            }
        }
    }
    EXPECT_EQ(kit.colours[0][CKit::kShirtColours][0], 1);
    EXPECT_EQ(nonZero, 1);
    EXPECT_EQ(kit.clubKitId, 0u);
}

TEST(Kit, TextFormWritesDesignsThenTwelveColoursPerKitAndReadsBack) {
    const CKit kit = NumberedKit();
    CKLFile out;
    out.OpenWriteBuffer();
    ASSERT_TRUE(kit.WriteText(out));
    std::vector<int> values;
    for (int v = 1; v <= 30; ++v) {
        values.push_back(v);  // home: designs 1..3, colours 4..15; away: 16..18, 19..30
    }
    EXPECT_EQ(out.Written(), KitLines(values, 4242));

    CKLFile in;
    // The trailing line checks that ReadText stops right after the end marker.
    in.OpenReadBuffer(out.Written() + "after\r\n");
    CKit read;
    ASSERT_TRUE(read.ReadText(in, kTextFormatVersion));
    EXPECT_EQ(read, kit);
    std::string next;
    EXPECT_TRUE(in.ReadString(next));  // positioned behind the end marker
    EXPECT_EQ(next, "after");
}

TEST(Kit, MissingRecordLeavesTheKitUnchanged) {
    CKLFile in;
    // A record of another name: ReadText fails and must leave the kit equal to a fresh
    // NumberedKit.
    in.OpenReadBuffer("%INDEX%OTHER\r\n1\r\n%INDEXEND%OTHER\r\n");
    CKit kit = NumberedKit();
    EXPECT_FALSE(kit.ReadText(in, kTextFormatVersion));
    EXPECT_EQ(kit, NumberedKit());
}

TEST(Kit, FilesBeforeGeneration0x2004AreConvertedToTheCurrentNumbering) {
    struct Case {
        uint8_t shirt, shorts, socks, colour;  // as read
        uint8_t wantShirt, wantShorts, wantSocks, wantColour;
    };
    // In these cases shorts and socks designs gain 1 (5 to 6, 2 to 3), shirt 0 becomes 30 while 7
    // and 42 stay, colour 3 becomes 8, and values past the old tables become 0.
    const Case cases[] = {
        {0, 0, 0, 0, 30, 1, 1, 18},      // the lowest old values
        {42, 12, 3, 22, 42, 13, 4, 63},  // the highest old values
        {43, 13, 4, 23, 0, 0, 0, 0},     // beyond every old table
        {7, 5, 2, 3, 7, 6, 3, 8},
    };
    for (const Case& c : cases) {
        std::vector<int> values;
        for (int kit = 0; kit < 2; ++kit) {
            values.insert(values.end(), {c.shirt, c.shorts, c.socks});
            values.insert(values.end(), 12, c.colour);
        }
        for (uint32_t version : {0x2003FFFFu, kTextVersionMissing, 0x2004FFFFu}) {
            CKLFile in;
            in.OpenReadBuffer(KitLines(values, 9));
            CKit kit;
            ASSERT_TRUE(kit.ReadText(in, version));
            // 0x2003FFFF and kTextVersionMissing count as old and are converted; 0x2004FFFF is
            // read as written.
            const bool old = version != 0x2004FFFFu;
            SCOPED_TRACE(testing::Message() << int(c.shirt) << " version " << std::hex << version);
            EXPECT_EQ(kit.designs[1][CKit::kShirt], old ? c.wantShirt : c.shirt);
            EXPECT_EQ(kit.designs[1][CKit::kShorts], old ? c.wantShorts : c.shorts);
            EXPECT_EQ(kit.designs[1][CKit::kSocks], old ? c.wantSocks : c.socks);
            EXPECT_EQ(kit.colours[0][CKit::kSocksColours][2], old ? c.wantColour : c.colour);
            EXPECT_EQ(kit.clubKitId, 9u);
        }
    }
}

TEST(Kit, BinaryFormSetsBit31OfAClubKitAndWritesTwoBlocks) {
    CKit kit = NumberedKit();
    kit.clubKitId = 5;
    CMemStream stream;
    // The expected bytes hold one copy, so the call before Allocate leaves nothing in the output;
    // the call after it writes.
    kit.WriteBinary(stream);
    ASSERT_TRUE(stream.Allocate());
    kit.WriteBinary(stream);
    ASSERT_TRUE(stream.Complete());
    // 0x80000005 little-endian is club kit 5 with bit 31 set. Then come length 6 and the designs
    // (home 1 to 3, away 16 to 18), then length 24 and the colours (home 4 to 15, away 19 to 30).
    std::vector<uint8_t> want = {5, 0, 0, 0x80, 6, 0, 0, 0, 1, 2, 3, 16, 17, 18, 24, 0, 0, 0};
    for (uint8_t c = 4; c <= 15; ++c) {
        want.push_back(c);
    }
    for (uint8_t c = 19; c <= 30; ++c) {
        want.push_back(c);
    }
    const auto bytes = stream.Bytes();
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), want);

    kit.clubKitId = 0;
    CMemStream none;
    kit.WriteBinary(none);
    ASSERT_TRUE(none.Allocate());
    kit.WriteBinary(none);
    EXPECT_EQ(none.Bytes()[3], 0);
    EXPECT_EQ(none.Bytes()[0], 0);
}

TEST(Kit, DesignsAboveTheViewsRangeComeDownToItsMaximum) {
    CKit kit;
    // Design maxima are 42 for shirts, 13 for shorts and 4 for socks; values at them stay and
    // values above come down.
    kit.designs[0] = {50, 14, 5};
    kit.designs[1] = {42, 13, 4};
    kit.colours[1][0] = {200, 64, 255};  // colours keep any value
    kit.LimitToRanges();
    EXPECT_EQ(kit.designs[0], (std::array<uint8_t, 3>{42, 13, 4}));
    EXPECT_EQ(kit.designs[1], (std::array<uint8_t, 3>{42, 13, 4}));
    EXPECT_EQ(kit.colours[1][0], (std::array<uint8_t, 3>{200, 64, 255}));
}

TEST(KitPalette, ArgbOfPaletteIndexesAndOfAnythingElse) {
    // Indexes 0 to 63 come from the palette. 64 and -1 fall outside it and give opaque white, like
    // index 7.
    EXPECT_EQ(KitColourToArgb(0), 0xFFFF5555u);
    EXPECT_EQ(KitColourToArgb(7), 0xFFFFFFFFu);
    EXPECT_EQ(KitColourToArgb(8), 0xFFFF0000u);
    EXPECT_EQ(KitColourToArgb(34), 0xFF0060FFu);
    EXPECT_EQ(KitColourToArgb(63), 0xFF000000u);
    EXPECT_EQ(KitColourToArgb(64), 0xFFFFFFFFu);
    EXPECT_EQ(KitColourToArgb(-1), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace kadrex

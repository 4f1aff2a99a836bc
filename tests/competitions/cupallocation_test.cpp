/*
 * Tests the cup allocation table: parsing its text records into slots, writing them back as text
 * and through a script folder, its binary layout, how malformed records are handled, and copying a
 * slot's script into a ScriptPool. Read parses text into a table, and Binary runs the two-pass
 * stream write (once before Allocate, then again). Both helpers are shared by the tests, and most
 * tests start from kTable.
 */
#include "competitions/cupallocation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competitions/cupallocationtable.h"
#include "competitions/scriptpool.h"
#include "persistence/klfile.h"
#include "persistence/memstream.h"
#include "support/tempdir.h"

namespace kadrex {
namespace {

// Slot 2 has no record; slot 3 names itself through a string keyword.
const char* const kTable =
    "; three slots\r\n"
    "4\r\n"
    "%INDEX%CUP1\r\n"
    "FA\r\n"
    "Coupe Nationale\r\n"
    "0\r\n"
    "2\r\n"
    "; first round: byte1 is the round count\r\n"
    "{ 1, 2, 32, 16, 0, 0, ROUND_1, BEG_WITH_1_LEG, BEG_WITH_EXTRA_TIME, BEG_WITH_PENALTY }\r\n"
    "{ 2, 0, 16, 0, 0, 0, ROUND_FINAL, BEG_WITH_2_LEG }\r\n"
    "2\r\n"
    "GET_TAB_LEVEL_X_TO_Y\r\n"
    "65534\r\n"
    "1\r\n"
    "16\r\n"
    "GET_CHAMP, {-1, LEAGUE, 0}\r\n"
    "%INDEXEND%CUP1\r\n"
    "%INDEX%CUP3\r\n"
    "SUPERCUP\r\n"
    "#ID_SUPERCUP2\r\n"
    "5\r\n"
    "1\r\n"
    "{ 1, 1, 2, 2, 0, 0, ROUND_FINAL, 0 }\r\n"
    "0\r\n"
    "%INDEXEND%CUP3\r\n";

CupAllocationTable Read(const std::string& text) {
    CupAllocationTable table;
    CKLFile in;
    in.OpenReadBuffer(text);
    // The result of Read is not checked; the tests judge the table by what it holds afterwards.
    table.Read(in);
    return table;
}

std::vector<uint8_t> Binary(const CupAllocationTable& table) {
    CMemStream stream;
    table.WriteBinary(stream);
    EXPECT_TRUE(stream.Allocate());
    table.WriteBinary(stream);
    EXPECT_TRUE(stream.Complete());
    return {stream.Bytes().begin(), stream.Bytes().end()};
}

TEST(CupAllocationTable, ReadsRecordsRoundsNamesAndScripts) {
    const CupAllocationTable table = Read(kTable);
    // The leading 4 is the slot count. Slots 0 and 2 have no record and slot 4 is past the end, so
    // Find returns null for each of them.
    EXPECT_EQ(table.SlotCount(), 4u);
    EXPECT_EQ(table.Find(0), nullptr);
    EXPECT_EQ(table.Find(2), nullptr);
    EXPECT_EQ(table.Find(4), nullptr);

    const CupAllocation* cup = table.Find(1);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->cupClass, kCupClassFa);
    EXPECT_EQ(cup->name, "Coupe Nationale");
    ASSERT_EQ(cup->RoundCount(), 2);
    EXPECT_EQ(cup->rounds[0].byte0, 1);
    EXPECT_EQ(cup->rounds[0].byte1, 2);
    EXPECT_EQ(cup->rounds[0].numbers, (std::array<uint16_t, 4>{32, 16, 0, 0}));
    // 0x29 is the one-leg, extra-time and penalty rules combined; the final's two-leg rule alone
    // gives 0x2.
    EXPECT_EQ(cup->rounds[0].legRules, 0x29u);
    EXPECT_EQ(cup->rounds[0].roundKind, 5);
    EXPECT_EQ(cup->rounds[0].roundKind2, 5);
    EXPECT_EQ(cup->rounds[1].legRules, 0x2u);
    EXPECT_EQ(cup->MatchdayCount(), 3);
    // The text declares two script lines, but there are three entries: the end entry is the third,
    // as the copy test shows by its op.
    ASSERT_EQ(cup->script.size(), 3u);
    EXPECT_EQ(cup->script[0].W(), 0xFFFE);
    EXPECT_EQ(cup->script[1].ref, 0x00010000u);  // a negative owner reads as 0 here

    const CupAllocation* super = table.Find(3);
    ASSERT_NE(super, nullptr);
    EXPECT_EQ(super->cupClass, kCupClassSupercup);
    EXPECT_EQ(super->nameLine, "#ID_SUPERCUP2");
    // The name comes from the keyword line, while nameLine keeps the raw keyword.
    EXPECT_EQ(super->name, "Match A/R");
    EXPECT_EQ(super->flags, 5);
    // The record declares no script lines, yet one entry is present, its end entry.
    EXPECT_EQ(super->script.size(), 1u);
    EXPECT_EQ(table.OfClass(kCupClassSupercup), std::vector<uint32_t>{3});
}

TEST(CupAllocationTable, WritesTextThatReadsBackToTheSameTable) {
    const CupAllocationTable table = Read(kTable);
    CKLFile out;
    out.OpenWriteBuffer();
    ASSERT_TRUE(table.Write(out));
    out.Close();
    // The writer spells the one-leg rule BEG_1ST_LEG rather than BEG_WITH_1_LEG, and it still
    // reads back to an equal table.
    EXPECT_NE(out.Written().find("{ 1, 2, 32, 16, 0, 0, ROUND_1, BEG_1ST_LEG, BEG_WITH_EXTRA_TIME, "
                                 "BEG_WITH_PENALTY }\r\n"),
              std::string::npos);
    const CupAllocationTable back = Read(out.Written());
    EXPECT_EQ(back, table);
    EXPECT_EQ(Binary(back), Binary(table));

    // And through the file in a script folder.
    test::TempDir dir;
    ASSERT_TRUE(table.Save(dir.Path()));
    CupAllocationTable loaded;
    ASSERT_TRUE(loaded.Load(dir.Path()));
    EXPECT_EQ(loaded, table);
    CupAllocationTable missing;
    // Loading from a folder without the file fails and leaves the table with no slots.
    EXPECT_FALSE(missing.Load(dir.Path() / "nothing"));
    EXPECT_EQ(missing.SlotCount(), 0u);
}

TEST(CupAllocationTable, BinaryFormListsTheFilledSlots) {
    const std::vector<uint8_t> bytes = Binary(Read(kTable));
    const auto dword = [&](size_t at) {
        return uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
               uint32_t{bytes[at + 3]} << 24;
    };
    // N, slot 1 (block of 2 × 20 bytes, 3 entries), slot 3 (1 × 20 bytes, 1 entry), the end.
    ASSERT_EQ(bytes.size(), 4u + (4 + 4 + 40 + 3 * 16) + (4 + 4 + 20 + 16) + 4);
    EXPECT_EQ(dword(0), 4u);
    EXPECT_EQ(dword(4), 1u);
    EXPECT_EQ(dword(8), 40u);
    // The first round: bytes 1, 2, numbers 32, 16, 0, 0, two zero bytes, leg rules 0x29,
    // the round kind twice.
    const std::vector<uint8_t> roundBytes(bytes.begin() + 12, bytes.begin() + 32);
    // The numbers are little-endian uint16 values, the leg rules a dword, and each copy of the
    // round kind a uint16.
    EXPECT_EQ(roundBytes, (std::vector<uint8_t>{1, 2, 32,   0, 16, 0, 0, 0, 0, 0,
                                                0, 0, 0x29, 0, 0,  0, 5, 0, 5, 0}));
    EXPECT_EQ(dword(52), 12u);  // the first script entry's block
    EXPECT_EQ(dword(56), uint32_t{kOpGetTabLevelXToY});
    EXPECT_EQ(dword(100), 3u);
    // The table ends with a 0xFFFFFFFF dword.
    EXPECT_EQ(dword(bytes.size() - 4), 0xFFFFFFFFu);
}

TEST(CupAllocationTable, MalformedRecordsKeepWhatCouldBeRead) {
    // A round count above ten, a round line without braces, a script cut by the end marker, a
    // slot count far beyond the records.
    const CupAllocationTable table = Read(
        "70000\r\n%INDEX%CUP1\r\nNOT_A_CLASS\r\n\r\nx\r\n99\r\n1, 1, 8, 0, 0, 0, ROUND_2, "
        "BEG_2ND_LEG\r\n%INDEXEND%CUP1\r\n%INDEX%CUP2\r\n%INDEXEND%CUP2\r\n");
    // A slot count of 70000 is capped at kMaxSlots.
    EXPECT_EQ(table.SlotCount(), CupAllocationTable::kMaxSlots);
    const CupAllocation* cup = table.Find(1);
    ASSERT_NE(cup, nullptr);
    // An unknown class name reads as class 0.
    EXPECT_EQ(cup->cupClass, 0);
    ASSERT_EQ(cup->RoundCount(), 1);
    // The line without braces is still read as a round, and ROUND_2 gives kind 6. The cut-off
    // script keeps only its end entry.
    EXPECT_EQ(cup->rounds[0].roundKind, 6);
    EXPECT_EQ(cup->rounds[0].legRules, 0x2u);
    EXPECT_EQ(cup->script.size(), 1u);
    ASSERT_NE(table.Find(2), nullptr);
    // An empty record still creates its slot, just with no rounds.
    EXPECT_TRUE(table.Find(2)->rounds.empty());
}

TEST(AllocationScriptCopy, AddsTheOwnerAndResolvesTheSourceLevel) {
    const CupAllocationTable table = Read(kTable);
    ScriptPool pool;
    // The cup's first source is a league of level 1: 65534 becomes level 2.
    const uint32_t start = AllocationScriptCopy(table, pool, 1, 12, 1);
    const std::span<const ScriptEntry> copy = pool.Script(start);
    ASSERT_EQ(copy.size(), 3u);
    EXPECT_EQ(copy[0].W(), 2);
    EXPECT_EQ(copy[0].ref >> 24, 12u);
    // The owner goes into the top byte of the reference, so 0x00010000 becomes 0x0C010000.
    EXPECT_EQ(copy[1].ref, 0x0C010000u);
    EXPECT_EQ(copy[2].op, uint32_t{kOpEndOfEntry});
    EXPECT_EQ(copy[2].ref, table.Find(1)->script[2].ref);  // the terminator gets no owner

    CupAllocation levels;
    levels.script = {{kOpGetTabLevelStartXToY, 0, 0x0101FFFF},
                     {kOpGetTabLevelIndoor, 0, 0x0101FFFE},
                     {kOpGetTabLevelXToY, 0, 0x01010003},
                     {kOpUnknown, 0x00030000, 0},
                     {kOpEndOfEntry, 0x00010000, 0}};
    CupAllocationTable own;
    own.Set(5, levels);
    const std::span<const ScriptEntry> second =
        pool.Script(AllocationScriptCopy(own, pool, 5, 3, 0));
    ASSERT_EQ(second.size(), 5u);
    EXPECT_EQ(second[0].W(), 0);
    EXPECT_EQ(second[1].W(), 1);
    // 0xFFFF resolves to the given level (0), 0xFFFE to the given level plus one (1), and an
    // explicit 3 is kept as it is.
    EXPECT_EQ(second[2].W(), 3);
    EXPECT_EQ(second[3].ref, 0x00030000u);  // op 31 keeps its reference
    EXPECT_EQ(second[4].ref, 0x00010000u);

    // A slot that holds no allocation makes the copy return 0.
    EXPECT_EQ(AllocationScriptCopy(own, pool, 4, 3, 0), 0u);  // no such allocation
}

}  // namespace
}  // namespace kadrex

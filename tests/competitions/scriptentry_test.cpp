/*
 * Tests how one script entry (an op, a reference and an argument) is read from keyword text lines,
 * written back as text and stored as a 16-byte binary record, and how the script pool holds whole
 * scripts. ReadText starts from the entry already in hand, so any byte its text does not set keeps
 * its earlier value. ReadScript appends the counted entries plus a terminator to the pool and
 * returns the start index that WriteScript and WriteScriptBinary take. Text is fed through CKLFile
 * buffers with CRLF lines and an %INDEXEND% marker that a plain string read does not pass.
 */
#include "competitions/scriptentry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competitions/scriptpool.h"
#include "persistence/klfile.h"
#include "persistence/memstream.h"

namespace kadrex {
namespace {

// The entry read before each case: every field its text form does not hold comes from here.
constexpr ScriptEntry kPrevious{0, 0xAABBCCDD, 0x11223344};

// One table row: the text, the op, ref and arg that ReadText must produce from kPrevious with
// owner 7, and the text that WriteText must give back.
struct OpCase {
    const char* text;       // the entry's lines, LF-separated
    uint32_t op, ref, arg;  // the entry read (owner 7)
    const char* written;    // its text form written back; nullptr when it is `text`
};

// Worked readings: "{-1, LEAGUE, 1}" with owner 7 becomes ref 0x07010001, with the owner in the
// top byte (-1 replaced by it), the kind next and the number in the low half. "GET_UEFA5_SURE_TAB,
// 5, 6" sets only the two low bytes of the arg, so 0x11 survives from kPrevious in the top byte.
// 65534 read into a 16-bit field is written back as -2.
const OpCase kOps[] = {
    {"END_OF_ENTRY", 0, 0xAABBCCDD, 0x11223344, nullptr},
    {"BUILD_COUNTER, 3", 1, 0xAABBCCDD, 3, nullptr},
    {"BUILD_UEFA5, 4, 2", 2, 0xAABBCCDD, 0x00020004, nullptr},
    {"GET_CHAMP, {-1, LEAGUE, 0}", 3, 0x07010000, 0x11223344, "GET_CHAMP, {7, LEAGUE, 0}"},
    {"GET_UEFA5_TAB, 1, 2, 3", 4, 0xAABBCCDD, 0x03020001, nullptr},
    {"GET_UEFA5_SURE_TAB, 5, 6", 5, 0xAABBCCDD, 0x11060005, nullptr},
    {"GET_UEFA5_SURE_UIC, 258, 1", 6, 0xAABBCCDD, 0x11010102, nullptr},
    {"GET_TAB_X_TO_Y, {-1, LEAGUE, 1}\n1\n3", 7, 0x07010001, 0x03010000,
     "GET_TAB_X_TO_Y, {7, LEAGUE, 1}\n1\n3"},
    {"GET_TAB_SURE_X_TO_Y_Z, {250, CHAMPIONSLEAGUE, 2}\n1\n-1\n4", 8, 0xFA090002, 0x1104FF01,
     nullptr},
    {"GET_TAB_LEVEL_X_TO_Y\n65534\n1\n2", 9, 0xAABBCCDD, 0x0201FFFE,
     "GET_TAB_LEVEL_X_TO_Y\n-2\n1\n2"},
    {"GET_TAB_SPARE", 10, 0xAABBCCDD, 0x11223344, nullptr},
    {"GET_TAB_LEVEL_START_X_TO_Y\n1\n1\n8", 11, 0xAABBCCDD, 0x08010001, nullptr},
    {"GET_UEFA5_CHAMP_OR_FINALIST, 2, {250, UEFA_CUP, 5}", 12, 0xFA0A0005, 0x11220002, nullptr},
    {"GET_WINNER, {-1, RELEGATION, 0}", 13, 0x07080000, 0x11223344,
     "GET_WINNER, {7, RELEGATION, 0}"},
    {"GET_LOSER, {250, UIC, 3}", 14, 0xFA0E0003, 0x11223344, nullptr},
    {"GET_POOL, {-1, POOL, 1}\n1\n16", 15, 0x07180001, 0x10013344, "GET_POOL, {7, POOL, 1}\n1\n16"},
    {"GET_NAT_UEFA5_WITH_HOST, {250, EURO_CUP, 0}\n2\n3", 16, 0xFA120000, 0x03020000, nullptr},
    {"GET_NAT_UEFA5_WITHOUT_HOST", 17, 0xAABBCCDD, 0x11223344, nullptr},
    {"GET_NAT_SOUTH_AMERICA", 18, 0xAABBCCDD, 0x11223344, nullptr},
    {"GET_NAT_AMERICA", 19, 0xAABBCCDD, 0x11223344, nullptr},
    {"GET_NAT_AFRICA", 20, 0xAABBCCDD, 0x11223344, nullptr},
    {"GET_NAT_ASIA", 21, 0xAABBCCDD, 0x11223344, nullptr},
    {"GET_NAT_OCEANIA", 22, 0xAABBCCDD, 0x11223344, nullptr},
    {"GET_HOST", 23, 0xAABBCCDD, 0x11223344, nullptr},
    // The reference of op 24 is written with a closing parenthesis.
    {"GET_INTERNATIONAL_TAB_LEVEL_X_TO_Y, {12, LEAGUE, 0}\n0\n1\n4", 24, 0x0C010000, 0x04010000,
     "GET_INTERNATIONAL_TAB_LEVEL_X_TO_Y, {12, LEAGUE, 0)\n0\n1\n4"},
    {"GET_INTERNATIONAL_SPARE, {250, UIC, 0}\n2", 25, 0xFA0E0000, 0x02223344, nullptr},
    {"GET_TAB_LEVEL_INDOOR\n0\n1\n2", 26, 0xAABBCCDD, 0x02010000, nullptr},
    {"GET_RELEGATED_TEAMS, {-1, LEAGUE, 0}", 27, 0x07010000, 0x11223344,
     "GET_RELEGATED_TEAMS, {7, LEAGUE, 0}"},
    {"GET_INTERNATIONAL_TEAMS, 14, 4", 28, 0x0E010000, 4, nullptr},
    {"GET_CC_FA_WINNER, {5, FA_CUP, 0}", 29, 0x05030000, 0x11223344, nullptr},
    {"GET_CC_SPARE", 30, 0xAABBCCDD, 0x11223344, nullptr},
    // An unknown keyword is kept as op 31, read like op 16 and written with no keyword.
    {"GET_SOMETHING_NEW, {3, FA_CUP, 0}\n5\n6", 31, 0x03030000, 0x06050000,
     ", {3, FA_CUP, 0}\n5\n6"},
};

// Turns each LF into CRLF and ends the text with one more CRLF, the line layout CKLFile reads and
// writes.
std::string CrLf(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
    return out + "\r\n";
}

TEST(ScriptEntry, EveryOperationReadsItsTextWritesItBackAndStoresTwelveBytes) {
    for (const OpCase& c : kOps) {
        SCOPED_TRACE(c.text);
        CKLFile in;
        // The marker after the entry shows whether ReadText consumed exactly the lines its op
        // needs.
        in.OpenReadBuffer(CrLf(c.text) + "%INDEXEND%X\r\n");
        // Starting from kPrevious makes every byte the text leaves alone visible in the expected
        // values.
        ScriptEntry entry = kPrevious;
        ASSERT_TRUE(ScriptEntry::ReadText(in, 7, entry));
        EXPECT_EQ(entry.op, c.op);
        EXPECT_EQ(entry.ref, c.ref);
        EXPECT_EQ(entry.arg, c.arg);
        // Every further line was used: the next thing is the marker.
        std::string rest;
        EXPECT_FALSE(in.ReadString(rest));

        CKLFile out;
        out.OpenWriteBuffer();
        ASSERT_TRUE(entry.WriteText(out));
        out.Close();
        // Compared after CrLf because WriteText ends every line with CRLF, the last one included.
        EXPECT_EQ(out.Written(), CrLf(c.written != nullptr ? c.written : c.text));

        // Reading the written form again gives the same entry.
        CKLFile again;
        again.OpenReadBuffer(out.Written());
        ScriptEntry back = kPrevious;
        ASSERT_TRUE(ScriptEntry::ReadText(again, 7, back));
        EXPECT_EQ(back, entry);

        // Binary: a block of 12 bytes, op, ref and arg little-endian.
        CMemStream stream;
        // The entry is written once before Allocate, as a sizing pass, and once after it; the
        // bytes compared are those of the second pass.
        entry.WriteBinary(stream);
        ASSERT_TRUE(stream.Allocate());
        entry.WriteBinary(stream);
        ASSERT_TRUE(stream.Complete());
        // The 16 bytes are a 4-byte length of 12 followed by op, ref and arg, each little-endian.
        const std::vector<uint8_t> expected = {
            12,
            0,
            0,
            0,
            uint8_t(c.op),
            uint8_t(c.op >> 8),
            uint8_t(c.op >> 16),
            uint8_t(c.op >> 24),
            uint8_t(c.ref),
            uint8_t(c.ref >> 8),
            uint8_t(c.ref >> 16),
            uint8_t(c.ref >> 24),
            uint8_t(c.arg),
            uint8_t(c.arg >> 8),
            uint8_t(c.arg >> 16),
            uint8_t(c.arg >> 24),
        };
        EXPECT_EQ(std::vector<uint8_t>(stream.Bytes().begin(), stream.Bytes().end()), expected);
    }
}

// Parsing takes the three fields after the first "{" whatever follows them. -1 becomes the owner,
// spaces are ignored, an empty or unknown kind keyword gives kind 0, a missing number gives 0, and
// text without braces gives 0 as a whole.
TEST(ScriptEntry, ReferencesToleratesWhateverClosesTheBraces) {
    EXPECT_EQ(ParseScriptReference("{-1, LEAGUE, 3}", 7), 0x07010003u);
    EXPECT_EQ(ParseScriptReference("x { 250,CHAMPIONSLEAGUE,1 )", 0), 0xFA090001u);
    EXPECT_EQ(ParseScriptReference("{ 4, , 2 }", 0), 0x04000002u);  // no kind keyword
    EXPECT_EQ(ParseScriptReference("{ 4, WHATEVER", 0), 0x04000000u);
    EXPECT_EQ(ParseScriptReference("no braces", 7), 0u);
}

// GET_TAB_X_TO_Y wants two further lines but only "2" is there. The missing one reads as 0 instead
// of keeping 0x11 from kPrevious, so arg is 0x00020000, and the marker stays unread for SeekEnd.
TEST(ScriptEntry, AMissingFurtherLineReadsAsZeroAndLeavesTheMarker) {
    CKLFile in;
    in.OpenReadBuffer("GET_TAB_X_TO_Y, {1, LEAGUE, 0}\r\n2\r\n%INDEXEND%LG0\r\n");
    ScriptEntry entry = kPrevious;
    ASSERT_TRUE(ScriptEntry::ReadText(in, 0, entry));
    EXPECT_EQ(entry.arg, 0x00020000u);
    EXPECT_TRUE(in.SeekEnd("LG0"));
}

// Writes the script that starts at start and returns its CRLF text; a failed write is reported,
// but the text is still returned.
std::string Write(const ScriptPool& pool, uint32_t start) {
    CKLFile out;
    out.OpenWriteBuffer();
    EXPECT_TRUE(WriteScript(out, pool, start));
    out.Close();
    return out.Written();
}

// Index 0 exists in every new pool and writes as a count of 0. Reading "0" appends a single
// default terminator at index 1, which also writes back as count 0.
TEST(ScriptPool, AnEmptyScriptIsACountOfZeroAndReadsAsTheTerminator) {
    ScriptPool pool;
    EXPECT_EQ(Write(pool, 0), "0\r\n");  // index 0: the empty script every new node names
    CKLFile in;
    in.OpenReadBuffer("0\r\n");
    const uint32_t start = ReadScript(in, pool, 3);
    EXPECT_EQ(start, 1u);
    ASSERT_EQ(pool.Script(start).size(), 1u);
    EXPECT_EQ(pool.Script(start)[0], ScriptEntry{});
    EXPECT_EQ(Write(pool, start), "0\r\n");
}

// BUILD_COUNTER keeps the ref of the entry before it, and the terminator is op 0 with the last
// entry's ref and arg, {0, 0x09010001, 5}. The comment line is dropped on write, and the binary
// form has four 16-byte records, terminator included.
TEST(ScriptPool, TheTerminatorRepeatsTheLastEntryAndTheScriptRoundTrips) {
    const std::string text =
        "3\r\n; comments between entries are skipped\r\nGET_CHAMP, {-1, LEAGUE, 0}\r\n"
        "GET_TAB_X_TO_Y, {-1, LEAGUE, 1}\r\n1\r\n2\r\nBUILD_COUNTER, 5\r\n";
    ScriptPool pool;
    CKLFile in;
    in.OpenReadBuffer(text);
    const uint32_t start = ReadScript(in, pool, 9);
    const std::span<const ScriptEntry> script = pool.Script(start);
    ASSERT_EQ(script.size(), 4u);
    EXPECT_EQ(script[3], (ScriptEntry{0, 0x09010001, 5}));

    const std::string written = Write(pool, start);
    EXPECT_EQ(written,
              "3\r\nGET_CHAMP, {9, LEAGUE, 0}\r\nGET_TAB_X_TO_Y, {9, LEAGUE, 1}\r\n1\r\n2\r\n"
              "BUILD_COUNTER, 5\r\n");
    CKLFile again;
    again.OpenReadBuffer(written);
    const uint32_t copy = ReadScript(again, pool, 9);
    EXPECT_TRUE(std::ranges::equal(pool.Script(copy), script));

    CMemStream stream;
    WriteScriptBinary(stream, pool, start);
    EXPECT_EQ(stream.Size(), 4u * 16u);
}

// A count larger than the entries present, even 2000000000, stops at the marker or at the end of
// input with one entry plus terminator. A negative count reads no entry at all, leaving only the
// terminator.
TEST(ScriptPool, ACountBeyondTheEntriesStopsAtTheMarker) {
    for (const char* text :
         {"5\r\nGET_TAB_SPARE\r\n%INDEXEND%CUP1\r\n",
          "2000000000\r\nGET_TAB_SPARE\r\n%INDEXEND%CUP1\r\n", "2000000000\r\nGET_TAB_SPARE\r\n"}) {
        ScriptPool pool;
        CKLFile in;
        in.OpenReadBuffer(text);
        const uint32_t start = ReadScript(in, pool, 0);
        ASSERT_EQ(pool.Script(start).size(), 2u) << text;
        EXPECT_EQ(pool.Script(start)[0].op, uint32_t{kOpGetTabSpare});
    }
    ScriptPool pool;
    CKLFile in;
    in.OpenReadBuffer("-4\r\nGET_TAB_SPARE\r\n");
    EXPECT_EQ(pool.Script(ReadScript(in, pool, 0)).size(), 1u);
}

// The count of 3 covers BUILD_COUNTER, END_OF_ENTRY and GET_POOL with its two further lines.
// END_OF_ENTRY becomes the terminator {0, 0, 2} carried from the entry before it, and GET_POOL is
// read but dropped. So the next int is 7, and the script writes back with a count of 1.
TEST(ScriptPool, AnEndOfEntryLineEndsTheScriptAndItsLinesAreStillConsumed) {
    ScriptPool pool;
    CKLFile in;
    in.OpenReadBuffer(
        "3\r\nBUILD_COUNTER, 2\r\nEND_OF_ENTRY\r\nGET_POOL, {1, POOL, 0}\r\n1\r\n2\r\n7\r\n");
    const uint32_t start = ReadScript(in, pool, 0);
    EXPECT_TRUE(std::ranges::equal(pool.Script(start),
                                   std::vector<ScriptEntry>{{kOpBuildCounter, 0, 2}, {0, 0, 2}}));
    int32_t next = 0;
    ASSERT_TRUE(in.ReadInt(next));
    EXPECT_EQ(next, 7);
    EXPECT_EQ(Write(pool, start), "1\r\nBUILD_COUNTER, 2\r\n");
}

// The pool starts with index 0 and room for 32; appending 40 entries gives indexes 1 to 40 and
// capacity 64. Script(39) stops at the pool's end after indexes 39 and 40, and Script past the
// last index is empty.
TEST(ScriptPool, GrowsByThirtyTwoEntriesAndKeepsIndexes) {
    ScriptPool pool;
    EXPECT_EQ(pool.Size(), 1u);
    EXPECT_EQ(pool.Capacity(), 32u);
    for (uint32_t i = 0; i < 40; ++i) {
        EXPECT_EQ(pool.Append(ScriptEntry{kOpBuildCounter, 0, i}), i + 1);
    }
    EXPECT_EQ(pool.Capacity(), 64u);
    EXPECT_EQ(pool.At(40)->arg, 39u);
    EXPECT_EQ(pool.At(41), nullptr);
    // A script that runs into the end of the pool has no terminator; the binary form adds one.
    EXPECT_EQ(pool.Script(39).size(), 2u);
    EXPECT_TRUE(pool.Script(41).empty());
    CMemStream stream;
    WriteScriptBinary(stream, pool, 39);
    EXPECT_EQ(stream.Size(), 3u * 16u);
}

}  // namespace
}  // namespace kadrex

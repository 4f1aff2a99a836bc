/*
 * Tests a two-pass byte writer. A first pass with no buffer only counts the bytes each Put call
 * would emit, Allocate (or OpenFile) sizes a buffer to that count, and a second pass of the same
 * calls fills it. The tests check that primitives are little-endian and measure exactly what they
 * write. A write that would pass the measured size is refused whole and leaves a sticky overrun,
 * and Reset, Free and moves return the stream to measuring. A Flush of a buffer filled to its
 * measured size replaces the target file, while a short, overrun or unflushed pass leaves the old
 * one.
 */
#include "persistence/memstream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "platform/tempfile.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using Writer = std::function<void(CMemStream&)>;

// Runs `write` measuring, allocates, runs it again writing; the stream is left writing.
void TwoPasses(CMemStream& stream, const Writer& write) {
    // Reset first so the writer starts a fresh measuring pass; running the same writer in both
    // passes is what makes the measured size match the bytes written.
    stream.Reset();
    write(stream);
    // An ASSERT inside a void helper returns only from the helper, so the caller's expectations
    // still run and fail on their own.
    ASSERT_TRUE(stream.Allocate());
    write(stream);
}

Bytes Written(const CMemStream& stream) {
    return Bytes(stream.Bytes().begin(), stream.Bytes().end());
}

// Binary mode brings CR, LF and NUL bytes back unchanged.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Counts every entry in the folder, which shows whether saving left anything beside the target.
size_t EntriesIn(const fs::path& folder) {
    return static_cast<size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Values go out low byte first, so 0x1234 becomes 34 12. PutBlock writes a 4-byte length before
// its bytes. PutString writes the text up to its first NUL plus one terminating NUL, so "a\0b"
// gives 'a', 0.
TEST(MemStream, PrimitivesMeasureExactlyWhatTheyWriteLittleEndian) {
    struct Case {
        const char* what;
        Writer write;
        Bytes expected;
    };
    const Bytes none;
    const Case cases[] = {
        {"byte", [](CMemStream& s) { s.PutByte(0xAB); }, {0xAB}},
        {"word", [](CMemStream& s) { s.PutWord(0x1234); }, {0x34, 0x12}},
        {"dword", [](CMemStream& s) { s.PutDword(0x12345678); }, {0x78, 0x56, 0x34, 0x12}},
        {"signed dword",
         [](CMemStream& s) { s.PutDword(static_cast<uint32_t>(-2)); },
         {0xFE, 0xFF, 0xFF, 0xFF}},
        {"words",
         [](CMemStream& s) {
             const uint16_t v[] = {1, 0xFFFF};
             s.PutWords(v);
         },
         {0x01, 0x00, 0xFF, 0xFF}},
        {"dwords",
         [](CMemStream& s) {
             const uint32_t v[] = {1, 0x0A0B0C0D};
             s.PutDwords(v);
         },
         {0x01, 0x00, 0x00, 0x00, 0x0D, 0x0C, 0x0B, 0x0A}},
        {"bytes",
         [](CMemStream& s) {
             s.PutBytes(Bytes{1, 2, 3});
         },
         {1, 2, 3}},
        {"no bytes", [](CMemStream& s) { s.PutBytes(nullptr, 0); }, {}},
        {"zeros", [](CMemStream& s) { s.PutZeros(3); }, {0, 0, 0}},
        {"empty block", [](CMemStream& s) { s.PutBlock(Bytes{}); }, {0, 0, 0, 0}},
        {"block",
         [](CMemStream& s) {
             s.PutBlock(Bytes{7, 8});
         },
         {2, 0, 0, 0, 7, 8}},
        {"empty string", [](CMemStream& s) { s.PutString(""); }, {0}},
        {"string", [](CMemStream& s) { s.PutString("Ab"); }, {'A', 'b', 0}},
        {"8-bit string", [](CMemStream& s) { s.PutString("\xE9t\xE9"); }, {0xE9, 't', 0xE9, 0}},
        {"string with a NUL inside",
         [](CMemStream& s) { s.PutString(std::string("a\0b", 3)); },
         {'a', 0}},
    };
    // The size counted while measuring must equal the bytes written, and Complete must report the
    // buffer exactly filled.
    for (const Case& c : cases) {
        CMemStream stream;
        TwoPasses(stream, c.write);
        EXPECT_EQ(stream.Size(), c.expected.size()) << c.what;
        EXPECT_EQ(Written(stream), c.expected) << c.what;
        EXPECT_TRUE(stream.Complete()) << c.what;
    }
}

// Measured total by hand: 1 for the byte, the name plus its NUL, 12 for three dwords, 1004 for the
// block with its 4-byte length, 1 for the empty string's NUL and 2 for the word.
TEST(MemStream, BothPassesOfAMixedWriterAgree) {
    const std::string club = "Borussia M\xF6nchengladbach";
    const uint32_t ids[] = {7, 0xFFFFFFFF, 65536};
    const Writer write = [&](CMemStream& s) {
        s.PutByte(14);
        s.PutString(club);
        s.PutDwords(ids);
        s.PutBlock(Bytes(1000, 0x5A));
        s.PutString("");
        s.PutWord(65535);
    };
    CMemStream stream;
    stream.Reset();
    EXPECT_TRUE(stream.Measuring());
    write(stream);
    const uint32_t measured = stream.Size();
    EXPECT_EQ(measured, 1u + club.size() + 1 + 12 + 1004 + 1 + 2);
    EXPECT_EQ(stream.Data(), nullptr);

    ASSERT_TRUE(stream.Allocate());
    EXPECT_FALSE(stream.Measuring());
    write(stream);
    // Size still reports the measured total while writing, and Position is how far the pass has
    // got; equal values mean the buffer is exactly full.
    EXPECT_EQ(stream.Size(), measured);
    EXPECT_EQ(stream.Position(), measured);
    EXPECT_TRUE(stream.Complete());
    EXPECT_FALSE(stream.Overrun());
}

// A new stream already measures without Reset. Reserve adds 6 to the measured size but skips
// nothing while writing, so the later PutBlock (length 2 in 4 bytes plus 2 bytes) fills the
// reserved space.
TEST(MemStream, ReservedBytesAreCountedAndWrittenLater) {
    CMemStream stream;
    stream.PutDword(1);
    stream.Reserve(6);
    EXPECT_EQ(stream.Size(), 10u);
    ASSERT_TRUE(stream.Allocate());
    stream.PutDword(1);
    stream.Reserve(6);  // nothing while writing
    EXPECT_EQ(stream.Size(), 10u);
    EXPECT_EQ(stream.Position(), 4u);
    stream.PutBlock(Bytes{9, 9});
    EXPECT_TRUE(stream.Complete());
    EXPECT_EQ(Written(stream), (Bytes{1, 0, 0, 0, 2, 0, 0, 0, 9, 9}));
}

// A write that no longer fits is dropped entirely, and once Overrun is set later Puts are refused
// too. In the first case 3 bytes are measured: the byte fits, the dword needs 4 of the 2 left and
// is dropped, and the last byte is refused though it would fit, so Position stays 1. Unwritten
// bytes read back as zero.
TEST(MemStream, WritingPastTheMeasuredSizeIsRefusedWholeAndSticks) {
    struct Case {
        const char* what;
        Writer measure;
        Writer write;
        uint32_t position;  // where the writing pass stopped
        Bytes buffer;
    };
    const Case cases[] = {
        {"dword after one byte of three",
         [](CMemStream& s) {
             s.PutWord(0);
             s.PutByte(0);
         },
         [](CMemStream& s) {
             s.PutByte(1);
             s.PutDword(0xFFFFFFFF);
             s.PutByte(2);
         },
         1,
         {1, 0, 0}},
        {"block that fits only its length",
         [](CMemStream& s) {
             s.PutDword(0);
             s.PutByte(0);
         },
         [](CMemStream& s) {
             // The block needs 6 of the 5 measured bytes, so even its length is not written.
             s.PutBlock(Bytes{5, 6});
         },
         0,
         {0, 0, 0, 0, 0}},
        {"string without room for its NUL",
         [](CMemStream& s) {
             s.PutBytes(Bytes{0, 0});
         },
         [](CMemStream& s) { s.PutString("ab"); },
         0,
         {0, 0}},
        {"anything into an empty buffer",
         [](CMemStream&) {},
         [](CMemStream& s) { s.PutByte(1); },
         0,
         {}},
    };
    for (const Case& c : cases) {
        CMemStream stream;
        c.measure(stream);
        ASSERT_TRUE(stream.Allocate()) << c.what;
        c.write(stream);
        EXPECT_TRUE(stream.Overrun()) << c.what;
        EXPECT_FALSE(stream.Complete()) << c.what;
        EXPECT_EQ(stream.Position(), c.position) << c.what;
        EXPECT_EQ(Written(stream), c.buffer) << c.what;
    }
}

// Reserve plus one byte reaches the 32-bit maximum exactly; one more sets Overrun instead of
// wrapping, and Allocate then fails. Reset clears both the flag and the count.
TEST(MemStream, MeasuringPastFourGibibytesIsAnOverrun) {
    CMemStream stream;
    stream.Reserve(std::numeric_limits<uint32_t>::max() - 1);
    stream.PutByte(0);
    EXPECT_FALSE(stream.Overrun());
    EXPECT_EQ(stream.Size(), std::numeric_limits<uint32_t>::max());
    stream.PutByte(0);
    EXPECT_TRUE(stream.Overrun());
    EXPECT_FALSE(stream.Allocate());
    stream.Reset();
    EXPECT_FALSE(stream.Overrun());
    EXPECT_EQ(stream.Size(), 0u);
}

// The move leaves the source measuring from zero. Free drops the buffer and returns to measuring,
// but keeps the measured Size of 4.
TEST(MemStream, FreeAndMoveLeaveAStreamThatOnlyMeasures) {
    CMemStream stream;
    stream.PutDword(1);
    ASSERT_TRUE(stream.Allocate());
    CMemStream taken(std::move(stream));
    EXPECT_TRUE(stream.Measuring());  // NOLINT(bugprone-use-after-move): reset by the move
    EXPECT_EQ(stream.Size(), 0u);
    stream.PutDword(2);  // counts only
    EXPECT_EQ(stream.Size(), 4u);

    taken.PutDword(3);
    EXPECT_TRUE(taken.Complete());
    taken.Free();
    EXPECT_TRUE(taken.Measuring());
    EXPECT_EQ(taken.Data(), nullptr);
    EXPECT_EQ(taken.Size(), 4u);
}

// Each test gets its own temporary folder, removed with its contents afterwards, so EntriesIn sees
// only what that test wrote.
class MemStreamFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = platform::MakeTempFolder("memstream");
        ASSERT_FALSE(folder_.empty());
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

// With nothing measured, OpenFile refuses, and neither Flush nor Close creates the target.
TEST_F(MemStreamFile, NothingMeasuredMeansNoFile) {
    const fs::path target = folder_ / "Master.dat";
    CMemStream stream;
    stream.Reset();
    EXPECT_FALSE(stream.OpenFile(target));
    EXPECT_EQ(stream.Data(), nullptr);
    EXPECT_FALSE(stream.Flush());
    stream.Close();
    EXPECT_FALSE(fs::exists(target));
}

// The first dword takes s.Size(): 0 while measuring, but 10 while writing (4 plus "Ready" with its
// NUL). After Flush, the older and longer file holds exactly these 10 bytes.
TEST_F(MemStreamFile, FlushReplacesTheFileWithTheWholeBuffer) {
    const fs::path target = folder_ / "Master.dat";
    WriteFile(target, "an older and longer file");
    const Writer write = [](CMemStream& s) {
        s.PutDword(s.Size());
        s.PutString("Ready");
    };
    CMemStream stream;
    write(stream);
    ASSERT_TRUE(stream.OpenFile(target));
    write(stream);
    EXPECT_TRUE(stream.Flush());
    stream.Close();
    EXPECT_EQ(ReadFile(target), std::string("\x0A\0\0\0Ready\0", 10));
    EXPECT_EQ(EntriesIn(folder_), 1u);
}

// Four bytes are measured; the writing pass then falls short, overruns, or is closed without
// Flush, and each time "old" stays as it was.
TEST_F(MemStreamFile, AFailedWritingPassLeavesTheOldFileWhole) {
    struct Case {
        const char* what;
        Writer write;
        bool flush;
    };
    const Case cases[] = {
        {"short writing pass", [](CMemStream& s) { s.PutWord(1); }, true},
        {"overrun",
         [](CMemStream& s) {
             s.PutDword(1);
             s.PutByte(2);
         },
         true},
        {"closed without flush", [](CMemStream& s) { s.PutDword(1); }, false},
    };
    for (const Case& c : cases) {
        const fs::path target = folder_ / "Master.dat";
        WriteFile(target, "old");
        CMemStream stream;
        stream.PutDword(0);
        ASSERT_TRUE(stream.OpenFile(target)) << c.what;
        c.write(stream);
        if (c.flush) {
            EXPECT_FALSE(stream.Flush()) << c.what;
        }
        stream.Close();
        EXPECT_EQ(ReadFile(target), "old") << c.what;
        EXPECT_EQ(EntriesIn(folder_), 1u) << c.what;  // no temporary file left behind
    }
}

// The parent folder does not exist, so OpenFile fails, drops its buffer and leaves the stream
// measuring.
TEST_F(MemStreamFile, AFileThatCannotBeCreatedFreesTheBuffer) {
    CMemStream stream;
    stream.PutDword(0);
    EXPECT_FALSE(stream.OpenFile(folder_ / "missing" / "Master.dat"));
    EXPECT_TRUE(stream.Measuring());
    EXPECT_EQ(stream.Data(), nullptr);
}

// The path differs only in letter case from the file on disk; that file is the one rewritten.
TEST_F(MemStreamFile, AnExistingFileInAnotherLetterCaseIsTheOneReplaced) {
    WriteFile(folder_ / "master.dat", "old");
    CMemStream stream;
    stream.PutByte(0);
    ASSERT_TRUE(stream.OpenFile(folder_ / "Master.dat"));
    stream.PutByte('n');
    ASSERT_TRUE(stream.Flush());
    stream.Close();
    EXPECT_EQ(ReadFile(folder_ / "master.dat"), "n");
    EXPECT_EQ(EntriesIn(folder_), 1u);
}

}  // namespace
}  // namespace kadrex

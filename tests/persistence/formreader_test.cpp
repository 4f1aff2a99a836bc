/*
 * Tests the FORM container that CFormWriter produces and CFormReader takes apart. A container is
 * the four bytes FORM and a little-endian 32-bit total length that counts those eight header
 * bytes, followed by chunks, each a four-byte tag, a 32-bit payload length and a packed payload.
 * The helpers below build such bytes by hand, so the writer's output can be compared byte for byte
 * and the reader can be fed damaged input through OpenMemory. The writer must be opened before
 * chunks are added, and an old file is replaced only after Close. The reader yields chunks one at
 * a time from NextChunk until the end or the first damaged chunk, reporting Offset and Length as
 * it goes.
 */
#include "persistence/formreader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "persistence/formwriter.h"
#include "platform/tempfile.h"
#include "platform/wholefile.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using platform::ReadWholeFile;
using platform::WriteWholeFile;
using Bytes = std::vector<uint8_t>;

Bytes B(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values) {
        out.push_back(static_cast<uint8_t>(v));
    }
    return out;
}

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

Bytes LE32(uint32_t v) {
    // Low byte first: 0x01020304 becomes 04 03 02 01.
    return B({int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF), int(v >> 24)});
}

// A container around the given chunk bytes, with a correct length field.
Bytes Container(const Bytes& chunks) {
    // The length counts the eight header bytes too, so an empty container has the length 8.
    return Cat({B({'F', 'O', 'R', 'M'}), LE32(static_cast<uint32_t>(8 + chunks.size())), chunks});
}

Bytes Chunk(const char (&tag)[5], const Bytes& packed) {
    // The length field covers only the packed bytes, not the eight-byte chunk header.
    return Cat({Bytes(tag, tag + 4), LE32(static_cast<uint32_t>(packed.size())), packed});
}

// "abc" as a packed block.
const Bytes kPackedAbc = B({0x10, 0xFB, 0, 0, 3, 0xFF, 'a', 'b', 'c'});

class FormFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = platform::MakeTempFolder("formtest");
        ASSERT_FALSE(folder_.empty());
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

TEST_F(FormFiles, WritesTheContainerByteForByte) {
    const fs::path path = folder_ / "out.tdb";
    CFormWriter writer;
    ASSERT_TRUE(writer.Open(path));
    const Bytes abc = {'a', 'b', 'c'};
    EXPECT_TRUE(writer.AddChunk(EChunkKind::Country, abc));
    EXPECT_TRUE(writer.AddChunk(EChunkKind::Kit, abc));
    // A payload packed ahead is written as AddChunk writes it.
    EXPECT_EQ(CFormWriter::PackPayload(abc), kPackedAbc);
    // AddPackedChunk writes its bytes as given, so passing PackPayload's output gives the same
    // chunk as AddChunk with the raw bytes.
    EXPECT_TRUE(writer.AddPackedChunk(EChunkKind::Badge, CFormWriter::PackPayload(abc)));
    // Each chunk is 4 tag bytes, 4 length bytes and the 9 bytes of kPackedAbc, which is 17; three
    // chunks plus the 8-byte header give 59.
    EXPECT_EQ(writer.Length(), 8u + 3 * 17u);
    ASSERT_TRUE(writer.Close());
    EXPECT_EQ(ReadWholeFile(path),
              Container(Cat({Chunk("COUN", kPackedAbc), Chunk("KIT ", kPackedAbc),
                             Chunk("BADG", kPackedAbc)})));
}

TEST_F(FormFiles, EveryKindSurvivesTheRoundTrip) {
    const fs::path path = folder_ / "all.tdb";
    ASSERT_TRUE(WriteWholeFile(folder_ / "country7.sav", B({'%', 'I', 'N', 'D', 'E', 'X'}), false));
    ASSERT_TRUE(WriteWholeFile(folder_ / "a.tga", Bytes(300, 0x55), false));
    CFormWriter writer;
    ASSERT_TRUE(writer.Open(path));
    // The file on disk is spelled country7.sav but is found as Country7.sav, and the number 7 is
    // placed before the file bytes, as chunks[0] shows.
    EXPECT_TRUE(writer.AddFileChunk(EChunkKind::Country, folder_ / "Country7.sav", 7));
    EXPECT_TRUE(
        writer.AddNamedFileChunk(EChunkKind::Badge, "COLOR/Badge256/A.TGA", folder_ / "a.tga"));
    // A payload built by a callback is added when the callback returns true; 5000 bytes is far
    // larger than the other payloads here.
    EXPECT_TRUE(writer.AddChunk(EChunkKind::Club, [](Bytes& payload) {
        payload = Bytes(5000, 1);
        return true;
    }));
    // A callback returning false writes no chunk, which is why only four chunks come back.
    EXPECT_FALSE(writer.AddChunk(EChunkKind::Player, [](Bytes&) { return false; }));
    // A chunk of Unknown kind is written with an all-zero tag, as chunks[3].tag confirms.
    EXPECT_TRUE(writer.AddChunk(EChunkKind::Unknown, B({9})));
    ASSERT_TRUE(writer.Close());

    CFormReader reader;
    ASSERT_TRUE(reader.Open(path));
    EXPECT_EQ(reader.Length(), fs::file_size(path));
    std::vector<CFormChunk> chunks;
    // NextChunk returns an empty optional both at the end and on damage; Damaged tells the two
    // apart.
    while (auto chunk = reader.NextChunk()) {
        chunks.push_back(std::move(*chunk));
    }
    EXPECT_FALSE(reader.Damaged());
    EXPECT_EQ(reader.Offset(), reader.Length());
    ASSERT_EQ(chunks.size(), 4u);
    EXPECT_EQ(chunks[0].kind, EChunkKind::Country);
    EXPECT_EQ(chunks[0].bytes, Cat({LE32(7), B({'%', 'I', 'N', 'D', 'E', 'X'})}));
    EXPECT_EQ(chunks[1].kind, EChunkKind::Badge);
    EXPECT_EQ(ChunkFileName(chunks[1]), "COLOR/Badge256/A.TGA");
    EXPECT_EQ(chunks[2].kind, EChunkKind::Club);
    EXPECT_EQ(chunks[2].bytes, Bytes(5000, 1));
    EXPECT_EQ(chunks[3].kind, EChunkKind::Unknown);
    EXPECT_EQ(chunks[3].tag, (ChunkTag{0, 0, 0, 0}));
}

TEST_F(FormFiles, AMissingFileAddsNoChunkAndKeepsTheContainerValid) {
    const fs::path path = folder_ / "partial.tdb";
    CFormWriter writer;
    ASSERT_TRUE(writer.Open(path));
    // Each refused add must leave no trace, so the container closes with only its header and reads
    // back empty and undamaged.
    EXPECT_FALSE(writer.AddFileChunk(EChunkKind::Country, folder_ / "Country9.sav", 9));
    EXPECT_FALSE(writer.AddChunk(EChunkKind::Country, Bytes{}));
    // Packing an empty payload gives no bytes, and AddPackedChunk refuses such an empty block.
    EXPECT_TRUE(CFormWriter::PackPayload(Bytes{}).empty());
    EXPECT_FALSE(writer.AddPackedChunk(EChunkKind::Country, Bytes{}));
    EXPECT_FALSE(writer.AddNamedFileChunk(EChunkKind::Badge, "../escape.tga", folder_ / "x"));
    ASSERT_TRUE(writer.Close());
    CFormReader reader;
    ASSERT_TRUE(reader.Open(path));
    EXPECT_FALSE(reader.NextChunk());
    EXPECT_FALSE(reader.Damaged());
}

TEST_F(FormFiles, AnUnfinishedContainerLeavesTheOldFileWhole) {
    const fs::path path = folder_ / "keep.tdb";
    ASSERT_TRUE(WriteWholeFile(path, B({'o', 'l', 'd'}), false));
    {
        CFormWriter writer;
        ASSERT_TRUE(writer.Open(path));
        EXPECT_TRUE(writer.AddChunk(EChunkKind::Country, B({1, 2, 3, 4})));
        // Discard drops the unfinished output, so the later Close reports false and the old
        // contents stay.
        writer.Discard();
        EXPECT_FALSE(writer.Close());
    }
    {
        CFormWriter writer;
        ASSERT_TRUE(writer.Open(path));
        // Destroyed without Close, as after a cancelled export.
    }
    EXPECT_EQ(ReadWholeFile(path), B({'o', 'l', 'd'}));
    // Only keep.tdb remains, so neither writer left a working file in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(FormFiles, WriterNeedsAnOpenFile) {
    CFormWriter writer;
    // Adding or closing before Open fails, and Open fails on an empty path and on a file in a
    // folder that does not exist.
    EXPECT_FALSE(writer.AddChunk(EChunkKind::Country, B({1})));
    EXPECT_FALSE(writer.Close());
    EXPECT_FALSE(writer.Open(""));
    EXPECT_FALSE(writer.Open(folder_ / "no" / "such" / "folder.tdb"));
}

TEST_F(FormFiles, ReaderOpensFilesAndRefusesTheRest) {
    ASSERT_TRUE(
        WriteWholeFile(folder_ / "Default.tdb", Container(Chunk("COUN", kPackedAbc)), false));
    CFormReader reader;
    // The file was written as Default.tdb, so Open matches the name regardless of case.
    ASSERT_TRUE(reader.Open(folder_ / "default.tdb"));  // letter case differs
    EXPECT_TRUE(reader.NextChunk());
    // A failed Open leaves the reader closed with a Length of 0, even though a file was open
    // before.
    EXPECT_FALSE(reader.Open(folder_ / "missing.tdb"));
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_EQ(reader.Length(), 0u);
    EXPECT_FALSE(reader.NextChunk());
    EXPECT_FALSE(reader.Open(folder_));  // a folder
}

// ---------------------------------------------------------------------------------------
// Outside bytes

TEST(FormReader, ChecksTheHeader) {
    struct Case {
        const char* name;
        Bytes file;
        bool opens;
    };
    // good is 25 bytes with 25 in byte 4; raising or lowering that byte makes the length field
    // disagree with the real size by one.
    const Bytes good = Container(Chunk("COUN", kPackedAbc));
    Bytes longer = good;
    longer[4] += 1;
    Bytes shorter = good;
    shorter[4] -= 1;
    Bytes signature = good;
    // Changing the fourth byte turns the signature into FORN.
    signature[3] = 'N';
    // A header alone opens with no chunks; seven bytes cannot hold the header; the high-bits case
    // matches the real size of 8 in its low byte but has 1 in its top byte.
    const Case cases[] = {
        {"header only", Container({}), true},
        {"seven bytes", B({'F', 'O', 'R', 'M', 7, 0, 0}), false},
        {"empty", {}, false},
        {"length field one too many", longer, false},
        {"length field one too few", shorter, false},
        {"other signature", signature, false},
        {"length field with high bits", Cat({B({'F', 'O', 'R', 'M', 8, 0, 0, 1})}), false},
    };
    for (const Case& c : cases) {
        CFormReader reader;
        EXPECT_EQ(reader.OpenMemory(c.file), c.opens) << c.name;
        EXPECT_EQ(reader.IsOpen(), c.opens) << c.name;
        if (c.opens) {
            EXPECT_FALSE(reader.NextChunk()) << c.name;
            EXPECT_FALSE(reader.Damaged()) << c.name;
        } else {
            // A refused header leaves Length at 0.
            EXPECT_EQ(reader.Length(), 0u) << c.name;
        }
    }
}

TEST(FormReader, KnowsTheTagsByAllFourBytes) {
    struct Case {
        Bytes tag;
        EChunkKind kind;
    };
    // Tags match only on all four bytes in exact case; a near tag still yields a chunk of kind
    // Unknown, with the raw tag kept and the payload unpacked.
    const Case cases[] = {
        {B({'C', 'O', 'U', 'N'}), EChunkKind::Country},
        {B({'C', 'L', 'U', 'B'}), EChunkKind::Club},
        {B({'P', 'L', 'A', 'Y'}), EChunkKind::Player},
        {B({'B', 'A', 'D', 'G'}), EChunkKind::Badge},
        {B({'K', 'I', 'T', ' '}), EChunkKind::Kit},
        {B({'P', 'L', 'I', 'M'}), EChunkKind::Picture},
        {B({'K', 'I', 'T', 0}), EChunkKind::Unknown},
        {B({'K', 'I', 'T', 'S'}), EChunkKind::Unknown},
        {B({'c', 'o', 'u', 'n'}), EChunkKind::Unknown},
        {B({0, 0, 0, 0}), EChunkKind::Unknown},
    };
    for (const Case& c : cases) {
        // The chunk is built by hand because Chunk takes only a four-character literal, and these
        // tags include zero bytes.
        const Bytes file =
            Container(Cat({c.tag, LE32(static_cast<uint32_t>(kPackedAbc.size())), kPackedAbc}));
        CFormReader reader;
        ASSERT_TRUE(reader.OpenMemory(file));
        std::optional<CFormChunk> chunk = reader.NextChunk();
        ASSERT_TRUE(chunk);
        EXPECT_EQ(chunk->kind, c.kind);
        EXPECT_TRUE(std::equal(c.tag.begin(), c.tag.end(), chunk->tag.begin()));
        EXPECT_EQ(chunk->bytes, B({'a', 'b', 'c'}));
    }
}

TEST(FormReader, StopsAtADamagedChunkAfterTheGoodOnes) {
    struct Case {
        const char* name;
        Bytes chunk;
    };
    // The first five cases break the chunk's framing, so its tag or length cannot be used. The
    // rest have a sound frame but packed bytes that do not unpack to the declared contents.
    const Case cases[] = {
        {"chunk header cut short", B({'C', 'O', 'U', 'N', 9, 0})},
        {"length 0", Cat({B({'C', 'O', 'U', 'N'}), LE32(0)})},
        {"negative length", Cat({B({'C', 'O', 'U', 'N'}), LE32(0xFFFFFFF7u), kPackedAbc})},
        {"length past the end", Cat({B({'C', 'O', 'U', 'N'}), LE32(100), kPackedAbc})},
        {"huge length", Cat({B({'C', 'O', 'U', 'N'}), LE32(0x7FFFFFFF), kPackedAbc})},
        {"no packed header", Chunk("COUN", B({'a', 'b', 'c', 'd'}))},
        {"declares no bytes", Chunk("COUN", B({0x10, 0xFB, 0, 0, 0, 0xFC}))},
        {"other method", Chunk("COUN", B({0x18, 0xFB, 0, 0, 3, 0xFF, 'a', 'b', 'c'}))},
        {"stream ends early", Chunk("COUN", B({0x10, 0xFB, 0, 0, 5, 0xFF, 'a', 'b', 'c'}))},
        {"copy before the start", Chunk("COUN", B({0x10, 0xFB, 0, 0, 3, 0x00, 0x00, 0xFC}))},
        {"size fields disagree",
         Chunk("COUN", B({0x11, 0xFB, 0, 0, 4, 0, 0, 3, 0xFF, 'a', 'b', 'c'}))},
    };
    for (const Case& c : cases) {
        // Each damaged chunk sits between two good ones: the first reads, the damage stops the
        // reader, and the CLUB chunk after it is never returned.
        const Bytes file =
            Container(Cat({Chunk("BADG", kPackedAbc), c.chunk, Chunk("CLUB", kPackedAbc)}));
        CFormReader reader;
        ASSERT_TRUE(reader.OpenMemory(file)) << c.name;
        EXPECT_TRUE(reader.NextChunk()) << c.name;
        EXPECT_FALSE(reader.Damaged()) << c.name;
        EXPECT_FALSE(reader.NextChunk()) << c.name;
        EXPECT_TRUE(reader.Damaged()) << c.name;
        EXPECT_EQ(reader.Offset(), 8u + 17u) << c.name;  // where the damaged chunk starts
        // Once damaged, the reader keeps returning nothing.
        EXPECT_FALSE(reader.NextChunk()) << c.name;
    }
}

TEST(FormReader, ReportsItsProgress) {
    const Bytes file = Container(Cat({Chunk("COUN", kPackedAbc), Chunk("CLUB", kPackedAbc)}));
    CFormReader reader;
    ASSERT_TRUE(reader.OpenMemory(file));
    EXPECT_EQ(reader.Length(), file.size());
    // Offset starts just past the 8-byte header and grows by 17 for each chunk read.
    EXPECT_EQ(reader.Offset(), 8u);
    reader.NextChunk();
    EXPECT_EQ(reader.Offset(), 8u + 17u);
    reader.NextChunk();
    EXPECT_EQ(reader.Offset(), file.size());
    reader.Close();
    // Close resets the offset to 0.
    EXPECT_EQ(reader.Offset(), 0u);
}

}  // namespace
}  // namespace kadrex

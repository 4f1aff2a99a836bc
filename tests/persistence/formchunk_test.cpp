/*
 * Tests how form chunks become files on disk: SaveCountryFile writes a country chunk as a
 * CountryN.sav file, SaveNamedFile writes a picture chunk under the name it carries, and
 * SafeRelativePath decides which carried names may become paths below the target folder. The
 * helpers build chunks in memory in the expected layout: a country chunk starts with a four-byte
 * little-endian number, and a named chunk starts with a zero-terminated name. Each fixture test
 * gets a fresh temporary root with a db folder inside and writes into db. It then checks the
 * sorted list of every file under the root, so a stray file, including one outside db, would show
 * up. TearDown removes the whole root.
 */
#include "persistence/formchunk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/tempfile.h"
#include "platform/wholefile.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using platform::ReadWholeFile;
using platform::WriteWholeFile;
using Bytes = std::vector<uint8_t>;

Bytes Text(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// The number is stored low byte first, so 14 becomes the bytes 14, 0, 0, 0, followed by the
// content; the vector is sized for both before the loop fills the first four.
CFormChunk CountryChunk(uint32_t number, std::string_view content) {
    CFormChunk chunk;
    chunk.kind = EChunkKind::Country;
    chunk.bytes.resize(4 + content.size());
    for (int i = 0; i < 4; ++i) {
        chunk.bytes[i] = static_cast<uint8_t>(number >> (8 * i));
    }
    std::copy(content.begin(), content.end(), chunk.bytes.begin() + 4);
    return chunk;
}

CFormChunk PictureChunk(std::string_view name, std::string_view content) {
    CFormChunk chunk;
    chunk.kind = EChunkKind::Badge;
    // The name comes first, then a zero byte that ends it, then the file content; an empty content
    // leaves the chunk ending at the terminator.
    chunk.bytes = Text(name);
    chunk.bytes.push_back(0);
    chunk.bytes.insert(chunk.bytes.end(), content.begin(), content.end());
    return chunk;
}

class ChunkConsumers : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = platform::MakeTempFolder("chunktest");
        // An empty path means no temporary folder could be made; the ASSERT in SetUp stops the
        // test before it writes anywhere.
        ASSERT_FALSE(root_.empty());
        folder_ = root_ / "db";
        fs::create_directory(folder_);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Every file below the test's root folder, as paths relative to it.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(root_)) {
            if (entry.is_regular_file()) {
                names.push_back(fs::relative(entry.path(), root_).string());
            }
        }
        // Sorting makes the comparison independent of the order the directory iterator happens to
        // return.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path root_;
    fs::path folder_;
};

TEST(ChunkNames, RefusesNamesThatLeaveTheFolder) {
    struct Case {
        std::string name;
        const char* path;  // nullptr: refused
    };
    // Backslashes become forward slashes and letter case is kept. Names made only of dots, or with
    // dots inside a longer component, pass. A component that is exactly "..", a leading separator,
    // a drive prefix with or without a backslash, a double-backslash share name and an embedded
    // zero byte are each refused.
    const Case cases[] = {
        {"bl_sw.tga", "bl_sw.tga"},
        {"COLOR/Badge256/BL_SW.TGA", "COLOR/Badge256/BL_SW.TGA"},
        {"color\\Badge256\\bl_sw.tga", "color/Badge256/bl_sw.tga"},
        {"...", "..."},
        {"a/..b/c", "a/..b/c"},
        {"", nullptr},
        {"/etc/passwd", nullptr},
        {"\\etc\\passwd", nullptr},
        {"..", nullptr},
        {"../x.tga", nullptr},
        {"..\\x.tga", nullptr},
        {"a/../../x.tga", nullptr},
        {"a\\..", nullptr},
        {"C:\\x.tga", nullptr},
        {"C:x.tga", nullptr},
        {"\\\\server\\share\\x.tga", nullptr},
        {std::string("a\0/../b", 7), nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<fs::path> path = SafeRelativePath(c.name);
        if (c.path) {
            ASSERT_TRUE(path) << c.name;
            EXPECT_EQ(path->string(), c.path);
        } else {
            EXPECT_FALSE(path) << c.name;
        }
    }
}

TEST(ChunkNames, TurnsEightBitNamesIntoUtf8) {
    // The byte E4 in the name comes out as the UTF-8 encoding of U+00E4, the code point with the
    // same value.
    EXPECT_EQ(SafeRelativePath("P\xE4rnu.tga")->string(), "P\u00E4rnu.tga");
}

TEST_F(ChunkConsumers, WritesACountryFile) {
    // Country 14 gives the file name Country14.sav, and the content after the four number bytes is
    // written unchanged.
    ASSERT_TRUE(SaveCountryFile(CountryChunk(14, "%INDEX%COUNTRY\r\n"), folder_));
    EXPECT_EQ(ReadWholeFile(folder_ / "Country14.sav"), Text("%INDEX%COUNTRY\r\n"));
}

TEST_F(ChunkConsumers, ReplacesACountryFileSpelledInAnotherCase) {
    ASSERT_TRUE(WriteWholeFile(folder_ / "country3.sav", Text("old"), false));
    // The existing country3.sav counts as the same file as Country3.sav, so it is overwritten
    // under its old spelling and no second file appears.
    ASSERT_TRUE(SaveCountryFile(CountryChunk(3, "new"), folder_));
    EXPECT_EQ(Files(), std::vector<std::string>{"db/country3.sav"});
    EXPECT_EQ(ReadWholeFile(folder_ / "country3.sav"), Text("new"));
}

TEST_F(ChunkConsumers, RefusesBadCountryChunks) {
    struct Case {
        const char* name;
        CFormChunk chunk;
    };
    CFormChunk tooShort;
    tooShort.bytes = {1, 0, 0};
    // Numbers 0, 207 and 0x80000001 are all refused; three bytes cannot hold the number; a number
    // with no content leaves nothing to write.
    const Case cases[] = {
        {"country 0", CountryChunk(0, "x")},
        {"country 207", CountryChunk(207, "x")},
        {"country far out of range", CountryChunk(0x80000001u, "x")},
        {"no country number", tooShort},
        {"empty file", CountryChunk(5, "")},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(SaveCountryFile(c.chunk, folder_)) << c.name;
    }
    // None of the refused chunks may leave a partial file behind.
    EXPECT_TRUE(Files().empty());
    // Country files go into an existing folder only.
    EXPECT_FALSE(SaveCountryFile(CountryChunk(5, "x"), folder_ / "missing"));
}

TEST_F(ChunkConsumers, WritesNamedFilesIntoNewFolders) {
    // Missing folders along the name are created, and every component keeps its letter case.
    ASSERT_TRUE(SaveNamedFile(PictureChunk("COLOR\\Badge256\\BL_SW.TGA", "tga"), folder_));
    EXPECT_EQ(ReadWholeFile(folder_ / "COLOR" / "Badge256" / "BL_SW.TGA"), Text("tga"));
    // A folder that exists in another letter case is reused, not doubled.
    ASSERT_TRUE(SaveNamedFile(PictureChunk("color/badge256/bl_ro.tga", "ro"), folder_));
    // The second file lands in COLOR/Badge256 because the existing folders are matched regardless
    // of case, while the file keeps its own lower-case name.
    EXPECT_EQ(Files(), (std::vector<std::string>{"db/COLOR/Badge256/BL_SW.TGA",
                                                 "db/COLOR/Badge256/bl_ro.tga"}));
}

TEST_F(ChunkConsumers, RefusesBadNamedChunks) {
    struct Case {
        const char* name;
        CFormChunk chunk;
    };
    CFormChunk noTerminator;
    noTerminator.bytes = Text("name.tga");
    const Case cases[] = {
        {"no terminator", noTerminator},
        {"no file bytes", PictureChunk("empty.tga", "")},
        {"empty name", PictureChunk("", "x")},
        {"parent folder", PictureChunk("../escaped.tga", "x")},
        {"backslash parent", PictureChunk("..\\escaped.tga", "x")},
        {"absolute", PictureChunk((root_ / "escaped.tga").string(), "x")},
        {"drive letter", PictureChunk("C:\\escaped.tga", "x")},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(SaveNamedFile(c.chunk, folder_)) << c.name;
    }
    EXPECT_TRUE(Files().empty());
}

TEST_F(ChunkConsumers, LongNamesWorkUpToWhatTheFileSystemTakes) {
    std::string deep;
    // Thirty folders of seven characters plus a 200-character file name give a 410-character name
    // whose components are each short.
    for (int i = 0; i < 30; ++i) {
        deep += "folder\\";
    }
    EXPECT_TRUE(SaveNamedFile(PictureChunk(deep + std::string(200, 'n'), "x"), folder_));
    // A component longer than the file system allows fails cleanly.
    EXPECT_FALSE(SaveNamedFile(PictureChunk(std::string(300, 'n'), "x"), folder_));
    // Only the deep file exists, so the refused 300-character name left nothing behind.
    EXPECT_EQ(Files().size(), 1u);
}

TEST_F(ChunkConsumers, WholeFileWritesRefuseNothingToWrite) {
    // An empty path or empty content is refused; with the last argument false a missing parent
    // folder is not created, and with it true two missing levels are made.
    EXPECT_FALSE(WriteWholeFile("", Text("x"), true));
    EXPECT_FALSE(WriteWholeFile(folder_ / "a.txt", {}, true));
    EXPECT_FALSE(WriteWholeFile(folder_ / "new" / "a.txt", Text("x"), false));
    EXPECT_TRUE(WriteWholeFile(folder_ / "new" / "deeper" / "a.txt", Text("x"), true));
    // Reading with other letter case still finds the file, and reading a folder yields nothing.
    EXPECT_EQ(ReadWholeFile(folder_ / "NEW" / "Deeper" / "A.txt"), Text("x"));
    EXPECT_FALSE(ReadWholeFile(folder_ / "new"));
}

}  // namespace
}  // namespace kadrex

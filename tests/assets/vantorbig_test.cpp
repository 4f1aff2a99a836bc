/*
 * Tests CVantorBig, which opens a BIG archive, checks its header and index against the file, finds
 * members by name ignoring letter case and reads them, unpacking packed ones on request.
 * CBigArchiveWriter builds most of the archives the tests open. RawArchive writes them byte by
 * byte, so damaged counts, offsets and names the writer refuses can be tried. The fixture gives
 * each test a fresh temporary folder: Save writes into it and FolderContent lists it, which shows
 * the temporary file a whole-file packed archive is unpacked into. Failures leave their text in
 * LastMessage.
 */
#include "assets/vantorbig.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "assets/bigarchivewriter.h"
#include "persistence/codec.h"
#include "persistence/endian.h"
#include "platform/paths.h"
#include "platform/tempfile.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Copies the text bytes as they are, with no terminating zero.
Bytes B(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Text that packs well, so packed members really differ from their data.
Bytes Repetitive(size_t n) {
    Bytes out(n);
    for (size_t i = 0; i < n; ++i) {
        // The i / 97 term raises each byte by one every 97 positions, at most 30 over 3000 bytes.
        // So no value overflows a byte, and the data is not one single repeating pattern.
        out[i] = static_cast<uint8_t>("badge"[i % 5] + i / 97);
    }
    return out;
}

// One index record as written: offset, length, then the name bytes exactly as given.
struct SRecord {
    uint32_t offset;
    uint32_t length;
    std::string nameBytes;  // include the terminating NUL yourself
};

// A hand-made archive: header with a big-endian size field (the file's length unless
// `size` is given), `count` (the number of records unless given), the records, then `tail`.
Bytes RawArchive(const std::vector<SRecord>& records, const Bytes& tail,
                 std::optional<uint32_t> count = std::nullopt) {
    // Both size fields start at zero and are patched once the layout is known.
    Bytes out = B("BIGF");
    AppendBE32(out, 0);
    // The count may be given separately, so an archive can claim more or fewer records than it
    // stores.
    AppendBE32(out, count.value_or(static_cast<uint32_t>(records.size())));
    AppendBE32(out, 0);
    for (const SRecord& r : records) {
        AppendBE32(out, r.offset);
        AppendBE32(out, r.length);
        out.insert(out.end(), r.nameBytes.begin(), r.nameBytes.end());
    }
    // Here out holds only header and index, so offset 12 gets their total, for example 16 + 8 + 2
    // = 26 for one record named "m".
    StoreBE32(out.data() + 12, static_cast<uint32_t>(out.size()));
    out.insert(out.end(), tail.begin(), tail.end());
    // The whole file, tail included, written big-endian here, while the writer defaults to
    // little-endian.
    StoreBE32(out.data() + 4, static_cast<uint32_t>(out.size()));
    return out;
}

class VantorBig : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = platform::MakeTempFolder("vantorbig");
        // An empty path means no folder was made. Stopping here keeps Save from writing relative
        // to the current directory.
        ASSERT_FALSE(folder_.empty());
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path Save(const Bytes& bytes, const std::string& name = "badges.big") {
        const fs::path path = folder_ / name;
        // trunc drops the longer content of an earlier file saved under the same name.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // Two plain members and a packed one.
    Bytes Sample(CBigArchiveWriter::ESizeOrder order = CBigArchiveWriter::ESizeOrder::kLittleEndian,
                 bool packWhole = false) {
        CBigArchiveWriter writer;
        writer.SetSizeOrder(order);
        writer.SetPackWhole(packWhole);
        EXPECT_TRUE(writer.Add("Badges\\x\\Badge256\\a.tga", B("first"), false));
        EXPECT_TRUE(writer.Add("readme", B(""), false));
        // The last argument packs this member. 3000 repetitive bytes shrink, so its stored length
        // falls below its unpacked length.
        EXPECT_TRUE(writer.Add("Badges\\x\\Badge128\\a.tga", Repetitive(3000), true));
        std::optional<Bytes> image = writer.Build();
        EXPECT_TRUE(image);
        return image.value_or(Bytes{});
    }

    std::vector<fs::path> FolderContent() const {
        std::vector<fs::path> names;
        for (const auto& e : fs::directory_iterator(folder_)) {
            names.push_back(e.path().filename());
        }
        return names;
    }

    fs::path folder_;
};

// 41 = 16 header bytes + 22 index bytes (8 + 4 for "a\b" with its NUL, 8 + 2 for "C") + 3 data
// bytes. The empty member's offset is the end of the file.
TEST_F(VantorBig, WriterLaysOutHeaderIndexAndData) {
    CBigArchiveWriter writer;
    ASSERT_TRUE(writer.Add("a\\b", B("xyz"), false));
    ASSERT_TRUE(writer.Add("C", B(""), false));
    const Bytes expected = {
        'B', 'I', 'G', 'F', 41, 0, 0, 0,  // size of the whole file, little-endian
        0,   0,   0,   2,                 // member count
        0,   0,   0,   38,                // header and index
        0,   0,   0,   38,  0,  0, 0, 3, 'a', '\\', 'b', 0,  //
        0,   0,   0,   41,  0,  0, 0, 0, 'C', 0,             //
        'x', 'y', 'z',
    };
    EXPECT_EQ(writer.Build(), expected);
    // Switching the order changes only the four file-size bytes; count, header size and offsets
    // stay big-endian.
    writer.SetSizeOrder(CBigArchiveWriter::ESizeOrder::kBigEndian);
    Bytes bigEndian = expected;
    StoreBE32(bigEndian.data() + 4, 41);
    EXPECT_EQ(writer.Build(), bigEndian);
}

// Refused: an empty name, a name over 258 characters, a name with an embedded zero byte, and a 16
// MiB member asked to be packed.
TEST_F(VantorBig, WriterRefusesNamesTheIndexCannotHold) {
    CBigArchiveWriter writer;
    EXPECT_FALSE(writer.Add("", B("x"), false));
    EXPECT_FALSE(writer.Add(std::string(259, 'n'), B("x"), false));
    EXPECT_FALSE(writer.Add(std::string("a\0b", 3), B("x"), false));
    EXPECT_FALSE(writer.Add("big", Bytes(size_t{1} << 24), true));
    EXPECT_TRUE(writer.Add(std::string(258, 'n'), B("x"), false));
}

TEST_F(VantorBig, ReadsMembersAndTheirIndex) {
    CVantorBig big;
    // Opened read-only. A plain archive has no separate source path.
    ASSERT_TRUE(big.Open(Save(Sample()), true));
    ASSERT_EQ(big.GetCount(), 3);
    EXPECT_TRUE(big.ReadOnly());
    EXPECT_TRUE(big.SourcePath().empty());

    const SBigEntry& first = big.GetEntry(0);
    EXPECT_EQ(first.name, "Badges\\x\\Badge256\\a.tga");
    EXPECT_EQ(first.length, 5u);
    // An unpacked length of 0 marks a member stored as is; the packed member reports 3000.
    EXPECT_EQ(first.unpackedLength, 0u);
    // indexPosition is where a record starts: the first at 16, just past the header, and the next
    // 8 + name length + NUL later.
    EXPECT_EQ(first.indexPosition, 16u);
    EXPECT_EQ(big.GetEntry(1).indexPosition, 16u + 8 + first.name.size() + 1);
    EXPECT_EQ(big.GetEntry(2).unpackedLength, 3000u);
    EXPECT_LT(big.GetEntry(2).length, 3000u);

    Bytes data;
    // The last argument asks for unpacking. It changes nothing for plain members, while false on
    // the packed one returns the stored bytes, which IsPacked recognises.
    ASSERT_TRUE(big.ReadEntry(0, data, true));
    EXPECT_EQ(data, B("first"));
    ASSERT_TRUE(big.ReadEntry(1, data, true));
    EXPECT_TRUE(data.empty());
    ASSERT_TRUE(big.ReadEntry(2, data, true));
    EXPECT_EQ(data, Repetitive(3000));
    ASSERT_TRUE(big.ReadEntry(2, data, false));
    EXPECT_EQ(data.size(), big.GetEntry(2).length);
    EXPECT_TRUE(IsPacked(data));

    // Export looks the member up with its letter case changed and unpacks it.
    EXPECT_TRUE(big.Export("badges\\X\\BADGE128\\A.TGA", data, true));
    EXPECT_EQ(data, Repetitive(3000));
    EXPECT_EQ(big.LastMessage(), "");

    // Out of range: the empty entry, no read.
    for (int index : {-1, 3}) {
        EXPECT_FALSE(big.IsValidIndex(index));
        EXPECT_EQ(big.GetEntry(index).name, "");
        EXPECT_EQ(big.GetEntry(index).length, 0u);
        EXPECT_FALSE(big.ReadEntry(index, data, true));
        EXPECT_TRUE(data.empty());
        // An out-of-range index on an open archive fails without leaving a message.
        EXPECT_EQ(big.LastMessage(), "");
    }
}

// The file-size field may use either byte order, but neither reading may exceed the file; a size
// one less than the file still opens. The header size may equal the file but not pass it, and the
// magic must match in letter case.
TEST_F(VantorBig, AcceptsTheSizeFieldInEitherByteOrderButNeverPastTheFile) {
    using Patch = std::function<void(Bytes&)>;
    struct Case {
        const char* what;
        Patch patch;
        bool opens;
    };
    const Case cases[] = {
        {"little-endian, the file's length", [](Bytes&) {}, true},
        {"big-endian, the file's length",
         [](Bytes& a) { StoreBE32(a.data() + 4, static_cast<uint32_t>(a.size())); }, true},
        {"big-endian, one less than the file",
         [](Bytes& a) { StoreBE32(a.data() + 4, static_cast<uint32_t>(a.size() - 1)); }, true},
        {"big-endian, one more than the file",
         [](Bytes& a) { StoreBE32(a.data() + 4, static_cast<uint32_t>(a.size() + 1)); }, false},
        {"little-endian, one more than the file",
         [](Bytes& a) { StoreLE32(a.data() + 4, static_cast<uint32_t>(a.size() + 1)); }, false},
        {"header size equal to the file",
         [](Bytes& a) { StoreBE32(a.data() + 12, static_cast<uint32_t>(a.size())); }, true},
        {"header size one more than the file",
         [](Bytes& a) { StoreBE32(a.data() + 12, static_cast<uint32_t>(a.size() + 1)); }, false},
        {"magic in another letter case", [](Bytes& a) { a[0] = 'b'; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes archive = Sample();
        c.patch(archive);
        const fs::path path = Save(archive);
        CVantorBig big;
        EXPECT_EQ(big.Open(path, true), c.opens);
        if (c.opens) {
            EXPECT_EQ(big.GetCount(), 3);
            EXPECT_EQ(big.LastMessage(), "");
        } else {
            EXPECT_FALSE(big.IsOpen());
            EXPECT_EQ(big.GetCount(), 0);
            // Each refusal names the path in the same message and leaves the archive closed with
            // no entries.
            EXPECT_EQ(big.LastMessage(), path.string() + " n'est pas un fichier BIG valide");
        }
    }
}

TEST_F(VantorBig, ChecksEveryEntryAgainstTheFile) {
    // The data area is 4 bytes behind one index record with the name "m".
    constexpr uint32_t kData = 16 + 8 + 2;
    struct Case {
        const char* what;
        std::vector<SRecord> records;
        std::optional<uint32_t> count;
        bool opens;
    };
    // Offset 0 is refused but offset 1 inside the header opens. A length that wraps past the
    // offset, or one with the sign bit, is refused even at offset 1. Counts of 0 and 0xFFFFFFFF
    // both open.
    const Case cases[] = {
        {"member filling the file", {{kData, 4, std::string("m\0", 2)}}, {}, true},
        {"empty member at the very end", {{kData + 4, 0, std::string("m\0", 2)}}, {}, true},
        {"member one byte past the end", {{kData, 5, std::string("m\0", 2)}}, {}, false},
        {"empty member one byte past the end", {{kData + 5, 0, std::string("m\0", 2)}}, {}, false},
        {"offset 0", {{0, 4, std::string("m\0", 2)}}, {}, false},
        {"offset inside the header", {{1, 4, std::string("m\0", 2)}}, {}, true},
        {"length that wraps the offset", {{kData, 0xFFFFFFFFu, std::string("m\0", 2)}}, {}, false},
        {"length with the sign bit", {{1, 0x80000000u, std::string("m\0", 2)}}, {}, false},
        {"more entries counted than stored", {{kData, 4, std::string("m\0", 2)}}, 2, false},
        {"name running to the end of the file", {{16, 0, "m"}}, {}, false},
        {"count 0", {}, 0, true},
        {"negative count", {}, 0xFFFFFFFFu, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases without records, and the one whose name lacks its NUL, get no tail, so that name
        // really runs to the end of the file. The others get four data bytes.
        const Bytes tail = c.records.empty() || c.records[0].nameBytes == "m" ? Bytes{} : B("data");
        const fs::path path = Save(RawArchive(c.records, tail, c.count));
        CVantorBig big;
        EXPECT_EQ(big.Open(path, true), c.opens);
        // A message appears exactly when Open fails.
        EXPECT_EQ(big.LastMessage().empty(), c.opens);
        if (c.opens) {
            Bytes data;
            // Every member an accepted archive lists must read back at its full stored length,
            // including one whose offset lies in the header.
            for (int i = 0; i < big.GetCount(); ++i) {
                EXPECT_TRUE(big.ReadEntry(i, data, true));
                EXPECT_EQ(data.size(), big.GetEntry(i).length);
            }
        }
    }
}

TEST_F(VantorBig, EmptyArchiveFindsNothing) {
    CBigArchiveWriter writer;
    // A writer with no members writes only the 16-byte header.
    ASSERT_TRUE(writer.Write(folder_ / "empty.big"));
    EXPECT_EQ(fs::file_size(folder_ / "empty.big"), 16u);
    CVantorBig big;
    ASSERT_TRUE(big.Open(folder_ / "empty.big", true));
    EXPECT_EQ(big.GetCount(), 0);
    // FindIndex leaves no message for an absent name. FindEntry, called next, leaves one naming
    // the member.
    EXPECT_EQ(big.FindIndex("anything"), -1);
    EXPECT_EQ(big.FindEntry("anything", "export"), -1);
    EXPECT_EQ(big.LastMessage(), "Fichier anything introuvable dans le fichier BIG");
}

TEST_F(VantorBig, NamesOf258CharactersFitAndLongerOnesFailSilently) {
    for (size_t length : {257u, 258u, 259u, 400u}) {
        SCOPED_TRACE(length);
        const std::string name(length, 'n');
        // Offset 16 with length 0 lies within the file at any name length, so only the name length
        // decides.
        const fs::path path = Save(RawArchive({{16, 0, name + std::string(1, '\0')}}, {}));
        CVantorBig big;
        const bool fits = length <= CVantorBig::kMaxNameLength;
        // Names over the limit make Open fail without any message.
        EXPECT_EQ(big.Open(path, true), fits);
        EXPECT_EQ(big.LastMessage(), "");
        if (fits) {
            EXPECT_EQ(big.GetEntry(0).name, name);
            EXPECT_EQ(big.FindIndex(name), 0);
        }
    }
}

// Lookups ignore letter case, accented letters included, but every other byte must match exactly:
// nothing is trimmed and slash does not match backslash.
TEST_F(VantorBig, LooksNamesUpIgnoringLetterCase) {
    CBigArchiveWriter writer;
    ASSERT_TRUE(writer.Add("Badges\\x\\Badge256\\a.tga", B("one"), false));
    ASSERT_TRUE(writer.Add("BADGES\\X\\BADGE256\\A.TGA", B("two"), false));
    ASSERT_TRUE(writer.Add("\xC9t\xE9", B("ete"), false));  // Été
    ASSERT_TRUE(
        writer.Add("\x8C"
                   "uvre",
                   B("oeuvre"), false));  // Œuvre
    ASSERT_TRUE(
        writer.Add("a\xD7"
                   "b",
                   B("times"), false));  // a×b
    ASSERT_TRUE(writer.Write(folder_ / "case.big"));
    CVantorBig big;
    ASSERT_TRUE(big.Open(folder_ / "case.big", true));

    struct Case {
        std::string name;
        int index;
    };
    const Case cases[] = {
        {"badges\\x\\BADGE256\\a.tga", 0},  // the earlier of two equal names wins
        {"Badges\\x\\Badge256\\a.tg", -1},
        {"Badges\\x\\Badge256\\a.tga ", -1},
        {"Badges/x/Badge256/a.tga", -1},
        {"\xE9T\xC9", 2},
        {"\x9CUVRE", 3},
        {"a\xD7"
         "b",
         4},
        {"a\xF7"
         "b",
         -1},  // × and ÷ are not letters
        {"", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(big.FindIndex(c.name), c.index) << c.name;
        EXPECT_EQ(big.LastMessage(), "") << c.name;
    }
}

// The archive shows nothing; each failing operation leaves the text the editor shows.
TEST_F(VantorBig, RemembersWhyEachOperationFailed) {
    const fs::path missing = folder_ / "missing.big";
    // 15 bytes is one short of the 16-byte header, so the file is not taken as an archive.
    const fs::path shortFile = Save(Bytes(15, 'B'), "short.big");
    struct Case {
        const char* what;
        std::function<void(CVantorBig&)> action;
        std::string message;
    };
    Bytes data;
    const Case cases[] = {
        {"empty path", [](CVantorBig& b) { EXPECT_FALSE(b.Open("", true)); }, "Aucun nom précisé"},
        {"missing file", [&](CVantorBig& b) { EXPECT_FALSE(b.Open(missing, true)); },
         "Impossible de lire le fichier " + missing.string()},
        {"file of 15 bytes", [&](CVantorBig& b) { EXPECT_FALSE(b.Open(shortFile, true)); },
         shortFile.string() + " n'est pas un fichier BIG valide"},
        {"lookup on a closed archive", [](CVantorBig& b) { EXPECT_EQ(b.FindIndex("a"), -1); },
         "Le fichier BIG n'est pas ouvert"},
        {"index on a closed archive", [](CVantorBig& b) { EXPECT_FALSE(b.IsValidIndex(0)); },
         "Le fichier BIG n'est pas ouvert"},
        {"read on a closed archive",
         [&](CVantorBig& b) { EXPECT_FALSE(b.ReadEntry(0, data, true)); },
         "Le fichier BIG n'est pas ouvert"},
        {"export on a closed archive",
         [&](CVantorBig& b) { EXPECT_FALSE(b.Export("a", data, true)); },
         "Le fichier BIG n'est pas ouvert"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh archive per case, so each message comes from that case's action alone.
        CVantorBig big;
        c.action(big);
        EXPECT_EQ(big.LastMessage(), c.message);
        // Whatever failed, entry 0 of a closed archive reads as the empty entry.
        EXPECT_EQ(big.GetEntry(0).name, "");
    }

    // Each operation starts afresh: a success, or a failure it does not name, leaves no text.
    CVantorBig big;
    EXPECT_FALSE(big.Open(missing, true));
    // The failed open's message must not outlast the successful open that follows.
    ASSERT_TRUE(big.Open(Save(Sample()), true));
    EXPECT_EQ(big.LastMessage(), "");
    EXPECT_EQ(big.FindEntry("", "export"), -1);
    EXPECT_EQ(big.LastMessage(), "Aucun nom précisé");
    EXPECT_EQ(big.FindEntry("Nouveau d\xE9p\xF4t", "export"), -1);
    EXPECT_EQ(big.LastMessage(), "Fichier Nouveau dépôt introuvable dans le fichier BIG");
    EXPECT_EQ(big.FindIndex("Nouveau d\xE9p\xF4t"), -1);  // FindIndex names no missing member
    EXPECT_EQ(big.LastMessage(), "");
}

// 1100 two-byte characters in the path make the message longer than kMaxMessageLength. It must be
// cut within one byte of the limit, and its last byte must be the second byte of a character.
TEST_F(VantorBig, CutsLongMessagesAtACharacterBoundary) {
    std::string name;
    for (int i = 0; i < 1100; ++i) {
        name += "\xC3\xA9";  // é
    }
    CVantorBig big;
    EXPECT_FALSE(big.Open(folder_ / name, true));
    const std::string& message = big.LastMessage();
    // The cut may fall one byte short when the limit would split a character.
    ASSERT_GE(message.size(), CVantorBig::kMaxMessageLength - 1);
    EXPECT_LE(message.size(), CVantorBig::kMaxMessageLength);
    EXPECT_EQ(static_cast<uint8_t>(message.back()), 0xA9);
}

TEST_F(VantorBig, HandsOutShortAndDamagedPackedMembersAsTheFormatSays) {
    // A literal run of four bytes with only two behind it.
    const Bytes damaged = {0x10, 0xFB, 0x00, 0x00, 0x40, 0xE0, 0x00, 0x00};
    Bytes wrongSize;
    // Pack returns a nonzero size when it produced output. The stream is stored as a plain member,
    // so only the reader decides how to treat it.
    ASSERT_GT(Pack(Repetitive(500), &wrongSize), 0u);
    wrongSize[4] = static_cast<uint8_t>(wrongSize[4] + 1);  // declares one byte more
    CBigArchiveWriter writer;
    ASSERT_TRUE(writer.Add("five", B("hello"), true));  // too short to be worth anything
    // Five bytes that begin like a packed stream. The member is reported as not packed, a read
    // asking to unpack fails without a message, and a plain read returns all five bytes.
    ASSERT_TRUE(writer.Add("packed5", Bytes{0x10, 0xFB, 0, 0, 1}, false));
    ASSERT_TRUE(writer.Add("damaged", damaged, false));
    ASSERT_TRUE(writer.Add("wrongsize", wrongSize, false));
    ASSERT_TRUE(writer.Write(folder_ / "odd.big"));
    CVantorBig big;
    // Opened for writing as well as reading.
    ASSERT_TRUE(big.Open(folder_ / "odd.big", false));

    Bytes data;
    const int five = big.FindIndex("five");
    EXPECT_TRUE(big.ReadEntry(five, data, true));
    // Packing five bytes gives more than five; either way the member reads back as stored.
    if (big.GetEntry(five).length < 8) {
        EXPECT_EQ(big.GetEntry(five).unpackedLength, 0u);
    }
    EXPECT_EQ(data, B("hello"));

    const int packed5 = big.FindIndex("packed5");
    EXPECT_EQ(big.GetEntry(packed5).unpackedLength, 0u);
    EXPECT_FALSE(big.ReadEntry(packed5, data, true));
    EXPECT_EQ(big.LastMessage(), "");
    EXPECT_TRUE(data.empty());
    EXPECT_TRUE(big.ReadEntry(packed5, data, false));
    EXPECT_EQ(data.size(), 5u);

    // The damaged member still reports the unpacked size it declares, although its data runs
    // short.
    EXPECT_EQ(big.GetEntry(big.FindIndex("damaged")).unpackedLength, 0x40u);
    for (const char* name : {"damaged", "wrongsize"}) {
        EXPECT_FALSE(big.ReadEntry(big.FindIndex(name), data, true)) << name;
        EXPECT_EQ(big.LastMessage(), "") << name;
        EXPECT_TRUE(data.empty()) << name;
        // Export fails silently when asked to unpack these members, yet returns their stored bytes
        // when not.
        EXPECT_FALSE(big.Export(name, data, true)) << name;
        EXPECT_EQ(big.LastMessage(), "") << name;
        EXPECT_TRUE(big.Export(name, data, false)) << name;
    }
}

// A whole-file packed archive is unpacked into a file with a "tmp" prefix beside the source.
// PathRead points at that file and SourcePath at the original, for both byte orders.
TEST_F(VantorBig, ReadsAWholeFilePackedArchiveThroughATemporaryFile) {
    for (auto order : {CBigArchiveWriter::ESizeOrder::kLittleEndian,
                       CBigArchiveWriter::ESizeOrder::kBigEndian}) {
        const Bytes packed = Sample(order, true);
        ASSERT_TRUE(IsPacked(packed));
        const fs::path path = Save(packed);
        {
            CVantorBig big;
            ASSERT_TRUE(big.Open(path, false));
            EXPECT_EQ(big.SourcePath(), path);
            EXPECT_EQ(big.PathRead().parent_path(), folder_);
            EXPECT_TRUE(big.PathRead().filename().string().starts_with("tmp"));
            EXPECT_TRUE(fs::exists(big.PathRead()));
            // FileLength is that of the unpacked archive, the same as the plain Sample's.
            EXPECT_EQ(big.FileLength(), Sample(order).size());
            ASSERT_EQ(big.GetCount(), 3);
            Bytes data;
            EXPECT_TRUE(big.Export("Badges\\x\\Badge128\\a.tga", data, true));
            EXPECT_EQ(data, Repetitive(3000));

            // Opening another archive drops the temporary file of the first.
            const fs::path temp = big.PathRead();
            ASSERT_TRUE(big.Open(Save(Sample(), "plain.big"), true));
            EXPECT_FALSE(fs::exists(temp));
            EXPECT_TRUE(big.SourcePath().empty());

            // Reopening the packed file and then calling Close must reset the count, set ReadOnly
            // and clear the temporary path.
            ASSERT_TRUE(big.Open(path, true));
            big.Close();
            EXPECT_EQ(big.GetCount(), 0);
            EXPECT_TRUE(big.ReadOnly());
            EXPECT_TRUE(big.PathRead().empty());
            ASSERT_TRUE(big.Open(path, true));
        }  // the destructor closes too
        // Only the packed source and plain.big remain, so reopening, Close and the destructor each
        // removed their temporary file.
        EXPECT_EQ(FolderContent().size(), 2u);
        // Removed so the next byte order's pass counts the same two files.
        fs::remove(folder_ / "plain.big");
    }
}

// Damaged whole-file packed archives must fail to open and leave no temporary file. Only one that
// unpacks to something other than an archive leaves a message.
TEST_F(VantorBig, RefusesDamagedPackedArchivesWithoutMessageOrLeftovers) {
    Bytes truncated = Sample(CBigArchiveWriter::ESizeOrder::kLittleEndian, true);
    // Half the packed bytes: the stream cannot be unpacked in full.
    truncated.resize(truncated.size() / 2);
    Bytes tiny;  // unpacks to fewer than 16 bytes
    ASSERT_GT(Pack(B("BIGF0123456789"), &tiny), 0u);
    // The packed form is at least 16 bytes, so only its unpacked size can make it too small.
    ASSERT_GE(tiny.size(), 16u);
    Bytes notBig;  // unpacks to something that is not an archive
    ASSERT_GT(Pack(Repetitive(100), &notBig), 0u);
    Bytes garbage = {0x10, 0xFB, 0x00, 0x01, 0x00, 0xFF, 0xFF, 0xFF,
                     0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

    struct Case {
        const char* what;
        const Bytes* file;
        bool told;
    };
    const Case cases[] = {
        {"truncated", &truncated, false},
        {"too small when unpacked", &tiny, false},
        {"damaged command stream", &garbage, false},
        {"not an archive inside", &notBig, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path path = Save(*c.file);
        CVantorBig big;
        EXPECT_FALSE(big.Open(path, true));
        EXPECT_EQ(!big.LastMessage().empty(), c.told);
        EXPECT_EQ(FolderContent(), std::vector<fs::path>{"badges.big"});
    }
}

TEST_F(VantorBig, FallsBackToReadingOnlyWhenTheFileCannotBeUpdated) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "file permissions do not bind the superuser";
    }
    const fs::path path = Save(Sample());
    CVantorBig big;
    // With readOnly false the archive opens writable while the file permits it.
    ASSERT_TRUE(big.Open(path, false));
    EXPECT_FALSE(big.ReadOnly());
    fs::permissions(path, fs::perms::owner_read);
    // Once only the owner may read, Open still succeeds but reports read-only, and members stay
    // readable.
    ASSERT_TRUE(big.Open(path, false));
    EXPECT_TRUE(big.ReadOnly());
    Bytes data;
    EXPECT_TRUE(big.ReadEntry(0, data, true));
    EXPECT_EQ(data, B("first"));
    // Gives the owner back every permission before the folder is removed.
    fs::permissions(path, fs::perms::owner_all);
}

}  // namespace
}  // namespace kadrex

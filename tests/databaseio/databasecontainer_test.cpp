// Whole-database export into a container and import back, on the complete test world.
#include "databaseio/databasecontainer.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/progress.h"
#include "base/strings.h"
#include "databaseio/database.h"
#include "databaseio/personextras.h"
#include "persistence/endian.h"
#include "persistence/formchunk.h"
#include "persistence/formreader.h"
#include "persistence/formwriter.h"
#include "support/completeworld.h"
#include "support/tempdir.h"
#include "world/world.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;

// Every file under `folder` by its relative path, with its content.
std::map<std::string, std::string> FolderContent(const fs::path& folder) {
    // Walks `folder` recursively and maps each regular file's path, relative to `folder`, to its
    // content. The `error_code` overloads mean a missing folder gives an empty map instead of
    // throwing, and an error partway through ends the walk with what was gathered so far.
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file()) {
            // `generic_string` joins the parts with '/', so the expected maps in the tests can
            // spell paths with '/' on every platform.
            files[fs::relative(it->path(), folder).generic_string()] = test::ReadFile(it->path());
        }
    }
    return files;
}

// Copies the characters unchanged and adds no terminator, so a name passed through here alone has
// no NUL; the "badge without a name" case depends on that.
std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// A payload of a picture chunk: the name, a NUL, the file's bytes.
std::vector<uint8_t> NamedPayload(std::string_view name, std::string_view content) {
    // The NUL is what lets a reader split the name from the content. For example, ("a", "xy")
    // gives the bytes 'a', 0, 'x', 'y'.
    std::vector<uint8_t> payload = Bytes(name);
    payload.push_back(0);
    payload.insert(payload.end(), content.begin(), content.end());
    return payload;
}

// A country chunk's payload is the country number as 4 little-endian bytes, then the file's bytes.
// For example, 45 gives 2D 00 00 00 followed by the content; the export test reads the content
// back from offset 4.
std::vector<uint8_t> CountryPayload(uint32_t number, std::string_view content) {
    std::vector<uint8_t> payload(4 + content.size());
    StoreLE32(payload.data(), number);
    std::copy(content.begin(), content.end(), payload.begin() + 4);
    return payload;
}

// Records the progress texts of the export and cancels after `cancelAfterClubs` clubs.
class CRecordingProgress : public CNullProgress {
public:
    // The default of -1 never cancels. With 5, `Cancelled` turns true as soon as the fifth
    // "Exportation " status has been recorded.
    explicit CRecordingProgress(int cancelAfterClubs = -1) : cancelAfter_(cancelAfterClubs) {}
    void SetTitle(std::string_view text) override { title = text; }
    void SetNotice(std::string_view text) override { notice = text; }
    void SetStatus(std::string_view text) override {
        statuses.emplace_back(text);
        // Only statuses that begin with "Exportation " count as clubs. Every status, counted or
        // not, is still kept in `statuses`.
        if (text.starts_with("Exportation ")) {
            ++clubs;
        }
    }
    // Only the upper bound is kept; the tests expect it to equal the number of clubs exported.
    void SetRange(int, int max) override { maximum = max; }
    bool Cancelled() const override { return cancelAfter_ >= 0 && clubs >= cancelAfter_; }

    std::string title;
    std::string notice;
    std::vector<std::string> statuses;
    int maximum = 0;
    int clubs = 0;

private:
    int cancelAfter_;
};

class DatabaseContainer : public ::testing::Test {
protected:
    // Builds the complete test world in dir/db, then saves, reloads into a fresh world and saves
    // again. After that, the files on disk are the ones later saves write, so byte comparisons
    // against dir/db are meaningful.
    void SetUp() override {
        world = test::MakeCompleteWorld();
        world->folder = dir / "db";
        world->badgeFolder = world->folder / "Badge";
        fs::create_directories(world->folder);
        CNullProgress progress;
        // A database as the editor finds it: saved, then loaded (and so repaired) and saved
        // again, so its files are those every later save (the export's among them) writes.
        ASSERT_TRUE(Save(*world, progress));
        // Reuses dir/db, so `create_directories` finds the folder already there and the load reads
        // what the first save wrote.
        world = EmptyWorld("db");
        Load(*world, dir / "db");
        ASSERT_TRUE(Save(*world, progress));
        folders = {dir / "program/badges", dir / "program/picture"};
    }

    // Writes the whole world into `container`, using dir/scratch as a working folder. The tests
    // expect that folder to be gone afterwards and `world->folder` to be back at dir/db, whatever
    // the result.
    EExportResult Export(CProgress& progress) {
        return ExportDatabaseContainer(*world, container, dir / "scratch", folders, progress);
    }
    EExportResult Export() {
        CNullProgress progress;
        return Export(progress);
    }

    // A world in its created state whose folder is dir/name (created).
    std::unique_ptr<CWorld> EmptyWorld(const std::string& name) {
        auto fresh = std::make_unique<CWorld>();
        fresh->folder = dir / name;
        fresh->badgeFolder = fresh->folder / "Badge";
        fs::create_directories(fresh->folder);
        return fresh;
    }

    // Uses the fixture's current `folders`, so a test that reassigns `folders` before importing
    // redirects where badges and pictures are written.
    EImportResult Import(CWorld& into, const fs::path& source) {
        CNullProgress progress;
        return ImportDatabaseContainer(into, source, folders, progress);
    }

    // Writes a container of the given chunks at `container`.
    void WriteContainer(const std::vector<std::pair<EChunkKind, std::vector<uint8_t>>>& chunks) {
        CFormWriter writer;
        ASSERT_TRUE(writer.Open(container));
        for (const auto& [kind, payload] : chunks) {
            ASSERT_TRUE(writer.AddChunk(kind, payload));
        }
        ASSERT_TRUE(writer.Close());
    }

    test::TempDir dir;
    std::unique_ptr<CWorld> world;
    SContainerFolders folders;
    // Members are initialised in declaration order, so `dir` already exists when `container` is
    // built from it; `dir` must stay declared first.
    fs::path container = dir / "out.tdb";
};

TEST_F(DatabaseContainer, ExportThenImportReproducesTheCountryFilesByteForByte) {
    ASSERT_EQ(Export(), EExportResult::kDone);
    EXPECT_FALSE(fs::exists(dir / "scratch")) << "the scratch folder is deleted";
    EXPECT_EQ(world->folder, dir / "db") << "the world's folder is restored";
    EXPECT_EQ(world->badgeFolder, dir / "db/Badge");

    auto imported = EmptyWorld("b");
    ASSERT_EQ(Import(*imported, container), EImportResult::kDone);
    // Checks every country number, not only the two with clubs. The non-empty check keeps an
    // equality of two empty reads from passing as a match.
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        const std::string original = test::ReadFile(CountryFilePath(dir / "db", n));
        ASSERT_FALSE(original.empty()) << n;
        EXPECT_TRUE(test::ReadFile(CountryFilePath(dir / "b", n)) == original) << n;
    }
    // The imported world was loaded from those files: saving it again gives them once more.
    EXPECT_EQ(imported->Country(test::kHomeCountry).ClubCount(), 13);
    EXPECT_EQ(imported->Country(test::kOtherCountry).ClubCount(), 3);
    // Saving the imported world into a third folder shows that what was loaded, not just the
    // copied files, reproduces the original bytes.
    imported->folder = dir / "c";
    fs::create_directories(imported->folder);
    CNullProgress progress;
    ASSERT_TRUE(Save(*imported, progress));
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        EXPECT_TRUE(test::ReadFile(CountryFilePath(dir / "c", n)) ==
                    test::ReadFile(CountryFilePath(dir / "db", n)))
            << n;
    }
}

TEST_F(DatabaseContainer, ExportLaysOutCountriesInOrderEachFollowedByItsBadges) {
    // Club 1 of country 45 has all four sizes, club 2 of country 14 only 256 and 32.
    CClub& spanish = *world->Country(test::kOtherCountry).Clubs().begin()->second;
    // The second club of the home country, which the layout below shows as country 14; `spanish`
    // is the first club of country 45.
    CClub& german = *std::next(world->Country(test::kHomeCountry).Clubs().begin())->second;
    spanish.badgePath = "Spain\\Badge256\\real.tga";
    // Backslashes and a lower-case size folder in the path. The expected chunk names below show
    // the country folder and file in upper case with '/' separators and the size folder as written
    // in `badge256`'s place by the export.
    german.badgePath = "Germany\\badge256\\verein.tga";
    for (int size : {256, 128, 64, 32}) {
        test::WriteFile(folders.badges / ("Spain/Badge" + std::to_string(size) + "/real.tga"),
                        "real " + std::to_string(size));
    }
    // Only sizes 256 and 32 exist for this badge, so the export must skip the missing 128 and 64
    // rather than fail.
    for (int size : {256, 32}) {
        test::WriteFile(folders.badges / ("Germany/Badge" + std::to_string(size) + "/verein.tga"),
                        "verein " + std::to_string(size));
    }
    CNullProgress progress;
    // Saved so the country files in dir/db hold the new badge paths, since every country chunk is
    // compared with those files.
    ASSERT_TRUE(Save(*world, progress));
    ASSERT_EQ(Export(), EExportResult::kDone);

    std::vector<std::string> layout;
    CFormReader reader;
    ASSERT_TRUE(reader.Open(container));
    // Each country chunk must carry the next number in turn, so the chunks run upward from
    // `kFirstChunkCountry` with none skipped; the check after the loop confirms the last one was
    // reached.
    uint32_t expected = kFirstChunkCountry;
    while (const auto chunk = reader.NextChunk()) {
        if (chunk->kind == EChunkKind::Country) {
            const auto number = ChunkCountryNumber(*chunk);
            ASSERT_EQ(number, expected++);
            const std::string file(chunk->bytes.begin() + 4, chunk->bytes.end());
            EXPECT_TRUE(file ==
                        test::ReadFile(CountryFilePath(dir / "db", static_cast<int>(*number))))
                << *number;
            // Only the two countries with clubs go into `layout`, which keeps `want` short while
            // still showing where the badges sit.
            if (*number == test::kHomeCountry || *number == test::kOtherCountry) {
                layout.push_back("COUN " + std::to_string(*number));
            }
        } else if (chunk->kind == EChunkKind::PersonExtras) {
            layout.push_back("PEXT");
        } else {
            ASSERT_EQ(chunk->kind, EChunkKind::Badge);
            const std::string name = *ChunkFileName(*chunk);
            // The badge content starts just after the name and its NUL.
            const std::string content(chunk->bytes.begin() + name.size() + 1, chunk->bytes.end());
            layout.push_back(name + "=" + content);
        }
    }
    EXPECT_FALSE(reader.Damaged());
    EXPECT_EQ(expected, kLastChunkCountry + 1);
    // Each country is followed by its own badges, largest size first. The person extras chunk
    // comes after all countries.
    const std::vector<std::string> want = {
        "COUN 14",
        "GERMANY/Badge256/VEREIN.TGA=verein 256",
        "GERMANY/Badge32/VEREIN.TGA=verein 32",
        "COUN 45",
        "SPAIN/Badge256/REAL.TGA=real 256",
        "SPAIN/Badge128/REAL.TGA=real 128",
        "SPAIN/Badge64/REAL.TGA=real 64",
        "SPAIN/Badge32/REAL.TGA=real 32",
        "PEXT",  // the person extras file, last
    };
    EXPECT_EQ(layout, want);

    // The import writes the badges back into another program's badge folder.
    folders = {dir / "other/badges", dir / "other/picture"};
    auto imported = EmptyWorld("b");
    ASSERT_EQ(Import(*imported, container), EImportResult::kDone);
    // `std::map` sorts by path, so this order differs from the chunk order checked above.
    EXPECT_EQ(FolderContent(dir / "other/badges"),
              (std::map<std::string, std::string>{
                  {"GERMANY/Badge256/VEREIN.TGA", "verein 256"},
                  {"GERMANY/Badge32/VEREIN.TGA", "verein 32"},
                  {"SPAIN/Badge128/REAL.TGA", "real 128"},
                  {"SPAIN/Badge256/REAL.TGA", "real 256"},
                  {"SPAIN/Badge32/REAL.TGA", "real 32"},
                  {"SPAIN/Badge64/REAL.TGA", "real 64"},
              }));
}

TEST_F(DatabaseContainer, CarriesThePersonExtrasFileWithTheCountries) {
    CPlayer* player =
        world->FindPerson(world->Country(test::kHomeCountry).Clubs().begin()->second->squad[0]);
    // Kept only through the person extras file, so the value coming back after import shows that
    // chunk was carried and loaded.
    player->favouriteCountry = 45;  // a value the game's records have no place for
    ASSERT_EQ(Export(), EExportResult::kDone);

    auto imported = EmptyWorld("b");
    // A stale file in the target folder, which the imported chunk must replace.
    test::WriteFile(dir / "b" / kPersonExtrasFileName, "left from before");
    ASSERT_EQ(Import(*imported, container), EImportResult::kDone);
    EXPECT_EQ(test::ReadFile(dir / "b" / kPersonExtrasFileName), PersonExtrasText(*world));
    EXPECT_EQ(imported->FindPerson(player->id)->favouriteCountry, 45);

    // A container from before the chunk leaves the folder's file as it is.
    const std::string country = test::ReadFile(CountryFilePath(dir / "db", test::kHomeCountry));
    // The same layout `CountryPayload` builds: the home country number in the low byte, three zero
    // bytes, then the file.
    std::vector<uint8_t> payload = {test::kHomeCountry, 0, 0, 0};
    payload.insert(payload.end(), country.begin(), country.end());
    WriteContainer({{EChunkKind::Country, payload}});
    const std::string before = test::ReadFile(dir / "b" / kPersonExtrasFileName);
    ASSERT_EQ(Import(*imported, container), EImportResult::kDone);
    // With no person extras chunk in the container, the import leaves the folder's existing file
    // untouched.
    EXPECT_EQ(test::ReadFile(dir / "b" / kPersonExtrasFileName), before);
}

TEST_F(DatabaseContainer, ExportShowsItsTextsAndOneStatusPerClub) {
    CRecordingProgress progress;
    ASSERT_EQ(Export(progress), EExportResult::kDone);
    EXPECT_EQ(progress.title, Str(829));
    EXPECT_EQ(progress.notice, FormatStr(830, container.string()));
    // 13 clubs of the home country and 3 of the other make 16, one status per club.
    EXPECT_EQ(progress.maximum, 16) << "13 clubs of country 14 and 3 of country 45";
    EXPECT_EQ(progress.clubs, 16);
    EXPECT_NE(
        std::find(progress.statuses.begin(), progress.statuses.end(), FormatStr(832, "Verein 1")),
        progress.statuses.end());
}

TEST_F(DatabaseContainer, CancelledExportLeavesNoFileAndKeepsAnOldOne) {
    // Runs twice: first with no container on disk, then with an old one that a cancelled export
    // must not overwrite.
    for (const bool oldFile : {false, true}) {
        if (oldFile) {
            test::WriteFile(container, "old container");
        }
        CRecordingProgress progress(5);
        EXPECT_EQ(Export(progress), EExportResult::kCancelled);
        // The export checks for cancellation between clubs, so exactly the five clubs already
        // announced are counted.
        EXPECT_EQ(progress.clubs, 5) << "stops between clubs";
        if (oldFile) {
            EXPECT_EQ(test::ReadFile(container), "old container");
        } else {
            EXPECT_FALSE(fs::exists(container));
        }
        // Looks at the whole temp folder: `out.tdb` may appear only when the old file was there
        // beforehand.
        EXPECT_EQ(FolderContent(dir.Path()).count("out.tdb"), oldFile ? 1u : 0u)
            << "no partly written file beside it";
        EXPECT_FALSE(fs::exists(dir / "scratch"));
        EXPECT_EQ(world->folder, dir / "db");
    }
}

TEST_F(DatabaseContainer, ExportThatCannotWriteSaysSo) {
    // The parent folder does not exist, and the export must not create it.
    container = dir / "missing/out.tdb";
    EXPECT_EQ(Export(), EExportResult::kCannotWrite);
    EXPECT_FALSE(fs::exists(dir / "missing"));
    EXPECT_FALSE(fs::exists(dir / "scratch"));
    EXPECT_EQ(world->folder, dir / "db");
}

TEST_F(DatabaseContainer, ImportWritesWhatTheContainerCarriesAndLoadsTheWorld) {
    // Country 45 and a badge come twice (the later one counts); the country file exists under
    // a lower-case name. A club record and an unknown chunk are skipped, the folder's
    // Rules.sav stays, pictures go to the picture folder.
    std::string renamed;
    {
        // A second world saved elsewhere supplies a real country file with one club renamed. That
        // file serves as the later of the two country 45 chunks.
        auto other = test::MakeCompleteWorld();
        other->Country(test::kOtherCountry).Clubs().begin()->second->SetName(0, "Renamed FC");
        other->folder = dir / "other";
        fs::create_directories(other->folder);
        CNullProgress progress;
        ASSERT_TRUE(Save(*other, progress));
        renamed = test::ReadFile(CountryFilePath(other->folder, test::kOtherCountry));
    }
    auto target = EmptyWorld("b");
    // An existing lower-case file name. The expected folder content below has only
    // `country45.sav`, so the import writes into that file rather than adding a second one.
    test::WriteFile(dir / "b/country45.sav", "old");
    test::WriteFile(dir / "b/Rules.sav", test::ReadFile(dir / "db/Rules.sav"));
    WriteContainer({
        {EChunkKind::Country, CountryPayload(45, "first")},
        {EChunkKind::Club, Bytes("a club record")},
        {EChunkKind::Unknown, Bytes("unknown")},
        {EChunkKind::Picture, NamedPayload("faces\\p1.tga", "face")},
        {EChunkKind::Badge, NamedPayload("color/Badge32/x.tga", "first")},
        {EChunkKind::Country, CountryPayload(45, renamed)},
        {EChunkKind::Badge, NamedPayload("color/Badge32/x.tga", "second")},
    });
    ASSERT_EQ(Import(*target, container), EImportResult::kDone);
    // Exactly two files: nothing is written for the club record, the unknown chunk or the absent
    // person extras, and `Rules.sav` stays as it was.
    EXPECT_EQ(FolderContent(dir / "b"), (std::map<std::string, std::string>{
                                            {"Rules.sav", test::ReadFile(dir / "db/Rules.sav")},
                                            {"country45.sav", renamed}}));
    EXPECT_EQ(FolderContent(folders.pictures),
              (std::map<std::string, std::string>{{"faces/p1.tga", "face"}}));
    EXPECT_EQ(FolderContent(folders.badges),
              (std::map<std::string, std::string>{{"color/Badge32/x.tga", "second"}}));
    EXPECT_EQ(target->Country(test::kOtherCountry).Clubs().begin()->second->Name(0), "Renamed FC");
    // The rules come from the folder's own `Rules.sav`, showing the world was loaded from the
    // folder after the files were written.
    EXPECT_EQ(target->rules.t1[0][2], "Coupe") << "the rules file of the folder is loaded";
}

// A damaged container changes nothing: not the database folder, not the badge and picture
// folders, not the world in memory, even when sound chunks come before the damage.
TEST_F(DatabaseContainer, DamagedContainerChangesNothing) {
    const std::vector<uint8_t> goodCountry = CountryPayload(45, "sound country file");
    const std::vector<uint8_t> goodBadge = NamedPayload("color/Badge256/x.tga", "badge");
    // Every container built here starts with a valid country and badge chunk, so a failure cannot
    // be put down to the damage coming first.
    auto sound = [&](std::vector<std::pair<EChunkKind, std::vector<uint8_t>>> tail) {
        std::vector<std::pair<EChunkKind, std::vector<uint8_t>>> chunks = {
            {EChunkKind::Country, goodCountry}, {EChunkKind::Badge, goodBadge}};
        chunks.insert(chunks.end(), tail.begin(), tail.end());
        WriteContainer(chunks);
        return test::ReadFile(container);
    };
    // Raw container bytes: "FORM", the length, then `chunks` as given.
    auto raw = [](std::string_view chunks) {
        std::vector<uint8_t> bytes = Bytes("FORM");
        AppendLE32(bytes, static_cast<uint32_t>(8 + chunks.size()));
        bytes.insert(bytes.end(), chunks.begin(), chunks.end());
        return std::string(bytes.begin(), bytes.end());
    };
    const std::string whole = sound({});
    std::string truncated = whole.substr(0, whole.size() - 1);
    std::string truncatedChunk = truncated;
    // Makes the header length match the shortened file, so the damage lies in the last chunk
    // running past the end, not in the header. Only the two low bytes are written, which holds
    // while the file stays under 65536 bytes.
    truncatedChunk[4] = static_cast<char>(truncatedChunk.size());  // length field made to agree
    truncatedChunk[5] = static_cast<char>(truncatedChunk.size() >> 8);
    std::string badSignature = whole;
    badSignature[0] = 'f';
    std::string notPacked = whole;
    notPacked += "COUN";
    // Appends a country chunk whose bytes do not unpack, then patches the header length the same
    // way so only that chunk is at fault.
    notPacked += std::string("\x06\x00\x00\x00\x10\xFB\x00\x00\x09\x78", 10);
    notPacked[4] = static_cast<char>(notPacked.size());
    notPacked[5] = static_cast<char>(notPacked.size() >> 8);

    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"seven bytes", std::string("FORM\x07\x00\x00", 7)},
        {"truncated", truncated},
        {"chunk running past the end", truncatedChunk},
        {"bad signature", badSignature},
        {"chunk that does not unpack", notPacked},
        {"negative chunk length", raw(std::string("COUN\xFF\xFF\xFF\xFF", 8))},
        {"unsafe badge name ..", sound({{EChunkKind::Badge, NamedPayload("../../evil.tga", "x")}})},
        {"absolute badge name", sound({{EChunkKind::Badge, NamedPayload("/tmp/evil.tga", "x")}})},
        {"badge name with a drive",
         sound({{EChunkKind::Badge, NamedPayload("C:\\evil.tga", "x")}})},
        {"picture climbing out", sound({{EChunkKind::Picture, NamedPayload("a\\..\\..\\x", "x")}})},
        {"badge naming a folder", sound({{EChunkKind::Badge, NamedPayload("color/", "x")}})},
        {"badge without a name", sound({{EChunkKind::Badge, Bytes("no terminator")}})},
        {"country 0", sound({{EChunkKind::Country, CountryPayload(0, "x")}})},
        {"country 207", sound({{EChunkKind::Country, CountryPayload(207, "x")}})},
        {"country without a file", sound({{EChunkKind::Country, CountryPayload(14, "")}})},
    };
    // A change in memory that no file holds.
    world->Country(test::kHomeCountry).Clubs().begin()->second->SetName(0, "Unsaved");
    // Same path as the sound badge chunk, so any partial import would overwrite "old badge".
    test::WriteFile(folders.badges / "color/Badge256/x.tga", "old badge");
    const auto databaseBefore = FolderContent(dir / "db");
    const auto programBefore = FolderContent(dir / "program");
    for (const auto& c : cases) {
        test::WriteFile(container, c.bytes);
        // The in-memory check rejects every case too, not only the import from a file.
        EXPECT_FALSE(IsSoundDatabaseContainer(Bytes(c.bytes))) << c.what;
        EXPECT_EQ(Import(*world, container), EImportResult::kDamaged) << c.what;
        EXPECT_TRUE(FolderContent(dir / "db") == databaseBefore) << c.what;
        EXPECT_EQ(FolderContent(dir / "program"), programBefore) << c.what;
        EXPECT_EQ(world->Country(test::kHomeCountry).Clubs().begin()->second->Name(0), "Unsaved")
            << c.what;
    }
    // A container that cannot be opened is reported as damaged, not as a write failure.
    EXPECT_EQ(Import(*world, dir / "no such file.tdb"), EImportResult::kDamaged);

    // The sound container these were made from is imported.
    test::WriteFile(container, whole);
    EXPECT_TRUE(IsSoundDatabaseContainer(Bytes(whole)));
    EXPECT_EQ(Import(*world, container), EImportResult::kDone);
    EXPECT_EQ(test::ReadFile(dir / "db/Country45.sav"), "sound country file");
    EXPECT_EQ(test::ReadFile(folders.badges / "color/Badge256/x.tga"), "badge");
}

TEST_F(DatabaseContainer, ImportIntoAFolderThatCannotTakeFilesChangesNothing) {
    WriteContainer({{EChunkKind::Country, CountryPayload(45, "country")}});
    world->Country(test::kHomeCountry).Clubs().begin()->second->SetName(0, "Unsaved");
    // The folder does not exist; the import must neither create it nor reload the world, so the
    // unsaved rename survives.
    world->folder = dir / "missing";
    EXPECT_EQ(Import(*world, container), EImportResult::kCannotWrite);
    EXPECT_FALSE(fs::exists(dir / "missing"));
    EXPECT_EQ(world->Country(test::kHomeCountry).Clubs().begin()->second->Name(0), "Unsaved");
}

}  // namespace
}  // namespace kadrex

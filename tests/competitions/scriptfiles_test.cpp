/*
 * Tests loading the shipped script folder: cup formats, league-system files and continental files.
 * Each league system is read twice, record by record with ReadStrictly and with LoadLeagueSystem,
 * and the two registries must give the same binary image. Links must be mirrored, script
 * references must name existing nodes, a text write and reread must reproduce the image, and every
 * node must validate in both calendars. The continental files also fill InternationalCalendars,
 * whose day-mark tables are checked day by day, and a damaged file shows what the loader skips.
 */
#include "competitions/scriptfiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "competitions/competitionregistry.h"
#include "competitions/competitionscripts.h"
#include "competitions/dbcup.h"
#include "competitions/dbleague.h"
#include "competitions/dbpool.h"
#include "competitions/dbroot.h"
#include "competitions/dbround.h"
#include "competitions/keywordtable.h"
#include "competitions/noderecords.h"
#include "persistence/klfile.h"
#include "persistence/memstream.h"
#include "support/tempdir.h"
#include "world/world.h"

namespace kadrex {
namespace {

// KADREX_SOURCE_DATA_DIR is set by the build; the shipped scripts lie in its "script" folder.
const std::filesystem::path kScriptFolder =
    std::filesystem::path(KADREX_SOURCE_DATA_DIR) / "script";
// The format version of a database's text files: the node writers write this layout.
constexpr uint32_t kDatabaseVersion = 0x20060004;
// The owner that every league system is loaded for.
constexpr int kCountry = 7;

// A registry with the shipped cup formats attached, as a loaded world has it.
struct Fixture {
    // Declared before registry: members are destroyed in reverse order, so the scripts the
    // registry points to outlive it.
    CCompetitionScripts scripts;
    CompetitionRegistry registry;
    Fixture() {
        // Cup formats are loaded before any node is read, because cup nodes take their rounds and
        // scripts from them.
        EXPECT_TRUE(scripts.LoadCupAllocations(kScriptFolder));
        registry.SetScripts(&scripts);
    }
};

// Writes the registry once before Allocate and once after it, then returns the bytes. Comparing
// two images compares every node and script at once.
std::vector<uint8_t> Image(const CompetitionRegistry& registry) {
    CMemStream stream;
    WriteRegistryBinary(stream, registry, 0);
    EXPECT_TRUE(stream.Allocate());
    WriteRegistryBinary(stream, registry, 0);
    EXPECT_TRUE(stream.Complete());
    return {stream.Bytes().begin(), stream.Bytes().end()};
}

// Reads a node file strictly: every record must have a known type line and an id, its reader
// must find every field, and no value line may be left before the record's end marker.
void ReadStrictly(const std::filesystem::path& path, std::string_view prefix, int owner,
                  Fixture& fixture) {
    SCOPED_TRACE(path.filename().string());
    CKLFile file;
    ASSERT_TRUE(file.OpenRead(path));
    int32_t count = 0;
    ASSERT_TRUE(file.ReadInt(count));
    // Records are tagged prefix plus index (LG0, LG1 and so on for a league system). Each is found
    // with SeekBegin, created from its type and id lines under the root (owner, 0, 0), and read
    // with kScriptFileVersion.
    for (int i = 0; i < count; ++i) {
        const std::string tag = std::string(prefix) + std::to_string(i);
        SCOPED_TRACE(tag);
        ASSERT_TRUE(file.SeekBegin(tag));
        std::string typeLine;
        std::string idLine;
        ASSERT_TRUE(file.ReadString(typeLine));
        ASSERT_TRUE(file.ReadString(idLine));
        const std::optional<CompetitionId> id = ParseCompetitionId(idLine, owner);
        ASSERT_TRUE(id.has_value());
        // A null node means the type line named no known node type, which fails the strict read.
        auto node = CreateNode(ParseNodeTypeLine(typeLine), *id, CompetitionId(owner, 0, 0));
        ASSERT_NE(node, nullptr) << typeLine;
        CDBCompetition* kept = fixture.registry.Add(std::move(node));
        EXPECT_TRUE(kept->ReadText(file, kScriptFileVersion));
        std::string extra;
        // A successful ReadString here would mean the reader left a value line before the end
        // marker.
        EXPECT_FALSE(file.ReadString(extra)) << "left over: " << extra;
        EXPECT_TRUE(file.SeekEnd(tag));
    }
    std::string extra;
    // Nothing but records may follow the last one.
    EXPECT_FALSE(file.ReadString(extra)) << "behind the last record: " << extra;
}

// The nodes of one tree (the root excluded) in id order.
std::vector<const CDBCompetition*> TreeNodes(const CompetitionRegistry& registry, int owner) {
    std::vector<const CDBCompetition*> nodes;
    for (const auto& [id, node] : registry.Nodes()) {
        if (id.Owner() == owner && id.Kind() != kKindRoot) {
            nodes.push_back(node.get());
        }
    }
    return nodes;
}

// Links are mirrored, and every reference of a script names a node of the registry (or a
// country's top league, which the files may name in other trees).
void CheckLinksAndReferences(const CompetitionRegistry& registry,
                             const CCompetitionScripts& scripts) {
    for (const auto& [id, node] : registry.Nodes()) {
        SCOPED_TRACE(FormatCompetitionId(id));
        // Each target must list this node among its sources, and each source must list it among
        // its targets.
        for (CompetitionId target : node->Targets()) {
            const CDBCompetition* other = registry.Find(target);
            ASSERT_NE(other, nullptr) << FormatCompetitionId(target);
            EXPECT_NE(std::ranges::find(other->Sources(), id), other->Sources().end());
        }
        for (CompetitionId source : node->Sources()) {
            const CDBCompetition* other = registry.Find(source);
            ASSERT_NE(other, nullptr) << FormatCompetitionId(source);
            EXPECT_NE(std::ranges::find(other->Targets(), id), other->Targets().end());
        }
        // Only the ops below carry a reference that must resolve in this registry. References of
        // other ops, such as the top league that GET_INTERNATIONAL_TEAMS names, are not looked up.
        for (const ScriptEntry& entry : scripts.pool.Script(node->scriptStart)) {
            const CompetitionId ref = CompetitionId::FromValue(entry.ref);
            switch (entry.op) {
                case kOpGetChamp:
                case kOpGetTabXToY:
                case kOpGetWinner:
                case kOpGetLoser:
                case kOpGetPool:
                case kOpGetRelegatedTeams:
                case kOpGetUefa5ChampOrFinalist:
                    EXPECT_NE(registry.Find(ref), nullptr)
                        << "op " << entry.op << " names " << FormatCompetitionId(ref);
                    break;
                default:
                    break;
            }
            // The shipped files use only known keywords.
            EXPECT_NE(entry.op, uint32_t{kOpUnknown});
        }
    }
}

// Every league gets its full number of teams, so that Validate checks the structure only.
void FillTeams(CompetitionRegistry& registry, int country) {
    // A club id holds the country in its high 16 bits and a running number from 1, so no club is
    // added twice across leagues.
    uint32_t club = 1;
    for (const auto& [id, node] : registry.Nodes()) {
        if (auto* league = dynamic_cast<CDBLeagueBase*>(node.get())) {
            for (uint32_t i = 0; i < league->maxTeams; ++i) {
                ASSERT_TRUE(league->AddTeam((static_cast<uint32_t>(country) << 16) | club++));
            }
        }
    }
}

void CheckValid(const CompetitionRegistry& registry) {
    for (const auto& [id, node] : registry.Nodes()) {
        // Validate runs on both calendar variants; 0 means it found no problem.
        for (int variant = 0; variant < 2; ++variant) {
            EXPECT_EQ(node->Validate(variant, 0), 0u)
                << FormatCompetitionId(id) << " variant " << variant;
        }
    }
}

// Writes the tree as a node file and reads it back into a fresh registry; both give the same
// binary image.
void CheckRoundTrip(const Fixture& loaded, std::string_view prefix, int owner) {
    const std::vector<const CDBCompetition*> nodes = TreeNodes(loaded.registry, owner);
    CKLFile out;
    out.OpenWriteBuffer();
    ASSERT_TRUE(WriteNodeFile(out, nodes, prefix));
    out.Close();

    Fixture again;
    // International nodes name kInternationalRoot as their root, which TreeNodes leaves out, so
    // the fresh registry needs it before the file is read.
    if (owner == kInternationalOwner) {
        again.registry.Add(std::make_unique<CDBRoot>(kInternationalRoot));
    }
    CKLFile in;
    in.OpenReadBuffer(out.Written());
    // ReadNodeFile returns how many nodes it read, which must be every node written.
    EXPECT_EQ(
        ReadNodeFile(in, again.registry, prefix, CompetitionId(owner, 0, 0), kDatabaseVersion),
        static_cast<int>(nodes.size()));
    EXPECT_EQ(Image(again.registry), Image(loaded.registry));
}

struct LeagueSystemCase {
    int system;
    std::vector<int> teamsPerLevel;  // the sum of maxTeams of each level's leagues
    int nodes;
};

TEST(DemoScripts, EveryLeagueSystemLoadsCompletelyWritesBackAndValidates) {
    // Each case gives the system number, the maxTeams sums by ascending level, and the number of
    // nodes its file creates.
    const LeagueSystemCase cases[] = {
        {1, {12}, 1},         {2, {16, 16}, 2},         {3, {18, 28}, 3},
        {4, {18, 18, 32}, 6}, {5, {16, 16, 14, 24}, 8},
    };
    for (const LeagueSystemCase& c : cases) {
        SCOPED_TRACE("Lg" + std::to_string(c.system));
        // A separate fixture lets the strict read and LoadLeagueSystem fill independent registries
        // and pools.
        Fixture strict;
        ReadStrictly(kScriptFolder / LeagueSystemFileName(c.system), kLeagueSystemPrefix, kCountry,
                     strict);

        Fixture fixture;
        ASSERT_EQ(LoadLeagueSystem(fixture.registry, kScriptFolder, c.system, kCountry), c.nodes);
        ASSERT_EQ(fixture.registry.Size(), static_cast<size_t>(c.nodes));
        // Equal images show that LoadLeagueSystem read every record the way the strict reader did.
        EXPECT_EQ(Image(fixture.registry), Image(strict.registry));

        std::map<int, int> teams;
        for (const auto& [id, node] : fixture.registry.Nodes()) {
            EXPECT_EQ(id.Owner(), kCountry);
            EXPECT_EQ(node->RootId(), CompetitionId(kCountry, 0, 0));
            if (const auto* league = dynamic_cast<const CDBLeague*>(node.get())) {
                EXPECT_EQ(id.Kind(), kKindLeague);
                EXPECT_GE(league->maxTeams, 10u);
                EXPECT_LE(league->maxTeams, 20u);
                // The map keeps levels in ascending order, so perLevel lines up with
                // teamsPerLevel.
                teams[league->level] += static_cast<int>(league->maxTeams);
            }
        }
        std::vector<int> perLevel;
        for (const auto& [level, count] : teams) {
            perLevel.push_back(count);
        }
        EXPECT_EQ(perLevel, c.teamsPerLevel);

        CheckLinksAndReferences(fixture.registry, fixture.scripts);
        CheckRoundTrip(fixture, kLeagueSystemPrefix, kCountry);
        // Teams are added only after the round trip, so the written and reread trees hold no
        // teams.
        FillTeams(fixture.registry, kCountry);
        CheckValid(fixture.registry);
    }
}

// In system 5 the relegation cup (kind RELEGATION, number 1) uses cup format 6, the relegation
// class. It takes its 4 matchdays and a two-entry script from that format, three entries with the
// terminator.
TEST(DemoScripts, TheRelegationCupTakesItsRoundsAndScriptFromItsCupFormat) {
    Fixture fixture;
    ASSERT_GT(LoadLeagueSystem(fixture.registry, kScriptFolder, 5, kCountry), 0);
    const auto* cup = fixture.registry.FindAs<CDBCup>(CompetitionId(kCountry, kKindRelegation, 1));
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->allocation, 6);
    EXPECT_EQ(cup->MatchdayCount(), 4);
    EXPECT_EQ(cup->level, 0);
    const std::span<const ScriptEntry> script = fixture.scripts.pool.Script(cup->scriptStart);
    ASSERT_EQ(script.size(), 3u);
    // Levels 65535 and 65534 became the level of the first source and the one below it.
    EXPECT_EQ(script[0].W(), 0);
    EXPECT_EQ(script[1].W(), 1);
    // The script's references carry this country's owner byte.
    EXPECT_EQ(script[0].ref >> 24, static_cast<uint32_t>(kCountry));
}

TEST(DemoScripts, CupFormatsCoverEveryClassAndWriteBack) {
    CupAllocationTable table;
    ASSERT_TRUE(table.Load(kScriptFolder));
    // Each cup class lists the format numbers that belong to it; slot 0 is left out of the loop
    // below.
    EXPECT_EQ(table.OfClass(kCupClassFa), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(table.OfClass(kCupClassLeague), (std::vector<uint32_t>{3, 4}));
    EXPECT_EQ(table.OfClass(kCupClassSupercup), (std::vector<uint32_t>{5, 7}));
    EXPECT_EQ(table.OfClass(kCupClassRelegation), (std::vector<uint32_t>{6}));
    EXPECT_EQ(table.OfClass(kCupClassMisc), (std::vector<uint32_t>{8}));
    EXPECT_EQ(table.Find(5)->name, "Match unique");
    EXPECT_EQ(table.Find(7)->name, "Match A/R");
    EXPECT_EQ(table.Find(5)->MatchdayCount(), 1);
    EXPECT_EQ(table.Find(7)->MatchdayCount(), 2);
    EXPECT_EQ(table.Find(1)->MatchdayCount(), 7);  // the first round has replays
    // For every format: the first round's byte1 holds the round count, the last round has round
    // kind 15, and the script has at least one entry besides its terminator.
    for (uint32_t i = 1; i < table.SlotCount(); ++i) {
        const CupAllocation* cup = table.Find(i);
        ASSERT_NE(cup, nullptr) << i;
        ASSERT_FALSE(cup->rounds.empty());
        EXPECT_EQ(cup->rounds[0].byte1, cup->RoundCount()) << i;
        EXPECT_EQ(cup->rounds.back().roundKind, 15) << i;
        EXPECT_GT(cup->script.size(), 1u) << i;
    }

    test::TempDir dir;
    // Saving into a temporary folder and loading it back must give an equal table.
    ASSERT_TRUE(table.Save(dir.Path()));
    CupAllocationTable back;
    ASSERT_TRUE(back.Load(dir.Path()));
    EXPECT_EQ(back, table);
}

// The international root is added first because every international node names it; the count then
// leaves it out.
int CountNodes(const std::filesystem::path& file, std::string_view prefix) {
    Fixture fixture;
    fixture.registry.Add(std::make_unique<CDBRoot>(kInternationalRoot));
    ReadStrictly(file, prefix, kInternationalOwner, fixture);
    return static_cast<int>(fixture.registry.Size()) - 1;
}

TEST(DemoScripts, TheContinentalFilesLoadCompletelyWriteBackAndValidate) {
    Fixture fixture;
    InternationalCalendars calendars;
    // Load returns the number of nodes it added across all continental files.
    const int nodes = calendars.Load(fixture.registry, kScriptFolder);
    int strictly = 0;
    for (int file = 0; file < kInternationalFiles; ++file) {
        const SInternationalFile& info = InternationalFile(file);
        const int read = CountNodes(kScriptFolder / info.fileName, info.prefix);
        EXPECT_GT(read, 0) << info.fileName;
        strictly += read;
    }
    // No two files use the same id: every node read is still there.
    EXPECT_EQ(nodes, strictly);
    EXPECT_EQ(fixture.registry.Size(), static_cast<size_t>(nodes) + 1);
    ASSERT_NE(fixture.registry.Find(kInternationalRoot), nullptr);

    CheckLinksAndReferences(fixture.registry, fixture.scripts);
    // The "EURO" prefix writes every international node into one file.
    CheckRoundTrip(fixture, "EURO", kInternationalOwner);
    CheckValid(fixture.registry);

    // Loading again gives the same calendars.
    InternationalCalendars again;
    // The second load goes into the same registry, which already holds these nodes.
    again.Load(fixture.registry, kScriptFolder);
    EXPECT_EQ(again, calendars);
}

// One expected mark: which continental file's table, the calendar variant, the day and the mark.
struct MarkCase {
    int file;
    int variant;
    int day;
    int32_t mark;
};

TEST(DemoScripts, TheContinentalFilesMarkTheirDays) {
    Fixture fixture;
    InternationalCalendars calendars;
    calendars.Load(fixture.registry, kScriptFolder);
    const MarkCase cases[] = {
        {kEuropeanCupFile, 0, 2, 34},    // summer cup
        {kEuropeanCupFile, 0, 11, 1},    // first qualifying round
        {kEuropeanCupFile, 1, 12, 1},    // the same in the other season
        {kEuropeanCupFile, 0, 56, 30},   // super cup
        {kEuropeanCupFile, 0, 73, 10},   // group matchday
        {kEuropeanCupFile, 0, 167, 33},  // club world championship final
        {kEuropeanCupFile, 0, 321, 32},  // continental cup final
        {kEuropeanCupFile, 0, 327, 31},  // champions cup final
        {kEuropeanCupFile, 1, 328, 31},
        {kEuropeanCupFile, 0, 3, 0},
        {kSouthAmCupFile, 0, 171, 0},  // the intercontinental cup marks nothing
        {kSouthAmCupFile, 0, 316, 31},
        {kSouthAmCupFile, 0, 190, 10},
        {kQualiEcFile, 0, 64, 29},
        {kQualiEcFile, 1, 64, 0},    // in the other season only the following-season slots
        {kQualiEcFile, 1, 134, 29},  // the play-offs in slot 499
        {kWorldCupFile, 0, 64, 29},  // qualifiers in both seasons
        {kWorldCupFile, 1, 64, 29},
        {kWorldCupFile, 0, 339, 0},  // the finals only in the World Cup season
        {kWorldCupFile, 1, 339, 29},
        {kWorldCupFile, 1, 3, 29},  // the final in slot 368
    };
    for (const MarkCase& c : cases) {
        EXPECT_EQ(calendars.Table(c.file).At(c.variant, c.day), c.mark)
            << InternationalFile(c.file).fileName << " variant " << c.variant << " day " << c.day;
    }
}

// Each top league must keep the day before and the day after every national-teams day (mark 29)
// clear, as must the day itself. These are the days a European country sees: the qualifying table
// of the same variant and, in variant 1, also the World Cup table's first calendar.
TEST(DemoScripts, TopLeaguesKeepOffTheInternationalDates) {
    Fixture international;
    InternationalCalendars calendars;
    calendars.Load(international.registry, kScriptFolder);
    for (int system = 1; system <= 5; ++system) {
        Fixture fixture;
        ASSERT_GT(LoadLeagueSystem(fixture.registry, kScriptFolder, system, kCountry), 0);
        const CDBCompetition* top = fixture.registry.Find(CompetitionId(kCountry, kKindLeague, 0));
        ASSERT_NE(top, nullptr);
        for (int variant = 0; variant < 2; ++variant) {
            // The national-team days a European country sees in this season.
            std::set<int> dates;
            // The tables are scanned over 360 days, while the matchday loop runs to 364, so days
            // next to day 359 are checked as well.
            for (int day = 0; day < 360; ++day) {
                if (calendars.Table(kQualiEcFile).At(variant, day) == 29 ||
                    (variant == 1 && calendars.Table(kWorldCupFile).At(0, day) == 29)) {
                    dates.insert(day);
                }
            }
            ASSERT_FALSE(dates.empty());
            for (int day = 1; day < 365; ++day) {
                if (top->MatchdayAt(variant, day) != 0) {
                    EXPECT_FALSE(dates.contains(day - 1) || dates.contains(day) ||
                                 dates.contains(day + 1))
                        << "Lg" << system << " variant " << variant << " day " << day;
                }
            }
        }
    }
}

// Day marks of single nodes: a final's mark is kept against a later match the same day, a
// summer-cup mark gives way, the World Cup marks its second calendar only.
TEST(DayMarkTable, MarksByKindAndKeepsTheFirstMark) {
    // The final is of round kind kRoundFinal. The UEFA cup round of kind 6 also plays on day 250
    // and marks day 20, and the UIC round is the summer cup, marked 34.
    CDBRound final(CompetitionId(kInternationalOwner, kKindChampionsLeague, 1), kInternationalRoot);
    final.roundKind = kRoundFinal;
    final.SetMatchday(0, 250, 1);
    CDBRound uefa(CompetitionId(kInternationalOwner, kKindUefaCup, 1), kInternationalRoot);
    uefa.roundKind = 6;
    uefa.SetMatchday(0, 250, 1);
    uefa.SetMatchday(0, 20, 2);
    CDBRound summer(CompetitionId(kInternationalOwner, kKindUic, 0), kInternationalRoot);
    summer.SetMatchday(0, 10, 1);
    CDBRound afterSummer(CompetitionId(kInternationalOwner, kKindToyota, 0), kInternationalRoot);
    afterSummer.SetMatchday(0, 10, 1);
    CDBRound worldCup(CompetitionId(kInternationalOwner, kKindWorldCup, 0), kInternationalRoot);
    worldCup.SetMatchday(0, 340, 1);
    worldCup.SetMatchday(1, 340, 1);
    worldCup.SetMatchday(1, 370, 2);

    DayMarkTable table;
    table.Mark(final);
    table.Mark(uefa);
    table.Mark(summer);
    EXPECT_EQ(table.At(0, 250), 31);
    EXPECT_EQ(table.At(0, 20), 6);
    EXPECT_EQ(table.At(0, 10), 34);
    table.Mark(afterSummer);  // marks nothing, but clears the summer-cup day first
    EXPECT_EQ(table.At(0, 10), 0);
    // The World Cup marks nothing in variant 0. In variant 1, day 340 becomes 29 and day 370 reads
    // back as day 5; days outside the table read 0.
    table.Mark(worldCup);
    EXPECT_EQ(table.At(0, 340), 0);
    EXPECT_EQ(table.At(1, 340), 29);
    EXPECT_EQ(table.At(1, 5), 29);
    EXPECT_EQ(table.At(2, 5), 0);
    EXPECT_EQ(table.At(0, 735), 0);
}

TEST(DemoScripts, AWorldReadsScriptsThroughItsOwnPool) {
    // The world's registry and the world share one script collection, so scripts loaded through
    // either are seen by both.
    CWorld world;
    EXPECT_EQ(&world.Competitions().Scripts(), &world.Scripts());
    ASSERT_TRUE(world.Scripts().LoadCupAllocations(kScriptFolder));
    ASSERT_EQ(LoadLeagueSystem(world.Competitions(), kScriptFolder, 5, kCountry), 8);
    EXPECT_GT(world.Scripts().pool.Size(), 8u);
    EXPECT_GT(world.internationalCalendars.Load(world.Competitions(), kScriptFolder), 0);
    // Reset empties the registry, cuts the pool down to index 0 and clears the calendars, but
    // keeps the loaded cup formats.
    world.Reset();
    EXPECT_EQ(world.Competitions().Size(), 0u);
    EXPECT_EQ(world.Scripts().pool.Size(), 1u);
    EXPECT_EQ(world.internationalCalendars, InternationalCalendars());
    EXPECT_NE(world.Scripts().allocations.Find(6), nullptr);  // the cup formats stay
}

// Damaged script files: what is valid loads, the rest is skipped.
TEST(ScriptFiles, BadRecordsAreSkippedAndTheRestLoads) {
    // The file claims 6 records. LG0 has an unknown type and LG1 has no id, so both are skipped,
    // and LG3 is never found. LG2, LG4 and LG5 load, giving the count of 3.
    const std::string text =
        "; a damaged league system\r\n"
        "6\r\n"
        "%INDEX%LG0\r\nDB_UNKNOWN\r\n{ -1, LEAGUE, 5 }\r\n3\r\n%INDEXEND%LG0\r\n"
        "%INDEX%LG1\r\nDB_POOL\r\nno id here\r\n%INDEXEND%LG1\r\n"
        // A round whose script holds an unknown step and garbage lines.
        "%INDEX%LG2\r\nDB_ROUND\r\n{ -1, RELEGATION, 0 }\r\n\"a\",\"b\",\"c\",\"d\",\"e\"\r\n"
        "2\r\nROUND_FINAL\r\n300\r\n301\r\nBEG_WITH_2_LEG\r\n305\r\n306\r\n0\r\n"
        "0\r\n0\r\n0\r\n0\r\n3\r\n-1\r\n0\r\n0\r\n"
        "3\r\nGET_SOMETHING, {-1, LEAGUE, 0}\r\n1\r\n2\r\n&&&\r\n%INDEXEND%LG2\r\n"
        // LG3 is missing; LG4 stops in the middle.
        "%INDEX%LG4\r\nDB_LEAGUE\r\n{ -1, LEAGUE, 0 }\r\n\"x\"\r\n18\r\n%INDEXEND%LG4\r\n"
        "%INDEX%LG5\r\nDB_CUP\r\n{ -1, FA_CUP, 0 }\r\n\"c\"\r\n999\r\n%INDEXEND%LG5\r\n";
    test::TempDir dir;
    test::WriteFile(dir / "Lg9.txt", text);
    Fixture fixture;
    // System 9 is read from Lg9.txt in the folder.
    EXPECT_EQ(LoadLeagueSystem(fixture.registry, dir.Path(), 9, kCountry), 3);
    const auto* round =
        fixture.registry.FindAs<CDBRound>(CompetitionId(kCountry, kKindRelegation, 0));
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->MatchdayAt(0, 300), 1);
    EXPECT_EQ(round->MatchdayAt(0, 305), 2);
    const std::span<const ScriptEntry> script = fixture.scripts.pool.Script(round->scriptStart);
    ASSERT_EQ(script.size(), 3u);
    // GET_SOMETHING is kept as unknown but reads its reference and two further lines, giving ref
    // 0x07010000 and arg 0x02010000. The script's count of 3 stops at the end marker after two
    // entries, so with the terminator it holds three.
    EXPECT_EQ(script[0], (ScriptEntry{kOpUnknown, 0x07010000, 0x02010000}));
    EXPECT_EQ(script[1].op, uint32_t{kOpUnknown});  // "&&&"
    const auto* league =
        fixture.registry.FindAs<CDBLeague>(CompetitionId(kCountry, kKindLeague, 0));
    ASSERT_NE(league, nullptr);
    // LG4 stops right after its team count, yet the league loads with the 18 it read.
    EXPECT_EQ(league->maxTeams, 18u);
    // A cup whose format does not exist reads as a cup without matchdays.
    const auto* cup = fixture.registry.FindAs<CDBCup>(CompetitionId(kCountry, kKindFaCup, 0));
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->MatchdayCount(), 0);

    // With no file for system 10 the load returns -1.
    EXPECT_EQ(LoadLeagueSystem(fixture.registry, dir.Path(), 10, kCountry), -1);
    InternationalCalendars calendars;
    // Without continental files no node is added, but the international root is still created.
    EXPECT_EQ(calendars.Load(fixture.registry, dir.Path()), 0);
    EXPECT_NE(fixture.registry.Find(kInternationalRoot), nullptr);
}

}  // namespace
}  // namespace kadrex

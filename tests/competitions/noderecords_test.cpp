// Text and binary records of the competition nodes, node files, and the competition sections
// of a country.
#include "competitions/noderecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competitions/competitionregistry.h"
#include "competitions/competitionscripts.h"
#include "competitions/countrycompetitions.h"
#include "competitions/dbcup.h"
#include "competitions/dbleague.h"
#include "competitions/dbpool.h"
#include "competitions/dbroot.h"
#include "competitions/dbround.h"
#include "persistence/klfile.h"
#include "persistence/memstream.h"
#include "world/buildreportsink.h"
#include "world/world.h"

namespace kadrex {
namespace {

// The file version Read passes by default; the older-layout test passes 0 for script files and
// 0x2005FFFF for an older generation, and the field order the reader expects depends on this
// value.
constexpr uint32_t kVersion = 0x20060004;
// The owner of every record below, written as the first field of each "{ 14, ... }" id line; in
// the binary records it shows up as the byte 0x0E.
constexpr int kCountry = 14;
// The root id of the country's tree, given as the root when nodes are built directly, and expected
// first among the ids read when a file holds a DB_ROOT record.
constexpr CompetitionId kRoot(kCountry, kKindRoot, 0);

// The text files use CR LF; the records below are written with "\n".
std::string Crlf(std::string_view text) {
    // Puts a '\r' before each '\n' and copies every other character unchanged, so "1\nA\n" becomes
    // "1\r\nA\r\n".
    std::string out;
    for (char c : text) {
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
    return out;
}

// A node file of one record "LG0" holding `body`.
std::string NodeFile(std::string_view body) {
    // Wraps `body` as record LG0 of a one-record file, with the count line "1" first. The body
    // must end in "\n" so the end marker starts its own line.
    return Crlf("1\n%INDEX%LG0\n" + std::string(body) + "%INDEXEND%LG0\n");
}

// The script module every test registry uses: cup allocation 5 has two rounds, the second
// with two legs (3 matchdays), and a script naming the winner of league 1 of the cup's owner.
class NodeRecords : public ::testing::Test {
protected:
    // The cup records use allocation 5, so the read and write of every cup depend on this entry
    // being registered first.
    NodeRecords() {
        CupAllocation allocation;
        allocation.rounds.resize(2);
        allocation.rounds[0].roundKind = 5;
        allocation.rounds[1].roundKind = 15;
        allocation.rounds[1].legRules = kLegTwoLegs;
        // The script reference carries owner 0, and the cup test expects it back as kCountry, so
        // the copy a cup takes gets the cup's owner. The empty ScriptEntry closes the script.
        allocation.script = {ScriptEntry{kOpGetWinner, CompetitionId(0, kKindLeague, 1).Value(), 0},
                             ScriptEntry{}};
        scripts.allocations.Set(5, allocation);
        // Each fresh tree in the tests calls SetScripts too; the registry keeps only a pointer,
        // and `scripts` is declared first so it outlives `registry`.
        registry.SetScripts(&scripts);
    }

    // "LG" is the record prefix matched against "%INDEX%LG<n>". The id (owner, 0, 0) is the root
    // the read nodes hang under; the override test reads -1 ids with owner 7 and gets owner 7
    // back. Returns the number of records read.
    int Read(CompetitionRegistry& into, std::string_view text, uint32_t version = kVersion,
             int owner = kCountry) {
        CKLFile file;
        file.OpenReadBuffer(std::string(text));
        return ReadNodeFile(file, into, "LG", CompetitionId(owner, 0, 0), version);
    }
    // A failed WriteNodeFile fails the test, but the text written so far is still returned. Close
    // must come before Written.
    std::string Write(const std::vector<const CDBCompetition*>& nodes,
                      std::optional<int> ownerOverride = std::nullopt) {
        CKLFile file;
        file.OpenWriteBuffer();
        EXPECT_TRUE(WriteNodeFile(file, nodes, "LG", ownerOverride));
        file.Close();
        return file.Written();
    }
    // Writes in the registry's iteration order, not file order. That is harmless for one-record
    // files; the full-file test builds its own file-ordered list instead.
    std::string WriteAll(const CompetitionRegistry& from) {
        std::vector<const CDBCompetition*> nodes;
        for (const auto& [id, node] : from.Nodes()) {
            nodes.push_back(node.get());
        }
        return Write(nodes);
    }

    CCompetitionScripts scripts;
    CompetitionRegistry registry;
};

// --- text records

struct SRecordCase {
    // A label for failure messages.
    const char* type;
    // Where the record must land in the registry after reading.
    CompetitionId id;
    // One record in the current layout, with "\n" line ends; NodeFile adds the CR LF.
    const char* body;
};

// Each body is already in the layout the writer produces, so a read followed by a write must give
// back the same bytes. Later tests pick the league, round and cup by their indexes 0, 1 and 2.
const SRecordCase kRecords[] = {
    {"league",
     {kCountry, kKindLeague, 0},
     "DB_LEAGUE\n"
     "{ 14, LEAGUE, 0 }\n"
     "\"Bundesliga\",\"Bundesliga\",\"Bundesliga\",\"Primera\",\"Serie A\"\n"
     "4\n0\nREL_RULE_2,REL_RULE_TAKE_POINTS\n7\n2\nROUND_GROUP1\n10\n100\n;\n"
     "%INDEX%TEAMS\ne0001,e0002,10e0003,e0004\n%INDEXEND%TEAMS\n;\n"
     "%INDEX%MATCHDAYS\n10,17,24,31,38,45\n%INDEXEND%MATCHDAYS\n"
     "%INDEX%MATCHDAYS2\n11,0,0,0,0,0\n%INDEXEND%MATCHDAYS2\n;\n"
     "%INDEX%FIXTURE\n1,2,3,4\n4,1,2,3\n1,3,4,2\n2,1,4,3\n1,4,3,2\n3,1,2,4\n%INDEXEND%FIXTURE\n"
     "0\n100000\n5000\n2000000\n3\n-1\n65535\n"
     "3\n0\n0\n{ 14, RELEGATION, 0 },{ 14, POOL, 0 }\n"
     "1\nGET_TAB_X_TO_Y, {14, LEAGUE, 0}\n1\n2\n"},
    {"round",
     {kCountry, kKindRelegation, 0},
     "; --------------------------------------\n"
     "DB_ROUND\n"
     "{ 14, RELEGATION, 0 }\n"
     "\"Relegation\",\"Relegation\",\"Barrage\",\"Promocion\",\"Spareggio\"\n"
     "2\nROUND_FINAL\n140\n147\n141\n0\n"
     "BEG_2ND_LEG, BEG_WITH_EXTRA_TIME, BEG_WITH_PENALTY\n0\n"
     "0\n500\n0\n250\n"
     "3\n-1\n{ 14, LEAGUE, 0 },{ 14, LEAGUE, 1 }\n0\n0\n"},
    {"cup",
     {kCountry, kKindFaCup, 0},
     "DB_CUP\n"
     "{ 14, FA_CUP, 0 }\n"
     "\"DFB-Pokal\",\"FA Cup\",\"Coupe\",\"Copa\",\"Coppa\"\n"
     "5\n4660\n-7\n"
     "%INDEX%MATCHDAYS\n30,90,97\n%INDEXEND%MATCHDAYS\n"
     "%INDEX%MATCHDAYS2\n400,0,0\n%INDEXEND%MATCHDAYS2\n"
     "1000\n2000\n0\n0\n5000\n10000\n0\n0\n"
     "3\n0\n{ 14, LEAGUE, 0 }\n0\n1\nGET_WINNER, {14, LEAGUE, 1}\n"},
    {"cup without allocation",
     {kCountry, kKindLeagueCup, 1},
     "DB_CUP\n"
     "{ 14, LE_CUP, 1 }\n"
     "\"Ligapokal\",\"League Cup\",\"Coupe de la Ligue\",\"Copa de la Liga\",\"Coppa\"\n"
     "0\n0\n0\n"},
    {"Swiss relegation cup",
     {kCountry, kKindSwissRelegation, 0},
     "DB_SWITZERLAND\n"
     "{ 14, , 0 }\n"
     "\"Barrage\",\"Barrage\",\"Barrage\",\"Barrage\",\"Barrage\"\n"
     "5\n0\n0\n0\n"
     "%INDEX%MATCHDAYS\n300,301,302\n%INDEXEND%MATCHDAYS\n"
     "%INDEX%MATCHDAYS2\n0,0,0\n%INDEXEND%MATCHDAYS2\n"
     "0\n0\n0\n0\n0\n0\n0\n0\n"
     "3\n0\n0\n0\n1\nGET_WINNER, {14, LEAGUE, 1}\n"},
    {"pool",
     {kCountry, kKindPool, 0},
     "DB_POOL\n"
     "{ 14, POOL, 0 }\n"
     "0\n36\nPOOL_SORT_BEST_TAB_POS,POOL_RESERVE_TEAMS\n"
     "; how many comps to check\n2\n; which comps to check\n"
     "{ 14, LEAGUE, 0 }\n{ 14, LEAGUE, 1 }\n"
     "0\n0\n0\n0\n"
     "3\n-1\n0\n0\n0\n"},
    {"root", kRoot,
     "DB_ROOT\n"
     "{ 14, ROOT, 0 }\n"
     "3\n-1\n0\n{ 14, LEAGUE, 0 }\n0\n"},
};

TEST_F(NodeRecords, EveryNodeTypeReadsAndWritesBackByteForByte) {
    // Each record gets a fresh tree, so the sources and targets named in its body are not present
    // as nodes. An ASSERT failure here ends the whole test, not just the case.
    for (const SRecordCase& c : kRecords) {
        CompetitionRegistry tree;
        tree.SetScripts(&scripts);
        const std::string text = NodeFile(c.body);
        ASSERT_EQ(Read(tree, text), 1) << c.type;
        EXPECT_EQ(WriteAll(tree), text) << c.type;
    }
}

TEST_F(NodeRecords, TheLeagueRecordFillsItsFields) {
    ASSERT_EQ(Read(registry, NodeFile(kRecords[0].body)), 1);
    const auto* league = registry.FindAs<CDBLeague>(CompetitionId(kCountry, kKindLeague, 0));
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(league->names[3], "Primera");
    EXPECT_EQ(league->maxTeams, 4u);
    // The two flag names on the rule line are combined into one value.
    EXPECT_EQ(league->relegationRule, 0x82);
    EXPECT_EQ(league->extraRule, 7);
    EXPECT_EQ(league->roundKind, 10);
    // The team token "10e0003" is read as the hex number 0x10e0003, just as "e0001" becomes
    // 0xe0001.
    EXPECT_EQ(std::vector<ClubRef>(league->Teams().begin(), league->Teams().end()),
              (std::vector<ClubRef>{0xe0001, 0xe0002, 0x10e0003, 0xe0004}));
    // Day 45 is the sixth entry of "10,17,24,31,38,45", so it is matchday 6 of calendar 0.
    EXPECT_EQ(league->MatchdayAt(0, 45), 6);
    EXPECT_EQ(league->MatchdayAt(1, 11), 1);
    // "11,0,0,0,0,0" places only one matchday in calendar 1, because zeros set nothing.
    EXPECT_EQ(league->PlacedMatchdays(1), 1);
    // Fixture row 5 is the line "3,1,2,4"; its pairing 1 is (2, 4).
    EXPECT_EQ(league->fixtures.Get(5, 1), std::make_pair(uint8_t{2}, uint8_t{4}));
    EXPECT_EQ(league->money, (MoneyValues{0, 100000, 5000, 2000000}));
    // The "-1" in the tail is stored as an unsigned 32-bit value.
    EXPECT_EQ(league->loanLimits, 0xFFFFFFFFu);
    // The two targets are the ids on the line "{ 14, RELEGATION, 0 },{ 14, POOL, 0 }".
    EXPECT_EQ(league->Targets().size(), 2u);
    const auto script = scripts.pool.Script(league->scriptStart);
    // The record lists one script entry, yet the stored script has two, so it carries a closing
    // entry like the allocation script built in the fixture.
    ASSERT_EQ(script.size(), 2u);
    EXPECT_EQ(script[0].ref, CompetitionId(kCountry, kKindLeague, 0).Value());
}

TEST_F(NodeRecords, ACupTakesItsSourceLevelAndACopyOfItsAllocationScript) {
    ASSERT_EQ(Read(registry, NodeFile(kRecords[0].body)), 1);  // the league (level 0)
    // This must happen before the cup is read: the cup's level comes from its source league at
    // read time, so it becomes 2, not the league's original 0.
    registry.Find(CompetitionId(kCountry, kKindLeague, 0))->level = 2;
    ASSERT_EQ(Read(registry, NodeFile(kRecords[2].body)), 1);
    const auto* cup = registry.FindAs<CDBCup>(NationalCupId(kCountry));
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->level, 2);
    EXPECT_EQ(cup->cupWord, 4660);
    EXPECT_EQ(cup->cupValue, -7);
    // The eight money numbers "1000 2000 0 0 5000 10000 0 0" fill slot 6 and then slot 7, four
    // values each. So value 1 of slot 6 is 2000, and value 0 of slot 7 is 5000.
    EXPECT_EQ(cup->GetRoundMoney(1, 6), 2000);
    EXPECT_EQ(cup->GetRoundMoney(0, 7), 5000);
    EXPECT_EQ(cup->MatchdayAt(0, 97), 3);
    const auto script = scripts.pool.Script(cup->scriptStart);
    ASSERT_EQ(script.size(), 2u);
    // The allocation script names league 1 of owner 0; the cup's copy names league 1 of kCountry.
    EXPECT_EQ(script[0].ref, CompetitionId(kCountry, kKindLeague, 1).Value());
}

TEST_F(NodeRecords, AnOwnerOverrideIsWrittenIntoEveryIdAndReadBackAsTheTreeOwner) {
    ASSERT_EQ(Read(registry, NodeFile(kRecords[1].body)), 1);
    // The override replaces the owner in the node's own id and in every id it lists.
    const std::string text =
        Write({registry.Find(CompetitionId(kCountry, kKindRelegation, 0))}, -1);
    EXPECT_NE(text.find("{ -1, RELEGATION, 0 }\r\n"), std::string::npos);
    EXPECT_NE(text.find("{ -1, LEAGUE, 0 },{ -1, LEAGUE, 1 }\r\n"), std::string::npos);

    CompetitionRegistry other;
    // The -1 ids read back with owner 7, the owner given to Read, so the node lands at (7,
    // RELEGATION, 0) and its sources follow.
    ASSERT_EQ(Read(other, text, kVersion, 7), 1);
    const CDBCompetition* round = other.Find(CompetitionId(7, kKindRelegation, 0));
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->RootId(), CompetitionId(7, 0, 0));
    ASSERT_EQ(round->Sources().size(), 2u);
    EXPECT_EQ(round->Sources()[1], CompetitionId(7, kKindLeague, 1));
}

// Older files and the script files hold other field orders; what they hold is written back in
// the current order.
TEST_F(NodeRecords, OlderLayoutsAreReadAndWrittenInTheCurrentOne) {
    // `in` is read at `version`; `out` is the record as the writer puts it in the current layout.
    struct Case {
        const char* what;
        uint32_t version;
        const char* in;
        const char* out;
    };
    // Round: the script-file order "140, 141, BEG_WITH_2_LEG, 147" comes out as "140, 147, 141, 0,
    // BEG_2ND_LEG", owner -1 becomes 14, and the separator line is added. League: the second name
    // line is dropped, the single calendar is written to both MATCHDAYS and MATCHDAYS2, and the
    // tail gains a field written as 1, the same as the record's second number line. Cup: two zero
    // cup values are added, MATCHDAYS2 copies MATCHDAYS, and the -1 ids take owner 14. Matchdays:
    // in "5,0,365,12,13", 5 becomes matchday 1, 0 and 365 are skipped, 12 becomes matchday 2, and
    // 13 is dropped because the two fixture rows give only two matchdays.
    const Case cases[] = {
        {"round of a script file", 0,
         "DB_ROUND\n{ -1, RELEGATION, 0 }\n\"R\",\"R\",\"R\",\"R\",\"R\"\n2\nROUND_FINAL\n"
         "140\n141\nBEG_WITH_2_LEG\n147\n0\n0\n"
         "0\n0\n0\n0\n3\n-1\n0\n0\n0\n",
         "; --------------------------------------\n"
         "DB_ROUND\n{ 14, RELEGATION, 0 }\n\"R\",\"R\",\"R\",\"R\",\"R\"\n2\nROUND_FINAL\n"
         "140\n147\n141\n0\nBEG_2ND_LEG\n0\n"
         "0\n0\n0\n0\n3\n-1\n0\n0\n0\n"},
        {"league of generation 0x2005: short names, no level in the tail, one calendar", 0x2005FFFF,
         "DB_LEAGUE\n{ 14, LEAGUE, 1 }\n\"2. Liga\",\"2. Liga\",\"D2\",\"D2\",\"D2\"\n"
         "\"2L\",\"2L\",\"2L\",\"2L\",\"2L\"\n"
         "2\n1\nREL_RULE_0\n0\n1\nROUND_GROUP1\n10\n100\n;\n"
         "%INDEX%TEAMS\ne0001,e0002\n%INDEXEND%TEAMS\n;\n"
         "%INDEX%MATCHDAYS\n20\n%INDEXEND%MATCHDAYS\n;\n"
         "%INDEX%FIXTURE\n1,2\n%INDEXEND%FIXTURE\n"
         "0\n0\n0\n0\n3\n-1\n65535\n3\n0\n0\n0\n",
         "DB_LEAGUE\n{ 14, LEAGUE, 1 }\n\"2. Liga\",\"2. Liga\",\"D2\",\"D2\",\"D2\"\n"
         "2\n1\nREL_RULE_0\n0\n1\nROUND_GROUP1\n10\n100\n;\n"
         "%INDEX%TEAMS\ne0001,e0002\n%INDEXEND%TEAMS\n;\n"
         "%INDEX%MATCHDAYS\n20\n%INDEXEND%MATCHDAYS\n"
         "%INDEX%MATCHDAYS2\n20\n%INDEXEND%MATCHDAYS2\n;\n"
         "%INDEX%FIXTURE\n1,2\n%INDEXEND%FIXTURE\n"
         "0\n0\n0\n0\n3\n-1\n65535\n3\n1\n0\n0\n0\n"},
        {"cup of a script file: no cup values", 0,
         "DB_CUP\n{ -1, FA_CUP, 0 }\n\"P\",\"P\",\"P\",\"P\",\"P\"\n5\n"
         "%INDEX%MATCHDAYS\n30,90,97\n%INDEXEND%MATCHDAYS\n"
         "0\n0\n0\n0\n0\n0\n0\n0\n3\n-1\n0\n0\n1\nGET_WINNER, {-1, LEAGUE, 1}\n",
         "DB_CUP\n{ 14, FA_CUP, 0 }\n\"P\",\"P\",\"P\",\"P\",\"P\"\n5\n0\n0\n"
         "%INDEX%MATCHDAYS\n30,90,97\n%INDEXEND%MATCHDAYS\n"
         "%INDEX%MATCHDAYS2\n30,90,97\n%INDEXEND%MATCHDAYS2\n"
         "0\n0\n0\n0\n0\n0\n0\n0\n3\n0\n0\n0\n1\nGET_WINNER, {14, LEAGUE, 1}\n"},
        // The days of a matchday line must ascend; 0 and days outside the season set nothing,
        // and no more than the season's matchdays are placed.
        {"matchday lines", kVersion,
         "DB_LEAGUE\n{ 14, LEAGUE, 2 }\n\"L\",\"L\",\"L\",\"L\",\"L\"\n"
         "2\n0\nREL_RULE_0\n0\n2\nROUND_GROUP1\n10\n100\n;\n"
         "%INDEX%TEAMS\n\n%INDEXEND%TEAMS\n;\n"
         "%INDEX%MATCHDAYS\n5,0,365,12,13\n%INDEXEND%MATCHDAYS\n"
         "%INDEX%MATCHDAYS2\n0,0\n%INDEXEND%MATCHDAYS2\n;\n"
         "%INDEX%FIXTURE\n1,2\n2,1\n%INDEXEND%FIXTURE\n"
         "0\n0\n0\n0\n3\n-1\n65535\n3\n0\n0\n0\n0\n",
         "DB_LEAGUE\n{ 14, LEAGUE, 2 }\n\"L\",\"L\",\"L\",\"L\",\"L\"\n"
         "2\n0\nREL_RULE_0\n0\n2\nROUND_GROUP1\n10\n100\n;\n"
         "%INDEX%TEAMS\n\n%INDEXEND%TEAMS\n;\n"
         "%INDEX%MATCHDAYS\n5,12\n%INDEXEND%MATCHDAYS\n"
         "%INDEX%MATCHDAYS2\n0,0\n%INDEXEND%MATCHDAYS2\n;\n"
         "%INDEX%FIXTURE\n1,2\n2,1\n%INDEXEND%FIXTURE\n"
         "0\n0\n0\n0\n3\n-1\n65535\n3\n0\n0\n0\n0\n"},
    };
    for (const Case& c : cases) {
        CompetitionRegistry tree;
        tree.SetScripts(&scripts);
        // Each case gets a fresh tree with the scripts set, so the cup case can find allocation 5.
        ASSERT_EQ(Read(tree, NodeFile(c.in), c.version), 1) << c.what;
        EXPECT_EQ(WriteAll(tree), NodeFile(c.out)) << c.what;
    }
}

// --- binary records

std::vector<uint8_t> Binary(const CDBCompetition& node, uint32_t flags = 0,
                            std::optional<int> ownerOverride = std::nullopt) {
    // WriteBinary runs twice on one stream. Before Allocate the stream only takes the sizes; after
    // it, the second pass stores the bytes and Complete checks them. The league-export test relies
    // on this: it expects one report over both passes.
    CMemStream stream;
    node.WriteBinary(stream, flags, ownerOverride);
    EXPECT_TRUE(stream.Allocate());
    node.WriteBinary(stream, flags, ownerOverride);
    EXPECT_TRUE(stream.Complete());
    return {stream.Bytes().begin(), stream.Bytes().end()};
}

// The tail each expected record ends with when the node has no script of its own; Concat appends
// it.
const std::vector<uint8_t> kEmptyScript = {0x0C, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Takes `head` by value, so the caller's brace-list is extended in place and returned.
std::vector<uint8_t> Concat(std::vector<uint8_t> head, const std::vector<uint8_t>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST_F(NodeRecords, LeagueBinaryRecordFollowsItsFieldOrder) {
    // The registry owns the node; the raw pointer stays valid for as long as the registry holds
    // it.
    auto* league = static_cast<CDBLeague*>(
        registry.Add(std::make_unique<CDBLeague>(CompetitionId(kCountry, kKindLeague, 0), kRoot)));
    league->names = {"A", "B", "C", "D", "E"};
    league->maxTeams = 2;
    league->rounds = 1;
    // Must follow setting maxTeams and rounds: a 2-team, 1-round league gets the single cell that
    // fixtures.Set(0, 0, ...) fills.
    league->ResizeFixtures();
    league->level = 0;
    league->relegationRule = 0x82;
    league->AddTeam(0x000E0001);
    league->AddTeam(0x010E0002);
    league->SetMatchday(0, 5, 1);
    league->fixtures.Set(0, 0, 1, 2);
    league->money = {0, 1000, -50, 7};
    // Linking the league to the relegation round gives it the one target written near the end of
    // the record.
    registry.Link(league->Id(), CompetitionId(kCountry, kKindRelegation, 0));

    const std::vector<uint8_t> expected = Concat(
        {
            0x00, 0x00, 0x01, 0x0E,                                  // id
            0x01, 0x00,                                              // node type
            'A',  0,    'B',  0,    'C',  0,    'D',  0,    'E', 0,  // names
            0x02, 0x00, 0x00, 0x00,                                  // maxTeams
            0x00, 0x82, 0x00, 0x01,                                  // level, rules, rounds
            0xCD, 0xCC, 0xCC, 0x3D,                                  // 10 % as 0.1f
            0x00, 0x00, 0x80, 0x3F,                                  // 100 % as 1.0f
            0x02, 0x00, 0x00, 0x00,                                  // teamCount
            0x01, 0x00, 0x0E, 0x00, 0x02, 0x00, 0x0E, 0x01,          // teams
            0x05, 0x00,                                              // variant 0: day 5
            0x00, 0x00,                                              // variant 1: padding
            0x01, 0x02,                                              // fixture cell
            0x00, 0x00, 0x00, 0x00, 0xE8, 0x03, 0x00, 0x00,          // money 0, 1000
            0xCE, 0xFF, 0xFF, 0xFF, 0x07, 0x00, 0x00, 0x00,          // money -50, 7
            0x03,                                                    // transferFlags
            0xFF, 0xFF, 0xFF, 0xFF,                                  // loanLimits
            0xFF, 0xFF, 0x00, 0x00,                                  // squadRules
            0x03, 0x00,                                              // substitutes, level
            0x00, 0x00, 0x00, 0x00,                                  // no source
            0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x0E,          // one target
        },
        kEmptyScript);
    EXPECT_EQ(Binary(*league), expected);

    // With an owner override the ids carry the new owner.
    const std::vector<uint8_t> moved = Binary(*league, 0, 7);
    // The owner sits in the fourth byte of each id, where 0x0E (kCountry) was. The second check
    // finds the override in the last byte of the target id, just before the script tail.
    EXPECT_EQ(moved[3], 7);
    EXPECT_EQ(moved[moved.size() - kEmptyScript.size() - 1], 7);
}

TEST_F(NodeRecords, CupBinaryRecordFollowsItsFieldOrder) {
    auto* cup = static_cast<CDBCup*>(
        registry.Add(std::make_unique<CDBCup>(CompetitionId(kCountry, kKindFaCup, 0), kRoot)));
    cup->names = {"A", "B", "C", "D", "E"};
    // Allocation 5 has two rounds, so the cup writes two slots of money (6 and 7) and calendars
    // three matchdays wide.
    cup->allocation = 5;  // two rounds, three matchdays
    cup->cupWord = 0x1234;
    cup->cupValue = 99;  // not in the binary record
    cup->SetMatchday(0, 100, 1);
    cup->SetMatchday(0, 200, 2);
    cup->SetMatchday(1, 400, 1);
    cup->SetRoundMoney(1, 6, 500);
    cup->SetRoundMoney(0, 7, 1000);
    // Slot 5 is set but does not appear in the expected bytes, since only the allocation's round
    // slots are written.
    cup->SetRoundMoney(0, 5, 77);  // no round in slot 5
    cup->level = 1;
    // The league becomes the cup's source, written as "one source", while the cup has no target.
    registry.Link(CompetitionId(kCountry, kKindLeague, 0), cup->Id());

    const std::vector<uint8_t> expected = Concat(
        {
            0x00, 0x00, 0x03, 0x0E,                                  // id
            0x03, 0x00,                                              // node type
            'A',  0,    'B',  0,    'C',  0,    'D',  0,    'E', 0,  // names
            0x05, 0x00,                                              // allocation
            0x34, 0x12,                                              // cupWord
            0x00, 0x00, 0x00, 0x00,                                  // zero
            0x64, 0x00, 0xC8, 0x00, 0x00, 0x00,                      // variant 0: 100, 200, pad
            0x90, 0x01, 0x00, 0x00, 0x00, 0x00,                      // variant 1: 400, pad, pad
            0x00, 0x00, 0x00, 0x00, 0xF4, 0x01, 0x00, 0x00,          // slot 6: money 0, 1
            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,          // slot 6: money 2, 3
            0xE8, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,          // slot 7: money 0, 1
            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,          // slot 7: money 2, 3
            0x03, 0x01,                                              // substitutes, level
            0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x0E,          // one source
            0x00, 0x00, 0x00, 0x00,                                  // no target
        },
        kEmptyScript);
    EXPECT_EQ(Binary(*cup), expected);
}

// Counts the leagues reported to it.
class CLeagueCounter final : public CBuildReportSink {
public:
    void Country(const CCountry&) override {}
    void ClubStart(const CClub&) override {}
    void ClubBadge(const CClub&, std::string_view) override {}
    void ClubEnd(const CClub&) override {}
    void League(const CDBLeague& league) override { reported.push_back(league.Id()); }

    std::vector<CompetitionId> reported;
};

TEST_F(NodeRecords, LeagueExportBuildsReportTheLeagueOncePerWritingPass) {
    CWorld world;
    // The league is added to the world's own tree, whose `reports` is read while writing.
    CompetitionRegistry& tree = world.Competitions();
    const CompetitionId id(kCountry, kKindLeague, 0);
    auto* league = static_cast<CDBLeague*>(tree.Add(std::make_unique<CDBLeague>(id, kRoot)));

    // Written with the flag before any sink is set, so nothing is reported, and these bytes serve
    // as the reference.
    const std::vector<uint8_t> unreported =
        Binary(*league, kBuildFlagMappingLeagues);  // no sink: none
    CLeagueCounter counter;
    tree.reports = &counter;
    Binary(*league);  // no flag, no report
    EXPECT_TRUE(counter.reported.empty());
    // Measured and written: one report, and the same bytes as without a sink.
    EXPECT_EQ(Binary(*league, kBuildFlagMappingLeagues), unreported);
    EXPECT_EQ(counter.reported, std::vector<CompetitionId>{id});
}

// --- node files and the registry

TEST_F(NodeRecords, ARegistryRoundTripsTextToTreeToTextAndWritesStableBinary) {
    // One file holding every record, in the order written.
    std::string text = std::to_string(std::size(kRecords)) + "\n";
    // Records are numbered LG0 to LG6 in kRecords order, and the count line matches their number.
    for (size_t i = 0; i < std::size(kRecords); ++i) {
        text += "%INDEX%LG" + std::to_string(i) + "\n" + kRecords[i].body + "%INDEXEND%LG" +
                std::to_string(i) + "\n";
    }
    text = Crlf(text);
    ASSERT_EQ(Read(registry, text), static_cast<int>(std::size(kRecords)));

    std::vector<const CDBCompetition*> inFileOrder;
    for (const SRecordCase& c : kRecords) {
        const CDBCompetition* node = registry.Find(c.id);
        ASSERT_NE(node, nullptr) << c.type;
        inFileOrder.push_back(node);
    }
    // Writing in file order reproduces the whole file, count line and markers included.
    EXPECT_EQ(Write(inFileOrder), text);

    // Measures the whole registry first and then writes it, the same two-pass scheme as Binary.
    auto binary = [](const CompetitionRegistry& tree) {
        CMemStream stream;
        WriteRegistryBinary(stream, tree, 0);
        EXPECT_TRUE(stream.Allocate());
        WriteRegistryBinary(stream, tree, 0);
        EXPECT_TRUE(stream.Complete());
        return std::vector<uint8_t>(stream.Bytes().begin(), stream.Bytes().end());
    };
    const std::vector<uint8_t> first = binary(registry);
    ASSERT_GE(first.size(), 8u);
    // The image starts with the node count as a little-endian 32-bit value, then the first node's
    // id in the registry's iteration order.
    EXPECT_EQ(LoadLE32(first.data()), std::size(kRecords));
    EXPECT_EQ(LoadLE32(first.data() + 4), registry.Nodes().begin()->first.Value());
    // The image ends with 0xFFFFFFFF.
    EXPECT_EQ(LoadLE32(first.data() + first.size() - 4), 0xFFFFFFFFu);
    // A second image of the same tree is identical, so writing does not change the tree.
    EXPECT_EQ(binary(registry), first);

    // The text written reads into a tree with the same binary image.
    CompetitionRegistry again;
    again.SetScripts(&scripts);
    // The re-read tree has its scripts set, so the cup and league scripts are stored the same way
    // and the binary images match.
    ASSERT_EQ(Read(again, Write(inFileOrder)), static_cast<int>(std::size(kRecords)));
    EXPECT_EQ(binary(again), first);
}

TEST_F(NodeRecords, BadNodeFilesLoadWhatIsValid) {
    // A minimal league record, cut off after maxTeams and level, that still loads as (14, LEAGUE,
    // 3).
    const std::string league =
        std::string("DB_LEAGUE\n{ 14, LEAGUE, 3 }\n") + "\"L\",\"L\",\"L\",\"L\",\"L\"\n2\n0\n";
    struct Case {
        const char* what;
        std::string text;
        std::vector<CompetitionId> read;
    };
    const CompetitionId l3(kCountry, kKindLeague, 3);
    // Unknown, spare and dropped record types, and a malformed id line, are skipped while the next
    // record is still read. A missing LG1 does not stop LG2. A gap up to LG60 (59 missing) is
    // bridged, but LG70 (69 missing, more than 64) ends the read. A huge count reads the one
    // record present. A negative or absent count reads nothing. A record without its end marker
    // still loads.
    const Case cases[] = {
        {"unknown type line",
         "2\n%INDEX%LG0\nDB_NOTHING\n{ 14, LEAGUE, 1 }\n%INDEXEND%LG0\n%INDEX%LG1\n" + league +
             "%INDEXEND%LG1\n",
         {l3}},
        {"spare type",
         "2\n%INDEX%LG0\nDB_SPARE\n{ 14, LEAGUE, 1 }\n%INDEXEND%LG0\n%INDEX%LG1\n" + league +
             "%INDEXEND%LG1\n",
         {l3}},
        {"dropped type",
         "2\n%INDEX%LG0\nDB_REL1\n{ 14, REL1, 1 }\n\"R\",\"R\",\"R\",\"R\",\"R\"\n3\n"
         "%INDEXEND%LG0\n%INDEX%LG1\n" +
             league + "%INDEXEND%LG1\n",
         {l3}},
        {"missing record",
         "3\n%INDEX%LG0\n" + league + "%INDEXEND%LG0\n%INDEX%LG2\nDB_ROOT\n{ 14, ROOT, 0 }\n" +
             "%INDEXEND%LG2\n",
         {kRoot, l3}},
        {"a gap in the numbering",
         "100\n%INDEX%LG0\nDB_ROOT\n{ 14, ROOT, 0 }\n%INDEXEND%LG0\n%INDEX%LG60\n" + league +
             "%INDEXEND%LG60\n",
         {kRoot, l3}},
        // More than 64 missing records in a row: the count is taken to be wrong.
        {"a gap too long to be one",
         "100\n%INDEX%LG0\nDB_ROOT\n{ 14, ROOT, 0 }\n%INDEXEND%LG0\n%INDEX%LG70\n" + league +
             "%INDEXEND%LG70\n",
         {kRoot}},
        {"malformed id line",
         "2\n%INDEX%LG0\nDB_LEAGUE\n{ 14 LEAGUE 1 }\n%INDEXEND%LG0\n%INDEX%LG1\n" + league +
             "%INDEXEND%LG1\n",
         {l3}},
        {"no id line", "1\n%INDEX%LG0\nDB_LEAGUE\n%INDEXEND%LG0\n", {}},
        {"empty record", "1\n%INDEX%LG0\n%INDEXEND%LG0\n", {}},
        {"huge count", "2000000000\n%INDEX%LG0\n" + league + "%INDEXEND%LG0\n", {l3}},
        {"negative count", "-4\n%INDEX%LG0\n" + league + "%INDEXEND%LG0\n", {}},
        {"no count", "%INDEX%LG0\n" + league + "%INDEXEND%LG0\n", {}},
        {"record without its end", "1\n%INDEX%LG0\n" + league, {l3}},
        {"fixture lines beyond the table",
         "1\n%INDEX%LG0\nDB_LEAGUE\n{ 14, LEAGUE, 3 }\n\"L\",\"L\",\"L\",\"L\",\"L\"\n2\n0\n"
         "REL_RULE_9\n0\n1\n\n10\n100\n%INDEX%FIXTURE\n300,-1,5,6,7\n9\n4,4\n%INDEXEND%FIXTURE\n"
         "%INDEXEND%LG0\n",
         {l3}},
    };
    for (const Case& c : cases) {
        CompetitionRegistry tree;
        tree.SetScripts(&scripts);
        Read(tree, Crlf(c.text));
        std::vector<CompetitionId> ids;
        // Ids come out in registry order, which puts kRoot before l3 in the expected lists.
        for (const auto& [id, node] : tree.Nodes()) {
            ids.push_back(id);
        }
        EXPECT_EQ(ids, c.read) << c.what;
        // Whatever was read can be written again.
        WriteAll(tree);
    }
}

TEST_F(NodeRecords, FixtureLinesFillTheTableAndIgnoreWhatLiesOutside) {
    CDBFixturelist list;
    // A 2 by 2 table. The cell set next checks that reading leaves cells it does not reach
    // unchanged.
    list.Resize(2, 2);
    list.Set(1, 1, 7, 8);
    CKLFile in;
    in.OpenReadBuffer(Crlf("%INDEX%FIXTURE\n300,-1,5,6,9,9\n3\n4,4\n%INDEXEND%FIXTURE\nafter\n"));
    // Asked for 3 rows of 3 pairings, the read still stays within the 2 by 2 table.
    ASSERT_TRUE(list.ReadText(in, 3, 3));
    // Numbers are cut to bytes; a line with too few numbers leaves the rest; a third row and a
    // third pairing do not exist.
    EXPECT_EQ(list.Get(0, 0), std::make_pair(uint8_t{44}, uint8_t{255}));
    EXPECT_EQ(list.Get(0, 1), std::make_pair(uint8_t{5}, uint8_t{6}));
    // The line "3" holds no whole pair, so row 1 keeps its (0, 0) and the earlier (7, 8). The line
    // "4,4" would be a third row, which does not exist.
    EXPECT_EQ(list.Get(1, 0), std::make_pair(uint8_t{0}, uint8_t{0}));
    EXPECT_EQ(list.Get(1, 1), std::make_pair(uint8_t{7}, uint8_t{8}));
    std::string after;
    // Reading stops at the end marker and leaves the following line for the caller.
    EXPECT_TRUE(in.ReadString(after));
    EXPECT_EQ(after, "after");

    CKLFile out;
    out.OpenWriteBuffer();
    ASSERT_TRUE(list.WriteText(out));
    out.Close();
    // Each row is written as one line of its pairs, row by row.
    EXPECT_EQ(out.Written(), Crlf("%INDEX%FIXTURE\n44,255,5,6\n0,0,7,8\n%INDEXEND%FIXTURE\n"));

    CMemStream stream;
    list.WriteBinary(stream);
    ASSERT_TRUE(stream.Allocate());
    list.WriteBinary(stream);
    // The binary form is the same cells as bytes, row by row, with no count or header.
    EXPECT_EQ(std::vector<uint8_t>(stream.Bytes().begin(), stream.Bytes().end()),
              (std::vector<uint8_t>{44, 255, 5, 6, 0, 0, 7, 8}));

    CKLFile missing;
    missing.OpenReadBuffer("1,2\r\n");
    // Without the "%INDEX%FIXTURE" marker the read fails.
    EXPECT_FALSE(list.ReadText(missing, 1, 1));
}

}  // namespace
}  // namespace kadrex

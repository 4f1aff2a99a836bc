// The stored forms of persons: the "PLAYER" and "STAFF" text records, the player and staff
// binary records, and what damaged text does to them.

#include "world/playerio.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "persistence/klfile.h"
#include "persistence/memstream.h"
#include "persistence/namepool.h"
#include "persistence/recordversion.h"
#include "world/player.h"
#include "world/recordtestutil.h"
#include "world/staff.h"
#include "world/world.h"

namespace kadrex {
namespace {

using testing::Append16;
using testing::Append32;
using testing::Bytes;
using testing::Lines;
using testing::TwoPass;
using testing::WrittenText;

std::vector<std::string> Attributes() {
    std::vector<std::string> lines;
    for (int i = 0; i < CPlayer::kAttributeCount; ++i) {
        lines.push_back(std::to_string(i * 7 % 100));
    }
    return lines;
}

// A "PLAYER" record of the current format. Country 3 has the clubs 1, 2 and 5 (text numbers
// 1, 2, 3): the first club (3, 5) is the text reference (3 << 16) | 3 = 196611, the loan club
// (3, 2) 196610, the favourite club (3, 1) 196609.
std::vector<std::string> GoldenPlayerLines() {
    std::vector<std::string> lines = {
        "%INDEX%PLAYER",
        "Jean",
        "Dupont",
        "JD",
        "",  // names
        "0",
        "1",
        "14",
        "0",
        "3",  // kind, team, nationalities, status
        "%INDEX%DATE",
        "15",
        "6",
        "1985",
        "%INDEXEND%DATE",
        "10",
        "3",  // talent 2 foot 1, special bonus
        "12",
        "10",
        "0",
        "15",
        "0",
        "0",  // positions
    };
    for (const std::string& a : Attributes()) {
        lines.push_back(a);
    }
    const std::vector<std::string> rest = {
        "11",
        "77",
        "5",  // style, ability, traits
        "3",
        "2",
        "7",
        "1",
        "185",
        "80",  // appearance
        "4",
        "2",
        "8",
        "18",  // experience, shirt numbers
        "123456",
        "-1",  // reserved values
        "3",
        "196611",
        "0",
        "0",  // first club, previous club
        "2003",
        "2006",  // joined year, second year
        "250000",
        "1000000",
        "1500000",  // salary, fee, value
        "12",
        "3",  // caps, goals
        "0",
        "0",
        "0",
        "0",
        "2",
        "1",
        "0",
        "0",  // staff abilities, languages
        "3",
        "196609",
        "0",
        "0",
        "0",  // favourite club, favourite player's club, player
        "0",
        "2",
        "3",
        "160",  // formation, board, tactics, contract (loan)
        "3",
        "196610",  // loaned from
        "%INDEX%DATE",
        "1",
        "7",
        "2005",
        "%INDEXEND%DATE",
        "%INDEX%DATE",
        "30",
        "6",
        "2006",
        "%INDEXEND%DATE",
        "0",
        "0",  // match count, term class
        "%INDEX%DATE",
        "1",
        "7",
        "2005",
        "%INDEXEND%DATE",
        "%INDEX%DATE",
        "30",
        "6",
        "2006",
        "%INDEXEND%DATE",
        "4",
        "1",  // shoes, sleeves
        "%INDEX%HIST",
        "0",
        "%INDEXEND%HIST",
        "Line one\tLine two",  // comment
        "9",                   // extra byte
        "%INDEXEND%PLAYER",
    };
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

class PersonRecords : public ::testing::Test {
protected:
    void SetUp() override {
        for (uint16_t local : {1, 2, 5}) {
            world.Country(3).InsertClub(std::make_unique<CClub>(&world, MakeClubId(3, local)));
        }
        for (int country : {3, 14, 34}) {
            world.Country(country).languages = {1, 3, 0, 0};
        }
        world.RebuildTextNumbering();
        world.currentDate = DayNumber(2006, 1, 1);
        world.SetRandomSource(std::make_unique<CFixedRandomSource>(6));
    }

    CPlayer& NewPerson(uint8_t kind = 0, uint8_t nationality = 14) {
        return *world.CreatePerson(world.NewPersonId(), false, kind, nationality);
    }

    // Reads the text into a new person of the world.
    CPlayer& ReadPerson(const std::string& text, uint32_t version = kTextFormatVersion) {
        CKLFile file;
        file.OpenReadBuffer(text);
        CPlayer& person = NewPerson();
        EXPECT_TRUE(ReadPlayerText(file, person, version));
        EXPECT_TRUE(file.AtEnd());
        return person;
    }

    CWorld world;
    CNamePool names;
};

TEST_F(PersonRecords, PlayerTextGoldenReadsIntoItsFieldsAndWritesBackByteForByte) {
    const std::string text = Lines(GoldenPlayerLines());
    CPlayer& p = ReadPerson(text);
    ResolvePlayerReferences(p);

    EXPECT_EQ(p.firstName, "Jean");
    EXPECT_EQ(p.surname, "Dupont");
    EXPECT_EQ(p.nickname, "JD");
    EXPECT_EQ(p.pseudonym, "");
    EXPECT_EQ(p.kind, 0);
    EXPECT_EQ(p.team, 1);
    EXPECT_EQ(p.nationality, 14);
    EXPECT_EQ(p.statusFlags, 3);
    EXPECT_EQ(p.birthDate, DayNumber(1985, 6, 15));
    EXPECT_EQ(p.Talent(), 2);
    EXPECT_EQ(p.Foot(), 1);
    EXPECT_EQ(p.specialBonus, 3);
    EXPECT_EQ(p.positions, (std::array<uint8_t, 6>{12, 10, 0, 15, 0, 0}));
    EXPECT_EQ(p.attributes[42], 42 * 7 % 100);
    EXPECT_EQ(p.playingStyle, 11);
    EXPECT_EQ(p.ability, 77);
    EXPECT_EQ(p.traits, 5u);
    EXPECT_EQ(p.appearance, (std::array<uint8_t, 6>{3, 2, 7, 1, 185, 80}));
    EXPECT_EQ(p.leagueExperience, 4);
    EXPECT_EQ(p.shirtNumbers, (std::array<uint8_t, 2>{8, 18}));
    EXPECT_EQ(p.reserved1, 123456u);
    EXPECT_EQ(p.reserved2, 0xFFFFFFFFu);
    EXPECT_EQ(p.firstClub, MakeClubId(3, 5));
    EXPECT_EQ(p.previousClub, 0u);
    EXPECT_EQ(p.joinedYear, 2003);
    EXPECT_EQ(p.secondYear, 2006);
    EXPECT_EQ(p.marketValue, 1500000u);
    EXPECT_EQ(p.goals, 3);
    EXPECT_EQ(p.languages, (std::array<uint8_t, 4>{2, 1, 0, 0}));
    EXPECT_EQ(p.favouriteClub, MakeClubId(3, 1));
    EXPECT_EQ(p.contract, 0xA0);
    EXPECT_EQ(p.ContractType(), EContractType::kLoan);
    EXPECT_EQ(p.loanedFrom, MakeClubId(3, 2));
    EXPECT_EQ(p.contractStart, DayNumber(2005, 7, 1));
    EXPECT_EQ(p.contractEnd, DayNumber(2006, 6, 30));
    EXPECT_EQ(p.shoes, 4);
    EXPECT_EQ(p.sleeves, 1);
    EXPECT_EQ(p.comment, "Line one\r\nLine two");
    EXPECT_EQ(p.extraByte, 9);

    EXPECT_EQ(WrittenText([&](CKLFile& f) { return WritePlayerText(f, p); }), text);
}

TEST_F(PersonRecords, PlayerBinaryGolden) {
    CPlayer& p = ReadPerson(Lines(GoldenPlayerLines()));
    ResolvePlayerReferences(p);
    p.neverSignsFor = MakeClubId(3, 2);
    p.favouriteCountry = 21;
    p.history.push_back(CHistoryEntry{1, 2, MakeClubId(3, 5), DayNumber(2003, 8, 1),
                                      DayNumber(2005, 5, 31), 54, 7});

    const Bytes bytes = TwoPass([&](CMemStream& s) { WritePlayerBinary(s, names, p, 0); });

    Bytes e = {
        0x02,                                // name group: the mother tongue
        0x01, 0x00, 0x01, 0x00,              // first name, surname: first names of their tables
        0x01, 0x00, 0x00, 0x00,              // nickname, empty pseudonym
        0x00, 0x01,                          // kind, team
        0x40, 0xE2, 0x01, 0x00,              // reserved value 123456
        0xFF, 0xFF, 0xFF, 0xFF,              // reserved value -1
        0x0E,                                // nationality
        0x98, 0x53, 0x25, 0x00,              // birth date 2446232
        0x00, 0x03, 0x0A,                    // second nationality, status, talent and foot
        0x0C, 0x0A, 0x00, 0x0F, 0x00, 0x00,  // positions
        0x09,                                // extra byte
    };
    for (int i = 0; i < CPlayer::kAttributeCount; ++i) {
        e.push_back(static_cast<uint8_t>(i * 7 % 100));
    }
    const Bytes rest = {
        0x0B, 0x4D,                          // style, ability
        0x05, 0x00, 0x00, 0x00,              // traits
        0x03, 0x02, 0x07, 0x01, 0xB9, 0x50,  // appearance
        0x84,                                // shoes 4 with the sleeves bit
        0x03, 0x04, 0x02,                    // special bonus, league and international experience
        0x08, 0x12,                          // shirt numbers
        0x03, 0x00, 0x03, 0x00,              // first club (3, 5): third club of country 3
        0x00, 0x00, 0x00, 0x00,              // previous club
        0xD3, 0x07, 0xD6, 0x07,              // joined year 2003, second year 2006
        0x90, 0xD0, 0x03, 0x00,              // salary 250000
        0x40, 0x42, 0x0F, 0x00,              // fee 1000000
        0x60, 0xE3, 0x16, 0x00,              // value 1500000
        0x0C, 0x03, 0x03, 0xA0,              // caps, goals, tactical education, contract
        0x02, 0x00, 0x03, 0x00,              // loan: loaned from (3, 2)
        0x31, 0x70, 0x25, 0x00,              //       contract start 2453553
        0x9D, 0x71, 0x25, 0x00,              //       contract end 2453917
        0x01, 0x00, 0x03, 0x00,              // favourite club (3, 1)
        0x02, 0x00, 0x03, 0x00,              // never signs for (3, 2)
        0x15,                                // favourite country
        0x02, 0x01, 0x00,                    // languages 0..2
        0x01,                                // history: entry kind
        0x05, 0x00, 0x03, 0x00,              //          club (3, 5) as it stands
        0x75, 0x6D, 0x25, 0x00,              //          joined 2452853
        0x12, 0x70, 0x25, 0x00,              //          left 2453522
        0x36, 0x00, 0x07, 0x00,              //          matches 54, goals 7
        0x01,                                //          on loan
        0xFF,                                // end of history
    };
    e.insert(e.end(), rest.begin(), rest.end());
    EXPECT_EQ(bytes, e);
    EXPECT_EQ(names.Table(2, 1).Name(1), "Jean");
    EXPECT_EQ(names.Table(2, 3).Name(1), "JD");
}

TEST_F(PersonRecords, StaffBinaryGoldenOfAManager) {
    CPlayer& m = NewPerson(staffkind::kManager, 3);
    m.firstName = "Alain";
    m.surname = "Roux";
    m.languages = {2, 0, 0, 0};
    m.staffAbilities = {10, 12, 8, 15};
    m.favouriteClub = MakeClubId(3, 2);
    m.neverSignsFor = MakeClubId(3, 5);
    m.favouritePlayer = 77;
    m.favouriteFormation = 2;

    const Bytes bytes = TwoPass([&](CMemStream& s) { WriteStaffBinary(s, names, m, 3); });
    const Bytes expected = {
        0x02,                    // name group
        0x01, 0x00, 0x01, 0x00,  // first name, surname
        0x01,                    // kind
        0x0A, 0x0C, 0x08, 0x0F,  // staff abilities
        0x02, 0x00, 0x00, 0x00,  // languages
        0x02, 0x00, 0x03, 0x00,  // favourite club (3, 2)
        0x03, 0x00, 0x03, 0x00,  // never works for (3, 5)
        0x4D, 0x00, 0x00, 0x00,  // favourite player
        0x02,                    // favourite formation
    };
    EXPECT_EQ(bytes, expected);
}

TEST_F(PersonRecords, StaffBinaryByKindAndCountry) {
    struct Case {
        uint8_t kind;
        uint8_t clubCountry;
        Bytes tail;  // the bytes behind the name indexes
    };
    // Experience 3 and level 5 make 0x35; the fixed random source gives 6.
    const Case cases[] = {
        {2, 14, {15, 0x35, 6, 4}},          // committee president of country 14
        {5, 3, {5, 0x35, 6, 4}},            // goalkeeper coach
        {18, 3, {18, 0x35, 6, 4}},          //
        {3, 3, {3, 0x05}},                  // president: board value 13 & 7
        {0, 3, {0}},                        // not a staff kind: nothing more
        {19, 3, {19}},                      //
        {2, 3, {2, 0, 0, 0, 0, 0, 0, 0, 0,  // committee president elsewhere: manager block
                0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4}},
    };
    for (const Case& c : cases) {
        CPlayer& s = NewPerson(c.kind, 3);
        s.firstName = "";
        s.surname = "";
        s.languages = {};
        s.experience = 3;
        s.level = 5;
        s.boardValue = 13;
        s.favouriteFormation = 4;
        const Bytes bytes =
            TwoPass([&](CMemStream& out) { WriteStaffBinary(out, names, s, c.clubCountry); });
        // Without a mother tongue the group is country 3's default language, 1.
        Bytes expected{0x01, 0x00, 0x00, 0x00, 0x00};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(bytes, expected) << int(c.kind) << " in " << int(c.clubCountry);
        EXPECT_EQ(s.randomValue, 0) << int(c.kind) << ": the drawn value is only written";
    }
}

// The binary record writes what the game wants (the record as the rules would make it) and
// leaves the record as it is.
TEST_F(PersonRecords, BinaryWriteAppliesItsRulesToTheImageOnly) {
    struct Case {
        const char* what;
        uint8_t nationality;
        uint8_t style;
        EContractType type;
        uint32_t from, until;
        uint8_t expectedStyle, expectedContractBit0, expectedTermClass;
    };
    const uint32_t from = DayNumber(2005, 7, 1);
    const Case cases[] = {
        {"90 days", 14, 21, EContractType::kDated, from, from + 90, 21, 0, 21},
        {"30 days", 14, 3, EContractType::kDated, from, from + 30, 3, 0, 20},
        {"200 days", 14, 0, EContractType::kDated, from, from + 200, 0, 0, 19},
        {"backwards", 14, 0, EContractType::kDated, from + 10, from, 0, 0, 20},
        {"style 22", 14, 22, EContractType::kNone, 0, 0, 15, 0, 0},
        {"style 200", 14, 200, EContractType::kNone, 0, 0, 15, 0, 0},
        {"country 34", 34, 0, EContractType::kNone, 0, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        CPlayer& p = NewPerson(0, c.nationality);
        p.playingStyle = c.style;
        p.SetContractType(c.type);
        p.contractFrom = c.from;
        p.contractUntil = c.until;
        const std::string text = PlayerText(p);
        const Bytes image = TwoPass([&](CMemStream& s) { WritePlayerBinary(s, names, p, 0); });
        EXPECT_EQ(PlayerText(p), text) << c.what;

        CPlayer ruled = p;
        ruled.playingStyle = c.expectedStyle;
        ruled.contract = static_cast<uint8_t>(ruled.contract | c.expectedContractBit0);
        ruled.termClass = c.expectedTermClass;
        EXPECT_EQ(TwoPass([&](CMemStream& s) { WritePlayerBinary(s, names, ruled, 0); }), image)
            << c.what;
    }
    // A term class already set is kept.
    CPlayer& kept = NewPerson();
    kept.SetContractType(EContractType::kDated);
    kept.termClass = 19;
    kept.contractUntil = kept.contractFrom + 10;
    TwoPass([&](CMemStream& s) { WritePlayerBinary(s, names, kept, 0); });
    EXPECT_EQ(kept.termClass, 19);
}

TEST_F(PersonRecords, ContractBlockByTypeAndShortForm) {
    // The bytes between the contract byte and the favourite club: the same record with its
    // contract block and without one differ in exactly these.
    const auto blockSize = [&](EContractType type, uint32_t mode) {
        CPlayer& p = NewPerson();
        const size_t none =
            TwoPass([&](CMemStream& s) { WritePlayerBinary(s, names, p, mode); }).size();
        p.SetContractType(type);
        return TwoPass([&](CMemStream& s) { WritePlayerBinary(s, names, p, mode); }).size() - none;
    };
    struct Case {
        EContractType type;
        size_t full, shortForm;
    };
    const Case cases[] = {
        {EContractType::kDated, 9, 5},      // term class, from, until
        {EContractType::kMatches, 5, 4},    // start, match count
        {EContractType::kStartOnly, 4, 4},  // start
        {EContractType::kLoan, 12, 12},     // loaned from, start, end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(blockSize(c.type, 0), c.full) << int(c.type);
        EXPECT_EQ(blockSize(c.type, kBinaryModeShort), c.shortForm) << int(c.type);
    }
    // With no history the record still ends with 255.
    CPlayer& p = NewPerson();
    const Bytes bytes = TwoPass([&](CMemStream& s) { WritePlayerBinary(s, names, p, 0); });
    EXPECT_EQ(bytes.back(), 0xFF);
}

TEST_F(PersonRecords, StaffTextGolden) {
    const std::string text = Lines({"%INDEX%STAFF",
                                    "Alain",
                                    "Roux",
                                    "5",
                                    "%INDEX%DATE",
                                    "2",
                                    "3",
                                    "1961",
                                    "%INDEXEND%DATE",
                                    "3",
                                    "1",
                                    "4",
                                    "10",
                                    "12",
                                    "8",
                                    "15",
                                    "2",
                                    "1",
                                    "0",
                                    "0",
                                    "7",
                                    "6",
                                    "5",
                                    "%INDEXEND%STAFF"});
    CKLFile file;
    file.OpenReadBuffer(text);
    CPlayer& s = NewPerson(1, 3);
    ASSERT_TRUE(ReadStaffText(file, s));
    EXPECT_EQ(s.firstName, "Alain");
    EXPECT_EQ(s.kind, 5);
    EXPECT_EQ(s.birthDate, DayNumber(1961, 3, 2));
    EXPECT_EQ(s.nationality, 3);
    EXPECT_EQ(s.level, 1);
    EXPECT_EQ(s.experience, 4);
    EXPECT_EQ(s.staffAbilities, (std::array<uint8_t, 4>{10, 12, 8, 15}));
    EXPECT_EQ(s.languages, (std::array<uint8_t, 4>{2, 1, 0, 0}));
    EXPECT_EQ(s.favouriteFormation, 7);
    EXPECT_EQ(s.randomValue, 6);
    EXPECT_EQ(s.boardValue, 5);
    EXPECT_EQ(WrittenText([&](CKLFile& f) { return WriteStaffText(f, s); }), text);
}

TEST_F(PersonRecords, CommentBecomesOneLineAndComesBackAsTwo) {
    CPlayer& p = NewPerson();
    p.comment = "first\r\nsecond\nthird";
    const std::string text = WrittenText([&](CKLFile& f) { return WritePlayerText(f, p); });
    EXPECT_NE(text.find("\r\nfirst\tsecond\tthird\r\n"), std::string::npos);
    CPlayer& back = ReadPerson(text);
    EXPECT_EQ(back.comment, "first\r\nsecond\r\nthird");
}

// Replaces the value lines `at` (counted from the record's begin marker) of the golden record.
std::string GoldenWith(std::initializer_list<std::pair<size_t, std::string>> changes) {
    std::vector<std::string> lines = GoldenPlayerLines();
    for (const auto& [at, value] : changes) {
        lines.at(at) = value;
    }
    return Lines(lines);
}

TEST_F(PersonRecords, ReaderRulesOnSingleValues) {
    // Line numbers in the golden record.
    constexpr size_t kFirstName = 1, kPseudonym = 4, kTalentFoot = 15, kHeight = 73, kWeight = 74,
                     kContract = 108, kTermClass = 122;
    ASSERT_EQ(GoldenPlayerLines()[kTalentFoot], "10");
    ASSERT_EQ(GoldenPlayerLines()[kContract], "160");
    ASSERT_EQ(GoldenPlayerLines()[kHeight], "185");
    ASSERT_EQ(GoldenPlayerLines()[kTermClass - 1], "0");

    struct TalentCase {
        const char* line;
        uint8_t expected;
    };
    const TalentCase talents[] = {
        {"69", 0x43},   // talent 5, junior: talent 3, foot 0, junior kept
        {"35", 0x03},   // foot 4: talent 3, foot 0
        {"194", 0xC2},  // bits 6 and 7 with talent 2: unchanged
        {"159", 0x83},  // talent 7, foot 3, bit 7: talent 3, foot 0, bit 7 kept
        {"28", 0x1C},   // talent 4, foot 3: in range
    };
    for (const TalentCase& c : talents) {
        EXPECT_EQ(ReadPerson(GoldenWith({{kTalentFoot, c.line}})).talentFoot, c.expected) << c.line;
    }

    struct LookCase {
        const char* height;
        const char* weight;
        uint8_t expectedHeight, expectedWeight;
    };
    const LookCase looks[] = {{"240", "200", 220, 150},
                              {"100", "20", 150, 50},
                              {"0", "0", 150, 50},
                              {"220", "50", 220, 50}};
    for (const LookCase& c : looks) {
        const CPlayer& p = ReadPerson(GoldenWith({{kHeight, c.height}, {kWeight, c.weight}}));
        EXPECT_EQ(p.appearance[4], c.expectedHeight) << c.height;
        EXPECT_EQ(p.appearance[5], c.expectedWeight) << c.weight;
    }

    // A term class marks bit 2 of the match count of a dated contract, which does not use the
    // count; every other contract keeps its count as read (a match contract's "Nb de matchs").
    struct ContractCase {
        const char* contract;
        const char* matchCount;
        const char* termClass;
        uint8_t expected;
    };
    const ContractCase contracts[] = {
        {"4", "0", "19", 4},      // dated, term class: marked
        {"68", "1", "21", 5},     // dated with another bit: marked
        {"4", "0", "0", 0},       // dated without a term class
        {"8", "10", "19", 10},    // match contract with the term class of an earlier contract
        {"8", "10", "0", 10},     // match contract
        {"160", "10", "20", 10},  // loan
        {"16", "3", "19", 3},     // start date only
        {"0", "9", "19", 9},      // no contract
    };
    for (const ContractCase& c : contracts) {
        const CPlayer& p = ReadPerson(GoldenWith(
            {{kContract, c.contract}, {kTermClass - 1, c.matchCount}, {kTermClass, c.termClass}}));
        EXPECT_EQ(p.matchCount, c.expected) << c.contract << " " << c.termClass;
        EXPECT_EQ(p.termClass, std::stoi(c.termClass));
    }

    // Names are cut to their fields (15 bytes here), then cleaned.
    const CPlayer& named = ReadPerson(GoldenWith(
        {{kFirstName, " \xA0Jean \t  Pierre-Marie-Joseph"}, {kPseudonym, "  Le\r  Roc  "}}));
    EXPECT_EQ(named.firstName, "Jean Pierr");
    EXPECT_EQ(named.pseudonym, "Le Roc");
}

// A text whose line would read as a marker or a comment, or that holds a line break, would
// shift every value behind it; it is written so that it reads back.
TEST_F(PersonRecords, NamesThatLookLikeMarkersOrCommentsSurviveTheTextForm) {
    CPlayer& p = NewPerson();
    p.firstName = "%INDEXEND%PLAY";
    p.surname = ";not a comment";
    p.nickname = "two\nlines";
    p.pseudonym = "%abcdefghijklmnopqr";  // the longest pseudonym: one character goes
    p.extraByte = 42;
    const std::string text = WrittenText([&](CKLFile& f) { return WritePlayerText(f, p); });
    EXPECT_NE(text.find("\r\n %INDEXEND%PLAY\r\n ;not a comment\r\ntwo lines\r\n"),
              std::string::npos);
    const CPlayer& back = ReadPerson(text);
    EXPECT_EQ(back.firstName, "%INDEXEND%PLAY");
    EXPECT_EQ(back.surname, ";not a comment");
    EXPECT_EQ(back.nickname, "two lines");
    EXPECT_EQ(back.pseudonym, "%abcdefghijklmnopq");
    EXPECT_EQ(back.extraByte, 42);
}

TEST_F(PersonRecords, HistoryIsWrittenAndReadBack) {
    CPlayer& p = NewPerson();
    p.history.push_back(CHistoryEntry{2, 1, MakeClubId(3, 2), DayNumber(2001, 7, 1),
                                      DayNumber(2003, 6, 30), 40, 12});
    p.history.push_back(CHistoryEntry{0, 0, MakeClubId(3, 5) | kSecondTeamBit,
                                      DayNumber(2003, 7, 1), DayNumber(2005, 6, 30), 65535, 0});
    p.extraByte = 17;
    p.comment = "note";
    const std::string text = WrittenText([&](CKLFile& f) { return WritePlayerText(f, p); });
    const std::string hist = Lines({"%INDEX%HIST", "2", "2", "3", "196610", "%INDEX%DATE", "1", "7",
                                    "2001", "%INDEXEND%DATE", "%INDEX%DATE", "30", "6", "2003",
                                    "%INDEXEND%DATE", "40", "12", "1"});
    EXPECT_NE(text.find(hist), std::string::npos);

    // The clubs come back through the numbering once the clubs are known.
    CPlayer& back = ReadPerson(text);
    ResolvePlayerReferences(back);
    EXPECT_EQ(back.history, p.history);
    EXPECT_EQ(back.comment, "note");
    EXPECT_EQ(back.extraByte, 17);
    EXPECT_EQ(WrittenText([&](CKLFile& f) { return WritePlayerText(f, back); }), text);

    // An entry whose club is gone keeps its dates and figures; the repair drops only the club.
    // A block holding fewer entries than its count says keeps those it holds.
    std::string damaged = text;
    damaged.replace(damaged.find("\r\n196610\r\n"), 10, "\r\n196617\r\n");
    damaged.replace(damaged.find("%INDEX%HIST\r\n2\r\n"), 16, "%INDEX%HIST\r\n5\r\n");
    CPlayer& gone = ReadPerson(damaged);
    ResolvePlayerReferences(gone);
    RepairPlayer(gone, 3);
    ASSERT_EQ(gone.history.size(), 2u);
    EXPECT_EQ(gone.history[0].club, 0u);
    EXPECT_EQ(gone.history[0].matches, 40);
    EXPECT_EQ(gone.history[0].left, DayNumber(2003, 6, 30));
    EXPECT_EQ(gone.history[1], p.history[1]);
}

TEST_F(PersonRecords, OlderGenerationsAndMissingRecordsAreRefused) {
    const std::string text = Lines(GoldenPlayerLines()) + Lines(GoldenPlayerLines());
    CKLFile file;
    file.OpenReadBuffer(text + Lines({"%INDEXEND%CLUB1"}));
    CPlayer& p = NewPerson();
    const std::string name = p.firstName.str();
    EXPECT_FALSE(ReadPlayerText(file, p, 0x2005FFFF));
    EXPECT_EQ(p.firstName, name);
    // The stream stands behind the refused record; the next one reads.
    EXPECT_TRUE(ReadPlayerText(file, p, kTextFormatVersion));
    EXPECT_EQ(p.firstName, "Jean");
    // No record left within the club: the position stays.
    const size_t before = file.Position();
    EXPECT_FALSE(ReadPlayerText(file, p, kTextFormatVersion));
    EXPECT_EQ(file.Position(), before);
    EXPECT_FALSE(ReadStaffText(file, p));
    EXPECT_EQ(file.Position(), before);
}

// Damaged records: every reader stays inside the record, and the load repair leaves every
// value in its range.
TEST_F(PersonRecords, DamagedPlayerRecordsLoadIntoRepairedValues) {
    std::vector<std::string> golden = GoldenPlayerLines();
    const std::vector<std::string> body(golden.begin() + 1, golden.end() - 1);
    std::vector<std::vector<std::string>> bodies = {
        {},
        {"Only", "names"},
        std::vector<std::string>(body.begin(), body.begin() + 40),  // cut inside the attributes
        std::vector<std::string>(300, "-1"),                        // too many, out of range
        std::vector<std::string>(300, "garbage \xFF"),
        std::vector<std::string>(300, "99999999999"),
    };
    std::vector<std::string> extra = body;  // extra lines before the end marker
    extra.insert(extra.end(), {"1", "2", "%INDEX%DATE", "%INDEXEND%DATE", "x"});
    bodies.push_back(extra);
    std::vector<std::string> noDates;  // the nested records missing
    for (const std::string& line : body) {
        if (!line.starts_with("%")) {
            noDates.push_back(line);
        }
    }
    bodies.push_back(noDates);

    for (size_t n = 0; n < bodies.size(); ++n) {
        std::vector<std::string> lines{"%INDEX%PLAYER"};
        lines.insert(lines.end(), bodies[n].begin(), bodies[n].end());
        lines.push_back("%INDEXEND%PLAYER");
        const std::vector<std::string> next = GoldenPlayerLines();
        lines.insert(lines.end(), next.begin(), next.end());

        CKLFile file;
        file.OpenReadBuffer(Lines(lines));
        CPlayer& p = NewPerson();
        ASSERT_TRUE(ReadPlayerText(file, p, kTextFormatVersion)) << n;
        ResolvePlayerReferences(p);
        RepairPlayer(p, 3);
        EXPECT_LE(p.firstName.size(), 15u);
        EXPECT_GE(p.nationality, 1) << n;
        EXPECT_LE(p.nationality, 206) << n;
        EXPECT_GE(p.shirtNumbers[0], 1) << n;
        EXPECT_LE(p.shirtNumbers[1], 99) << n;
        EXPECT_GE(p.positions[0], 1) << n;
        for (uint8_t position : p.positions) {
            EXPECT_LE(position, 17) << n;
        }
        for (uint8_t attribute : p.attributes) {
            EXPECT_LE(attribute, 99) << n;
        }
        EXPECT_LE(p.Talent(), 4) << n;
        EXPECT_LE(p.Foot(), 3) << n;
        EXPECT_LE(p.shoes, 5) << n;
        EXPECT_GE(p.appearance[4], 150) << n;
        EXPECT_LE(p.appearance[5], 150) << n;
        EXPECT_LE(p.leagueExperience, 6) << n;
        EXPECT_LE(p.internationalExperience, 4) << n;
        EXPECT_LE(std::popcount(static_cast<unsigned>(p.contract & 0x3C)), 1) << n;
        EXPECT_GE(p.joinedYear, 1980) << n;
        EXPECT_LE(p.secondYear, 2015) << n;

        // Written again in both forms without trouble, and the next record is intact.
        EXPECT_FALSE(WrittenText([&](CKLFile& f) { return WritePlayerText(f, p); }).empty());
        EXPECT_FALSE(TwoPass([&](CMemStream& s) { WritePlayerBinary(s, names, p, 0); }).empty());
        CPlayer& q = NewPerson();
        ASSERT_TRUE(ReadPlayerText(file, q, kTextFormatVersion)) << n;
        EXPECT_EQ(q.extraByte, 9) << n;
        EXPECT_TRUE(file.AtEnd()) << n;
    }

    // A file that ends inside the record: read to the end, nothing more.
    CKLFile cut;
    cut.OpenReadBuffer(Lines(std::vector<std::string>(golden.begin(), golden.begin() + 30)));
    CPlayer& p = NewPerson();
    EXPECT_TRUE(ReadPlayerText(cut, p, kTextFormatVersion));
    EXPECT_TRUE(cut.AtEnd());
}

}  // namespace
}  // namespace kadrex

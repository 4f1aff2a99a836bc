// The country record: its text record line by line, the club and pool sections, the binary
// records, the collections and the country copy.
#include "world/country.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "competitions/countrycompetitions.h"
#include "competitions/dbleague.h"
#include "persistence/klfile.h"
#include "persistence/memstream.h"
#include "persistence/namepool.h"
#include "support/completeworld.h"
#include "world/clubtestutil.h"
#include "world/pendingentries.h"
#include "world/staff.h"
#include "world/world.h"

namespace kadrex {
namespace {

using clubtest::Bytes;
using clubtest::ImageBuilder;
using clubtest::Lines;
using clubtest::TwoPass;

// Writes the country's text record into a memory buffer, expecting the write to succeed, and
// returns exactly what was written.
std::string CountryText(const CCountry& country) {
    CKLFile file;
    file.OpenWriteBuffer();
    EXPECT_TRUE(country.WriteText(file));
    file.Close();
    return file.Written();
}

// A country of `clubs` clubs and a national team, without competitions.
std::unique_ptr<CWorld> WorldWithClubs(int clubs, int country = 9) {
    // The fixed random source makes whatever the world draws the same on each run. The national
    // team is inserted after the created clubs, and the text numbering is rebuilt only once all
    // clubs are in place.
    auto world = std::make_unique<CWorld>();
    world->SetRandomSource(std::make_unique<CFixedRandomSource>(3));
    for (int n = 0; n < clubs; ++n) {
        world->Country(country).CreateClub();
    }
    world->Country(country).InsertClub(
        std::make_unique<CClub>(world.get(), MakeClubId(country, kNationalTeamLocal)));
    world->RebuildTextNumbering();
    return world;
}

// Distinct values in every field of the country's own settings.
void FillSettings(CCountry& c) {
    // Every value differs from its neighbours, so a field written in the wrong place would show up
    // in the line-by-line record. The notes hold a CR LF to test how line breaks are kept.
    c.names[0] = "Frankreich";
    c.shortCodes[0] = "FRA";
    // Positions 5 and 11 hold 0: the text record writes them as 0, while the binary record raises
    // them to 1.
    c.ruleBytes = {0, 1, 2, 3, 4, 0, 6, 7, 8, 9, 10, 0, 12, 13, 14, 15};
    c.ruleValue1 = -5;
    c.associationName = "FFF";
    c.languages = {2, 1, 0, 0};
    c.languageFrequencies = {60, 30, 0, 0};
    c.presidentFirstName = "Noel";
    c.presidentSurname = "Graet";
    c.presidentBirthDate = DayNumber(1954, 3, 8);
    c.journalists[0] = {"A", "B"};
    c.journalists[1] = {"C", "D"};
    c.journalists[2] = {"E", "F"};
    c.ruleChars = {-1, -2, -3, 4, 5, 6};
    // The three rows of five are written column by column in the text record (11, 21, 31, 12, ...)
    // but row by row in the binary one.
    c.ruleRows = {{{11, 12, 13, 14, 15}, {21, 22, 23, 24, 25}, {31, 32, 33, 34, 35}}};
    c.cupSettings = {101, 102, 103};
    c.flags = CCountry::kFlagCreateNames;
    c.climate = 3;
    c.ruleWords = {1001, 1002, 1003, 1004, 1005, 1006};
    c.foreignTransferProbability = 40;
    c.transferPhases = {30, 300};
    c.nationalCoach.firstName = "Didier";
    c.nationalCoach.surname = "Deschamps";
    c.generatedPlayerLevel = 55;
    c.ruleValues = {-1, 2, 3, 4, 5};
    c.magazine = "L'Equipe";
    c.continentalTitles = 2;
    c.worldTitles = 1;
    c.continentalFinals = 3;
    c.worldFinals = 4;
    c.notes = "first\r\nsecond";
}

// Only stadium 4 is in use, so the stadium list counts 1 and holds a single record with the
// new-stadium defaults; stadium 1 is left out.
TEST(CountryText, EmptyCountryRecordLineByLine) {
    CWorld world;
    CCountry& country = world.Country(9);
    FillSettings(country);
    CStadium stadium = NewStadium(4);
    country.stadiums[1] = NewStadium(1);
    country.stadiums[1].inUse = false;
    country.stadiums[4] = stadium;
    country.nationalStadium = 4;  // the first stadium in use: text number 1

    // The birth date is written as day, month, year. The national coach's unset fields appear as
    // an empty line, zeros and the date 1 1 1980, and the CR LF in the notes is written as a tab.
    const std::string expected = Lines({
        "%INDEX%COUNTRY",
        "%INDEX%VERSION",
        "537264132",
        "%INDEXEND%VERSION",
        "0",  // completeness
        "%INDEX%COMPETITION",
        "0",
        "%INDEXEND%COMPETITION",
        "%INDEX%CLUBS",
        "0",
        "%INDEXEND%CLUBS",
        "%INDEX%REFEREES",
        "0",
        "%INDEXEND%REFEREES",
        "%INDEX%SPONSORS",
        "0",
        "%INDEXEND%SPONSORS",
        "%INDEX%STAFFS",
        "0",
        "%INDEXEND%STAFFS",
        "%INDEX%STADIUMS",
        "1",
        "%INDEX%STADIUM",
        "0",
        "Nouveau stade",
        "Emplacement",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "%INDEXEND%STADIUM",
        "%INDEXEND%STADIUMS",
        "%INDEX%ADDMANAGER",
        "0",
        "%INDEXEND%ADDMANAGER",
        "%INDEX%PLAYERPOOL",
        "0",
        "%INDEXEND%PLAYERPOOL",
        "%INDEX%COUNTRY_MIST",
        "Frankreich",
        "FRA",
        "1",
        "-5",
        "FFF",
        "2,1,0,0",
        "60,30,0,0",
        "2",
        "3",
        "Noel",
        "Graet",
        "%INDEX%DATE",
        "8",
        "3",
        "1954",
        "%INDEXEND%DATE",
        "A",
        "B",
        "C",
        "D",
        "E",
        "F",
        "-1",
        "-2",
        "-3",
        "4",
        "5",
        "6",
        "11",
        "21",
        "31",
        "12",
        "22",
        "32",
        "13",
        "23",
        "33",
        "14",
        "24",
        "34",
        "15",
        "25",
        "35",
        "101",
        "4",
        "1",
        "103",
        "102",
        "0",
        "6",
        "7",
        "8",
        "9",
        "10",
        "0",
        "2",
        "12",
        "13",
        "3",
        "1001",
        "1002",
        "1003",
        "1004",
        "1005",
        "1006",
        "40",
        "30",
        "300",
        "%INDEX%MANAGER",
        "Didier",
        "Deschamps",
        "",
        "0",
        "%INDEX%DATE",
        "1",
        "1",
        "1980",
        "%INDEXEND%DATE",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "%INDEXEND%MANAGER",
        "55",
        "-1",
        "2",
        "3",
        "4",
        "5",
        "14",
        "15",
        "L'Equipe",
        "2",
        "1",
        "3",
        "4",
        "first\tsecond",
        "%INDEXEND%COUNTRY_MIST",
        "%INDEXEND%COUNTRY",
    });
    EXPECT_EQ(CountryText(country), expected);

    // Read back into a fresh world and written again: the same record.
    CWorld other;
    CKLFile file;
    file.OpenReadBuffer(expected);
    CCountry& copy = other.Country(9);
    // Reading the record back gives one stadium, and the national stadium comes back as its text
    // number 1. The tab in the notes turns back into CR LF, so writing again gives the same text.
    ASSERT_TRUE(copy.ReadText(file));
    copy.AfterReading();
    EXPECT_EQ(copy.nationalStadium, 1u);
    EXPECT_EQ(copy.notes, "first\r\nsecond");
    copy.nationalStadium = 1;
    EXPECT_EQ(CountryText(copy), expected);
}

// Seven, eight and nine clubs sit on either side of the summary threshold. Each world is built
// fresh, so the club count line and the club numbering start from 1.
TEST(CountryText, ClubsSummaryAndCompleteness) {
    struct Case {
        int clubs;
        bool summary;
    };
    // The summary is written when the club count without the national team is 8 or more.
    const Case cases[] = {{7, false}, {8, true}, {9, true}};
    for (const Case& c : cases) {
        auto world = WorldWithClubs(c.clubs);
        const CCountry& country = world->Country(9);
        const std::string text = CountryText(country);
        EXPECT_FALSE(country.IsComplete());
        // The two index lines before it take 16 characters each, so the version line starts at
        // offset 32. It is followed by its end marker and the completeness line, which is 0 here.
        EXPECT_EQ(text.find("537264132\r\n%INDEXEND%VERSION\r\n0\r\n"), 32u) << c.clubs;
        EXPECT_EQ(text.find("%INDEX%COMPETITIONPART") != std::string::npos, c.summary) << c.clubs;
        // The count line holds only the created clubs, although the national team is written as a
        // record too.
        EXPECT_NE(text.find("%INDEX%CLUBS\r\n" + std::to_string(c.clubs) + "\r\n%INDEX%CLUB1\r\n"),
                  std::string::npos);
        // The national team is the last club, numbered 65535.
        const size_t national = text.find("%INDEX%CLUB65535\r\n");
        ASSERT_NE(national, std::string::npos);
        EXPECT_GT(national, text.find("%INDEXEND%CLUB" + std::to_string(c.clubs) + "\r\n"));
        EXPECT_NE(text.find("%INDEXEND%CLUB65535\r\n%INDEXEND%CLUBS\r\n"), std::string::npos);
    }
    // The completeness line follows the country, not the file.
    auto world = test::MakeCompleteWorld();
    const std::string text = CountryText(world->Country(test::kHomeCountry));
    EXPECT_EQ(text.find("537264132\r\n%INDEXEND%VERSION\r\n1\r\n"), 32u);
}

TEST(CountryText, PoolEntriesWithoutSurnameAreNeitherCountedNorWritten) {
    CWorld world;
    CCountry& country = world.Country(5);
    CPoolEntry used;
    used.surname = "Jung";
    country.playerPool = {CPoolEntry{}, used, CPoolEntry{}, used};
    EXPECT_EQ(country.PoolEntriesInUse(), 2);
    const std::string text = CountryText(country);
    const size_t pool = text.find("%INDEX%PLAYERPOOL\r\n2\r\n");
    ASSERT_NE(pool, std::string::npos);
    size_t records = 0;
    // Each search starts one character past the last match, so every PL_POOL record after the
    // count line is counted once.
    for (size_t at = text.find("%INDEX%PL_POOL", pool); at != std::string::npos;
         at = text.find("%INDEX%PL_POOL", at + 1)) {
        ++records;
    }
    EXPECT_EQ(records, 2u);
}

TEST(CountryText, DamagedClubEndsTheClubListAndTheRestStillLoads) {
    auto source = WorldWithClubs(3);
    source->Country(9).AddReferee(CReferee{"Hans", "Merk", 1});
    std::string text = CountryText(source->Country(9));
    // Club 2 loses its record: club 3 and the national team are not looked for.
    const size_t begin = text.find("%INDEX%CLUB2\r\n");
    // Adding 17, the length of the end marker with its CR LF, makes the erase take club 2's whole
    // record.
    const size_t end = text.find("%INDEXEND%CLUB2\r\n") + 17;
    text.erase(begin, end - begin);

    CWorld world;
    CKLFile file;
    file.OpenReadBuffer(text);
    // Reading still succeeds: only club 1 is kept, the referee written after the clubs is still
    // read, and the file is consumed to its end.
    ASSERT_TRUE(world.Country(9).ReadText(file));
    EXPECT_EQ(world.Country(9).ClubCount(), 1);
    EXPECT_EQ(world.Country(9).referees.size(), 1u);
    EXPECT_TRUE(file.AtEnd());

    // No record at all: nothing read.
    CKLFile empty;
    // Text with a clubs section but no COUNTRY record makes ReadText return false.
    empty.OpenReadBuffer("%INDEX%CLUBS\r\n0\r\n%INDEXEND%CLUBS\r\n");
    EXPECT_FALSE(world.Country(10).ReadText(empty));
}

// A country file of three clubs with three players and an assistant coach each (ids 1 to 12
// in club order, named after their ids), a national team and two additional managers.
std::string ClubsAndManagersText() {
    // Ids run from 1 to 12 in club order, and the fourth person of each club is an assistant
    // coach. Additional manager 2 shares its id with a player, while manager 40 has an id of its
    // own.
    CWorld source;
    CCountry& country = source.Country(9);
    PersonId id = 1;
    for (int n = 0; n < 3; ++n) {
        CClub* club = country.CreateClub();
        for (int k = 0; k < 4; ++k, ++id) {
            const uint8_t kind = k == 3 ? staffkind::kAssistantCoach : 0;
            CPlayer* person = source.CreatePerson(id, false, kind, 9);
            person->surname = "Surname" + std::to_string(id);
            club->squad.Add(id);
        }
    }
    country.InsertClub(std::make_unique<CClub>(&source, MakeClubId(9, kNationalTeamLocal)));
    for (PersonId manager : {2U, 40U}) {
        auto person = std::make_unique<CPlayer>(&source, manager, staffkind::kManager, 9);
        person->surname = "Manager" + std::to_string(manager);
        country.AddAdditionalManager(std::move(person));
    }
    source.RebuildTextNumbering();
    return CountryText(country);
}

// The text with the first of each `what` replaced by its `with`, in turn.
std::string Edited(std::string text,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> edits) {
    // Each edit searches the text as already changed by the earlier edits. A missing target fails
    // the test but leaves the text as it was.
    for (const auto& [what, with] : edits) {
        const size_t at = text.find(what);
        EXPECT_NE(at, std::string::npos) << what;
        if (at != std::string::npos) {
            text.replace(at, what.size(), with);
        }
    }
    return text;
}

// What reading country files leaves in the world: the records of `countries` and their
// additional managers, every person of the registry, the import scopes and the next running
// club number.
std::string WorldState(CWorld& world, const std::vector<int>& countries) {
    // The numbering is rebuilt first so that both worlds write with the same numbers. Read ids 0
    // to 13 cover id 0, the twelve ids of the file and one beyond them.
    world.RebuildTextNumbering();
    std::string state;
    const auto person = [&](const CPlayer& p) {
        state += std::to_string(p.id) + " " + std::to_string(p.kind) + " " + p.firstName.str() +
                 " " + p.surname.str() + "\n";
    };
    for (int n : countries) {
        const CCountry& country = world.Country(n);
        state += CountryText(country);
        for (const auto& [id, manager] : country.additionalManagers) {
            person(*manager);
        }
        for (const auto& [id, club] : country.Clubs()) {
            for (PersonId read = 0; read <= 13; ++read) {
                state += std::to_string(world.ScopedPersonId(id, read)) + " ";
            }
        }
    }
    for (const auto& [id, p] : world.Persons()) {
        person(*p);
    }
    for (const auto& [read, given] : world.IdRemap()) {
        state += std::to_string(read) + ">" + std::to_string(given) + " ";
    }
    return state + "next club " + std::to_string(world.NextNewClubNumber());
}

TEST(CountryText, FilesReadAwayAndEnteredInOrderEndAsReadOneByOne) {
    const std::string plain = ClubsAndManagersText();
    // The order matters: country 4 reads the ids that country 3 has already taken, and country 8
    // reads them after all the others.
    const std::vector<std::pair<int, std::string>> files = {
        {3, plain},
        // Every id taken: each is given anew, in the order read.
        {4, plain},
        // A player without names takes default names that count the persons before it; a
        // missing staff record discards its person; id 0 and an id read twice in one club.
        {5, Edited(plain, {{"\r\n2\r\n%INDEX%PLAYER", "\r\n0\r\n%INDEX%PLAYER"},
                           {"\r\n3\r\n%INDEX%PLAYER", "\r\n1\r\n%INDEX%PLAYER"},
                           {"%INDEX%STAFF", "%INDEX%STAFX"},
                           {"%INDEX%PLAYER\r\n",
                            "%INDEX%PLAYER\r\n%INDEXEND%PLAYER\r\n%INDEX%IGNORED\r\n"}})},
        // A competition record without its end marker: the competitions end at the end of the
        // file, and nothing behind them is read.
        {6, Edited(plain, {{"%INDEX%COMPETITION\r\n0\r\n",
                            "%INDEX%COMPETITION\r\n1\r\n%INDEX%COMP0\r\nX\r\nY\r\n"}})},
        // No country record at all.
        {7, "%INDEX%CLUBS\r\n0\r\n%INDEXEND%CLUBS\r\n"},
        {8, plain},
    };
    std::vector<int> countries;
    for (const auto& [n, text] : files) {
        countries.push_back(n);
    }

    // ReadText's result is ignored, and AfterReading runs even for country 7, whose file holds no
    // record, just as on the read-away path.
    CWorld oneByOne;
    for (const auto& [n, text] : files) {
        CKLFile file;
        file.OpenReadBuffer(text);
        oneByOne.Country(n).ReadText(file);
        oneByOne.Country(n).AfterReading();
    }

    // Every file read away before any is entered: the farthest the reads can run ahead.
    CWorld away;
    // Each file keeps its own heap object open until its country is entered, because
    // EnterCountryReadAway is given that same file together with its pending entries.
    std::vector<std::unique_ptr<CKLFile>> opened;
    std::vector<CPendingEntries> pending(files.size());
    std::vector<bool> found;
    for (size_t i = 0; i < files.size(); ++i) {
        opened.push_back(std::make_unique<CKLFile>());
        opened.back()->OpenReadBuffer(files[i].second);
        found.push_back(away.Country(files[i].first).ReadTextAway(*opened.back(), pending[i]));
    }
    // Reading away alone has put no person into the world yet.
    EXPECT_EQ(away.PersonCount(), 0u);
    for (size_t i = 0; i < files.size(); ++i) {
        const int n = files[i].first;
        // Only files whose country record was found are entered, but AfterReading runs for every
        // country, matching the one-by-one path.
        if (found[i]) {
            away.EnterCountryReadAway(n, *opened[i], pending[i]);
        }
        away.Country(n).AfterReading();
    }
    // The fifth file, country 7, is the only one without a country record.
    EXPECT_EQ(found, (std::vector<bool>{true, true, true, true, false, true}));

    const std::string expected = WorldState(oneByOne, countries);
    // Equal states show that reading ahead changes none of the following: the records, the persons
    // and their ids, the scopes, the id remap or the next club number.
    EXPECT_EQ(WorldState(away, countries), expected);
    // The cases are what they say they are.
    EXPECT_NE(expected.find("Pr\xE9nom"), std::string::npos);
    // Country 6 has no clubs, because its reading ended inside the competitions.
    EXPECT_EQ(oneByOne.Country(6).ClubCount(), 0);
    EXPECT_EQ(oneByOne.Country(8).additionalManagers.size(), 2u);
}

// The header's second argument picks a language index and its third selects the single-language
// form. Here (2, 0) writes all five names, and (2, 1) writes only names[2], "F". The full header
// returns false here, while the complete country below returns true.
TEST(CountryBinary, HeaderAndFullRecord) {
    auto world = WorldWithClubs(0);
    CCountry& country = world->Country(9);
    FillSettings(country);
    country.names = {"D", "E", "F", "S", "I"};
    country.shortCodes = {"DEU", "GER", "ALL", "ALE", "GERM"};
    country.regionByte = 0x21;
    country.staff.push_back(CStaffEntry{"Karl", "Scout", 20, 7, 2, 0, 0});
    CPoolEntry junior;
    junior.surname = "Jung";
    country.playerPool = {CPoolEntry{}, junior};

    EXPECT_EQ(TwoPass([&](CMemStream& s) { EXPECT_FALSE(country.WriteBinaryHeader(s, 2, 0)); }),
              ImageBuilder().U8(0).Str("D").Str("E").Str("F").Str("S").Str("I").U8(0x21).bytes);
    EXPECT_EQ(TwoPass([&](CMemStream& s) { country.WriteBinaryHeader(s, 2, 1); }),
              ImageBuilder().U8(0).Str("F").U8(0x21).bytes);

    CNamePool names;
    SClubBinaryContext context;
    context.names = &names;
    // Both passes use the same name pool, so the expected indices are asked of it after writing.
    // The fifth short code, "GERM", is cut to three characters.
    const Bytes image = TwoPass([&](CMemStream& s) { country.WriteBinary(s, 0, 0, context); });
    const uint8_t g = 2;
    ImageBuilder head;
    // The first stream position: where the record goes on, as the measuring pass found it.
    head.U32(4).Str("DEU").Str("GER").Str("ALL").Str("ALE").Str("GER");
    head.U8(1).Str("FFF").U8(2).U8(1).U8(0).U8(0);
    // 60 and 30 add up to 90, and the missing 10 goes to the first language.
    head.U8(70).U8(30).U8(0).U8(0);  // frequencies raised to a sum of 100
    head.U8(2).U8(3).U8(13).U8(3);
    head.U8(g)
        .U16(static_cast<uint16_t>(names.NameIndex(g, 1, "Noel", false)))
        .U16(static_cast<uint16_t>(names.NameIndex(g, 4, "Graet", false)))
        .U32(DayNumber(1954, 3, 8));
    // The negative rule chars -1, -2 and -3 appear as the bytes 0xFF, 0xFE and 0xFD.
    head.U8(0xFF).U8(0xFE).U8(0xFD).U8(4).U8(5).U8(6);
    // The binary record writes the rule rows row by row: 11 to 15, then 21 to 25, then 31 to 35.
    for (int row = 1; row <= 3; ++row) {
        for (int k = 1; k <= 5; ++k) {
            head.U8(static_cast<uint8_t>(10 * row + k));
        }
    }
    head.U8(4);
    head.U8(1).U8(6).U8(7).U8(8).U8(9).U8(10).U8(1);  // rule bytes 5 and 11 raised to 1
    head.U8(CCountry::kFlagCreateNames).U8(12).U8(55);
    // The rule value -1 is written as the 32-bit 0xFFFFFFFF.
    head.U32(0xFFFFFFFF).U32(2).U32(3).U32(4).U32(5).U8(14).U8(15);
    head.U16(2).U16(1).U16(3).U16(4);
    for (uint16_t w : {1001, 1002, 1003, 1004, 1005, 1006}) {
        head.U16(w);
    }
    head.U8(40).U32(30).U32(300);
    head.U32(0).U32(0x3F800000).U32(0x3F000000);  // no summary: 0 clubs, factors 1.0 and 0.5
    // The competition block: its length from the measuring pass, no nodes, dword 0, word 0.
    head.U32(10).U32(0).U16(0);
    ASSERT_GT(image.size(), head.bytes.size());
    EXPECT_EQ(Bytes(image.begin(), image.begin() + static_cast<long>(head.bytes.size())),
              head.bytes);
    // The record itself is unchanged by the normalised frequencies.
    EXPECT_EQ(country.languageFrequencies, (std::array<uint8_t, 4>{60, 30, 0, 0}));
    // The tail: one referee count 0, the staff entry, dword 0, one pool entry.
    ImageBuilder tail;
    tail.U32(0).U32(1);
    tail.U8(1)
        .U16(static_cast<uint16_t>(names.NameIndex(1, 1, "Karl", false)))
        .U16(static_cast<uint16_t>(names.NameIndex(1, 4, "Scout", false)))
        .U8(13)
        .U8(0x42)
        .U8(0)
        .U8(0);
    // Of the two pool entries only the one with a surname is written, so the count is 1.
    tail.U32(0).U32(1);
    tail.U8(g).U16(0).U16(static_cast<uint16_t>(names.NameIndex(g, 4, "Jung", false))).U16(0);
    tail.U8(0).U8(0).U32(0);
    ASSERT_GT(image.size(), tail.bytes.size());
    EXPECT_EQ(Bytes(image.end() - static_cast<long>(tail.bytes.size()), image.end()), tail.bytes);

    // The single-language form: no stream position, one short code, no frequencies.
    const Bytes single = TwoPass([&](CMemStream& s) { country.WriteBinary(s, 3, 1, context); });
    ImageBuilder shortHead;
    shortHead.Str("ALE").U8(1).Str("FFF").U8(2).U8(1).U8(0).U8(0).U8(2).U8(3);
    EXPECT_EQ(Bytes(single.begin(), single.begin() + static_cast<long>(shortHead.bytes.size())),
              shortHead.bytes);
}

TEST(CountryBinary, CompleteCountryWritesItsClubsInIdOrderThenTheNationalTeam) {
    auto world = test::MakeCompleteWorld();
    CCountry& country = world->Country(test::kHomeCountry);
    CMemStream header;
    // Unlike the incomplete country above, the complete country's header returns true.
    EXPECT_TRUE(country.WriteBinaryHeader(header, 0, 0));

    CNamePool names;
    SClubBinaryContext context;
    context.names = &names;
    // In the measuring pass every club records where its record goes on: ascending, the
    // national team last.
    CMemStream stream;
    country.WriteBinary(stream, 0, 0, context);
    // Starting from 0, each club's position must exceed the one before, in the order Clubs()
    // yields the clubs.
    uint32_t previous = 0;
    for (const auto& [id, club] : country.Clubs()) {
        EXPECT_GT(club->streamPosition, previous) << id;
        previous = club->streamPosition;
    }
    // Allocate sizes the buffer from the measuring pass, and the second pass must fill it exactly
    // for Complete to succeed.
    ASSERT_TRUE(stream.Allocate());
    country.WriteBinary(stream, 0, 0, context);
    EXPECT_TRUE(stream.Complete());
}

// Each collection returns 0 once it is full, and a removed number is the next one handed out:
// referee 17, sponsor 1, and stadium 3, the lowest of the freed numbers 3 and 250.
TEST(CountryCollections, LimitsAndLowestFreeNumbers) {
    CWorld world;
    CCountry& country = world.Country(7);
    for (int i = 1; i <= CReferee::kMaxPerCountry; ++i) {
        ASSERT_EQ(country.AddReferee(CReferee{}), i);
    }
    EXPECT_EQ(country.AddReferee(CReferee{}), 0);
    country.RemoveReferee(17);
    EXPECT_EQ(country.AddReferee(CReferee{}), 17);

    for (int i = 1; i <= CSponsor::kMaxPerCountry; ++i) {
        ASSERT_EQ(country.AddSponsor(CSponsor{}), i);
    }
    EXPECT_EQ(country.AddSponsor(CSponsor{}), 0);
    country.RemoveSponsor(1);
    EXPECT_EQ(country.AddSponsor(CSponsor{}), 1);

    for (int i = 1; i <= CStadium::kMaxPerCountry; ++i) {
        ASSERT_EQ(country.AddStadium(), static_cast<uint32_t>(i));
    }
    EXPECT_EQ(country.AddStadium(), 0u);
    country.RemoveStadium(250);
    country.RemoveStadium(3);
    EXPECT_EQ(country.AddStadium(), 3u);
    EXPECT_EQ(country.stadiums.at(3).name, "Nouveau stade");
    // Text numbers skip the removed stadium 250, so stadium 251 has text number 250, and text
    // number 250 leads back to it.
    EXPECT_EQ(country.StadiumTextNumber(251), 250u);
    EXPECT_EQ(country.StadiumAtTextNumber(250), 251u);

    auto manager = std::make_unique<CPlayer>(&world, 40, 1, 7);
    EXPECT_TRUE(country.AddAdditionalManager(std::move(manager)));
    // An id already held and id 0 are both refused.
    EXPECT_FALSE(country.AddAdditionalManager(std::make_unique<CPlayer>(&world, 40, 1, 7)));
    EXPECT_FALSE(country.AddAdditionalManager(std::make_unique<CPlayer>(&world, 0, 1, 7)));
    EXPECT_TRUE(country.RemoveAdditionalManager(40));
}

TEST(CountryClubs, CreateAndDeleteClubs) {
    auto world = test::MakeCompleteWorld();
    CCountry& country = world->Country(test::kHomeCountry);
    CClub* club = country.CreateClub();
    ASSERT_NE(club, nullptr);
    // The new club takes local number 13, is located in the home country and is marked as created
    // in the editor.
    EXPECT_EQ(club->id, MakeClubId(test::kHomeCountry, 13));
    EXPECT_EQ(club->locationCountry, test::kHomeCountry);
    EXPECT_NE(club->stadiumFlags & CClub::kStadiumCreatedInEditor, 0);

    // Club 2 is partner and rival of club 1 and plays in the league.
    CClub& first = *country.FindClub(MakeClubId(test::kHomeCountry, 1));
    const ClubId second = MakeClubId(test::kHomeCountry, 2);
    // The partner carries kSecondTeamBit, yet deleting club 2 still clears it, together with the
    // rival slot that names club 2.
    first.partner = second | kSecondTeamBit;
    first.rivals = {MakeClubId(test::kHomeCountry, 3), second, 0, 0};
    const auto* league =
        world->Competitions().FindAs<CDBLeagueBase>(TopLeagueId(test::kHomeCountry));
    ASSERT_GE(league->FindTeam(second), 0);
    EXPECT_TRUE(country.DeleteClub(second));
    EXPECT_EQ(country.FindClub(second), nullptr);
    EXPECT_EQ(first.partner, 0u);
    EXPECT_EQ(first.rivals[1], 0u);
    EXPECT_LT(league->FindTeam(second), 0);
    EXPECT_FALSE(country.DeleteClub(second));
    // The national team cannot be deleted.
    EXPECT_FALSE(country.DeleteClub(MakeClubId(test::kHomeCountry, kNationalTeamLocal)));
    // A new club takes the freed number.
    EXPECT_EQ(country.CreateClub()->id, second);
}

// Each case copies into a fresh target with two clubs, a national team and empty collections, so a
// size of 0 means the option left that collection out. The names, the magazine and the transfer
// phases are copied whatever the options.
TEST(CountryCopy, OwnFieldsAlwaysAndCollectionsByOption) {
    auto source = test::MakeCompleteWorld();
    const CCountry& from = source->Country(test::kHomeCountry);
    struct Case {
        uint32_t options;
        size_t referees;
        size_t pool;
        size_t stadiums;
        size_t staff;
        int clubs;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 3},
        {countrycopy::kReferees | countrycopy::kPlayerPool, 3, 3, 0, 0, 3},
        {countrycopy::kStadiums | countrycopy::kStaff, 0, 0, 3, 2, 3},
        {countrycopy::kClubs, 0, 0, 0, 0, 13},
    };
    for (const Case& c : cases) {
        auto target = WorldWithClubs(2, test::kHomeCountry);
        CCountry& to = target->Country(test::kHomeCountry);
        CopyCountry(to, from, c.options);
        EXPECT_EQ(to.names, from.names);
        EXPECT_EQ(to.magazine, "Kicker");
        EXPECT_EQ(to.transferPhases, from.transferPhases);
        EXPECT_EQ(to.referees.size(), c.referees) << c.options;
        EXPECT_EQ(to.playerPool.size(), c.pool) << c.options;
        EXPECT_EQ(to.stadiums.size(), c.stadiums) << c.options;
        EXPECT_EQ(to.staff.size(), c.staff) << c.options;
        EXPECT_EQ(to.ClubCount(), c.clubs) << c.options;
    }
}

}  // namespace
}  // namespace kadrex

/*
 * Tests the club record in its text and binary forms and the rules around it. The text tests read
 * a hand-built golden record of marker lines and values, check the parsed fields and write it back
 * for byte equality. Other text tests bend or damage that record and check what ReadText,
 * ResolveTextReferences and Repair leave behind. The binary tests build the expected image field
 * by field with ImageBuilder and compare it with what WriteBinary produces through TwoPass. The
 * rest cover the static helpers, Repair, team figures and CopyClub, mostly on clubs of the
 * ClubWorld fixture's world.
 */
#include "world/club.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/namepool.h"
#include "persistence/recordversion.h"
#include "world/clubtestutil.h"
#include "world/player.h"
#include "world/playerio.h"
#include "world/staff.h"

namespace kadrex {
namespace {

using clubtest::Bytes;
using clubtest::ClubWorld;
using clubtest::ImageBuilder;
using clubtest::kCountry;
using clubtest::Lines;
using clubtest::TwoPass;
using clubtest::WrittenText;

// --- the text record ---

// The player of the golden record, written by the player record's own writer.
CPlayer GoldenPlayer(CWorld& world) {
    // Person id 12 is the id the golden test later expects first in the squad and finds in the
    // world under the surname Klein.
    CPlayer player(&world, 12, 0, kCountry);
    player.firstName = "Karl";
    player.surname = "Klein";
    player.positions[0] = 4;
    return player;
}

// Builds the golden record line by line in read order. The player record comes in already written,
// so the club record embeds exactly the text the player writer produces and the byte comparison of
// the club writer covers it too.
std::vector<std::string> GoldenClubLines(const std::string& playerRecord) {
    std::vector<std::string> lines = {
        "%INDEX%CLUB2",
        "%INDEX%VERSION",
        "537264132",
        "%INDEXEND%VERSION",
        R"("Alpha","Alpha E","Alpha F","Alpha S","Alpha I")",
        R"("Alpha R","Alpha RE","Alpha RF","Alpha RS","Alpha RI")",
        R"("ALP","ALE","ALF","ALS","ALI")",
        R"("ALR","","","","")",
        "1,2,3,4,5",
        "6,7,8,9,10",
        "11,12,13,14,15",
        R"("ALPH","ALPE","ALPF","ALPS","ALPI")",
        "21,22,23,24,25",
        "31,32,33,34,35",
        R"("Alphaville","Alphatown","Alphaville","Alfavila","Alfavilla")",
        "Les Alphas",
        "Les A",
        "917507",  // partner: club 5, text number 3
        "917505",  // rival: club 1, text number 1
        "983039",  // rival: the national team
        "0",
        "0",
        "1920",
        "1 rue de l'Alpha",
        "01 23 45",
        "www.alpha.example",
        "fans.alpha.example",
        "Le Petit Alpha",
        "Alphie",
        "3000000",
        "1500000",
        "1",
        "7",
        "3",
        "20000",
        "15000",
        "9000",
        "60",
        "34",
        "50",
        "30",
        "2",
        "2",  // stadium 4: the second stadium in use
        "30000",
        R"("Stade Alpha","Alpha Stadium","Stade Alpha","Estadio Alpha","Stadio Alpha")",
        "2",
        "129",
        "1",  // headquarters
        "3",  // medical department
        "2",  // merchandise
        "4",
        "5",
        "0",
        "1",
        "5",
        "color\\Badge256\\ro_ws.tga",
        "19",
        "0",
        "2",
        "%INDEX%HIST",
        "1950,1951",
        "1960",
        "",
        "1970",
        "1980",  // European cups
        "1990",  // champions cups
        "",
        "",
    };
    // Five history records of five fields: two scores, an attendance, the opponent and a year. The
    // fourth holds the -1 score the test reads as the away defeat, and the fifth holds Zeta, read
    // as the attendance record.
    const std::vector<std::vector<std::string>> records = {
        {"5", "0", "40000", "Beta", "1999"}, {"0", "4", "12000", "Gamma", "1987"},
        {"3", "1", "8000", "Delta", "2001"}, {"-1", "6", "9000", "Epsilon", "1975"},
        {"2", "2", "61000", "Zeta", "1994"},
    };
    for (const auto& record : records) {
        lines.push_back("%INDEX%RECORD");
        lines.insert(lines.end(), record.begin(), record.end());
        lines.push_back("%INDEXEND%RECORD");
    }
    const std::vector<std::string> tail = {
        "%INDEXEND%HIST",
        "3080202",  // 47 degrees 10 minutes
        "-327685",  // 5 degrees 5 minutes, second hemisphere
        "12",
        "8",
        "alpha.jpg",
        "14",
        "45",
        "14",
        "99",
        "1",  // players
        "12",
    };
    lines.insert(lines.end(), tail.begin(), tail.end());
    // The player record as its writer writes it, without the last line end.
    size_t start = 0;
    // The player text is cut at each CRLF into whole lines so it can sit in the line list; a tail
    // with no CRLF after it would be dropped.
    for (size_t end; (end = playerRecord.find("\r\n", start)) != std::string::npos;
         start = end + 2) {
        lines.push_back(playerRecord.substr(start, end - start));
    }
    // Staff section: a count of one, the person id 77, then the staff record between its markers;
    // the last entry opens the kit block.
    const std::vector<std::string> staff = {
        "1",  // staff
        "77",
        "%INDEX%STAFF",
        "Jean",
        "Dupont",
        "4",
        "%INDEX%DATE",
        "15",
        "6",
        "1960",
        "%INDEXEND%DATE",
        "14",
        "3",
        "2",
        "5",
        "6",
        "7",
        "8",
        "2",
        "0",
        "0",
        "0",
        "4",
        "0",
        "2",
        "%INDEXEND%STAFF",
        "%INDEX%KIT",
    };
    lines.insert(lines.end(), staff.begin(), staff.end());
    // Each of the two kits gives three design values and then twelve colours numbered index plus
    // 40 times the kit. Kit 1, group 3, entry 2 is index 11, so it reads back as 51.
    for (int kit = 0; kit < 2; ++kit) {
        for (const char* design : {"10", "11", "3"}) {
            lines.push_back(design);
        }
        for (int colour = 0; colour < 12; ++colour) {
            lines.push_back(std::to_string(colour + 40 * kit));
        }
    }
    // 77 is the club kit id, which follows the colours inside the kit block, before both end
    // markers.
    lines.insert(lines.end(), {"77", "%INDEXEND%KIT", "%INDEXEND%CLUB2"});
    return lines;
}

class ClubText : public ClubWorld {};

TEST_F(ClubText, GoldenRecordReadsIntoKnownValuesAndWritesBackByteForByte) {
    const CPlayer player = GoldenPlayer(world);
    const std::string playerRecord =
        WrittenText([&](CKLFile& f) { return WritePlayerText(f, player); });
    const std::string golden = Lines(GoldenClubLines(playerRecord));

    CClub& club = Club(3);
    CKLFile in;
    in.OpenReadBuffer(golden);
    // The number 2 matches the one in the CLUB2 marker; the test below shows that another number
    // in the marker is refused.
    ASSERT_TRUE(club.ReadText(in, 2));
    // AtEnd shows that every line, the end markers included, was consumed.
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(club.textVersion, kTextFormatVersion);
    // Partner and rivals are compared as club ids, so they are checked only after this step turns
    // the stored values into ids.
    club.ResolveTextReferences();

    EXPECT_EQ(club.names[1], "Alpha E");
    EXPECT_EQ(club.secondNames[4], "Alpha RI");
    EXPECT_EQ(club.secondAbbreviations[0], "ALR");
    EXPECT_EQ(club.kitColours[14], 15);
    EXPECT_EQ(club.colourPairB[0], 31);
    EXPECT_EQ(club.cities[3], "Alfavila");
    EXPECT_EQ(club.partner, MakeClubId(kCountry, 5));
    // The two zero rival lines leave the third and fourth slots empty.
    EXPECT_EQ(club.rivals,
              (std::array<ClubRef, 4>{MakeClubId(kCountry, 1),
                                      MakeClubId(kCountry, kNationalTeamLocal), 0, 0}));
    EXPECT_EQ(club.yearFounded, 1920);
    EXPECT_EQ(club.localNewspaper, "Le Petit Alpha");
    EXPECT_EQ(club.mascot, "Alphie");
    EXPECT_EQ(club.halfCapital, 1500000);
    EXPECT_EQ(club.penaltyPoints, 3);
    EXPECT_EQ(club.firstDivisionStats, (std::array<uint32_t, 5>{60, 34, 50, 30, 2}));
    EXPECT_EQ(club.stadium, 4u);
    EXPECT_EQ(club.stadiumNames[3], "Estadio Alpha");
    EXPECT_EQ(club.stadiumFlags, 0x81);
    // The text gives headquarters 1, medical 3 and merchandise 2, yet the array reads 1, 2, 3:
    // slots 1 and 2 are stored in swapped order, and the binary image swaps them as well.
    EXPECT_EQ(club.facilities, (std::array<uint8_t, 7>{1, 2, 3, 4, 5, 0, 1}));
    EXPECT_EQ(club.teamFlags, 5);
    EXPECT_EQ(club.badgePath, "color\\Badge256\\ro_ws.tga");
    EXPECT_EQ(club.colourBytes, (std::array<uint8_t, 3>{19, 0, 2}));
    EXPECT_EQ(club.titles[kTitleChampionships], "1950,1951");
    EXPECT_EQ(club.titles[kTitleEuropeanCups], "1980");
    EXPECT_EQ(club.titles[kTitleChampionsCups], "1990");
    EXPECT_EQ(club.records[kRecordAwayDefeat].score1, -1);
    EXPECT_EQ(club.records[kRecordAttendance].opponent, "Zeta");
    // A map position keeps whole degrees in the high 16 bits and minutes in the low ones: 47 *
    // 65536 + 10 is the text value 3080202.
    EXPECT_EQ(club.latitude, 47 * 65536 + 10);
    EXPECT_EQ(club.longitude, -(5 * 65536 + 5));
    EXPECT_EQ(club.prestige, (std::array<uint8_t, 2>{12, 8}));
    EXPECT_EQ(club.cityPhoto, "alpha.jpg");
    EXPECT_EQ(club.transferRegions, (std::array<uint8_t, 2>{14, 45}));
    EXPECT_EQ(club.extraValue, 99u);
    EXPECT_EQ(club.kit.designs[1], (std::array<uint8_t, 3>{10, 11, 3}));
    EXPECT_EQ(club.kit.colours[1][3][2], 51);
    EXPECT_EQ(club.kit.clubKitId, 77u);

    // The squad keeps the player first and the staff person second, in record order.
    ASSERT_EQ(club.squad.Count(), 2u);
    EXPECT_EQ(club.squad[0], 12u);
    EXPECT_EQ(club.squad[1], 77u);
    // Reading creates the persons in the club's world, so both can be found there by id.
    const CPlayer* staff = world.FindPerson(77);
    ASSERT_NE(staff, nullptr);
    EXPECT_EQ(staff->kind, 4);
    EXPECT_EQ(staff->surname, "Dupont");
    EXPECT_EQ(staff->staffAbilities, (std::array<uint8_t, 4>{5, 6, 7, 8}));
    EXPECT_EQ(world.FindPerson(12)->surname, "Klein");

    // Writing the parsed club gives back the golden text exactly, embedded player record included.
    EXPECT_EQ(WrittenText([&](CKLFile& f) { return club.WriteText(f, 2); }), golden);
}

TEST_F(ClubText, ARecordWithoutItsBeginMarkerIsNotReadAndChangesNothing) {
    CClub& club = Club(3);
    // A full copy is kept so the names can be compared after the refused read.
    const CClub before = club;
    CKLFile in;
    in.OpenReadBuffer(Lines(
        {"%INDEX%CLUB7", "%INDEX%VERSION", "537264132", "%INDEXEND%VERSION", "%INDEXEND%CLUB7"}));
    // The buffer opens with CLUB7 while the reader is asked for CLUB2, so it stops at once.
    EXPECT_FALSE(club.ReadText(in, 2));
    // The read position goes back to 0, so the caller can try the buffer again.
    EXPECT_EQ(in.Position(), 0u);
    EXPECT_EQ(club.names, before.names);
}

TEST_F(ClubText, PersonsWhoseIdsAreTakenGetNewIdsAndTheRemapRemembersThem) {
    CClub& source = Club(1);
    // Id 1 already exists in this world when the record is read back into it, so the reader must
    // give the person another id.
    CPlayer* p = world.CreatePerson(1, false, 0, kCountry);
    p->surname = "Taken";
    source.AddPerson(1);
    const std::string text = WrittenText([&](CKLFile& f) { return source.WriteText(f, 0); });

    CClub& target = Club(5);
    CKLFile in;
    in.OpenReadBuffer(text);
    ASSERT_TRUE(target.ReadText(in, 0));
    ASSERT_EQ(target.squad.Count(), 1u);
    const PersonId given = target.squad[0];
    EXPECT_NE(given, 1u);
    // IdRemap stores the written id 1 against the id that was given.
    EXPECT_EQ(world.IdRemap().at(1), given);
    EXPECT_EQ(world.FindPerson(given)->surname, "Taken");
    EXPECT_EQ(world.FindPerson(1)->surname, "Taken");  // the original is untouched
}

TEST_F(ClubText, AFullSquadDiscardsThePersonsThatDoNotFit) {
    CClub& source = Club(1);
    for (PersonId id = 1; id <= 256; ++id) {
        world.CreatePerson(id, false, 0, kCountry);
        ASSERT_TRUE(source.AddPerson(id));
    }
    // The 257th add fails because the squad is full, whatever the id.
    EXPECT_FALSE(source.AddPerson(999));
    // The record of a full squad of players, with one staff person more than fits.
    std::string text = WrittenText([&](CKLFile& f) { return source.WriteText(f, 0); });
    // The five characters CRLF, 0, CRLF are the zero staff count in front of the kit block. They
    // are replaced by a count of one and a staff record with id 5000.
    const size_t staffCount = text.find("\r\n0\r\n%INDEX%KIT");
    ASSERT_NE(staffCount, std::string::npos);
    text.replace(
        staffCount, 5,
        "\r\n1\r\n5000\r\n" + Lines({"%INDEX%STAFF", "Jean", "Dupont", "1", "%INDEXEND%STAFF"}));

    const size_t before = world.PersonCount();
    CKLFile in;
    in.OpenReadBuffer(text);
    ASSERT_TRUE(Club(5).ReadText(in, 0));
    EXPECT_EQ(Club(5).squad.Count(), 256u);
    // All 256 ids are taken in this world, so each player becomes a new person. The staff person
    // beyond the limit is never created.
    EXPECT_EQ(world.PersonCount(), before + 256);
    EXPECT_EQ(world.FindPerson(5000), nullptr);
    EXPECT_EQ(Club(5).kit, source.kit);  // read on behind the discarded person
}

TEST_F(ClubText, TextsThatWouldBreakTheRecordAreWrittenSoItReadsBackWhole) {
    CClub& club = Club(1);
    // SetName fills names[2], whose CRLF must not split the record.
    club.SetName(2, "Two\r\nlines");
    club.supporters = "%INDEXEND%CLUB1";
    club.mascot = ";not a comment";
    club.titles[kTitleCups] = "1950\n1960";
    club.cityPhoto = "%photo";
    club.kit.clubKitId = 31;
    const std::string text = WrittenText([&](CKLFile& f) { return club.WriteText(f, 1); });

    CClub& read = Club(5);
    CKLFile in;
    in.OpenReadBuffer(text);
    ASSERT_TRUE(read.ReadText(in, 1));
    // Each line-break character is written as one blank, so CR LF becomes two blanks and a lone LF
    // becomes one.
    EXPECT_EQ(read.names[2], "Two  lines");
    EXPECT_EQ(read.supporters, " %INDEXEND%CLUB1");  // a blank in front
    EXPECT_EQ(read.mascot, " ;not a comment");
    EXPECT_EQ(read.titles[kTitleCups], "1950 1960");
    // A text starting with % or ; would read as a marker or a comment line, so the writer puts a
    // blank in front and the reader keeps it.
    EXPECT_EQ(read.cityPhoto, " %photo");
    EXPECT_EQ(read.kit.clubKitId, 31u);
}

// --- the binary record ---

class ClubBinary : public ClubWorld {
protected:
    // The badge folder does not exist, so every badge counts as missing and the pattern is
    // written. Every club gets league level 2, which the image packs with the penalty points.
    SClubBinaryContext Context() {
        SClubBinaryContext context;
        context.names = &pool;
        context.badges = {"/nonexistent-badge-folder", nullptr};
        context.leagueLevel = [](const CClub&) { return 2; };
        return context;
    }
    CNamePool pool;
};

TEST_F(ClubBinary, ImageOfAClubMatchesTheFieldOrderByteForByte) {
    CClub& club = Club(5);
    for (int k = 0; k < kLanguageCount; ++k) {
        club.SetName(k, "Name" + std::to_string(k));
    }
    club.SetName(3, "A very long club name");
    club.secondNames[2] = "S2";
    club.abbreviations[0] = "A";  // one character: the name stands in
    club.abbreviations[1] = "AB1";
    for (uint8_t i = 0; i < 15; ++i) {
        club.kitColours[i] = static_cast<uint8_t>(i + 1);
    }
    club.colourPairA = {21, 22, 23, 24, 25};
    club.colourPairB = {31, 32, 33, 34, 35};
    club.shortCodes[0] = "ABCD";
    club.cities[0] = "Town";
    club.supporters = "S";
    club.mascot = "M";
    club.address = "Ad";
    club.phone = "P";
    club.internet = "I";
    club.fanSites = "F";
    club.localNewspaper = "never in the binary record";
    club.partner = MakeClubId(kCountry, 1);
    club.rivals = {MakeClubId(kCountry, 3) | kSecondTeamBit, 0, 0, 0};
    club.yearFounded = 1900;
    club.latitude = 47 * 65536 + 10;
    club.longitude = -(5 * 65536 + 5);
    club.badgePath = "color\\Badge256\\ro_ws.tga";
    club.colourBytes = {19, 0, 2};
    club.extraValue = 99;
    club.penaltyPoints = 3;
    club.SetInitialCapital(3000000);
    club.listed = 1;
    club.extraByte = 7;
    club.facilities = {1, 2, 3, 4, 5, 0, 1};
    club.teamFlags = 5;
    club.firstDivisionStats = {60, 34, 50, 30, 2};
    club.titles[kTitleChampionships] = "1950,1951,x";
    club.titles[kTitleCups] = "abc";
    club.titles[kTitleEuropeanCups] = "\"1960";
    club.records[kRecordHomeWin] = {1, 4, 500, "Opponent with a name longer than 21", 1999};
    club.records[kRecordHomeDefeat] = {4, 1, 600, "B", 2000};
    club.prestige = {12, 8};
    club.potentialSupporters = 20000;
    club.averageAttendance = 15000;
    club.seasonTickets = 9000;
    club.transferRegions = {14, 45};
    club.cityPhoto = "c.jpg";
    club.stadium = 4;
    club.stadiumCapacity = 30000;
    club.stadiumType = 2;
    club.stadiumFlags = 0x81;
    for (int k = 0; k < kLanguageCount; ++k) {
        club.stadiumNames[static_cast<size_t>(k)] = "St" + std::to_string(k);
    }
    club.staffList.push_back({"Ann", "Lee", 20, 7, 2, 8, 9});

    CPlayer* player = world.CreatePerson(12, false, 0, 34);
    player->firstName = "Karl";
    player->surname = "Klein";
    CPlayer* staff = world.CreatePerson(77, false, staffkind::kAssistantCoach, kCountry);
    staff->firstName = "Jean";
    staff->surname = "Dupont";
    staff->experience = 2;
    staff->level = 3;
    staff->favouriteFormation = 4;
    club.AddPerson(77);
    club.AddPerson(12);
    club.AddPerson(4444);  // no such person: skipped

    // The player's own record, written first into an empty pool as the club writes it.
    CPlayer playerCopy = *player;
    CNamePool playerPool;
    const Bytes playerImage =
        TwoPass([&](CMemStream& s) { WritePlayerBinary(s, playerPool, playerCopy, 0); });

    const SClubBinaryContext context = Context();
    const Bytes image = TwoPass([&](CMemStream& s) { club.WriteBinary(s, 1, 0, context); });

    ImageBuilder want;
    want.U32(4);  // the offset behind this dword, found by the measuring pass
    // Language 0's one-character abbreviation yields to the name, and an empty one yields the name
    // cut to 11 characters, hence "A very long". Empty second names fall back to the names.
    const char* shortNames[] = {"Name0", "AB1", "Name2", "A very long", "Name4"};
    const char* seconds[] = {"Name0", "Name1", "S2", "A very long club name", "Name4"};
    const char* secondShorts[] = {"Name0", "Name1", "S2", "A very long", "Name4"};
    const char* namesWant[] = {"Name0", "Name1", "Name2", "A very long club name", "Name4"};
    for (int k = 0; k < 5; ++k) {
        want.Str(namesWant[k]).Str(shortNames[k]).Str(seconds[k]).Str(secondShorts[k]);
    }
    // The count 15, then one byte per kit colour.
    want.U32(15);
    for (uint8_t i = 1; i <= 15; ++i) {
        want.U8(i);
    }
    want.Raw({21, 22, 23, 24, 25, 31, 32, 33, 34, 35});
    want.Str("ABCD").Str("Town");
    // Languages 1 to 4 have no short code and no city.
    for (int k = 1; k < 5; ++k) {
        want.Str("").Str("");
    }
    want.Str("S").Str("").Str("M").Str("Ad").Str("P").Str("I").Str("F");
    want.U32(0x000E0001).U32(0x000E0002).U32(0).U32(0).U32(0);  // second-team bit dropped
    want.U16(1900);
    // Positions are written as whole minutes with the sign kept: 47 * 60 + 10 = 2830 and -(5 * 60
    // + 5) = -305.
    want.U32(47 * 60 + 10).U32(static_cast<uint32_t>(-(5 * 60 + 5)));
    // The pattern is the path in upper case with forward slashes, and the size folder number
    // replaced by %D.
    want.Str("COLOR/BADGE%D/RO_WS.TGA");  // the badge does not exist: the pattern badge
    want.U32(99).Raw({19, 0, 2});
    want.U8(0x23);  // league level 2, penalty points 3
    want.U32(3000000).U32(1500000).U8(1).U8(7);
    // Facility slots 1 and 2 change places in the image.
    want.Raw({1, 3, 2, 4, 5, 0, 1});
    // The team flags, then the five first-division figures.
    want.U16(5).U32(60).U32(34).U32(50).U32(30).U32(2);
    // Each title list is a run of 16-bit years closed by a zero. The 'x' ends the championships
    // after 1951, and "abc" gives no year at all.
    want.U16(1950).U16(1951).U16(0);  // championships
    want.U16(0);                      // cups: not a year list
    want.U16(0).U16(0);               // super cups, league cups
    want.U16(1960).U16(0);            // European cups, behind the quote
    want.U16(0).U16(0).U16(0);        // champions cups, club world cups, world cups
    // The opponent is cut to 21 characters, which ends on the blank after "name".
    want.U8(4).U8(1).U32(500).Str("Opponent with a name ").U16(1999);  // win: higher first
    want.U8(1).U8(4).U32(600).Str("B").U16(2000);                      // defeat: lower first
    // The three remaining records are written empty.
    for (int r = 0; r < 3; ++r) {
        want.U8(0).U8(0).U32(0).Str("").U16(0);
    }
    want.U8(12).U8(8);
    // The count covers only player 12, written as its id and its own image. The missing 4444 is
    // left out, and person 77 goes into the staff block below.
    want.U32(1).U32(12).Raw(playerImage);
    // Staff: group 0, the names after the player's in the same tables, kind 4, experience
    // and level, the random byte, the formation.
    want.U32(1).U8(0).U16(2).U16(2).U8(4).U8(0x23).U8(5).U8(4);
    // Simple staff entry: group 1, role limited to 13, levels limited to 4.
    want.U32(1).U8(1).U16(1).U16(1).U8(13).U8(0x42).U8(8).U8(9);
    want.U32(20000).U32(15000).U32(9000);
    want.Raw({14, 45}).U8(kCountry).Str("c.jpg");
    want.U32(4);
    want.U32(30000).U8(2).U8(0x81);
    for (int k = 0; k < 5; ++k) {
        want.Str("St" + std::to_string(k));
    }
    // The national-team image ends with the same closing block.
    want.U32(0).U32(6).Raw({1, 1, 1, 1, 1, 1}).U32(24).U8(1).Raw(Bytes(23, 0));

    EXPECT_EQ(image, want.bytes);
    // WriteBinary records the position where it ended, here the full image length.
    EXPECT_EQ(club.streamPosition, image.size());
    // The image carries the writer's values; the records keep their own.
    EXPECT_EQ(staff->randomValue, 0);
    EXPECT_EQ(player->contract & CPlayer::kContractLeftNationalTeam, 0);  // written set: 34
    EXPECT_EQ(club.badgePath, "color\\Badge256\\ro_ws.tga");
}

TEST_F(ClubBinary, SingleLanguageImageOfANationalTeamTakesTheStadiumDefaults) {
    CCountry& country = world.Country(kCountry);
    for (uint16_t local = 10; local < 16; ++local) {  // ten entries with the national team
        country.InsertClub(std::make_unique<CClub>(&world, MakeClubId(kCountry, local)));
    }
    CClub& team = Club(kNationalTeamLocal);
    for (int k = 0; k < kLanguageCount; ++k) {
        team.SetName(k, "Team" + std::to_string(k));
    }
    team.abbreviations[1] = "T1";
    team.shortCodes[1] = "GER";
    team.cities[1] = "Berlin";
    team.penaltyPoints = 6;
    team.stadiumCapacity = 10;

    const SClubBinaryContext context = Context();
    // With the third argument 1, only language 1's names are written, as the expected strings
    // show.
    const Bytes image = TwoPass([&](CMemStream& s) { team.WriteBinary(s, 1, 1, context); });

    ImageBuilder want;
    // The second name and second short form repeat language 1's name and abbreviation.
    want.U32(4).Str("Team1").Str("T1").Str("Team1").Str("T1");
    want.U32(15).Raw(Bytes(25, 0));  // kit colours, colour pairs
    want.Str("GER").Str("Berlin");
    for (int i = 0; i < 7; ++i) {
        want.Str("");
    }
    want.U32(0).U32(0).U32(0).U32(0).U32(0);
    want.U16(0).U32(0).U32(0);
    // The team has the default bl_sw badge, which the missing folder turns into its pattern.
    want.Str("COLOR/BADGE%D/BL_SW.TGA");
    want.U32(0).Raw({0, 0, 0});  // no league byte in the single-language form
    want.U32(0).U32(0).U8(0).U8(0).Raw(Bytes(7, 0));
    want.U16(0).Raw(Bytes(20, 0));
    // Eight title lists, each only its closing zero.
    for (int t = 0; t < 8; ++t) {
        want.U16(0);
    }
    for (int r = 0; r < 5; ++r) {  // records are blank in the single-language form
        want.U8(0).U8(0).U32(0).Str("").U16(0);
    }
    want.U8(0).U8(0).U32(0).U32(0).U32(0);
    want.U32(0).U32(0).U32(0).Raw({0, 0}).U8(kCountry).Str("").U32(0);
    // The stored capacity of 10 is replaced by 35000, the value NationalStadiumCapacity gives for
    // ten clubs, and the stadium gets a fixed default name.
    want.U32(35000).U8(0).U8(0).Str("Nationalteam Stadium");
    want.U32(0).U32(6).Raw({1, 1, 1, 1, 1, 1}).U32(24).U8(1).Raw(Bytes(23, 0));
    EXPECT_EQ(image, want.bytes);
    // Written only: the team keeps its own stadium.
    EXPECT_EQ(team.stadiumCapacity, 10u);
    EXPECT_EQ(team.stadiumNames[0], "");
}

// --- rules and derived values ---

TEST(ClubRules, SecondTeamNamesByCountry) {
    // Country 45 appends (B), 21 appends 2 and 14 appends (RES). Countries 1 and 206, like the
    // others, append (A).
    const std::pair<int, const char*> cases[] = {
        {45, "Real (B)"}, {21, "Real 2"}, {14, "Real (RES)"}, {1, "Real (A)"}, {206, "Real (A)"}};
    for (const auto& [country, want] : cases) {
        EXPECT_EQ(CClub::SecondTeamName("Real", country), want) << country;
    }
    // DisplayName with true appends the suffix of the club's own country, 45.
    CClub club(nullptr, MakeClubId(45, 2));
    club.SetName(2, "Sevilla");
    EXPECT_EQ(club.DisplayName(2, true), "Sevilla (B)");
    EXPECT_EQ(club.DisplayName(2, false), "Sevilla");
}

TEST(ClubRules, HalfCapitalFollowsTheInitialCapital) {
    // The half is the capital divided by two and rounded down, so 3 gives 1 and 1 gives 0. Any
    // negative capital gives 0.
    const std::pair<int32_t, int32_t> cases[] = {
        {3000000, 1500000}, {-5, 0}, {0, 0}, {1, 0}, {3, 1}, {-20000000, 0}};
    CClub club(nullptr, MakeClubId(1, 1));
    for (const auto& [capital, half] : cases) {
        club.SetInitialCapital(capital);
        EXPECT_EQ(club.initialCapital, capital);
        EXPECT_EQ(club.halfCapital, half) << capital;
    }
}

TEST(ClubRules, TitleListsGiveTheirYearsUpToTheFirstThatIsNotOne) {
    // A year below 1800 ends the list while 1800 is kept. A leading blank, an empty entry or a
    // word also stops reading, and one leading quote is passed over.
    const std::pair<const char*, std::vector<uint16_t>> cases[] = {
        {"1950,1951", {1950, 1951}},
        {"1950,1951,abc", {1950, 1951}},
        {"1950, 1951", {1950, 1951}},
        {"\"1960,1970\"", {1960, 1970}},
        {"abc,1950", {}},
        {" 1950", {}},
        {"", {}},
        {"1950,1799,1960", {1950}},
        {"1950,,1960", {1950}},
        {"1950,", {1950}},
        {"1800", {1800}},
    };
    for (const auto& [text, years] : cases) {
        EXPECT_EQ(CClub::TitleYears(text), years) << text;
    }
    // 508 nines, a comma and 1950 make 513 characters. Cut at 511, the text ends in ",19", so 1950
    // is never reached and only one entry comes back.
    const std::string longList = std::string(508, '9') + ",1950";  // cut at 511 characters
    EXPECT_EQ(CClub::TitleYears(longList).size(), 1u);
}

TEST(ClubRules, MapPositionsAreLimitedAndConvertedToMinutes) {
    struct Case {
        int32_t value;
        int maxDegrees;
        bool longitude;
        int32_t limited;
    };
    // Minutes over 59 become 59. Degrees over the maximum, or at it with minutes, become the
    // maximum with no minutes. A longitude of minus 180 becomes minus 179, while plus 180 stays.
    // INT32_MIN ends at minus 90 degrees.
    const Case cases[] = {
        {90 * 65536 + 30, 90, false, 90 * 65536},
        {91 * 65536 + 5, 90, false, 90 * 65536},
        {45 * 65536 + 75, 90, false, 45 * 65536 + 59},
        {-(180 * 65536), 180, true, -(179 * 65536)},
        {180 * 65536 + 20, 180, true, 180 * 65536},
        {-(12 * 65536 + 3), 180, true, -(12 * 65536 + 3)},
        {INT32_MIN, 90, false, -(90 * 65536)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CClub::LimitMapPosition(c.value, c.maxDegrees, c.longitude), c.limited)
            << c.value;
    }
    // Minutes are degrees times 60 plus minutes, with the sign kept.
    EXPECT_EQ(CClub::MapPositionMinutes(47 * 65536 + 10), 2830);
    EXPECT_EQ(CClub::MapPositionMinutes(-(5 * 65536 + 5)), -305);
    EXPECT_EQ(CClub::MapPositionMinutes(0), 0);
}

TEST(ClubRules, NationalStadiumCapacityByClubCount) {
    // Fewer than 8 clubs give 25000, 8 to 11 give 35000, 12 to 39 give 55000, and 40 or more give
    // 75000.
    const std::pair<int, uint32_t> cases[] = {{0, 25000},  {7, 25000},  {8, 35000},  {10, 35000},
                                              {11, 35000}, {12, 55000}, {39, 55000}, {40, 75000}};
    for (const auto& [count, capacity] : cases) {
        EXPECT_EQ(CClub::NationalStadiumCapacity(count), capacity) << count;
    }
}

TEST(ClubRules, SettingATeamFlagClearsItsPartner) {
    CClub club(nullptr, MakeClubId(1, 1));
    // Of bits 0, 2 and 3 the result keeps 0 and 3, so bit 2 is dropped.
    club.SetTeamFlags(0x000D);  // bits 0, 2, 3
    EXPECT_EQ(club.teamFlags, 0x0009);
    // Here bit 3 is dropped while bit 2 stays, giving 0xF6.
    club.SetTeamFlags(0x00FE);
    EXPECT_EQ(club.teamFlags, 0x00F6);
}

TEST(ClubRules, TextFieldsNeverExceedTheirWidth) {
    // Names are cut to 29 characters, abbreviations to 11, the address to 118 and the badge path
    // to 40. SetName and SetAbbreviation also fill the second form, and a short code ends at an
    // embedded NUL.
    CClub club(nullptr, MakeClubId(1, 1));
    club.SetName(0, std::string(40, 'n'));
    club.SetAbbreviation(0, "ABCDEFGHIJKLMNOP");
    club.address = std::string(300, 'a');
    club.badgePath = std::string(60, 'b');
    club.shortCodes[0] = std::string("AB\0CD", 5);
    EXPECT_EQ(club.names[0].size(), 29u);
    EXPECT_EQ(club.secondNames[0].size(), 29u);
    EXPECT_EQ(club.abbreviations[0], "ABCDEFGHIJK");
    EXPECT_EQ(club.secondAbbreviations[0], "ABCDEFGHIJK");
    EXPECT_EQ(club.address.size(), 118u);
    EXPECT_EQ(club.badgePath.size(), 40u);
    EXPECT_EQ(club.shortCodes[0], "AB");
}

TEST_F(ClubText, NewClubDefaults) {
    // A new club in a world starts with a name beginning "Club ", gets that name as its language-4
    // second name, and gets the default bl_sw badge.
    const CClub club(&world, MakeClubId(kCountry, 9));
    EXPECT_EQ(club.names[0].str().rfind("Club ", 0), 0u);
    EXPECT_EQ(club.secondNames[4], club.names[0]);
    EXPECT_EQ(club.badgePath, "color\\Badge256\\bl_sw.tga");
    EXPECT_EQ(club.locationCountry, kCountry);
    EXPECT_EQ(club.kit, CKit());
    EXPECT_EQ(club.squad.Count(), 0u);
}

TEST_F(ClubText, TeamFiguresCountPlayersAndAverageTheRatingsOfNonJuniors) {
    CClub& club = Club(1);
    // Creates a person in the club and returns that person's Rating, so the expected average can
    // be worked out from the same function.
    const auto add = [&](PersonId id, uint8_t kind, uint8_t team, uint8_t attribute, bool junior) {
        CPlayer* p = world.CreatePerson(id, false, kind, kCountry);
        p->team = team;
        p->attributes.fill(attribute);
        p->SetJunior(junior);
        club.AddPerson(id);
        return Rating(*p);
    };
    const int a = add(1, 0, 0, 40, false);
    const int b = add(2, 0, 0, 60, false);
    add(3, 0, 0, 99, true);   // counted, not rated
    add(4, 0, 1, 70, true);   // second team: only a junior
    add(5, 3, 0, 90, false);  // staff
    club.AddPerson(99);       // gone

    // Team 0 counts persons 1, 2 and 3, but only the two non-juniors enter the average, (a + b) /
    // 2.
    const SClubTeamFigures first = club.TeamFigures(0);
    EXPECT_EQ(first.players, 3);
    EXPECT_DOUBLE_EQ(first.averageRating, (a + b) / 2.0);
    const SClubTeamFigures second = club.TeamFigures(1);
    EXPECT_EQ(second.players, 1);
    // The only team-1 player is a junior, so nothing is rated and the average stays 0.
    EXPECT_EQ(second.averageRating, 0.0);
    // The staff person and the missing id 99 are not counted.
    EXPECT_EQ(club.CountPlayers(), 4);
    EXPECT_EQ(club.CountPlayers(1), 1);
    // PersonAt follows squad order: index 5 is the missing id 99 and gives null, and index 4 is
    // the staff person.
    EXPECT_EQ(club.PersonAt(5), nullptr);
    EXPECT_EQ(club.PersonAt(4)->kind, 3);
}

TEST_F(ClubText, RepairClampsEveryRangeOfTheRecord) {
    CClub& club = Club(3);
    club.abbreviations = {"", "", "X", "", ""};
    club.SetName(1, "A name longer than eleven");
    club.transferRegions = {207, 206};
    club.locationCountry = 255;
    club.colourBytes = {30, 9, 9};
    club.badgePath = "";
    club.facilities = {6, 5, 0, 255, 1, 2, 3};
    club.kit.designs[0] = {99, 99, 99};
    club.partner = MakeClubId(3, 1);
    club.rivals = {0, MakeClubId(2, 5), MakeClubId(kCountry, 5), MakeClubId(kCountry, 1)};
    club.latitude = 95 * 65536;
    club.longitude = -(180 * 65536 + 40);
    club.stadiumCapacity = 10;
    club.extraValue = 12;
    club.Repair();

    EXPECT_EQ(club.abbreviations[0], "");  // language 0 is not filled
    EXPECT_EQ(club.abbreviations[1], "A name long");
    EXPECT_EQ(club.secondAbbreviations[1], "A name long");
    EXPECT_EQ(club.abbreviations[2], "X");
    // A region or country number above 206 becomes 14.
    EXPECT_EQ(club.transferRegions, (std::array<uint8_t, 2>{14, 206}));
    EXPECT_EQ(club.locationCountry, 14);
    // The team colour is capped at 23 and the merchandise colour at 4, while the middle byte
    // stays.
    EXPECT_EQ(club.colourBytes, (std::array<uint8_t, 3>{23, 9, 4}));
    // An empty badge path gets a default path.
    EXPECT_EQ(club.badgePath, "color\\badge256\\sw_ws.tga");
    // A facility level above 5 becomes 0, not 5.
    EXPECT_EQ(club.facilities, (std::array<uint8_t, 7>{0, 5, 0, 0, 1, 2, 3}));
    // Out-of-range kit designs are brought back to 42, 13 and 4.
    EXPECT_EQ(club.kit.designs[0], (std::array<uint8_t, 3>{42, 13, 4}));
    // The partner lies in another country, 3, so it is cleared.
    EXPECT_EQ(club.partner, 0u);
    // Empty rival slots and rivals from other countries are removed, and the rest move to the
    // front in order.
    EXPECT_EQ(club.rivals,
              (std::array<ClubRef, 4>{MakeClubId(kCountry, 5), MakeClubId(kCountry, 1), 0, 0}));
    EXPECT_EQ(club.latitude, 90 * 65536);
    EXPECT_EQ(club.longitude, -(179 * 65536));
    // A capacity of 10 is raised to 8000 for a club.
    EXPECT_EQ(club.stadiumCapacity, 8000u);
    EXPECT_EQ(club.flags & CClub::kFlagNoItCup, CClub::kFlagNoItCup);  // country 14, not 13

    CClub& team = Club(kNationalTeamLocal);
    team.cities = {"Berlin", "Berlin", "Berlin", "Berl\xEDn", "Berlino"};
    team.stadiumCapacity = 0;
    team.firstDivisionStats = {1, 2, 3, 4, 5};
    team.extraValue = 13;
    team.Repair();
    EXPECT_EQ(team.stadiumCapacity, 25000u);  // four entries in the club map
    // Each language's stadium name is built from that language's city, and language 2 uses the
    // city alone.
    EXPECT_EQ(team.stadiumNames[0], "Stadion Berlin");
    EXPECT_EQ(team.stadiumNames[1], "Stadium Berlin");
    EXPECT_EQ(team.stadiumNames[2], "Berlin");
    EXPECT_EQ(team.stadiumNames[3], "Estadio Comunal de Berl\xEDn");
    EXPECT_EQ(team.stadiumNames[4], "Stadio di Berlino");
    // A national team's first-division figures are cleared, and it does not get the cup flag.
    EXPECT_EQ(team.firstDivisionStats, (std::array<uint32_t, 5>{}));
    EXPECT_EQ(team.flags & CClub::kFlagNoItCup, 0);
}

TEST_F(ClubText, DamagedRecordsLoadWithoutACrashIntoRepairedValues) {
    const CPlayer player = GoldenPlayer(world);
    const std::string playerRecord =
        WrittenText([&](CKLFile& f) { return WritePlayerText(f, player); });
    const std::vector<std::string> golden = GoldenClubLines(playerRecord);

    struct Case {
        const char* what;
        std::function<void(std::vector<std::string>&)> damage;
    };
    const Case cases[] = {
        {"lines missing from the middle", [](auto& l) { l.erase(l.begin() + 20, l.begin() + 60); }},
        {"extra lines",
         [](auto& l) {
             // Unknown lines, including a foreign marker pair, are pushed into the middle of the
             // record.
             l.insert(l.begin() + 30, {"extra", "12", "%INDEX%ODD", "%INDEXEND%ODD"});
         }},
        {"garbage values",
         [](auto& l) {
             for (size_t i = 4; i < 60; ++i) {
                 l[i] = "\"x\xFF,,\"\"" + std::string(300, 'z');
             }
         }},
        {"out-of-range values",
         [](auto& l) {
             for (size_t i = 17; i < 22; ++i) {
                 l[i] = "-99999999999";
             }
             for (size_t i = 46; i < 60; ++i) {
                 l[i] = "999";
             }
         }},
        {"no end marker", [](auto& l) { l.pop_back(); }},
        {"truncated inside a person", [](auto& l) { l.resize(120); }},
        {"huge person count",
         [](auto& l) {
             // The player count is the tenth line after the history end marker.
             const auto it = std::find(l.begin(), l.end(), "%INDEXEND%HIST");
             *(it + 10) = "2147483647";
         }},
        {"no version", [](auto& l) { l.erase(l.begin() + 1, l.begin() + 4); }},
    };
    // Every case damages a fresh copy of the golden lines and reads into the same club 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = golden;
        c.damage(lines);
        CClub& club = Club(3);
        CKLFile in;
        in.OpenReadBuffer(Lines(lines));
        // The result is ignored because a damaged record may fail; only the state after Repair is
        // checked.
        club.ReadText(in, 2);
        club.ResolveTextReferences();
        club.Repair();
        EXPECT_LE(club.colourBytes[CClub::kTeamColour], 23);
        EXPECT_LE(club.colourBytes[CClub::kMerchandiseColour], 4);
        EXPECT_FALSE(club.badgePath.empty());
        EXPECT_LE(club.names[0].size(), 29u);
        EXPECT_LE(club.locationCountry, 206);
        for (uint8_t level : club.facilities) {
            EXPECT_LE(level, 5);
        }
        for (ClubRef rival : club.rivals) {
            EXPECT_TRUE(rival == 0 || CountryOf(rival) == kCountry);
        }
        EXPECT_GE(club.stadiumCapacity, 11u);
        EXPECT_LE(club.squad.Count(), 256u);
        for (PersonId id : club.squad.Ids()) {
            EXPECT_NE(world.FindPerson(id), nullptr);
        }
        // Whatever was read writes out again.
        EXPECT_FALSE(WrittenText([&](CKLFile& f) { return club.WriteText(f, 2); }).empty());
    }
}

// --- copying ---

TEST_F(ClubText, CopyClubCopiesOnlyTheSelectedGroups) {
    CClub& source = Club(1);
    source.SetName(0, "Source");
    // 2000000 gives the halfCapital of 1000000 that the finances check looks for.
    source.SetInitialCapital(2000000);
    source.address = "Source address";
    source.potentialSupporters = 5;
    source.badgePath = "x\\Badge256\\s.tga";
    source.kit.clubKitId = 8;
    source.stadiumCapacity = 12345;
    source.latitude = 5;
    source.facilities.fill(3);
    source.transferRegions = {7, 8};
    source.titles[kTitleCups] = "1999";
    source.extraByte = 9;

    struct Case {
        uint32_t option;
        std::function<bool(const CClub&)> copied;
    };
    const Case cases[] = {
        {clubcopy::kGeneral,
         [](const CClub& c) { return c.names[0] == "Source" && c.extraByte == 9; }},
        {clubcopy::kFinances, [](const CClub& c) { return c.halfCapital == 1000000; }},
        {clubcopy::kAddress, [](const CClub& c) { return c.address == "Source address"; }},
        {clubcopy::kAttendance, [](const CClub& c) { return c.potentialSupporters == 5; }},
        {clubcopy::kBadge, [](const CClub& c) { return c.badgePath == "x\\Badge256\\s.tga"; }},
        {clubcopy::kKit, [](const CClub& c) { return c.kit.clubKitId == 8; }},
        {clubcopy::kStadium, [](const CClub& c) { return c.stadiumCapacity == 12345; }},
        {clubcopy::kLocation, [](const CClub& c) { return c.latitude == 5; }},
        {clubcopy::kFacilities, [](const CClub& c) { return c.facilities[6] == 3; }},
        {clubcopy::kTransfers, [](const CClub& c) { return c.transferRegions[1] == 8; }},
        {clubcopy::kHistory, [](const CClub& c) { return c.titles[kTitleCups] == "1999"; }},
    };
    // Each option is applied to a fresh target, and a group's check must pass for its own option
    // and fail for every other one.
    for (const Case& selected : cases) {
        CClub target(&world, MakeClubId(kCountry, 40));
        CopyClub(target, source, selected.option);
        for (const Case& other : cases) {
            EXPECT_EQ(other.copied(target), &other == &selected)
                << std::hex << selected.option << " shows " << other.option;
        }
    }
}

TEST_F(ClubText, CopyClubReplacesTheSelectedPeopleWithCopies) {
    CWorld other;
    CClub source(&other, MakeClubId(kCountry, 1));
    const auto person = [](CWorld& w, CClub& c, PersonId id, uint8_t kind, uint8_t team,
                           const char* name) {
        CPlayer* p = w.CreatePerson(id, false, kind, kCountry);
        p->team = team;
        p->surname = name;
        c.AddPerson(id);
    };
    person(other, source, 1, 0, 0, "First");
    person(other, source, 2, 0, 1, "Second");
    person(other, source, 3, 1, 0, "Manager");
    person(other, source, 500, 0, 0, "Fresh");

    CClub& target = Club(5);
    person(world, target, 1, 0, 0, "OldFirst");
    person(world, target, 7, 0, 1, "OldSecond");
    person(world, target, 8, 2, 0, "OldStaff");

    // The target's first-team players and its staff are removed and deleted, then copies of the
    // source's are added after the kept player in source order. The source's team-1 player is not
    // copied.
    CopyClub(target, source, clubcopy::kFirstTeam | clubcopy::kStaff);
    std::vector<std::string> surnames;
    for (size_t i = 0; i < target.squad.Count(); ++i) {
        surnames.push_back(target.PersonAt(i)->surname.str());
    }
    EXPECT_EQ(surnames, (std::vector<std::string>{"OldSecond", "First", "Manager", "Fresh"}));
    EXPECT_EQ(world.FindPerson(8), nullptr);           // deleted with its group
    EXPECT_EQ(world.FindPerson(1)->surname, "First");  // the id was free again
    // The copies belong to the target's world, not the source's.
    EXPECT_EQ(world.FindPerson(500)->owner, &world);
    EXPECT_EQ(other.FindPerson(1)->surname, "First");  // the source is untouched
}

TEST_F(ClubText, CopyClubDiscardsCopiesThatDoNotFit) {
    CWorld other;
    CClub source(&other, MakeClubId(kCountry, 1));
    for (PersonId id = 1; id <= 3; ++id) {
        other.CreatePerson(id, false, 0, kCountry)->team = 0;
        source.AddPerson(id);
    }
    CClub& target = Club(5);
    // 256 team-1 players fill the target, so removing its first team frees no room.
    for (PersonId id = 1000; id < 1256; ++id) {
        world.CreatePerson(id, false, 0, kCountry)->team = 1;
        target.AddPerson(id);
    }
    const size_t persons = world.PersonCount();
    CopyClub(target, source, clubcopy::kFirstTeam);
    EXPECT_EQ(target.squad.Count(), 256u);
    // None of the three copies fits, so none stays in the world.
    EXPECT_EQ(world.PersonCount(), persons);
}

}  // namespace
}  // namespace kadrex

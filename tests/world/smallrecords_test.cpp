// The small records of countries and clubs: each text record read from known lines into known
// fields and written back byte for byte, the binary forms, and damaged input.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "persistence/klfile.h"
#include "persistence/memstream.h"
#include "persistence/namepool.h"
#include "persistence/recordversion.h"
#include "world/clubrecord.h"
#include "world/nationalcoach.h"
#include "world/poolentry.h"
#include "world/recordtestutil.h"
#include "world/referee.h"
#include "world/sponsor.h"
#include "world/stadium.h"
#include "world/staffentry.h"
#include "world/world.h"

namespace kadrex {
namespace {

using testing::Append32;
using testing::Bytes;
using testing::Lines;
using testing::TwoPass;
using testing::WrittenText;

// A stream reading `text`.
struct CReading : CKLFile {
    // The constructor opens the read buffer, so a test gets a reading stream in one declaration.
    explicit CReading(const std::string& text) { OpenReadBuffer(text); }
};

TEST(RefereeRecord, TextGoldenAndBinaryForm) {
    // Tag, first name, surname, particularity, end tag; the writer must produce exactly these CR
    // LF lines again.
    const std::string text = Lines({"%INDEX%REFEREE", "Marc", "Delorme", "4", "%INDEXEND%REFEREE"});
    CReading file(text);
    CReferee referee;
    ASSERT_TRUE(ReadRefereeText(file, referee));
    EXPECT_EQ(referee.firstName, "Marc");
    EXPECT_EQ(referee.surname, "Delorme");
    EXPECT_EQ(referee.particularity, 4);
    // The reader consumes its own end marker, leaving nothing behind.
    EXPECT_TRUE(file.AtEnd());
    EXPECT_EQ(WrittenText([&](CKLFile& f) { return WriteRefereeText(f, referee); }), text);

    // A fresh pool, so each new name takes index 1 of its table.
    CNamePool names;
    const Bytes bytes = TwoPass([&](CMemStream& s) { WriteRefereeBinary(s, names, referee); });
    // Group 0, then the first indexes of the new names in (0, male first) and (0, surname).
    EXPECT_EQ(bytes, (Bytes{0x00, 0x01, 0x00, 0x01, 0x00, 0x04}));
    // The last byte of the image is the particularity 4; the name texts live in pool tables (0, 1)
    // and (0, 4), not in the record bytes.
    EXPECT_EQ(names.Table(0, 1).Name(1), "Marc");
    EXPECT_EQ(names.Table(0, 4).Name(1), "Delorme");
}

TEST(SponsorRecord, TextGoldenAndReadWidths) {
    const std::string text = Lines({"%INDEX%SPONSOR", "Brasserie du Nord", "250000",
                                    "Premier texte", "Second texte", "%INDEXEND%SPONSOR"});
    CReading file(text);
    CSponsor sponsor;
    ASSERT_TRUE(ReadSponsorText(file, sponsor));
    EXPECT_EQ(sponsor.name, "Brasserie du Nord");
    EXPECT_EQ(sponsor.amount, 250000u);
    EXPECT_EQ(sponsor.firstText, "Premier texte");
    EXPECT_EQ(sponsor.secondText, "Second texte");
    EXPECT_EQ(WrittenText([&](CKLFile& f) { return WriteSponsorText(f, sponsor); }), text);

    // Both texts are read with at most 31 characters; the name field holds 28.
    const std::string longText(40, 'x');
    // Forty characters everywhere show the read limits: the name is cut to 28 and each text to 31
    // characters, whatever the line holds.
    CReading wide(Lines(
        {"%INDEX%SPONSOR", std::string(40, 'n'), "1", longText, longText, "%INDEXEND%SPONSOR"}));
    ASSERT_TRUE(ReadSponsorText(wide, sponsor));
    EXPECT_EQ(sponsor.name.size(), 28u);
    EXPECT_EQ(sponsor.firstText.size(), 31u);
    EXPECT_EQ(sponsor.secondText.size(), 31u);
    // In memory the first text may hold 32 characters, the second 31.
    sponsor.firstText = longText;
    sponsor.secondText = longText;
    EXPECT_EQ(sponsor.firstText.size(), 32u);
    EXPECT_EQ(sponsor.secondText.size(), 31u);
}

std::vector<std::string> StadiumLines() {
    // -2 lands in a byte as 254; the -128 further down lands in the visitors byte as 0x80.
    std::vector<std::string> lines{"%INDEX%STADIUM", "-2", "Parc des Lumières", "Lumièreville",
                                   "1"};
    for (int stand = 0; stand < CStadium::kStands; ++stand) {
        // Stand s gets 1000·(s+1), 100·s and s, so the total below splits into recognisable parts.
        lines.push_back(std::to_string(1000 * (stand + 1)));
        lines.push_back(std::to_string(100 * stand));
        lines.push_back(std::to_string(stand));
    }
    lines.push_back("7");     // season-ticket stands 0, 1, 2
    lines.push_back("-128");  // visitors' stand 7
    lines.push_back("%INDEXEND%STADIUM");
    return lines;
}

TEST(StadiumRecord, TextGoldenOfTheCurrentFormat) {
    const std::string text = Lines(StadiumLines());
    CReading file(text);
    CStadium stadium;
    ASSERT_TRUE(ReadStadiumText(file, stadium, kTextFormatVersion));
    EXPECT_EQ(stadium.modelCode, 254);
    EXPECT_EQ(stadium.name, "Parc des Lumières");
    EXPECT_EQ(stadium.city, "Lumièreville");
    EXPECT_EQ(stadium.realStadium, 1);
    EXPECT_EQ(stadium.stands[3], (CStand{4000, 300, 3}));
    EXPECT_EQ(stadium.seasonTicketStands, 0x07);
    EXPECT_EQ(stadium.visitorsStand, 0x80);
    EXPECT_TRUE(stadium.inUse);
    // All three numbers of every stand are added: over 8 stands the first column gives 36000, the
    // second 2800, the third 28.
    EXPECT_EQ(TotalCapacity(stadium), 36000u + 2800u + 28u);
    // Three season-ticket stands and one visitors stand outside them raise no problem.
    EXPECT_TRUE(StadiumProblems(stadium).empty());
    EXPECT_EQ(WrittenText([&](CKLFile& f) { return WriteStadiumText(f, stadium); }), text);
}

TEST(StadiumRecord, OlderFormatIsPassedOverAndTheNextRecordStillReads) {
    std::string text = Lines(StadiumLines()) + Lines(StadiumLines());
    CReading file(text);
    CStadium stadium = NewStadium(3);
    // The given older version makes the reader fail and leave the record as it was, yet it still
    // moves the stream past the whole record.
    EXPECT_FALSE(ReadStadiumText(file, stadium, 0x2005FFFF));
    EXPECT_EQ(stadium, NewStadium(3));
    // The stream stands behind the first record: the second one reads in the current format.
    EXPECT_TRUE(ReadStadiumText(file, stadium, kTextFormatVersion));
    EXPECT_EQ(stadium.city, "Lumièreville");
    EXPECT_TRUE(file.AtEnd());
}

TEST(StadiumRecord, NewStadiumAndViewChecks) {
    const CStadium fresh = NewStadium(12);
    EXPECT_EQ(fresh.number, 12u);
    EXPECT_EQ(fresh.name, "Nouveau stade");
    EXPECT_EQ(fresh.city, "Emplacement");
    EXPECT_EQ(TotalCapacity(fresh), 0u);

    using P = EStadiumProblem;
    struct Case {
        uint8_t seasonTickets;
        uint8_t visitors;
        std::vector<P> expected;
    };
    // Both fields are stand bit masks: more than three season-ticket bits, a visitors mask with
    // other than exactly one bit, or a bit in both each add one problem, and 0xFF with 0x03 breaks
    // all three rules.
    const Case cases[] = {
        {0x07, 0x08, {}},
        {0x0F, 0x10, {P::kTooManySeasonTicketStands}},
        {0x01, 0x00, {P::kNotOneVisitorsStand}},
        {0x01, 0x06, {P::kNotOneVisitorsStand}},
        {0x03, 0x02, {P::kStandInBothSets}},
        {0xFF, 0x03, {P::kTooManySeasonTicketStands, P::kNotOneVisitorsStand, P::kStandInBothSets}},
    };
    for (const Case& c : cases) {
        CStadium stadium = fresh;
        stadium.seasonTicketStands = c.seasonTickets;
        stadium.visitorsStand = c.visitors;
        EXPECT_EQ(StadiumProblems(stadium), c.expected) << int(c.seasonTickets);
    }
}

TEST(ClubRecordEntry, TextGolden) {
    const std::string text =
        Lines({"%INDEX%RECORD", "7", "-1", "45000", "Racing Sud", "1998", "%INDEXEND%RECORD"});
    CReading file(text);
    CClubRecord record;
    ASSERT_TRUE(ReadClubRecordText(file, record));
    EXPECT_EQ(record, (CClubRecord{7, -1, 45000, "Racing Sud", 1998}));
    EXPECT_EQ(WrittenText([&](CKLFile& f) { return WriteClubRecordText(f, record); }), text);
}

TEST(ClubRecordEntry, BinaryOrdersTheScoresByKind) {
    struct Case {
        int8_t score1, score2;
        EClubRecordKind kind;
        uint8_t first, second;
    };
    // kWin writes the higher score first and kOther the lower, comparing signed values: -1 ranks
    // below 3 and is written as 0xFF.
    const Case cases[] = {
        {1, 4, EClubRecordKind::kWin, 4, 1},       {1, 4, EClubRecordKind::kOther, 1, 4},
        {4, 1, EClubRecordKind::kOther, 1, 4},     {-1, 3, EClubRecordKind::kWin, 3, 0xFF},
        {-1, 3, EClubRecordKind::kOther, 0xFF, 3},
    };
    for (const Case& c : cases) {
        const CClubRecord record{c.score1, c.score2, 0x01020304, "Union Est", 2001};
        const Bytes bytes =
            TwoPass([&](CMemStream& s) { WriteClubRecordBinary(s, record, c.kind, 0); });
        // Then the amount little-endian, the opponent's characters, a terminating zero and the
        // year 2001 little-endian as D1 07.
        Bytes expected{c.first, c.second, 0x04, 0x03, 0x02, 0x01};
        for (char ch : std::string("Union Est")) {
            expected.push_back(static_cast<uint8_t>(ch));
        }
        expected.insert(expected.end(), {0x00, 0xD1, 0x07});
        EXPECT_EQ(bytes, expected) << int(c.score1) << "," << int(c.score2);
    }

    // The opponent keeps 21 characters; the short form writes an empty record.
    const CClubRecord longName{2, 0, 9, std::string(30, 'o'), 1990};
    const Bytes cut = TwoPass(
        [&](CMemStream& s) { WriteClubRecordBinary(s, longName, EClubRecordKind::kWin, 0); });
    // Two score bytes, four amount bytes, 21 characters plus the terminator, two year bytes.
    EXPECT_EQ(cut.size(), 2u + 4u + 22u + 2u);
    const Bytes empty = TwoPass(
        [&](CMemStream& s) { WriteClubRecordBinary(s, longName, EClubRecordKind::kWin, 1); });
    // With last argument 1 every byte is zero: nine bytes, the size of a record with an empty
    // opponent.
    EXPECT_EQ(empty, (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(StaffEntryRecord, TextGoldenAndLimitedBinary) {
    // Role, then level 2 before level 1.
    const std::string text = Lines(
        {"%INDEX%STAFF", "Paul", "Martin-Lefebvre", "20", "2", "7", "5", "6", "%INDEXEND%STAFF"});
    CReading file(text);
    CStaffEntry entry;
    ASSERT_TRUE(ReadStaffEntryText(file, entry));
    // The struct holds level 1 before level 2, so the text's 2 and 7 appear here as 7 and 2.
    EXPECT_EQ(entry, (CStaffEntry{"Paul", "Martin-Lefebvre", 20, 7, 2, 5, 6}));
    EXPECT_EQ(WrittenText([&](CKLFile& f) { return WriteStaffEntryText(f, entry); }), text);

    CNamePool names;
    const Bytes bytes = TwoPass([&](CMemStream& s) { WriteStaffEntryBinary(s, names, entry); });
    // Group 1; role 20 limited to 13; levels 7 and 2 as (4 << 4) | 2.
    EXPECT_EQ(bytes, (Bytes{0x01, 0x01, 0x00, 0x01, 0x00, 13, 0x42, 5, 6}));
}

// Country 7 gets clubs of local numbers 1, 4 and 9, which the numbering turns into text numbers 1,
// 2 and 3.
class PoolEntryRecord : public ::testing::Test {
protected:
    void SetUp() override {
        for (uint16_t local : {1, 4, 9}) {
            world.Country(7).InsertClub(std::make_unique<CClub>(&world, MakeClubId(7, local)));
        }
        world.RebuildTextNumbering();
    }
    CWorld world;
};

TEST_F(PoolEntryRecord, TextGoldenWithTheClubAsTextReference) {
    // Club 9 of country 7 is the third club: text reference (7 << 16) | 3 = 458755.
    const std::string text = Lines({"%INDEX%PL_POOL", "Luc", "Garnier", "Lulu", "7", "55", "458755",
                                    "3", "%INDEXEND%PL_POOL"});
    CReading file(text);
    CPoolEntry entry;
    ASSERT_TRUE(ReadPoolEntryText(file, entry, kTextFormatVersion));
    // Reading leaves the club as its text reference; only ResolvePoolEntryReferences turns 458755
    // into club 9 of country 7.
    ResolvePoolEntryReferences(entry, world);
    EXPECT_EQ(entry, (CPoolEntry{"Luc", "Garnier", "Lulu", 7, 55, 3, MakeClubId(7, 9)}));
    EXPECT_TRUE(entry.InUse());
    EXPECT_EQ(WrittenText([&](CKLFile& f) { return WritePoolEntryText(f, &world, entry); }), text);

    CNamePool names;
    const Bytes bytes =
        TwoPass([&](CMemStream& s) { WritePoolEntryBinary(s, names, &world, entry, 2); });
    Bytes expected{0x02, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 7, 3};
    Append32(expected, (7u << 16) | 3u);
    EXPECT_EQ(bytes, expected);

    // Clear returns the entry to the default value, which InUse reports as unused.
    entry.Clear();
    EXPECT_FALSE(entry.InUse());
    EXPECT_EQ(entry, CPoolEntry{});
}

TEST_F(PoolEntryRecord, TeamLineOnlyFromGeneration8196) {
    const std::string text =
        Lines({"%INDEX%PL_POOL", "Luc", "Garnier", "", "7", "55", "0", "3", "%INDEXEND%PL_POOL"});
    CReading older(text);
    CPoolEntry entry;
    // With the older version the team line is ignored and stays 0, yet the reader still reaches
    // its end marker past the unread "3".
    ASSERT_TRUE(ReadPoolEntryText(older, entry, 0x2003FFFF));
    EXPECT_EQ(entry.teamLine, 0);
    EXPECT_TRUE(older.AtEnd());
    CReading current(text);
    // The same lines read with the newer version do take the team line.
    ASSERT_TRUE(ReadPoolEntryText(current, entry, 0x2004FFFF));
    EXPECT_EQ(entry.teamLine, 3);
}

TEST(NationalCoachRecord, TextGolden) {
    const std::string text = Lines({"%INDEX%MANAGER",
                                    "Henri",
                                    "Vasseur",
                                    "Riton",
                                    "-7",
                                    "%INDEX%DATE",
                                    "3",
                                    "11",
                                    "1952",
                                    "%INDEXEND%DATE",
                                    "12",
                                    "9",
                                    "14",
                                    "11",
                                    "2",
                                    "1",
                                    "0",
                                    "0",
                                    "5",
                                    "3",
                                    "%INDEXEND%MANAGER"});
    CReading file(text);
    CNationalCoach coach;
    ASSERT_TRUE(ReadNationalCoachText(file, coach));
    EXPECT_EQ(coach.firstName, "Henri");
    EXPECT_EQ(coach.thirdName, "Riton");
    // -7 is kept in the unsigned value as its 32-bit two's complement.
    EXPECT_EQ(coach.value, 0xFFFFFFF9u);
    // The nested DATE record gives day, month and year in that order.
    EXPECT_EQ(coach.birthDate, DayNumber(1952, 11, 3));
    EXPECT_EQ(coach.abilities, (std::array<uint8_t, 4>{12, 9, 14, 11}));
    EXPECT_EQ(coach.languages, (std::array<uint8_t, 4>{2, 1, 0, 0}));
    EXPECT_EQ(coach.nationalExperience, 5);
    EXPECT_EQ(coach.internationalExperience, 3);
    EXPECT_EQ(WrittenText([&](CKLFile& f) { return WriteNationalCoachText(f, coach); }), text);
}

// Every small-record reader, on records that lack values, carry garbage or extra lines, or are
// missing: it never reads past its end marker, so the record behind still reads, and a missing
// record leaves the stream where it was.
TEST(SmallRecords, DamagedRecordsStayInsideTheirMarkers) {
    struct Reader {
        const char* tag;
        std::function<bool(CKLFile&)> read;
    };
    const Reader readers[] = {
        {"REFEREE",
         [](CKLFile& f) {
             CReferee r;
             return ReadRefereeText(f, r);
         }},
        {"SPONSOR",
         [](CKLFile& f) {
             CSponsor r;
             return ReadSponsorText(f, r);
         }},
        {"STADIUM",
         [](CKLFile& f) {
             CStadium r;
             return ReadStadiumText(f, r, kTextFormatVersion);
         }},
        {"RECORD",
         [](CKLFile& f) {
             CClubRecord r;
             return ReadClubRecordText(f, r);
         }},
        {"STAFF",
         [](CKLFile& f) {
             CStaffEntry r;
             return ReadStaffEntryText(f, r);
         }},
        {"PL_POOL",
         [](CKLFile& f) {
             CPoolEntry r;
             return ReadPoolEntryText(f, r, kTextFormatVersion);
         }},
        {"MANAGER",
         [](CKLFile& f) {
             CNationalCoach r;
             return ReadNationalCoachText(f, r);
         }},
        {"DATE",
         [](CKLFile& f) {
             uint32_t d = 0;
             return ReadDateText(f, d);
         }},
    };
    // Bodies: none, too few values, out-of-range and malformed numbers, foreign nested records,
    // and far more lines than any record holds.
    const std::vector<std::vector<std::string>> bodies = {
        {},
        {"only one value"},
        {"99999999999", "-99999999999", "%%", ";comment", "", "x", "\xFF\xFE", "300", "-300"},
        {"%INDEX%KIT", "garbage", "%INDEXEND%KIT", "%INDEX%HIST", "%INDEXEND%HIST"},
        std::vector<std::string>(80, "12345"),
    };
    for (const Reader& reader : readers) {
        const std::string tag = reader.tag;
        for (const auto& body : bodies) {
            // Each damaged record is followed by an empty record of the same tag and an outer end
            // marker that no reader may cross.
            std::vector<std::string> lines{"%INDEX%" + tag};
            lines.insert(lines.end(), body.begin(), body.end());
            lines.push_back("%INDEXEND%" + tag);
            lines.push_back("%INDEX%" + tag);
            lines.push_back("%INDEXEND%" + tag);
            lines.push_back("%INDEXEND%OUTER");
            CReading file(Lines(lines));
            EXPECT_TRUE(reader.read(file)) << tag << " first";
            // The empty record still reads as success.
            EXPECT_TRUE(reader.read(file)) << tag << " second";
            const size_t before = file.Position();
            // At the outer end marker no record of this tag is left: the reader returns false and
            // must leave the position untouched, so an outer reader still sees the marker.
            EXPECT_FALSE(reader.read(file)) << tag << " none left";
            EXPECT_EQ(file.Position(), before) << tag;
        }
        // A file that ends inside the record.
        CReading cut("%INDEX%" + tag + "\r\n1\r\n");
        EXPECT_TRUE(reader.read(cut)) << tag;
        EXPECT_TRUE(cut.AtEnd()) << tag;
    }
}

}  // namespace
}  // namespace kadrex

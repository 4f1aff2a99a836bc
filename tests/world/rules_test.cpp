// The rules record: its text form read back, and both layouts of its binary form.
#include "world/rules.h"

#include <gtest/gtest.h>

#include "persistence/klfile.h"
#include "world/clubtestutil.h"
#include "world/world.h"

namespace kadrex {
namespace {

using clubtest::ImageBuilder;
using clubtest::TwoPass;

// The country of the fixture's clubs; every reference below uses it, so the expected text and
// binary references depend on it too.
constexpr int kCountry = 14;

// Country 14 with clubs of local numbers 2, 4 and 6 (text numbers 1, 2 and 3).
class RulesWorld : public ::testing::Test {
protected:
    // RebuildTextNumbering must run after all three inserts: local numbers 2, 4 and 6 only become
    // text numbers 1, 2 and 3 through it, and every expected reference below is built on that
    // numbering.
    RulesWorld() {
        for (uint16_t local : {2, 4, 6}) {
            world.Country(kCountry).InsertClub(
                std::make_unique<CClub>(&world, MakeClubId(kCountry, local)));
        }
        world.RebuildTextNumbering();
        for (size_t k = 0; k < CRules::kCompetitions; ++k) {
            for (size_t L = 0; L < kLanguageCount; ++L) {
                // Each text carries its competition, then its language, so "T1-02" is competition
                // 0 in language 2; the binary images below pick texts by these names.
                rules.t1[k][L] = "T1-" + std::to_string(k) + std::to_string(L);
                rules.t2[k][L] = "T2-" + std::to_string(k) + std::to_string(L);
            }
        }
        // More than 16 characters, so the text form shows the cut: only the first 16 are written
        // and read back.
        rules.t5[0][0] = "a text longer than sixteen";
        rules.r1[0][0] = MakeClubId(kCountry, 4);  // text number 2
        rules.r1[1][0] = MakeClubId(kCountry, 9);  // no such club
        rules.r1[0][1] = MakeClubId(kCountry, 6) | kSecondTeamBit;
        rules.r2[0][0] = MakeClubId(kCountry, 5);  // past the 3 clubs
        rules.r2[1][0] = MakeClubId(kCountry, 2);
        // V0 and V1 read back as 0 from the text form and appear in neither binary layout; V2 to
        // V7 pass unchanged.
        rules.v = {1, 2, 3, 4, 5, 6, 7, 6};
    }

    CWorld world;
    CRules rules;
};

TEST_F(RulesWorld, TextFormReadsBackThroughTheNumbering) {
    CKLFile out;
    out.OpenWriteBuffer();
    ASSERT_TRUE(WriteRulesText(out, world, rules));
    out.Close();
    const std::string& text = out.Written();
    // R1 as text references: club 4 is text number 2; an unknown club is written as 0.
    EXPECT_NE(text.find("\r\n" + std::to_string(MakeClubId(kCountry, 2)) + "\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\"a text longer th\""), std::string::npos);

    CKLFile in;
    in.OpenReadBuffer(text);
    CRules read;
    ASSERT_TRUE(ReadRulesText(in, read));
    // ReadRulesText leaves R1 as text references; only after CheckRulesReferences do they compare
    // equal to club ids again, so the checks below depend on this call.
    CheckRulesReferences(world, read);
    EXPECT_EQ(read.t1, rules.t1);
    EXPECT_EQ(read.t5[0][0], "a text longer th");
    EXPECT_EQ(read.r1[0][0], MakeClubId(kCountry, 4));
    EXPECT_EQ(read.r1[0][1], MakeClubId(kCountry, 6) | kSecondTeamBit);
    EXPECT_EQ(read.r1[1][0], 0u);
    EXPECT_EQ(read.r2[0][0], 0u);
    // R2 is not translated like R1: local 2 comes back as local 2, while local 5 is past the three
    // clubs and comes back as 0.
    EXPECT_EQ(read.r2[1][0], MakeClubId(kCountry, 2));
    EXPECT_EQ(read.v, (std::array<int32_t, 8>{0, 0, 3, 4, 5, 6, 7, 6}));  // V0, V1 past 3 clubs
    EXPECT_TRUE(in.AtEnd());
}

TEST_F(RulesWorld, BinaryLayouts) {
    const uint32_t club4 = MakeClubId(kCountry, 2);  // stored reference: text number 2
    ImageBuilder single;
    // With arguments 2 and 1 the image holds competition 0's texts in language 2, then R1 and R2
    // of R[0][0] and R[1][0], then V2 to V7.
    single.Str("T1-02").Str("T2-02").U32(club4).U32(0).U32(0).U32(MakeClubId(kCountry, 2));
    single.U32(3).U32(4).U32(5).U32(6).U32(7).U32(6);
    EXPECT_EQ(TwoPass([&](CMemStream& s) { WriteRulesBinary(s, world, rules, 2, 1); }),
              single.bytes);

    ImageBuilder all;
    for (int L = 0; L < kLanguageCount; ++L) {
        for (int k = 0; k < CRules::kCompetitions; ++k) {
            all.Str("T1-" + std::to_string(k) + std::to_string(L));
            all.Str("T2-" + std::to_string(k) + std::to_string(L));
        }
    }
    // The full layout writes every text, language by language, then twelve R1/R2 pairs, then the
    // same six V values.
    for (int i = 0; i < 12; ++i) {
        // R(i) is R[i % 6][i / 6].
        uint32_t r1 = 0;
        uint32_t r2 = 0;
        if (i == 0) {
            r1 = club4;
        } else if (i == 6) {
            // R[0][1] names local 6, the third club, so it is written as text number 3 with the
            // second-team bit kept.
            r1 = MakeClubId(kCountry, 3) | kSecondTeamBit;
        } else if (i == 1) {
            r2 = MakeClubId(kCountry, 2);
        }
        all.U32(r1).U32(r2);
    }
    all.U32(3).U32(4).U32(5).U32(6).U32(7).U32(6);
    EXPECT_EQ(TwoPass([&](CMemStream& s) { WriteRulesBinary(s, world, rules, 0, 0); }), all.bytes);
}

}  // namespace
}  // namespace kadrex

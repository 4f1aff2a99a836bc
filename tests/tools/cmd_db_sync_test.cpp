// kadrex-tool db sync, run as the user runs it, between two saved copies of the complete test
// world: what it copies and saves, what it refuses, and that the source is never written.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "base/strings.h"
#include "databaseio/database.h"
#include "support/completeworld.h"
#include "support/kadrextool.h"
#include "support/runprogram.h"
#include "support/smallworld.h"
#include "world/club.h"
#include "world/world.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;

// Each test saves the complete world twice, as source and target, and runs sync between them.
class KadrexToolDbSync : public test::KadrexToolTest {
protected:
    KadrexToolDbSync() : KadrexToolTest("db") {}

    void SetUp() override {
        KadrexToolTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        SaveCompleteWorld(dir_ / "source");
        SaveCompleteWorld(dir_ / "target");
    }

    // Every file of a folder with its bytes.
    static std::map<std::string, std::string> Files(const fs::path& folder) {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder)) {
            files[entry.path().filename().string()] = test::ReadFile(entry.path());
        }
        return files;
    }

    std::unique_ptr<CWorld> LoadTarget() {
        // The target is loaded over a world made from the shipped program folder, the same folder
        // passed to the tool through program_.
        auto world = CreateWorld(test::ShippedProgramFolder());
        Load(*world, dir_ / "target");
        return world;
    }

    const std::string program_ = "--program " + test::ShellQuoted(test::ShippedProgramFolder());
};

TEST_F(KadrexToolDbSync, AClubOntoACountryBecomesANewClubAndTheTargetIsSaved) {
    const auto source = Files(dir_ / "source");
    const auto before = LoadTarget();
    const size_t clubs = before->Country(test::kHomeCountry).ClubCount();
    // The name, in language 0, of club 45:1 before the copy.
    const std::string name = before->FindClub(MakeClubId(test::kOtherCountry, 1))->Name(0);

    ASSERT_EQ(Run("sync " + program_ + " source target --club 45:1=14"), 0) << err_;
    const auto after = LoadTarget();
    EXPECT_EQ(after->Country(test::kHomeCountry).ClubCount(), clubs + 1);
    // The output starts with the new club's id: after the 12-character prefix "new club 14:" comes
    // its local number, which stoi reads up to the first non-digit.
    ASSERT_EQ(out_.rfind("new club 14:", 0), 0u) << out_;
    const int local = std::stoi(out_.substr(12));
    const CClub* added =
        after->FindClub(MakeClubId(test::kHomeCountry, static_cast<uint16_t>(local)));
    ASSERT_NE(added, nullptr) << out_;
    EXPECT_EQ(added->Name(0), name);
    EXPECT_EQ(Files(dir_ / "source"), source) << "the source is never written";
}

TEST_F(KadrexToolDbSync, OptionsChooseWhatACountryCopyTakes) {
    // Both folders hold the same world: the target before the copy is the source.
    const auto edited = LoadTarget();
    // Option 08 copies the magazine and referees of country 45 onto 14, but not the clubs.
    ASSERT_EQ(Run("sync " + program_ + " source target --country 45=14 --options 08"), 0) << err_;
    const auto after = LoadTarget();
    // The magazines must differ first, or their equality after the copy would prove nothing.
    ASSERT_NE(edited->Country(test::kHomeCountry).magazine,
              edited->Country(test::kOtherCountry).magazine);
    EXPECT_EQ(after->Country(test::kHomeCountry).magazine,
              edited->Country(test::kOtherCountry).magazine);
    EXPECT_EQ(after->Country(test::kHomeCountry).referees.size(),
              edited->Country(test::kOtherCountry).referees.size());
    EXPECT_EQ(after->Country(test::kHomeCountry).ClubCount(),
              edited->Country(test::kHomeCountry).ClubCount())
        << "clubs are copied only with option 40";
}

// Refused copies answer 1 with a reason, a message from Str for the level and continent refusals;
// wrong usage answers 2 with no fixed text. None of them may write the target.
TEST_F(KadrexToolDbSync, RefusedLevelsAndContinentsSayWhyAndWriteNothing) {
    const auto target = Files(dir_ / "target");
    const struct {
        const char* arguments;
        int code;
        std::string_view error;
    } cases[] = {
        {"--country 14=14:1", 1, Str(846)},
        {"--continent 0=4", 1, Str(847)},
        {"--club 14:1=0", 2, ""},
        {"--club 14:99", 1, "there is no club 14:99 in source"},
        {"--country 14 --options 80", 2, ""},
        {"--club 14:1 --options 8001", 2, ""},
        {"--country 14 --club 14:1", 2, ""},
        {"", 2, ""},
    };
    // Among the usage errors: a club sent to 0, options 80 for a country, 8001 for a club, both a
    // country and a club, or neither.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(Run("sync " + program_ + " source target " + c.arguments), c.code) << err_;
        if (!c.error.empty()) {
            EXPECT_NE(err_.find(c.error), std::string::npos) << err_;
        }
    }
    // Checked once after all the cases, so any of them writing the target fails here.
    EXPECT_EQ(Files(dir_ / "target"), target);
    // A target folder that does not exist answers 1, and its name appears in the message.
    EXPECT_EQ(Run("sync " + program_ + " source nowhere --country 14"), 1);
    EXPECT_NE(err_.find("nowhere"), std::string::npos) << err_;
}

}  // namespace
}  // namespace kadrex

// The master data build: the file's layout walked part by part, repeatability, the complete
// countries and the confirmation, the file names and the failures.
#include "databaseio/masterbuild.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/progress.h"
#include "base/strings.h"
#include "competitions/countrycompetitions.h"
#include "competitions/dbleague.h"
#include "competitions/noderecords.h"
#include "competitions/scriptfiles.h"
#include "databaseio/database.h"
#include "persistence/namepool.h"
#include "support/completeworld.h"
#include "support/tempdir.h"
#include "world/rules.h"
#include "world/staff.h"
#include "world/world.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using test::kHomeCountry;
using test::ReadFile;
using test::TempDir;

// Small names files: group 1 by default, a second group behind "%2".
void WriteNamesFiles(const fs::path& folder) {
    test::WriteFile(folder / "MaleNames.txt", "Hans\r\nPeter\r\n%2\r\nJuan\r\n");
    test::WriteFile(folder / "FemaleNames.txt", "Anna\r\n");
    test::WriteFile(folder / "Surnames.txt", "M\xFCller\r\nSchmidt\r\n");
}

// Makes `country` complete as the fixture's home country is: a one-league system with twelve
// clubs in its league.
void MakeCountryComplete(CWorld& world, int country, const char* name) {
    CCountry& target = world.Country(country);
    target.names = {name, name, name, name, name};
    target.ruleBytes[2] = 1;
    CreateCountryCompetitions(world.Competitions(), country, false);
    LoadLeagueSystem(world.Competitions(), test::ScriptFolder(), 1, country);
    auto* league = world.Competitions().FindAs<CDBLeague>(CompetitionId(country, kKindLeague, 0));
    ASSERT_NE(league, nullptr);
    while (target.ClubCount() < 12) {
        const std::string club = std::string(name) + " " + std::to_string(target.ClubCount());
        league->AddTeam(test::AddClub(world, country, club.c_str(), 2)->id);
    }
    world.RebuildTextNumbering();
    ASSERT_TRUE(target.IsComplete());
}

// Records what the build reports.
class RecordingProgress : public CNullProgress {
public:
    void SetTitle(std::string_view text) override { title = text; }
    void SetNotice(std::string_view text) override { notice = text; }
    void SetRange(int minimum, int maximum) override { range = {minimum, maximum}; }
    void SetPosition(int position) override { positions.push_back(position); }
    void SetStatus(std::string_view text) override { statuses.emplace_back(text); }
    std::string title;
    std::string notice;
    std::pair<int, int> range;
    std::vector<int> positions;
    std::vector<std::string> statuses;
};

class MasterBuild : public ::testing::Test {
protected:
    MasterBuild() : world(test::MakeCompleteWorld()) { WriteNamesFiles(dir / "database"); }

    // A setup whose confirmation notes the complete countries and gives `answer`.
    SMasterBuildSetup Setup(uint32_t flags = 0) {
        SMasterBuildSetup setup;
        setup.flags = flags;
        setup.namesFolder = dir / "database";
        setup.outputFile = dir / "database/Master.dat";
        setup.confirm = [this](const std::vector<int>& complete) {
            asked.push_back(complete);
            return answer;
        };
        return setup;
    }

    EMasterBuildResult Build(const SMasterBuildSetup& setup) {
        CMasterBuild build(*world, names, setup);
        return build.Run(progress);
    }

    TempDir dir;
    std::unique_ptr<CWorld> world;
    CNamePool names;
    bool answer = true;
    std::vector<std::vector<int>> asked;
    RecordingProgress progress;
};

// Reads the file from the front, failing the test on any step past its end.
class Reader {
public:
    explicit Reader(const std::string& bytes) : bytes_(bytes) {}
    size_t Offset() const { return offset_; }
    bool AtEnd() const { return offset_ == bytes_.size(); }
    bool Has(size_t n) const { return n <= bytes_.size() - offset_; }
    uint8_t Byte() { return static_cast<uint8_t>(Take(1)[0]); }
    uint32_t Dword() {
        const std::string b = Take(4);
        uint32_t value = 0;
        for (int i = 3; i >= 0; --i) {
            value = (value << 8) | static_cast<uint8_t>(b[static_cast<size_t>(i)]);
        }
        return value;
    }
    std::string String() {
        const size_t nul = bytes_.find('\0', offset_);
        EXPECT_NE(nul, std::string::npos) << "unterminated text at " << offset_;
        if (nul == std::string::npos) {
            offset_ = bytes_.size();
            return {};
        }
        std::string text = bytes_.substr(offset_, nul - offset_);
        offset_ = nul + 1;
        return text;
    }
    std::string Take(size_t n) {
        EXPECT_TRUE(Has(n)) << n << " bytes wanted at " << offset_ << " of " << bytes_.size();
        const size_t available = std::min(n, bytes_.size() - offset_);
        std::string part = bytes_.substr(offset_, available);
        offset_ += available;
        part.resize(n, '\0');
        return part;
    }

private:
    const std::string& bytes_;
    size_t offset_ = 0;
};

// The bytes a writer produces in a stream of its own.
template <class Write>
std::string Written(Write write) {
    CMemStream stream;
    write(stream);
    EXPECT_TRUE(stream.Allocate());
    write(stream);
    EXPECT_TRUE(stream.Complete());
    return std::string(reinterpret_cast<const char*>(stream.Data()), stream.Size());
}

TEST_F(MasterBuild, ThePartsOfTheFileFollowEachOtherToItsEnd) {
    for (uint32_t flags : {0u, 1u}) {
        SCOPED_TRACE(flags);
        ASSERT_EQ(Build(Setup(flags)), EMasterBuildResult::kWritten);
        const std::string file = ReadFile(dir / "database/Master.dat");
        Reader in(file);
        EXPECT_EQ(in.Dword(), file.size()) << "the total size comes first";

        // Country headers: completeness, the names (one in the console form), the region.
        for (int n = kFirstCountry; n <= kLastCountry; ++n) {
            EXPECT_EQ(in.Byte(), n == kHomeCountry ? 1 : 0) << n;
            const std::string name = in.String();
            if (flags == 0) {
                for (int k = 1; k < kLanguageCount; ++k) {
                    in.String();
                }
            }
            EXPECT_EQ(name, world->Country(n).names[0]);
            EXPECT_EQ(in.Byte(), world->Country(n).regionByte);
        }
        // The competition registry, as its own writer gives it.
        const std::string registry =
            Written([&](CMemStream& s) { WriteRegistryBinary(s, world->Competitions(), flags); });
        EXPECT_EQ(in.Take(registry.size()), registry);

        // 640 name tables, each its size twice and an image of exactly that size.
        for (int table = 0; table < CNamePool::kGroups * CNamePool::kKinds; ++table) {
            const uint32_t size = in.Dword();
            ASSERT_EQ(in.Dword(), size) << "table " << table;
            const size_t end = in.Offset() + size;
            const uint32_t count = in.Dword();
            EXPECT_LE(in.Dword(), count);  // base count
            EXPECT_EQ(in.Dword(), 0u);
            for (uint32_t i = 0; i < count; ++i) {
                in.String();
                in.Dword();
            }
            EXPECT_EQ(in.Take(4 * count), std::string(4 * count, '\0'));
            ASSERT_EQ(in.Offset(), end) << "table " << table;
        }
        // The rules, in the form the flags ask for.
        const std::string rules =
            Written([&](CMemStream& s) { WriteRulesBinary(s, *world, world->rules, 0, flags); });
        EXPECT_EQ(in.Take(rules.size()), rules);

        // The full country records fill the rest.
        size_t countries = 0;
        for (int n = kFirstCountry; n <= kLastCountry; ++n) {
            CMemStream measure;
            CNamePool scratch;
            SClubBinaryContext context;
            context.names = &scratch;
            world->Country(n).WriteBinary(measure, 0, flags, context);
            countries += measure.Size();
        }
        EXPECT_EQ(countries, file.size() - in.Offset());
    }
}

TEST_F(MasterBuild, TheTablesHoldTheNamesFilesAndTheRecordsNames) {
    ASSERT_EQ(Build(Setup()), EMasterBuildResult::kWritten);
    EXPECT_EQ(names.Table(1, 1).Name(1), "Hans");
    EXPECT_EQ(names.Table(2, 1).Name(1), "Juan");
    EXPECT_EQ(names.Table(1, 4).Name(1),
              "M\xFC"
              "ller");
    EXPECT_EQ(names.Table(1, 0).BaseCount(), 2u);
    // The fixture's persons and referees went into the pool while measuring.
    const std::string file = ReadFile(dir / "database/Master.dat");
    for (const char* name : {"Hans", "Jean", "Merk", "Verein 1 1", "Coach Verein 12"}) {
        EXPECT_NE(file.find(std::string(name) + '\0'), std::string::npos) << name;
    }
}

TEST_F(MasterBuild, BuildingTwiceGivesTheSameBytes) {
    // A person of an upper name group: its names stay in the pool after the build.
    CClub& club = *world->Country(kHomeCountry).Clubs().begin()->second;
    world->FindPerson(club.squad[1])->languages[0] = 70;
    ASSERT_EQ(Build(Setup()), EMasterBuildResult::kWritten);
    const std::string first = ReadFile(dir / "database/Master.dat");
    ASSERT_GT(names.Table(70, 1).Count(), 1u);
    ASSERT_EQ(Build(Setup()), EMasterBuildResult::kWritten);
    EXPECT_EQ(ReadFile(dir / "database/Master.dat"), first);

    // A fresh pool and a world whose own random source is another gives the same bytes too.
    CNamePool fresh;
    world->SetRandomSource(std::make_unique<CFixedRandomSource>(0));
    CMasterBuild build(*world, fresh, Setup());
    ASSERT_EQ(build.Run(progress), EMasterBuildResult::kWritten);
    EXPECT_EQ(ReadFile(dir / "database/Master.dat"), first);
    EXPECT_EQ(build.FileSize(), first.size());
}

TEST_F(MasterBuild, AsksOnceWithTheCompleteCountriesInOrder) {
    constexpr int kFrance = 30;
    MakeCountryComplete(*world, kFrance, "Frankreich");
    CMasterBuild build(*world, names, Setup());
    ASSERT_EQ(build.Run(progress), EMasterBuildResult::kWritten);
    EXPECT_EQ(build.CompleteCountries(), (std::vector<int>{kHomeCountry, kFrance}));
    ASSERT_EQ(asked, (std::vector<std::vector<int>>{{kHomeCountry, kFrance}}));
    EXPECT_EQ(CountryNameList(*world, asked[0], 0), "Deutschland, Frankreich");

    EXPECT_EQ(progress.title, Str(833));
    EXPECT_EQ(progress.notice, Str(834));
    EXPECT_EQ(progress.range, std::make_pair(0, 621));
    ASSERT_EQ(progress.statuses.size(), 3u * 206);
    EXPECT_EQ(progress.statuses[kHomeCountry - 1], "Phase 1 : Exportation Deutschland...");
    EXPECT_EQ(progress.statuses[206 + kFrance - 1], "Phase 2 : Exportation Frankreich...");
    EXPECT_EQ(progress.positions.front(), 1);
    EXPECT_EQ(progress.positions.back(), 621);
    EXPECT_EQ(world->language, 0);
}

TEST_F(MasterBuild, EndsWithoutAFileWhenTheConfirmationDeclines) {
    answer = false;
    EXPECT_EQ(Build(Setup()), EMasterBuildResult::kDeclined);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_FALSE(fs::exists(dir / "database/Master.dat"));
}

TEST_F(MasterBuild, WithoutACompleteCountryNothingIsWrittenOrAsked) {
    world = std::make_unique<CWorld>();
    EXPECT_EQ(Build(Setup()), EMasterBuildResult::kNoCompleteCountry);
    EXPECT_FALSE(fs::exists(dir / "database/Master.dat"));
    EXPECT_TRUE(asked.empty());
}

TEST_F(MasterBuild, WithoutAConfirmationTheBuildGoesOn) {
    SMasterBuildSetup setup = Setup();
    setup.confirm = nullptr;
    EXPECT_EQ(Build(setup), EMasterBuildResult::kWritten);
    EXPECT_TRUE(fs::exists(dir / "database/Master.dat"));
}

TEST_F(MasterBuild, AFileThatCannotBeWrittenIsReportedAndKeepsTheOldOne) {
    // No folder to create the file in.
    SMasterBuildSetup setup = Setup();
    setup.outputFile = dir / "missing/Master.dat";
    EXPECT_EQ(Build(setup), EMasterBuildResult::kCannotCreate);
    EXPECT_FALSE(fs::exists(setup.outputFile));

    // A folder where the file should go: it cannot be replaced.
    setup.outputFile = dir / "database/Master.dat";
    fs::create_directories(setup.outputFile);
    const EMasterBuildResult result = Build(setup);
    EXPECT_TRUE(result == EMasterBuildResult::kCannotCreate ||
                result == EMasterBuildResult::kWriteFailed);
    EXPECT_TRUE(fs::is_directory(setup.outputFile));
}

// The writers write what the game wants without storing it in the records: a save after builds
// in either form gives the bytes of a save before them, and the world keeps its language.
TEST_F(MasterBuild, ASaveAfterTheBuildWritesWhatASaveBeforeItWrote) {
    CNullProgress quiet;
    world->folder = dir / "loaded";
    fs::create_directories(world->folder);
    ASSERT_TRUE(Save(*world, quiet));
    world = std::make_unique<CWorld>();
    world->scriptFolder = test::ScriptFolder();
    world->SetRandomSource(std::make_unique<CFixedRandomSource>(3));
    Load(*world, dir / "loaded");

    // What the writers put into the image otherwise than the records hold it, as edits leave it.
    CCountry& home = world->Country(kHomeCountry);
    CClub& club = *home.Clubs().begin()->second;
    CPlayer* player = nullptr;
    for (size_t i = 0; i < club.squad.Count() && player == nullptr; ++i) {
        CPlayer* person = club.PersonAt(i);
        player = person != nullptr && !person->IsStaff() ? person : nullptr;
    }
    ASSERT_NE(player, nullptr);
    player->playingStyle = 30;  // written as 15
    player->nationality = 34;   // written with contract bit 0
    player->SetContractType(EContractType::kDated);
    player->termClass = 0;  // written as the class of 90 days
    player->contractUntil = player->contractFrom + 90;
    CPlayer* coach = NewStaffMember(*world, club, staffkind::kAssistantCoach);
    ASSERT_NE(coach, nullptr);
    coach->randomValue = 7;  // written as a value drawn for the build
    ASSERT_NE(home.NationalTeam(), nullptr);
    home.NationalTeam()->stadiumCapacity = 5;  // written with the country's default stadium
    world->language = 3;

    world->folder = dir / "before";
    fs::create_directories(world->folder);
    ASSERT_TRUE(Save(*world, quiet));
    for (uint32_t flags : {0u, 1u}) {
        SMasterBuildSetup setup = Setup(flags);
        setup.language = 1;
        ASSERT_EQ(Build(setup), EMasterBuildResult::kWritten) << flags;
    }
    EXPECT_EQ(world->language, 3);
    world->folder = dir / "after";
    fs::create_directories(world->folder);
    ASSERT_TRUE(Save(*world, quiet));

    size_t files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir / "before")) {
        const fs::path name = entry.path().filename();
        EXPECT_TRUE(ReadFile(entry.path()) == ReadFile(dir / "after" / name)) << name;
        ++files;
    }
    EXPECT_EQ(files, 208u);
}

TEST(MasterDataFile, IsNamedByWhereTheBuildRunsAndItsLanguage) {
    struct Case {
        bool batch;
        uint32_t flags;
        int language;
        const char* name;
    };
    for (const Case& c : {Case{false, 0, 2, "Master.dat"}, Case{false, 0x41, 2, "Master.dat"},
                          Case{true, 0, 2, "Master.dat"}, Case{true, 0x1, 2, "Master2.dat"},
                          Case{true, 0x41, 0, "Master0.dat"}}) {
        EXPECT_EQ(MasterDataFilePath("database", c.batch, c.flags, c.language),
                  fs::path("database") / c.name)
            << c.batch << " " << c.flags << " " << c.language;
    }
}

}  // namespace
}  // namespace kadrex

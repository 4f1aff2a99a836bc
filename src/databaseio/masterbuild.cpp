#include "databaseio/masterbuild.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "base/buildflags.h"
#include "base/cp1252.h"
#include "base/progress.h"
#include "base/strings.h"
#include "competitions/countrycompetitions.h"
#include "competitions/dbleague.h"
#include "competitions/noderecords.h"
#include "persistence/namepool.h"
#include "world/recordio.h"
#include "world/rules.h"
#include "world/world.h"

namespace kadrex {

namespace {

constexpr int kCaption = 833;
constexpr int kNotice = 834;
constexpr int kPhaseStatus = 835;

// The seed of the generator the staff records draw their random bytes from during a build.
constexpr uint32_t kBuildRandomSeed = 0x4D415354;

// The league numbers the club record searches for its league level.
constexpr int kLeagueLevelNumbers = 20;

// For the life of the object the world draws from a generator seeded for the build; the
// world's own source comes back afterwards.
class CBuildRandomSource {
public:
    explicit CBuildRandomSource(CWorld& world)
        : world_(world),
          previous_(
              world.ExchangeRandomSource(std::make_unique<CStdRandomSource>(kBuildRandomSeed))) {}
    ~CBuildRandomSource() { world_.SetRandomSource(std::move(previous_)); }
    CBuildRandomSource(const CBuildRandomSource&) = delete;
    CBuildRandomSource& operator=(const CBuildRandomSource&) = delete;

private:
    CWorld& world_;
    std::unique_ptr<CRandomSource> previous_;
};

// For the life of the object the competition records report to `reports`.
class CLeagueReportScope {
public:
    CLeagueReportScope(CompetitionRegistry& registry, CBuildReportSink* reports)
        : registry_(registry), previous_(std::exchange(registry.reports, reports)) {}
    ~CLeagueReportScope() { registry_.reports = previous_; }
    CLeagueReportScope(const CLeagueReportScope&) = delete;
    CLeagueReportScope& operator=(const CLeagueReportScope&) = delete;

private:
    CompetitionRegistry& registry_;
    CBuildReportSink* previous_;
};

std::string CountryName(const CWorld& world, int country, int language) {
    return Cp1252ToUtf8(world.Country(country).names[static_cast<size_t>(language)]);
}

}  // namespace

std::string CountryNameList(const CWorld& world, std::span<const int> countries, int language) {
    const int L = std::clamp(language, 0, kLanguageCount - 1);
    std::string names;
    for (int n : countries) {
        if (!IsCountryIndex(n)) {
            continue;
        }
        if (!names.empty()) {
            names += ", ";
        }
        names += CountryName(world, n, L);
    }
    return names;
}

std::filesystem::path MasterDataFilePath(const std::filesystem::path& databaseFolder, bool batch,
                                         uint32_t flags, int language) {
    if (batch && (flags & buildflag::kPs2) != 0) {
        return databaseFolder / ("Master" + std::to_string(language) + ".dat");
    }
    return databaseFolder / "Master.dat";
}

CMasterBuild::CMasterBuild(CWorld& world, CNamePool& names, SMasterBuildSetup setup)
    : world_(world), names_(names), setup_(std::move(setup)) {
    setup_.language = std::clamp(setup_.language, 0, kLanguageCount - 1);
}

void CMasterBuild::SetPhaseStatus(CProgress& progress, int phase, int country) const {
    progress.SetPosition((phase - 1) * kPhaseSteps + country);
    progress.SetStatus(
        FormatStr(kPhaseStatus, phase, CountryName(world_, country, setup_.language)));
}

EMasterBuildResult CMasterBuild::Run(CProgress& progress) {
    const int L = setup_.language;
    const uint32_t F = setup_.flags;
    complete_.clear();
    fileSize_ = 0;

    progress.SetRange(0, 3 * kPhaseSteps);
    progress.SetTitle(Str(kCaption));
    progress.SetNotice(Str(kNotice));

    CBuildRandomSource random(world_);
    CLeagueReportScope leagueReports(world_.Competitions(), setup_.reports);

    // The whole pool, not only the groups the names files fill: what earlier builds added to
    // the upper groups would otherwise change this build's tables.
    names_.ResetForBuild();
    names_.ClearUpperGroups();
    names_.LoadNamesFile(kNameMaleFirst, setup_.namesFolder / "MaleNames.txt");
    names_.LoadNamesFile(kNameFemaleFirst, setup_.namesFolder / "FemaleNames.txt");
    names_.LoadNamesFile(kNameSurname, setup_.namesFolder / "Surnames.txt");

    // The headers are measured here, in the stream whose size the file will have.
    stream_.Reset();
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        CCountry& country = world_.Country(n);
        country.RebuildTextNumbering();
        if (country.WriteBinaryHeader(stream_, L, F)) {
            complete_.push_back(n);
        }
    }

    if (complete_.empty()) {
        stream_.Reset();
        return EMasterBuildResult::kNoCompleteCountry;
    }
    if (setup_.confirm && !setup_.confirm(complete_)) {
        stream_.Reset();
        return EMasterBuildResult::kDeclined;
    }

    const EMasterBuildResult result = Passes(progress);
    stream_.Reset();
    return result;
}

EMasterBuildResult CMasterBuild::Passes(CProgress& progress) {
    const int L = setup_.language;
    const uint32_t F = setup_.flags;

    SClubBinaryContext context;
    context.names = &names_;
    context.badges = setup_.badges;
    // Each club asks in both passes, and many clubs share a badge: the badge places are
    // looked at once per path.
    std::unordered_map<std::string, bool> badgeExists;
    context.badgeExists = [this, &badgeExists](std::string_view path) {
        const auto [it, inserted] = badgeExists.try_emplace(std::string(path), false);
        if (inserted) {
            it->second = BadgeExists(setup_.badges, path);
        }
        return it->second;
    };
    const CompetitionRegistry& registry = world_.Competitions();
    context.leagueLevel = [&registry](const CClub& club) {
        const CDBLeague* league =
            LeagueOfClub(registry, club.Country(), club.id, kLeagueLevelNumbers);
        return league != nullptr ? static_cast<int>(league->level) : -1;
    };

    // Phase 1, measuring: every name the records use enters the pool here.
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        SetPhaseStatus(progress, 1, n);
        world_.Country(n).WriteBinary(stream_, L, F, context);
    }
    WriteRegistryBinary(stream_, registry, F);
    WriteRulesBinary(stream_, world_, world_.rules, L, F);
    names_.NormaliseWeights();
    for (int group = 0; group < CNamePool::kGroups; ++group) {
        for (int kind = 0; kind < CNamePool::kKinds; ++kind) {
            stream_.Reserve(names_.TableImageSize(group, kind) + 8);
        }
    }
    stream_.Reserve(4);

    if (!stream_.OpenFile(setup_.outputFile)) {
        return EMasterBuildResult::kCannotCreate;
    }

    // The writing pass, in the file's order.
    stream_.PutDword(stream_.Size());
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        SetPhaseStatus(progress, 2, n);
        world_.Country(n).WriteBinaryHeader(stream_, L, F);
    }
    WriteRegistryBinary(stream_, registry, F);
    for (int group = 0; group < CNamePool::kGroups; ++group) {
        for (int kind = 0; kind < CNamePool::kKinds; ++kind) {
            const uint32_t size = names_.TableImageSize(group, kind);
            stream_.PutDword(size);
            stream_.PutDword(size);  // the block's own length field
            names_.TableImage(group, kind, stream_);
        }
    }
    WriteRulesBinary(stream_, world_, world_.rules, L, F);

    context.reports = setup_.reports;
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        SetPhaseStatus(progress, 3, n);
        world_.Country(n).WriteBinary(stream_, L, F, context);
    }
    progress.SetPosition(3 * kPhaseSteps);

    // A buffer the passes did not fill exactly is refused by Flush and never written.
    const uint32_t size = stream_.Size();
    const bool written = stream_.Flush();
    stream_.Close();
    if (!written) {
        return EMasterBuildResult::kWriteFailed;
    }
    fileSize_ = size;
    return EMasterBuildResult::kWritten;
}

}  // namespace kadrex

#pragma once
// A pool: the teams gathered for a draw (the level pools of a country's leagues, the pots of
// the international cups).

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "competitions/dbcompetition.h"
#include "competitions/scriptaccess.h"

namespace kadrex {

class CDBPool : public CDBCompetition {
public:
    static constexpr int kTeamCapacity = 120;
    static constexpr int kMaxChecks = 3;

    CDBPool(CompetitionId id, CompetitionId rootId);

    std::unique_ptr<CDBCompetition> Clone() const override {
        return std::make_unique<CDBPool>(*this);
    }

    bool ReadText(CKLFile& file, uint32_t version) override;
    bool WriteText(CKLFile& file, std::optional<int> ownerOverride) const override;
    void WriteBinary(CMemStream& stream, uint32_t flags,
                     std::optional<int> ownerOverride) const override;
    int FindTeam(ClubRef id) const override;

    // Appends a team; false when the pool is full. An id already present counts as success.
    bool AddTeam(ClubRef id);
    void ClearTeams();
    int TeamCount() const { return teamCount_; }
    std::span<const ClubRef> Teams() const {
        return std::span<const ClubRef>(teams_.data(), static_cast<size_t>(teamCount_));
    }

    // The competitions to check when the pool is drawn (checkCount of them).
    std::span<const CompetitionId> CheckIds() const {
        return std::span<const CompetitionId>(checkIds.data(),
                                              checkCount < kMaxChecks ? checkCount : kMaxChecks);
    }

    uint16_t groupCount = 0;
    uint16_t sortRule = 0;    // POOL_SORT_ value and flags
    uint16_t checkCount = 0;  // 0..3
    std::array<CompetitionId, kMaxChecks> checkIds{};
    // Script entries filled by the level-pool builder.
    std::vector<ScriptEntry> ownScript;

protected:
    void AssignSameClass(const CDBCompetition& other) override {
        *this = static_cast<const CDBPool&>(other);
    }

private:
    int32_t teamCount_ = 0;
    std::array<ClubRef, kTeamCapacity> teams_{};
};

}  // namespace kadrex

#pragma once
// A knock-out round (relegation play-offs, qualifying rounds): one or two matchdays.

#include <cstdint>

#include "competitions/dbcompetition.h"

namespace kadrex {

class CDBRound : public CDBCompetition {
public:
    CDBRound(CompetitionId id, CompetitionId rootId);

    std::unique_ptr<CDBCompetition> Clone() const override {
        return std::make_unique<CDBRound>(*this);
    }

    bool ReadText(CKLFile& file, uint32_t version) override;
    bool WriteText(CKLFile& file, std::optional<int> ownerOverride) const override;
    void WriteBinary(CMemStream& stream, uint32_t flags,
                     std::optional<int> ownerOverride) const override;
    std::string MatchdayLabel(int matchday) const override;
    uint32_t Validate(int variant, uint32_t limit) const override;
    // 2 when legRules has two legs or a replay, else 1.
    int MatchdayCount() const override;
    // The round's own operation slot; it does nothing.
    virtual void Unused() {}

    int32_t teamCount = 0;
    uint32_t legRules = 0;   // BEG_ flags
    uint32_t legRules2 = 0;  // BEG_ flags

protected:
    void AssignSameClass(const CDBCompetition& other) override {
        *this = static_cast<const CDBRound&>(other);
    }
};

}  // namespace kadrex

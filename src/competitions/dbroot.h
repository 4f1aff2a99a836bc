#pragma once
// The root of a competition tree: (country, 0, 0) for a country, 0xFA000000 for the
// international tree. Its text and binary records are the common head and tail only.

#include <array>
#include <cstdint>

#include "competitions/dbcompetition.h"

namespace kadrex {

class CDBRoot : public CDBCompetition {
public:
    // A root is its own tree's root.
    explicit CDBRoot(CompetitionId id);

    std::unique_ptr<CDBCompetition> Clone() const override {
        return std::make_unique<CDBRoot>(*this);
    }

    int32_t ownerNumber;              // the owner byte of the id
    std::array<uint32_t, 4> extra{};  // kept for the game; nothing here sets them

protected:
    void AssignSameClass(const CDBCompetition& other) override {
        *this = static_cast<const CDBRoot&>(other);
    }
};

}  // namespace kadrex

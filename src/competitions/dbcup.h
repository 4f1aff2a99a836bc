#pragma once
// Cups: national cup, league cups, super cup and the international cups. A cup is shaped by
// its cup allocation (rounds, leg rules, script); R rounds occupy the round slots 8 - R .. 7,
// the final being slot 7.

#include <array>
#include <cstdint>

#include "competitions/dbcompetition.h"

namespace kadrex {

class CDBCup : public CDBCompetition {
public:
    static constexpr int kRoundSlots = 8;

    CDBCup(CompetitionId id, CompetitionId rootId);

    std::unique_ptr<CDBCompetition> Clone() const override {
        return std::make_unique<CDBCup>(*this);
    }

    bool ReadText(CKLFile& file, uint32_t version) override;
    bool WriteText(CKLFile& file, std::optional<int> ownerOverride) const override;
    void WriteBinary(CMemStream& stream, uint32_t flags,
                     std::optional<int> ownerOverride) const override;
    // The label of the round the matchday falls in ("1er tour" ... "Finale").
    std::string MatchdayLabel(int matchday) const override;
    uint32_t Validate(int variant, uint32_t limit) const override;
    // Sum over the allocation's rounds of 2 (two legs or replay) or 1.
    int MatchdayCount() const override;

    // The level of the first source when that source is a league, else 0.
    virtual int SourceLevel() const;
    // Text behind the allocation line: nothing for a plain cup.
    virtual bool WriteExtraText(CKLFile& file) const;
    virtual bool ReadExtraText(CKLFile& file);
    // Money of a round slot: index 0..3, round slot 0..7; others ignored (0).
    virtual void SetRoundMoney(int index, int round, int32_t value);
    virtual int32_t GetRoundMoney(int index, int round) const;

    // The allocation's number of rounds (0 without an allocation).
    int Rounds() const;
    // The first round slot the rounds occupy: 8 - R, never below 0.
    int FirstRoundSlot() const;

    uint16_t allocation = 0;                                       // CupAllocation record; 0 = none
    uint16_t cupWord = 0;                                          // kept for the game
    int32_t cupValue = 0;                                          // kept for the game
    std::array<std::array<int32_t, kRoundSlots>, 4> roundMoney{};  // [money index][round slot]

protected:
    void AssignSameClass(const CDBCompetition& other) override {
        *this = static_cast<const CDBCup&>(other);
    }
};

// A Swiss relegation cup: a cup whose extra text is its level. Its text record carries the
// type line "DB_SWITZERLAND", so that it reads back as what it is.
class CDBRelSwitzerland : public CDBCup {
public:
    CDBRelSwitzerland(CompetitionId id, CompetitionId rootId);

    std::unique_ptr<CDBCompetition> Clone() const override {
        return std::make_unique<CDBRelSwitzerland>(*this);
    }

    bool WriteExtraText(CKLFile& file) const override;
    bool ReadExtraText(CKLFile& file) override;

protected:
    std::string_view TextTypeLine() const override;
    void AssignSameClass(const CDBCompetition& other) override {
        *this = static_cast<const CDBRelSwitzerland&>(other);
    }
};

}  // namespace kadrex

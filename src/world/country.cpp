#include "world/country.h"

namespace kadrex {

ClubId CCountry::NewClubId() const {
    uint16_t local = 1;
    while (local < kNationalTeamLocal && clubs_.contains(MakeClubId(index_, local))) {
        ++local;
    }
    return MakeClubId(index_, local);
}

bool CCountry::InsertClub(std::unique_ptr<CClub> club) {
    const ClubId key = WithoutSecondTeam(club->id);
    return clubs_.try_emplace(key, std::move(club)).second;
}

CClub* CCountry::FindClub(ClubId id) const {
    const auto it = clubs_.find(WithoutSecondTeam(id));
    return it == clubs_.end() ? nullptr : it->second.get();
}

std::unique_ptr<CClub> CCountry::ExtractClub(ClubId id) {
    auto node = clubs_.extract(WithoutSecondTeam(id));
    return node.empty() ? nullptr : std::move(node.mapped());
}

void CCountry::RebuildTextNumbering() {
    textNumbers_.clear();
    textOrder_.clear();
    for (const auto& [id, club] : clubs_) {
        if (LocalNumber(id) == kNationalTeamLocal) {
            continue;
        }
        textOrder_.push_back(id);
        textNumbers_.emplace(id, static_cast<uint16_t>(textOrder_.size()));
    }
}

uint16_t CCountry::TextNumber(ClubId id) const {
    const auto it = textNumbers_.find(WithoutSecondTeam(id));
    return it == textNumbers_.end() ? 0 : it->second;
}

ClubId CCountry::ClubAtTextNumber(uint16_t number) const {
    if (number == 0 || number > textOrder_.size()) {
        return 0;
    }
    return textOrder_[number - 1];
}

}  // namespace kadrex

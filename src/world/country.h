#pragma once
// One entry of the world's country table: its settings and everything that belongs to it.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/settings.h"
#include "world/club.h"
#include "world/ids.h"

namespace kadrex {

class CWorld;

class CCountry {
public:
    CCountry(CWorld* owner, int index) : owner_(owner), index_(index) {}
    CCountry(const CCountry&) = delete;
    CCountry& operator=(const CCountry&) = delete;

    CWorld* Owner() const { return owner_; }
    int Index() const { return index_; }

    // Continent number 0..5 (Europe, South America, North America, Africa, Asia, Oceania),
    // kept in the low three bits of the region byte.
    int Continent() const { return regionByte & 0x07; }

    // --- clubs, ordered by ascending club id (the national team, local 0xFFFF, last) ---
    using ClubMap = std::map<ClubId, std::unique_ptr<CClub>>;
    const ClubMap& Clubs() const { return clubs_; }
    int ClubCount() const { return static_cast<int>(clubs_.size()); }

    // The lowest unused id (country << 16) | n, n counting up from 1.
    ClubId NewClubId() const;
    // Takes ownership of `club` under its id (bit 24 cleared); false when the id is in use.
    bool InsertClub(std::unique_ptr<CClub> club);
    // The club with that id (bit 24 ignored), or nullptr.
    CClub* FindClub(ClubId id) const;
    // Takes the club out of the map and returns it (its people are the caller's business).
    std::unique_ptr<CClub> ExtractClub(ClubId id);
    CClub* NationalTeam() const { return FindClub(MakeClubId(index_, kNationalTeamLocal)); }

    // --- text club numbering: 1, 2, 3 ... in ascending id order, national team excluded ---
    void RebuildTextNumbering();
    // The text number of a club (0 when it has none).
    uint16_t TextNumber(ClubId id) const;
    // The club id with that text number, or 0.
    ClubId ClubAtTextNumber(uint16_t number) const;
    int TextNumberedClubs() const { return static_cast<int>(textOrder_.size()); }

    // Fields of the country list, editable in the country's settings.
    std::array<std::string, kLanguageCount> names;
    std::array<std::string, kLanguageCount> shortCodes;  // at most 3 characters each
    std::array<uint8_t, 4> languages{};                  // language 0 is the default language
    std::array<uint8_t, 4> languageFrequencies{};
    uint8_t regionByte = 0;  // continent in bits 0..2, the further country-list value above

private:
    CWorld* owner_;
    int index_;
    ClubMap clubs_;
    std::map<ClubId, uint16_t> textNumbers_;
    std::vector<ClubId> textOrder_;  // text number n is textOrder_[n - 1]
};

}  // namespace kadrex

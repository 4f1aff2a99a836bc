#pragma once
// Competition ids and the two small vocabularies every competition record uses: the
// competition kinds (with their keywords) and the node types (the first line of a node's text
// record).
//
// A competition id is 32 bits: bits 24..31 the owner (a country number, or 250 for the
// international tree), bits 16..23 the competition kind, bits 0..15 the running number of the
// node among the owner's nodes of that kind. Links between nodes are ids, resolved through the
// world's competition registry whenever they are used.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kadrex {

class CompetitionId {
public:
    constexpr CompetitionId() = default;
    constexpr CompetitionId(int owner, int kind, int number)
        : value_((static_cast<uint32_t>(owner & 0xFF) << 24) |
                 (static_cast<uint32_t>(kind & 0xFF) << 16) |
                 static_cast<uint32_t>(number & 0xFFFF)) {}
    static constexpr CompetitionId FromValue(uint32_t value) {
        CompetitionId id;
        id.value_ = value;
        return id;
    }

    constexpr uint32_t Value() const { return value_; }
    constexpr int Owner() const { return static_cast<int>(value_ >> 24); }
    constexpr int Kind() const { return static_cast<int>((value_ >> 16) & 0xFF); }
    constexpr int Number() const { return static_cast<int>(value_ & 0xFFFF); }
    // 0 is "no competition" in every link field.
    constexpr bool IsNone() const { return value_ == 0; }
    // The same id with the owner byte replaced.
    constexpr CompetitionId WithOwner(int owner) const { return {owner, Kind(), Number()}; }

    constexpr auto operator<=>(const CompetitionId&) const = default;

private:
    uint32_t value_ = 0;
};

// Owner number of the international tree, and its root.
inline constexpr int kInternationalOwner = 250;
inline constexpr CompetitionId kInternationalRoot{kInternationalOwner, 0, 0};

// Competition kinds (byte 2 of an id).
enum ECompetitionKind : int {
    kKindRoot = 0,
    kKindLeague = 1,
    kKindFaCup = 3,
    kKindLeagueCup = 4,
    kKindChallengeShield = 5,
    kKindConferenceCup = 6,
    kKindSuperCup = 7,
    kKindRelegation = 8,
    kKindChampionsLeague = 9,
    kKindUefaCup = 10,
    kKindToyota = 11,
    kKindEuroSuperCup = 12,
    kKindWorldClubChamp = 13,
    kKindUic = 14,
    kKindQualiWc = 15,
    kKindQualiEc = 16,
    kKindWorldCup = 17,
    kKindEuroCup = 18,
    kKindRel1 = 19,
    kKindRel2 = 20,
    kKindRel3 = 21,
    kKindIndoor = 22,
    kKindFriendly = 23,
    kKindPool = 24,
    kKindSwissRelegation = 26,  // no keyword
};

// Node types: the value kept in every node and written as the first word of its binary record.
enum class ENodeType : int {
    kRoot = 0,    // "DB_ROOT", CDBRoot
    kLeague = 1,  // "DB_LEAGUE", CDBLeague
    kSpare = 2,   // "DB_SPARE", no class
    kCup = 3,     // "DB_CUP", CDBCup (and CDBRelSwitzerland)
    kRound = 4,   // "DB_ROUND", CDBRound
    kPool = 5,    // "DB_POOL", CDBPool
};

// The type line of a node type ("DB_ROOT" ... "DB_POOL").
std::string_view NodeTypeLine(ENodeType type);

// What a type line of a node file asks the reader to do.
enum class ENodeTypeLine {
    kUnknown,      // skip the record
    kRoot,         // "DB_ROOT"
    kLeague,       // "DB_LEAGUE"
    kSpare,        // "DB_SPARE": no node class, the record is skipped
    kCup,          // "DB_CUP"
    kRound,        // "DB_ROUND"
    kPool,         // "DB_POOL"
    kSwitzerland,  // "DB_SWITZERLAND": a CDBRelSwitzerland
    kDropped,  // "DB_REL1", "DB_REL2", "DB_REL3", "DB_SCOTLAND1", "DB_SCOTLAND2": read as a cup,
               // then dropped
};
// Leading blanks and trailing blanks or control characters are ignored; the rest must equal
// one of the known lines.
ENodeTypeLine ParseNodeTypeLine(std::string_view line);

// The keyword of a kind ("LEAGUE" for 1); empty for a kind without one (2, 26, 25, > 24).
std::string_view CompetitionKindKeyword(int kind);
// The kind a text names: leading blanks skipped, the longest keyword the text begins with;
// 0 when none matches.
int ParseCompetitionKind(std::string_view text);

// "{ %d, %s, %d }": owner, kind keyword (empty when the kind has none), number. With an
// override the owner written is the override (which may be negative, as in league-system
// scripts that are read into any country).
std::string FormatCompetitionId(CompetitionId id, std::optional<int> ownerOverride = std::nullopt);
// Parses "{ owner, KIND, number }" from the first "{" of `text`: the owner and the number are
// read as the text stream reads numbers, the kind by ParseCompetitionKind (unknown gives 0). A
// negative owner is replaced by `treeOwner`. Nothing when there is no "{" or fewer than two
// commas behind it. What follows the number (normally " }") is not looked at.
std::optional<CompetitionId> ParseCompetitionId(std::string_view text, int treeOwner);

}  // namespace kadrex

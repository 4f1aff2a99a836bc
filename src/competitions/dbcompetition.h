#pragma once
// The base of every competition node: leagues, rounds, cups, pools and the roots of the
// trees. Nodes hold no pointers to each other; every link is a CompetitionId resolved through
// the world's CompetitionRegistry, which owns the nodes.
//
// Calendar variants: 0 is the normal calendar ("MATCHDAYS"), 1 the alternative one
// ("MATCHDAYS2"). Each matchday table has 735 day slots; entry d holds the number (1, 2, ...)
// of the matchday played on day d, 0 for none. Leagues use days 1..364 only.
//
// Operations that follow links (targets) stop at a node that is already being walked, so a
// cycle of links in a damaged file ends the walk instead of the program.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "competitions/competitionid.h"
#include "world/ids.h"

namespace kadrex {

class CKLFile;
class CMemStream;
class CScriptAccess;
class CompetitionRegistry;
class CWorld;

inline constexpr int kLanguageSlots = 5;
using CompetitionNames = std::array<std::string, kLanguageSlots>;
using MoneyValues = std::array<int32_t, 4>;

// Build flag of the binary writers: append a line per league to "MappingLeagues.txt".
inline constexpr uint32_t kBuildFlagMappingLeagues = 0x20000000;

// Error bits of Validate.
inline constexpr uint32_t kValidateFixturesIncomplete = 0x10000;  // a pairing without a team
inline constexpr uint32_t kValidateSeasonIncomplete = 0x20000;    // matchdays missing or extra
inline constexpr uint32_t kValidateTooFewTeams = 0x40000;         // teamCount != maxTeams
inline constexpr uint32_t kValidateReserveTeams = 0x80000;        // reserve team not allowed

class CDBCompetition {
public:
    static constexpr int kVariants = 2;
    static constexpr int kDaySlots = 735;
    static constexpr int kMaxLinks = 10;
    // Width of a name in bytes, terminator included (127 characters).
    static constexpr size_t kNameWidth = 128;

    CDBCompetition(CompetitionId id, CompetitionId rootId, ENodeType type);
    virtual ~CDBCompetition();

    // A copy of the node's record outside any registry: a view's working copy, or the state an
    // edit keeps for its undo. Id, links and script position are copied as they are.
    virtual std::unique_ptr<CDBCompetition> Clone() const;
    // Gives this node the record of `other`, a node of the same class with the same id (a
    // copy of this node, edited), keeping this node's place in its registry. False, changing
    // nothing, for another class or id.
    bool AssignFrom(const CDBCompetition& other);

    CompetitionId Id() const { return id_; }
    int Owner() const { return id_.Owner(); }
    int Kind() const { return id_.Kind(); }
    ENodeType NodeType() const { return type_; }
    CompetitionId RootId() const { return rootId_; }
    void SetRootId(CompetitionId rootId) { rootId_ = rootId; }

    // The registry holding the node (set when it is added), or nullptr.
    CompetitionRegistry* Registry() const { return registry_; }
    // A node of the same registry; nullptr for none, an unknown id, or a node outside a registry.
    CDBCompetition* Find(CompetitionId id) const;

    // --- links. Both lists end at the first 0 and hold at most 10 ids. The registry keeps
    // them mirrored (B among A's targets <=> A among B's sources); see CompetitionRegistry.
    std::span<const CompetitionId> Sources() const;
    std::span<const CompetitionId> Targets() const;
    // The first target as a node, or nullptr.
    CDBCompetition* FirstTarget() const;

    // --- operations (in the order of the family's virtual table).

    // True when this node or any of its targets (recursively) has a matchday on `day`.
    virtual bool IsDayUsed(int variant, int day) const;
    // Reads the node's text record behind its type and id lines (which the node-file reader
    // has read). `version` is the file's format version (0 for script files); it selects older
    // field orders. Values missing from the record keep what they were. True when every
    // field was present.
    virtual bool ReadText(CKLFile& file, uint32_t version);
    // Writes the node's text record from its type line on (without begin and end markers).
    // With an override, every id the node writes carries the override as its owner.
    virtual bool WriteText(CKLFile& file, std::optional<int> ownerOverride) const;
    // Writes the node's binary record. Ids written carry the override's low byte as owner
    // when one is given.
    virtual void WriteBinary(CMemStream& stream, uint32_t flags,
                             std::optional<int> ownerOverride) const;
    // The label of a matchday in calendars: its number, or for a cup the name of its round.
    virtual std::string MatchdayLabel(int matchday) const;
    // A set of error bits (kValidate...); 0 when the node is ready for a season. `limit`: the
    // low byte is the lowest level that may not hold reserve teams.
    virtual uint32_t Validate(int variant, uint32_t limit) const;
    // Leagues and pools: the index of the club reference in the team list, or -1.
    virtual int FindTeam(ClubRef id) const;
    // Places the next matchday on `day`, or hands the request on to the targets when every
    // matchday is placed (see the algorithm in the source). Returns the number written into
    // `day`; a request handed on returns the last target's result; a request stopped because a
    // target already plays on or before `day` returns that target's matchday number; 0 when
    // nothing was done.
    virtual int InsertMatchday(int variant, int day);
    // The number of the matchday on the nearest used day before `day`, or -1.
    virtual int PreviousMatchday(int variant, int day) const;
    // For the first target on this node's level (or without a level): its matchday on the
    // nearest used day up to and including `day`, asked the same way down its own chain; -1
    // when there is none.
    virtual int PreviousMatchdayOfTarget(int variant, int day) const;
    virtual int Reserved() const { return -1; }
    // The table entry (0 outside the table).
    virtual int MatchdayAt(int variant, int day) const;
    // The day of the n-th used entry (n from 0); 0 when there are fewer.
    virtual int MatchdayDay(int variant, int n) const;
    // The entry when it is set, else the first target's answer (recursively); 0 for none.
    virtual int MatchdayAtOrTarget(int variant, int day) const;
    // Removes the matchday on `day` (later matchdays move one number down); when this node has
    // none that day, the first target on this node's level (or without a level) is asked.
    // True when a matchday was removed somewhere.
    virtual bool RemoveMatchday(int variant, int day);
    // How many matchdays the node plays (0 for roots and pools).
    virtual int MatchdayCount() const;
    virtual void SetMoney(const MoneyValues& values);
    virtual void SetMoneyValue(int index, int32_t value);  // index 0..3; others ignored
    virtual MoneyValues GetMoney() const;
    virtual int32_t GetMoneyValue(int index) const;  // 0 outside 0..3

    // --- helpers on the matchday tables.
    // Number of nonzero entries of a variant.
    int PlacedMatchdays(int variant) const;
    void ClearMatchdays(int variant);
    // Sets one entry; outside the table nothing happens.
    void SetMatchday(int variant, int day, int32_t number);

    // --- fields.
    CompetitionNames names;    // one per database language; "Compétition" when created
    uint32_t scriptStart = 0;  // first entry of the qualification script in the script pool
    std::array<std::array<int32_t, kDaySlots>, kVariants> matchdays{};
    int32_t roundKind = 0;  // ROUND_ value
    uint8_t substitutes = 3;
    CompetitionId prevId;  // neighbours in a chain of nodes; 0 = none
    CompetitionId nextId;
    MoneyValues money{};  // 1 first-place bonus, 2 deduction per place, 3 television bonus
    int8_t level = -1;    // division level of a league, 0 = top; -1 = none

    // The world of the registry, or nullptr.
    CWorld* World() const;

protected:
    // Copies the record, not the registry holding the node nor a walk in progress along its
    // links. Protected against slicing: copy a node through Clone, or as its own class.
    CDBCompetition(const CDBCompetition& other);
    CDBCompetition& operator=(const CDBCompetition& other);
    // Assigns the record of `other`, which AssignFrom has checked to be of this node's class.
    virtual void AssignSameClass(const CDBCompetition& other);

    // The script module of the registry (the stand-in without one).
    CScriptAccess& Scripts() const;
    // Owner put in place of a negative owner in ids read by this node: the owner of its tree.
    int TreeOwner() const { return rootId_.Owner(); }

    // The first line of the text record.
    virtual std::string_view TextTypeLine() const;
    // Type line and id line.
    bool WriteHead(CKLFile& file, std::optional<int> ownerOverride) const;
    // substitutes, level, sources, targets, script.
    bool WriteTail(CKLFile& file, std::optional<int> ownerOverride) const;
    bool ReadTail(CKLFile& file, uint32_t version);
    void WriteBinaryHead(CMemStream& stream, std::optional<int> ownerOverride) const;
    void WriteBinaryTail(CMemStream& stream, std::optional<int> ownerOverride) const;

    // A matchday line: "%d," for each used day of `variant` in 0..lastDay, then "0," until
    // `count` items, the last comma removed.
    std::string MatchdayLine(int variant, int lastDay, int count) const;
    // The binary form of the same: PutWord per used day, PutWord 0 up to `count` items.
    void PutMatchdays(CMemStream& stream, int variant, int lastDay, int count) const;
    // Clears the variant, then gives the items of the line, in order, the numbers 1, 2, ...;
    // items outside 1..lastDay are skipped; at most `maxNumbers` numbers are given.
    void ReadMatchdayLine(std::string_view line, int variant, int lastDay, int maxNumbers);
    // Reads record "MATCHDAYS" into variant 0 and "MATCHDAYS2" into variant 1 (a missing one
    // copies variant 0); `lastDay` and `maxNumbers` as for ReadMatchdayLine.
    bool ReadMatchdayRecords(CKLFile& file, int lastDay, int maxNumbers);
    bool WriteMatchdayRecords(CKLFile& file, int lastDay, int count) const;

    // Guards a walk along the links: the first guard of a node succeeds, a second one made
    // while the first lives (a cycle) fails.
    class CWalkGuard {
    public:
        explicit CWalkGuard(const CDBCompetition& node) : node_(node), entered_(!node.walking_) {
            node_.walking_ = true;
        }
        ~CWalkGuard() {
            if (entered_) {
                node_.walking_ = false;
            }
        }
        CWalkGuard(const CWalkGuard&) = delete;
        CWalkGuard& operator=(const CWalkGuard&) = delete;
        bool Entered() const { return entered_; }

    private:
        const CDBCompetition& node_;
        bool entered_;
    };

    // The first target whose level is negative or equals this node's, or nullptr.
    CDBCompetition* FirstTargetOnLevel() const;

    // Replaces the link lists as a record reader found them (no mirroring).
    void SetSourcesRaw(std::span<const CompetitionId> ids);
    void SetTargetsRaw(std::span<const CompetitionId> ids);

private:
    friend class CompetitionRegistry;

    static size_t LinkCount(const std::array<CompetitionId, kMaxLinks>& list);

    CompetitionId id_;
    CompetitionId rootId_;
    ENodeType type_;
    std::array<CompetitionId, kMaxLinks> sources_{};
    std::array<CompetitionId, kMaxLinks> targets_{};
    CompetitionRegistry* registry_ = nullptr;
    mutable bool walking_ = false;
};

// Default name of a new node in every language slot ("Compétition", Windows-1252).
std::string DefaultCompetitionName();

// Format-version thresholds of the competition records.
inline constexpr uint32_t kVersionShortNamesBefore = 0x20060001;     // leagues and rounds
inline constexpr uint32_t kVersionCupShortNamesBefore = 0x20060000;  // cups

constexpr uint32_t VersionUpper(uint32_t version) {
    return version >> 16;
}

}  // namespace kadrex

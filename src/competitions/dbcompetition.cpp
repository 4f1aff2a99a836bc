/*
 * Implements the base competition node: names, money, a per-variant matchday table over day slots,
 * and source and target links to other nodes resolved through its registry. It reads and writes
 * the node's text record (head, tail and the MATCHDAYS records) and its binary form. The matchday
 * walks along targets run under CWalkGuard, so a cycle of links ends instead of recursing without
 * bound. The base versions of MatchdayCount, MatchdayLabel, Validate and FindTeam give neutral
 * results.
 */
#include "competitions/dbcompetition.h"

#include <algorithm>
#include <typeinfo>

#include "base/cp1252.h"
#include "competitions/competitionregistry.h"
#include "competitions/scriptaccess.h"
#include "persistence/klfile.h"
#include "persistence/memstream.h"

namespace kadrex {

namespace {

bool ValidVariant(int variant) {
    return variant >= 0 && variant < CDBCompetition::kVariants;
}

bool ValidDay(int day) {
    return day >= 0 && day < CDBCompetition::kDaySlots;
}

// "{ ... }," for each id, the last comma removed; "0" for none.
std::string LinkLine(std::span<const CompetitionId> ids, std::optional<int> ownerOverride) {
    // "0" contains no "{", so ParseLinkLine reads it back as an empty list.
    if (ids.empty()) {
        return "0";
    }
    std::string line;
    for (CompetitionId id : ids) {
        // A comma goes only between items, never after the last.
        if (!line.empty()) {
            line += ',';
        }
        line += FormatCompetitionId(id, ownerOverride);
    }
    return line;
}

// Up to 10 ids, each from a "{" to the next "}"; items that hold no id are skipped.
std::vector<CompetitionId> ParseLinkLine(std::string_view line, int treeOwner) {
    std::vector<CompetitionId> ids;
    size_t pos = 0;
    // At most kMaxLinks ids are read; further items on the line are ignored.
    while (ids.size() < static_cast<size_t>(CDBCompetition::kMaxLinks)) {
        const size_t open = line.find('{', pos);
        if (open == std::string_view::npos) {
            break;
        }
        // A "{" with no closing "}" takes the rest of the line as its item, and the loop then
        // stops.
        const size_t close = line.find('}', open);
        const std::string_view item = line.substr(
            open, close == std::string_view::npos ? std::string_view::npos : close - open + 1);
        // Items that do not parse, or that give the none id, are skipped and do not take a link
        // slot.
        if (const auto id = ParseCompetitionId(item, treeOwner); id && !id->IsNone()) {
            ids.push_back(*id);
        }
        if (close == std::string_view::npos) {
            break;
        }
        pos = close + 1;
    }
    return ids;
}

uint32_t StoredId(CompetitionId id, std::optional<int> ownerOverride) {
    // With an override, the stored id carries that owner instead of the node's own.
    return ownerOverride ? id.WithOwner(*ownerOverride).Value() : id.Value();
}

}  // namespace

std::string DefaultCompetitionName() {
    return Utf8ToCp1252("Compétition");
}

CDBCompetition::CDBCompetition(CompetitionId id, CompetitionId rootId, ENodeType type)
    : id_(id), rootId_(rootId), type_(type) {
    // Every language slot starts with the default name.
    names.fill(DefaultCompetitionName());
}

// Only the listed record fields are copied; registry_ keeps its default, so a copy is not attached
// to the original's registry.
CDBCompetition::CDBCompetition(const CDBCompetition& other)
    : names(other.names),
      scriptStart(other.scriptStart),
      matchdays(other.matchdays),
      roundKind(other.roundKind),
      substitutes(other.substitutes),
      prevId(other.prevId),
      nextId(other.nextId),
      money(other.money),
      level(other.level),
      id_(other.id_),
      rootId_(other.rootId_),
      type_(other.type_),
      sources_(other.sources_),
      targets_(other.targets_) {}

CDBCompetition::~CDBCompetition() = default;

CDBCompetition& CDBCompetition::operator=(const CDBCompetition& other) {
    // The node stays in its registry; a walk along its links is not the record's.
    names = other.names;
    scriptStart = other.scriptStart;
    matchdays = other.matchdays;
    roundKind = other.roundKind;
    substitutes = other.substitutes;
    prevId = other.prevId;
    nextId = other.nextId;
    money = other.money;
    level = other.level;
    id_ = other.id_;
    rootId_ = other.rootId_;
    type_ = other.type_;
    sources_ = other.sources_;
    targets_ = other.targets_;
    return *this;
}

std::unique_ptr<CDBCompetition> CDBCompetition::Clone() const {
    // The clone keeps the same id and type through the copy constructor.
    return std::unique_ptr<CDBCompetition>(new CDBCompetition(*this));
}

bool CDBCompetition::AssignFrom(const CDBCompetition& other) {
    // Assigning a node to itself counts as success.
    if (&other == this) {
        return true;
    }
    // Nodes of a different dynamic class or with a different id are refused, and nothing is
    // changed.
    if (typeid(other) != typeid(*this) || other.id_ != id_) {
        return false;
    }
    AssignSameClass(other);
    return true;
}

void CDBCompetition::AssignSameClass(const CDBCompetition& other) {
    *this = other;
}

CDBCompetition* CDBCompetition::Find(CompetitionId id) const {
    // An unattached node or the none id finds nothing.
    if (registry_ == nullptr || id.IsNone()) {
        return nullptr;
    }
    return registry_->Find(id);
}

size_t CDBCompetition::LinkCount(const std::array<CompetitionId, kMaxLinks>& list) {
    // Lists are filled from the front, so the first none id ends them: {A, B, none, …} has 2
    // links, and a full list has kMaxLinks.
    return static_cast<size_t>(std::find(list.begin(), list.end(), CompetitionId()) - list.begin());
}

std::span<const CompetitionId> CDBCompetition::Sources() const {
    return std::span<const CompetitionId>(sources_.data(), LinkCount(sources_));
}

std::span<const CompetitionId> CDBCompetition::Targets() const {
    return std::span<const CompetitionId>(targets_.data(), LinkCount(targets_));
}

CDBCompetition* CDBCompetition::FirstTarget() const {
    // Only the first target is considered, whatever its level.
    return targets_[0].IsNone() ? nullptr : Find(targets_[0]);
}

CDBCompetition* CDBCompetition::FirstTargetOnLevel() const {
    for (CompetitionId target : Targets()) {
        CDBCompetition* node = Find(target);
        // A target with a negative level counts as being on every level.
        if (node != nullptr && (node->level < 0 || node->level == level)) {
            return node;
        }
    }
    return nullptr;
}

void CDBCompetition::SetSourcesRaw(std::span<const CompetitionId> ids) {
    // Filling with none before copying ends a shorter list properly; ids beyond kMaxLinks are
    // dropped.
    sources_.fill(CompetitionId());
    std::copy_n(ids.begin(), std::min(ids.size(), sources_.size()), sources_.begin());
}

void CDBCompetition::SetTargetsRaw(std::span<const CompetitionId> ids) {
    targets_.fill(CompetitionId());
    std::copy_n(ids.begin(), std::min(ids.size(), targets_.size()), targets_.begin());
}

CScriptAccess& CDBCompetition::Scripts() const {
    // An unattached node uses NoScripts for its script reads and writes.
    return registry_ != nullptr ? registry_->Scripts() : NoScripts();
}

CWorld* CDBCompetition::World() const {
    return registry_ != nullptr ? registry_->World() : nullptr;
}

// --- matchday tables

int CDBCompetition::MatchdayAt(int variant, int day) const {
    // Out-of-range arguments read as 0, the same as a day without a matchday.
    if (!ValidVariant(variant) || !ValidDay(day)) {
        return 0;
    }
    return matchdays[static_cast<size_t>(variant)][static_cast<size_t>(day)];
}

void CDBCompetition::SetMatchday(int variant, int day, int32_t number) {
    if (ValidVariant(variant) && ValidDay(day)) {
        matchdays[static_cast<size_t>(variant)][static_cast<size_t>(day)] = number;
    }
}

void CDBCompetition::ClearMatchdays(int variant) {
    if (ValidVariant(variant)) {
        matchdays[static_cast<size_t>(variant)].fill(0);
    }
}

int CDBCompetition::PlacedMatchdays(int variant) const {
    if (!ValidVariant(variant)) {
        return 0;
    }
    const auto& table = matchdays[static_cast<size_t>(variant)];
    return static_cast<int>(
        std::count_if(table.begin(), table.end(), [](int32_t v) { return v != 0; }));
}

int CDBCompetition::MatchdayDay(int variant, int n) const {
    if (!ValidVariant(variant) || n < 0) {
        return 0;
    }
    const auto& table = matchdays[static_cast<size_t>(variant)];
    for (int day = 0; day < kDaySlots; ++day) {
        // n counts from 0: for matchdays on days 10 and 20, n = 1 gives 20. An n beyond the last
        // matchday gives 0.
        if (table[static_cast<size_t>(day)] != 0 && n-- == 0) {
            return day;
        }
    }
    return 0;
}

int CDBCompetition::PreviousMatchday(int variant, int day) const {
    if (!ValidVariant(variant)) {
        return -1;
    }
    const auto& table = matchdays[static_cast<size_t>(variant)];
    // Searches strictly before `day` (capped at kDaySlots) and returns the matchday number found
    // there, not the day; -1 when there is none.
    for (int d = std::min(day, kDaySlots) - 1; d >= 0; --d) {
        if (table[static_cast<size_t>(d)] != 0) {
            return table[static_cast<size_t>(d)];
        }
    }
    return -1;
}

int CDBCompetition::PreviousMatchdayOfTarget(int variant, int day) const {
    // The guard refuses a node already in the current walk, so a cycle of links gives -1.
    CWalkGuard guard(*this);
    if (!guard.Entered()) {
        return -1;
    }
    for (CompetitionId id : Targets()) {
        CDBCompetition* target = Find(id);
        if (target == nullptr || (target->level >= 0 && target->level != level)) {
            continue;
        }
        // day + 1 lets a target's matchday on `day` itself count.
        int found = target->PreviousMatchday(variant, day + 1);
        if (found < 0) {
            // A target with nothing earlier passes the search on to its own targets.
            found = target->PreviousMatchdayOfTarget(variant, day);
        }
        if (found >= 0) {
            return found;
        }
    }
    return -1;
}

int CDBCompetition::MatchdayAtOrTarget(int variant, int day) const {
    CWalkGuard guard(*this);
    if (!guard.Entered()) {
        return 0;
    }
    // The node's own matchday comes first; otherwise only the chain of first targets is followed.
    if (const int own = MatchdayAt(variant, day); own != 0) {
        return own;
    }
    const CDBCompetition* target = FirstTarget();
    return target != nullptr ? target->MatchdayAtOrTarget(variant, day) : 0;
}

bool CDBCompetition::IsDayUsed(int variant, int day) const {
    CWalkGuard guard(*this);
    if (!guard.Entered()) {
        return false;
    }
    if (MatchdayAt(variant, day) != 0) {
        return true;
    }
    // Every target is asked, with no level check.
    for (CompetitionId id : Targets()) {
        if (const CDBCompetition* target = Find(id);
            target != nullptr && target->IsDayUsed(variant, day)) {
            return true;
        }
    }
    return false;
}

// 1. n = the previous matchday before `day`, m = the matchdays to place.
// 2. All placed (n >= m): the request goes to every target on this node's level (or without a
//    level).
// 3. Otherwise a target that already plays on or before `day` stops the request: a league's
//    matchdays may not come after its play-offs.
// 4. Otherwise `day` gets n + 1 and the later entries (up to day 359) move one number up; an
//    entry that would pass m is dropped.
int CDBCompetition::InsertMatchday(int variant, int day) {
    if (!ValidVariant(variant) || !ValidDay(day)) {
        return 0;
    }
    auto& table = matchdays[static_cast<size_t>(variant)];
    // A day that already holds one of this node's matchdays keeps it: placing another one
    // there would leave a gap in the numbering.
    if (table[static_cast<size_t>(day)] != 0) {
        return table[static_cast<size_t>(day)];
    }
    // With no earlier matchday, previous is 0, so the first one placed gets number 1.
    const int previous = std::max(PreviousMatchday(variant, day), 0);
    const int count = MatchdayCount();
    // Count 3 with days 5, 10 and 15 numbered 1 to 3: a request for day 20 finds previous 3 and
    // goes on to the targets.
    if (previous >= count) {
        CWalkGuard guard(*this);
        if (!guard.Entered()) {
            return 0;
        }
        int result = 0;
        for (CompetitionId id : Targets()) {
            CDBCompetition* target = Find(id);
            if (target != nullptr && (target->level < 0 || target->level == level)) {
                if (const int placed = target->InsertMatchday(variant, day); placed != 0) {
                    result = placed;
                }
            }
        }
        // The result is the number placed by the last target that placed one, or 0.
        return result;
    }
    // A target already playing on or before `day` is reported through its matchday number, and
    // this table is left unchanged.
    if (const int blocking = PreviousMatchdayOfTarget(variant, day); blocking > 0) {
        return blocking;
    }
    // Count 4 with days 5, 15 and 20 numbered 1 to 3: inserting day 10 gives it 2, and days 15 and
    // 20 become 3 and 4. With count 3, day 20 would be dropped instead.
    const int number = previous + 1;
    table[static_cast<size_t>(day)] = number;
    // Entries after day 359 are not renumbered.
    for (int d = day + 1; d <= 359; ++d) {
        int32_t& entry = table[static_cast<size_t>(d)];
        if (entry != 0) {
            entry = entry < count ? entry + 1 : 0;
        }
    }
    return number;
}

bool CDBCompetition::RemoveMatchday(int variant, int day) {
    if (!ValidVariant(variant) || !ValidDay(day)) {
        return false;
    }
    CWalkGuard guard(*this);
    if (!guard.Entered()) {
        return false;
    }
    auto& table = matchdays[static_cast<size_t>(variant)];
    // Later matchdays move down one number: with days 5, 10 and 15 numbered 1 to 3, removing day
    // 10 makes day 15 number 2.
    if (table[static_cast<size_t>(day)] != 0) {
        table[static_cast<size_t>(day)] = 0;
        for (int d = day + 1; d < kDaySlots; ++d) {
            if (table[static_cast<size_t>(d)] != 0) {
                --table[static_cast<size_t>(d)];
            }
        }
        return true;
    }
    // A day this node does not play on is passed to its first target on the same level.
    CDBCompetition* target = FirstTargetOnLevel();
    return target != nullptr && target->RemoveMatchday(variant, day);
}

int CDBCompetition::MatchdayCount() const {
    // With a count of 0, InsertMatchday on a base node forwards every request to its targets.
    return 0;
}

std::string CDBCompetition::MatchdayLabel(int matchday) const {
    return std::to_string(matchday);
}

uint32_t CDBCompetition::Validate(int, uint32_t) const {
    return 0;
}

int CDBCompetition::FindTeam(ClubRef) const {
    return -1;
}

// --- money

void CDBCompetition::SetMoney(const MoneyValues& values) {
    money = values;
}

void CDBCompetition::SetMoneyValue(int index, int32_t value) {
    // Indexes outside the money array are ignored.
    if (index >= 0 && index < static_cast<int>(money.size())) {
        money[static_cast<size_t>(index)] = value;
    }
}

MoneyValues CDBCompetition::GetMoney() const {
    return money;
}

int32_t CDBCompetition::GetMoneyValue(int index) const {
    // Indexes outside the money array read as 0.
    if (index < 0 || index >= static_cast<int>(money.size())) {
        return 0;
    }
    return money[static_cast<size_t>(index)];
}

// --- records

std::string_view CDBCompetition::TextTypeLine() const {
    return NodeTypeLine(type_);
}

bool CDBCompetition::WriteHead(CKLFile& file, std::optional<int> ownerOverride) const {
    // `ok &=` still makes every call after a failure, so the whole record is attempted.
    bool ok = file.WriteString(TextTypeLine());
    ok &= file.WriteString(FormatCompetitionId(id_, ownerOverride));
    return ok;
}

bool CDBCompetition::WriteTail(CKLFile& file, std::optional<int> ownerOverride) const {
    bool ok = file.WriteByte(substitutes);
    // level is written as a char, so -1 round-trips.
    ok &= file.WriteChar(level);
    ok &= file.WriteString(LinkLine(Sources(), ownerOverride));
    ok &= file.WriteString(LinkLine(Targets(), ownerOverride));
    // The script follows the two link lines; ReadTail reads them back in the same order.
    ok &= Scripts().WriteScript(file, scriptStart);
    return ok;
}

bool CDBCompetition::ReadTail(CKLFile& file, uint32_t version) {
    bool ok = file.ReadByte(substitutes);
    // Files of the generations 0x2003 to 0x2005 were written before leagues had levels.
    const uint32_t generation = VersionUpper(version);
    // Files of these generations have no level line, so level keeps the value it had before the
    // read.
    if (generation < 0x2003 || generation > 0x2005) {
        ok &= file.ReadChar(level);
    }
    std::string line;
    // A link line that cannot be read marks failure, but reading goes on with the next line.
    if (file.ReadString(line)) {
        SetSourcesRaw(ParseLinkLine(line, TreeOwner()));
    } else {
        ok = false;
    }
    if (file.ReadString(line)) {
        SetTargetsRaw(ParseLinkLine(line, TreeOwner()));
    } else {
        ok = false;
    }
    // References in the script are read with the tree's owner.
    scriptStart = Scripts().ReadScript(file, TreeOwner());
    return ok;
}

bool CDBCompetition::ReadText(CKLFile& file, uint32_t version) {
    // The base record's body is only the tail; WriteHead's type line and id are not read here.
    return ReadTail(file, version);
}

bool CDBCompetition::WriteText(CKLFile& file, std::optional<int> ownerOverride) const {
    bool ok = WriteHead(file, ownerOverride);
    ok &= WriteTail(file, ownerOverride);
    return ok;
}

void CDBCompetition::WriteBinaryHead(CMemStream& stream, std::optional<int> ownerOverride) const {
    stream.PutDword(StoredId(id_, ownerOverride));
    // The type follows the id as a 16-bit word.
    stream.PutWord(static_cast<uint16_t>(type_));
}

void CDBCompetition::WriteBinaryTail(CMemStream& stream, std::optional<int> ownerOverride) const {
    stream.PutByte(substitutes);
    // The level is stored as a byte, so -1 becomes 0xFF.
    stream.PutByte(static_cast<uint8_t>(level));
    // Sources first, then targets; each list is a dword count followed by one dword per id.
    for (const std::span<const CompetitionId> list : {Sources(), Targets()}) {
        stream.PutDword(static_cast<uint32_t>(list.size()));
        for (CompetitionId id : list) {
            stream.PutDword(StoredId(id, ownerOverride));
        }
    }
    Scripts().WriteScriptBinary(stream, scriptStart);
}

void CDBCompetition::WriteBinary(CMemStream& stream, uint32_t,
                                 std::optional<int> ownerOverride) const {
    WriteBinaryHead(stream, ownerOverride);
    WriteBinaryTail(stream, ownerOverride);
}

std::string CDBCompetition::MatchdayLine(int variant, int lastDay, int count) const {
    std::string line;
    int items = 0;
    auto add = [&](int value) {
        // Commas go only between items.
        if (items++ > 0) {
            line += ',';
        }
        line += std::to_string(value);
    };
    const auto& table = matchdays[static_cast<size_t>(variant)];
    // Days 0 to lastDay with a matchday are listed in day order, then padded with zeros up to
    // count: days 3 and 9 with count 4 give "3,9,0,0".
    for (int day = 0; day <= lastDay && day < kDaySlots; ++day) {
        if (table[static_cast<size_t>(day)] != 0) {
            add(day);
        }
    }
    while (items < count) {
        add(0);
    }
    return line;
}

void CDBCompetition::PutMatchdays(CMemStream& stream, int variant, int lastDay, int count) const {
    int items = 0;
    const auto& table = matchdays[static_cast<size_t>(variant)];
    for (int day = 0; day <= lastDay && day < kDaySlots; ++day) {
        if (table[static_cast<size_t>(day)] != 0) {
            stream.PutWord(static_cast<uint16_t>(day));
            ++items;
        }
    }
    // Only padding is added; when more days than count are placed, all of them are still written.
    for (; items < count; ++items) {
        stream.PutWord(0);
    }
}

void CDBCompetition::ReadMatchdayLine(std::string_view line, int variant, int lastDay,
                                      int maxNumbers) {
    // Numbers are given in the order days appear on the line, not in day order: "9,3" gives day 9
    // number 1 and day 3 number 2. Zeros and out-of-range days use up no number, and maxNumbers
    // caps the total.
    ClearMatchdays(variant);
    int number = 0;
    while (number < maxNumbers) {
        const size_t comma = line.find(',');
        const int day = CKLFile::ToInt(line.substr(0, comma));
        if (day >= 1 && day <= lastDay && day < kDaySlots) {
            SetMatchday(variant, day, ++number);
        }
        if (comma == std::string_view::npos) {
            break;
        }
        line.remove_prefix(comma + 1);
    }
}

bool CDBCompetition::ReadMatchdayRecords(CKLFile& file, int lastDay, int maxNumbers) {
    bool ok = true;
    std::string_view line;
    // A missing MATCHDAYS record reports failure and leaves variant 0 empty only if it was already
    // empty; nothing is cleared for it.
    if (file.SeekBegin("MATCHDAYS")) {
        ok &= file.ReadLine(line);
        ReadMatchdayLine(line, 0, lastDay, maxNumbers);
        file.SeekEnd("MATCHDAYS");
    } else {
        ok = false;
    }
    if (file.SeekBegin("MATCHDAYS2")) {
        // The view is reset so a failed second read does not reuse the first line.
        line = {};
        ok &= file.ReadLine(line);
        ReadMatchdayLine(line, 1, lastDay, maxNumbers);
        file.SeekEnd("MATCHDAYS2");
    } else {
        // Files from before the alternative calendar play the same days in both.
        matchdays[1] = matchdays[0];
    }
    return ok;
}

bool CDBCompetition::WriteMatchdayRecords(CKLFile& file, int lastDay, int count) const {
    bool ok = true;
    for (int variant = 0; variant < kVariants; ++variant) {
        // Variant 0 goes under MATCHDAYS, variant 1 under MATCHDAYS2, matching
        // ReadMatchdayRecords.
        const std::string_view tag = variant == 0 ? "MATCHDAYS" : "MATCHDAYS2";
        ok &= file.WriteBegin(tag);
        ok &= file.WriteString(MatchdayLine(variant, lastDay, count));
        ok &= file.WriteEnd(tag);
    }
    return ok;
}

}  // namespace kadrex

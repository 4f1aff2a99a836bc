/*
 * Holds one database in memory: the country slots, the person registry and the translation of
 * person and club identifiers. Persons are owned by an ordered map and mirrored for small ids by
 * byId_, a vector of raw pointers that IndexPerson brings into step on every insertion, removal
 * and extraction. Imports create persons through TakePersonId, which, with remapping, records each
 * pair (id read, id given) in the newest import scope, so references are translated per scope;
 * BeginImportScope must come before a record's persons are created for them to join that scope.
 * Club references are turned to and from text numbers through the club's country.
 */
#include "world/world.h"

#include <algorithm>
#include <memory>

#include "persistence/klfile.h"
#include "persistence/supporttables.h"
#include "platform/paths.h"

namespace kadrex {

static_assert(kGameStartDate == CSupportTables::kReferenceDate,
              "the world's current date is the program-wide reference date");

// The script set is attached before Reset runs, so the registry already points at this world's
// scripts when Reset clears it and the script pool.
CWorld::CWorld(std::vector<CountryListEntry> countryList) : countryList_(std::move(countryList)) {
    competitions_.SetScripts(&scripts_);
    Reset();
}

CWorld::~CWorld() = default;

// Leaves currentDate, language, the folders, the random source and the new-club counter as they
// were; the remap is cleared through ClearIdRemap, so one empty scope 0 remains.
void CWorld::Reset() {
    persons_.clear();
    byId_.clear();
    ClearIdRemap();
    clubless.clear();
    missingCupFormats.clear();
    rules = CRules{};
    competitions_.Clear();
    scripts_.pool.Clear();
    internationalCalendars.Clear();
    // Every slot is rebuilt, the unused slot 0 included.
    for (int n = 0; n < kCountrySlots; ++n) {
        ResetCountry(n);
    }
}

void CWorld::ResetCountry(int n) {
    // A reset makes each country anew in the storage it had: the 207 countries take some
    // 270 KB, and a reset is meant to be cheap. CCountry has no const or reference member, so
    // the slot's pointer names the new country.
    std::unique_ptr<CCountry>& country = countries_.at(static_cast<size_t>(n));
    if (country) {
        std::destroy_at(country.get());
        std::construct_at(country.get(), this, n);
    } else {
        country = std::make_unique<CCountry>(this, n);
    }
    // Slot n takes list entry n - 1: country 14 reads entry 13. Slot 0 and slots beyond the list's
    // size keep only their number.
    if (n >= kFirstCountry && static_cast<size_t>(n) <= countryList_.size()) {
        const CountryListEntry& entry = countryList_[static_cast<size_t>(n - 1)];
        country->names = entry.names;
        country->shortCodes = entry.shortCodes;
        // The first language also fills the byte behind the four language numbers.
        country->languages[0] = static_cast<uint8_t>(entry.n2);
        country->languageFrequencies[0] = static_cast<uint8_t>(entry.n2);
        country->languages[1] = static_cast<uint8_t>(entry.n3);
        // n4 goes into the bits above the lowest three and n1 into the lowest three: n4 = 2 and n1
        // = 5 give 2 * 8 | 5 = 21.
        country->regionByte = static_cast<uint8_t>((entry.n4 * 8) | entry.n1);
    }
}

void CWorld::EnterCountryReadAway(int n, CKLFile& file, CPendingEntries& pending) {
    if (!Country(n).EnterAwayRead(file, pending)) {
        // A damaged record whose competitions end elsewhere than the away read took up the
        // rest: that rest is read again, one by one, from where they end.
        const size_t restAt = file.Position();
        // The partly entered country is discarded first, so the rest is read into a fresh country,
        // starting from the position taken before the reset.
        ResetCountry(n);
        Country(n).ReadTextBehindCompetitions(file, restAt);
    }
}

// An id inside byId_ is answered by the vector alone, nullptr included for a free id, so
// IndexPerson must have filled every registered id below its size; only ids past its end fall back
// to the map.
CPlayer* CWorld::FindPerson(PersonId id) const {
    if (id < byId_.size()) {
        return byId_[id];
    }
    const auto it = persons_.find(id);
    return it == persons_.end() ? nullptr : it->second.get();
}

void CWorld::IndexPerson(PersonId id, CPlayer* person) {
    if (id >= byId_.size()) {
        // The vector grows only to add a person, never to record a removal, and never past four
        // times the person count plus 1024. Example: 10 persons, an empty vector and id 5 give a
        // limit of 4136 and a new size of min(4136, max(6, 0)) = 6. A vector of size 6 and id 7
        // give max(8, 12) = 12.
        const size_t limit = 4 * (persons_.size() + 1024);
        if (person == nullptr || id >= limit) {
            return;
        }
        // Grow by doubling, and fill the new stretch from the map, which holds every person.
        const size_t old = byId_.size();
        byId_.resize(std::min(limit, std::max<size_t>(size_t{id} + 1, 2 * old)), nullptr);
        // Only map entries at or above the old size are copied, since those below are already in
        // the vector.
        for (auto it = persons_.lower_bound(static_cast<PersonId>(old));
             it != persons_.end() && it->first < byId_.size(); ++it) {
            byId_[it->first] = it->second.get();
        }
    }
    byId_[id] = person;
}

// With ids 1..5 registered this returns 6. With 2..6 registered it starts at 6, finds it taken and
// returns 7, leaving 1 unused. The test for 0 steps past an id that has wrapped around.
PersonId CWorld::NewPersonId() const {
    PersonId id = static_cast<PersonId>(persons_.size()) + 1;
    while (id == 0 || FindPerson(id) != nullptr) {
        ++id;
    }
    return id;
}

// Scopes are merged in the order they began, so for an id read in several scopes the pair of the
// latest scope wins.
std::map<PersonId, PersonId> CWorld::IdRemap() const {
    std::map<PersonId, PersonId> remap;
    for (const auto& scope : scopeRemaps_) {
        for (const auto& [read, given] : scope) {
            remap[read] = given;
        }
    }
    return remap;
}

// Exactly one empty scope, scope 0, remains, so scopeRemaps_.back() in TakePersonId always has a
// scope to write to.
void CWorld::ClearIdRemap() {
    scopeRemaps_.assign(1, {});
    scopeOfPerson_.clear();
    scopeByKey_.clear();
}

// A key given twice afterwards names only the later scope.
void CWorld::BeginImportScope(uint32_t key) {
    scopeRemaps_.emplace_back();
    scopeByKey_[key] = scopeRemaps_.size() - 1;
}

// A referrer created without remapping, or a scope with no pair for `id`, leaves the reference
// unchanged; 0 always stays 0.
PersonId CWorld::RemappedReference(PersonId referrer, PersonId id) const {
    const auto scope = scopeOfPerson_.find(referrer);
    if (id == 0 || scope == scopeOfPerson_.end()) {
        return id;
    }
    const auto& remaps = scopeRemaps_[scope->second];
    const auto given = remaps.find(id);
    return given == remaps.end() ? id : given->second;
}

// Unlike RemappedReference, a missing scope or pair gives 0 rather than `id`.
PersonId CWorld::ScopedPersonId(uint32_t key, PersonId id) const {
    const auto scope = scopeByKey_.find(key);
    if (scope == scopeByKey_.end()) {
        return 0;
    }
    const auto& remaps = scopeRemaps_[scope->second];
    const auto given = remaps.find(id);
    return given == remaps.end() ? 0 : given->second;
}

PersonId CWorld::TakePersonId(PersonId requested, bool remap) {
    PersonId id = requested;
    // A free requested id is kept but still recorded as the pair (id, id), so the person belongs
    // to the current scope. Requesting 7 when 7 is taken gives NewPersonId(), say 12, and the
    // scope records 7 -> 12; reading 7 twice in one scope keeps the later pair.
    if (remap) {
        if (id == 0 || FindPerson(id) != nullptr) {
            id = NewPersonId();
        }
        scopeRemaps_.back()[requested] = id;
        scopeOfPerson_[id] = static_cast<uint32_t>(scopeRemaps_.size() - 1);
    } else {
        // Without remapping, any scope entry left for this id is dropped, so RemappedReference no
        // longer translates references this person carries.
        scopeOfPerson_.erase(id);
    }
    return id;
}

CPlayer* CWorld::Register(std::unique_ptr<CPlayer> person) {
    // The raw pointer and id are taken before the move empties `person`; insert_or_assign frees
    // any person already under the id.
    CPlayer* raw = person.get();
    const PersonId id = raw->id;
    // Ids mostly come in rising order: the end is the place to look first.
    persons_.insert_or_assign(persons_.end(), id, std::move(person));
    IndexPerson(id, raw);
    return raw;
}

CPlayer* CWorld::CreatePerson(PersonId requested, bool remap, uint8_t kind, uint8_t nationality) {
    const PersonId id = TakePersonId(requested, remap);
    return Register(std::make_unique<CPlayer>(this, id, kind, nationality));
}

CPlayer* CWorld::EnterPerson(std::unique_ptr<CPlayer> person, PersonId requested) {
    person->id = TakePersonId(requested, true);
    // The default names are given from the person count before this person is added.
    person->GiveDefaultNames(persons_.size());
    return Register(std::move(person));
}

// An id not in the registry changes nothing: the erase finds nothing, and IndexPerson either
// clears an empty vector slot or returns for an id past the end.
void CWorld::DeletePerson(PersonId id) {
    persons_.erase(id);
    IndexPerson(id, nullptr);
    // A person discarded while it was read stands for nobody in its scope any more.
    const auto scope = scopeOfPerson_.find(id);
    if (scope != scopeOfPerson_.end()) {
        // Only pairs whose given id is this person are dropped, so IdRemap and ScopedPersonId no
        // longer lead to it.
        std::erase_if(scopeRemaps_[scope->second],
                      [id](const auto& pair) { return pair.second == id; });
        scopeOfPerson_.erase(scope);
    }
}

// Unlike DeletePerson, the scope entries stay, so a person put back with InsertPerson keeps its
// translation.
std::unique_ptr<CPlayer> CWorld::ExtractPerson(PersonId id) {
    auto node = persons_.extract(id);
    if (node.empty()) {
        return nullptr;
    }
    IndexPerson(id, nullptr);
    return std::move(node.mapped());
}

bool CWorld::InsertPerson(std::unique_ptr<CPlayer> person) {
    if (!person || person->id == 0) {
        return false;
    }
    const PersonId id = person->id;
    CPlayer* raw = person.get();
    // try_emplace does not move from `person` when the id is taken, so `person` still owns it and
    // frees it on return.
    if (!persons_.try_emplace(id, std::move(person)).second) {
        return false;
    }
    IndexPerson(id, raw);
    return true;
}

CClub* CWorld::FindClub(ClubRef ref) const {
    const int country = CountryOf(ref);
    if (!IsCountryIndex(country)) {
        return nullptr;
    }
    return Country(country).FindClub(ref);
}

// Any other reference has its local number replaced by the country's text number, with the
// second-team bit carried over; a country index out of range or a club without a text number gives
// 0.
ClubRef CWorld::ToTextReference(ClubRef ref) const {
    if (LocalNumber(ref) == kNationalTeamLocal) {
        return ref;
    }
    const int country = CountryOf(ref);
    if (!IsCountryIndex(country)) {
        return 0;
    }
    const uint16_t number = Country(country).TextNumber(ref);
    if (number == 0) {
        return 0;
    }
    return MakeClubId(country, number) | (ref & kSecondTeamBit);
}

ClubRef CWorld::FromTextReference(ClubRef textRef) const {
    if (LocalNumber(textRef) == kNationalTeamLocal) {
        return textRef;
    }
    const int country = CountryOf(textRef);
    if (!IsCountryIndex(country)) {
        return 0;
    }
    // ClubAtTextNumber gives a full club id, so only the second-team bit is added back from the
    // text reference.
    const ClubId id = Country(country).ClubAtTextNumber(LocalNumber(textRef));
    if (id == 0) {
        return 0;
    }
    return id | (textRef & kSecondTeamBit);
}

ClubRef CWorld::ToStoredReference(ClubRef ref) const {
    if (LocalNumber(ref) == kNationalTeamLocal) {
        return ref;
    }
    if (!IsCountryIndex(CountryOf(ref))) {
        return 0;
    }
    return ToTextReference(ref);
}

void CWorld::RebuildTextNumbering() {
    // Only slots kFirstCountry..kLastCountry are renumbered; slot 0 is left alone.
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        Country(n).RebuildTextNumbering();
    }
}

std::unique_ptr<CWorld> CreateWorld(const std::filesystem::path& programFolder) {
    // Both the country list and the script folder are looked up without regard to letter case, so
    // folder and file names that differ from these only in case are still found.
    const auto file = platform::FindCaseInsensitive(programFolder / "database" / "countries.sav");
    auto world = std::make_unique<CWorld>(ReadCountryList(file));
    world->scriptFolder = platform::FindCaseInsensitive(programFolder / "script");
    return world;
}

}  // namespace kadrex

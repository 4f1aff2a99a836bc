/*
 * Keeps one country's clubs in a map keyed by club id with the second-team bit cleared, so a club
 * and its second team share one entry. It also keeps a dense 1-based text numbering of those
 * clubs, and of in-use stadiums, which the text forms use in place of ids. Referees, sponsors and
 * stadiums take the lowest free key up to a per-kind limit. Loading calls AfterReading, then
 * ResolveTextReferences, then Repair, in that order. CopyCountry rebuilds a target country's clubs
 * and league entries from a source country.
 */
#include "world/country.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "competitions/countrycompetitions.h"
#include "competitions/dbleague.h"
#include "persistence/klfile.h"
#include "world/playerio.h"
#include "world/repairlog.h"
#include "world/world.h"

namespace kadrex {

namespace {

// Leagues of a country are numbered 0..19.

// A club record serialised as text, for the repair report: the lines that differ.
std::string ClubText(const CClub& club) {
    // Renders the club's text form into a memory buffer, so Repair can show what a club's repair
    // changed.
    CKLFile file;
    file.OpenWriteBuffer();
    club.WriteText(file, 0);
    file.Close();
    return file.Written();
}

std::string CountryLabel(const CCountry& country) {
    return "Country " + std::to_string(country.Index()) + " (" + country.names[0] + ")";
}

}  // namespace

CCountry::~CCountry() = default;

// --- clubs ---

ClubId CCountry::NewClubId() const {
    // Scans local numbers upward from 1 and stops at the national team's number. With locals 1, 2
    // and 4 in use it returns local 3. When every number below is used, it returns the national
    // team id itself, which CreateClub refuses.
    uint16_t local = 1;
    while (local < kNationalTeamLocal && clubs_.contains(MakeClubId(index_, local))) {
        ++local;
    }
    return MakeClubId(index_, local);
}

bool CCountry::InsertClub(std::unique_ptr<CClub> club) {
    if (!club) {
        return false;
    }
    const ClubId key = WithoutSecondTeam(club->id);
    // On a duplicate key the by-value parameter still owns the club, and the club is destroyed on
    // return.
    return clubs_.try_emplace(key, std::move(club)).second;
}

CClub* CCountry::CreateClub() {
    const ClubId id = NewClubId();
    // This is NewClubId's signal that no ordinary local number is left.
    if (LocalNumber(id) == kNationalTeamLocal) {
        return nullptr;
    }
    auto club = std::make_unique<CClub>(owner_, id);
    club->locationCountry = static_cast<uint8_t>(index_);
    club->stadiumFlags |= CClub::kStadiumCreatedInEditor;
    CClub* raw = club.get();
    // This cannot collide, because NewClubId returned an id that is not in the map.
    clubs_.emplace(id, std::move(club));
    return raw;
}

CClub* CCountry::FindClub(ClubId id) const {
    // A second-team id finds its first team's entry.
    const auto it = clubs_.find(WithoutSecondTeam(id));
    return it == clubs_.end() ? nullptr : it->second.get();
}

std::unique_ptr<CClub> CCountry::ExtractClub(ClubId id) {
    auto node = clubs_.extract(WithoutSecondTeam(id));
    return node.empty() ? nullptr : std::move(node.mapped());
}

bool CCountry::DeleteClub(ClubId id) {
    return RemoveClub(id) != nullptr;
}

std::unique_ptr<CClub> CCountry::RemoveClub(ClubId id) {
    const ClubId key = WithoutSecondTeam(id);
    // The national team and unknown ids are refused before anything is changed.
    if (LocalNumber(key) == kNationalTeamLocal || !clubs_.contains(key)) {
        return nullptr;
    }
    // References to the removed club are cleared in every other club's partner and first two
    // rivals, so no club keeps naming it.
    for (auto& [otherId, club] : clubs_) {
        if (otherId == key) {
            continue;  // handed back to the caller as it stands
        }
        if (WithoutSecondTeam(club->partner) == key) {
            club->partner = 0;
        }
        for (size_t i = 0; i < 2; ++i) {
            if (WithoutSecondTeam(club->rivals[i]) == key) {
                club->rivals[i] = 0;
            }
        }
    }
    // The club leaves every league number 0..19 under both its first-team id and its second-team
    // id.
    if (owner_ != nullptr) {
        for (int number = 0; number < kLeagueNumbers; ++number) {
            auto* league = owner_->Competitions().FindAs<CDBLeagueBase>(
                CompetitionId(index_, kKindLeague, number));
            if (league != nullptr) {
                league->RemoveTeam(key);
                league->RemoveTeam(key | kSecondTeamBit);
            }
        }
    }
    // The club is extracted only after the references are cleared, so it is still in the map while
    // the other clubs are scanned.
    return ExtractClub(key);
}

// The map iterates in ascending id order, so text numbers follow the ids and gaps close up. For
// example, locals 1, 3 and 7 get text numbers 1, 2 and 3. The national team gets no number.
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
    // Unknown clubs and the national team have text number 0.
    return it == textNumbers_.end() ? 0 : it->second;
}

ClubId CCountry::ClubAtTextNumber(uint16_t number) const {
    // Text numbers are 1-based, so 0 and anything past the last club map to no club.
    if (number == 0 || number > textOrder_.size()) {
        return 0;
    }
    return textOrder_[number - 1];
}

// --- collections ---

namespace {

// The lowest key 1..limit not in `map`, or 0.
template <class Map>
typename Map::key_type LowestFreeKey(const Map& map, typename Map::key_type limit) {
    // Relies on the map's sorted keys. The walk goes on while the keys run 1, 2, 3, and so on, and
    // the first gap is free. Keys {1, 2, 4} give 3. Keys {1, 2, 3} with limit 3 give 4, which is
    // over the limit, so 0 is returned.
    typename Map::key_type key = 1;
    for (const auto& entry : map) {
        if (entry.first != key) {
            break;
        }
        ++key;
    }
    return key <= limit ? key : 0;
}

}  // namespace

int CCountry::AddReferee(const CReferee& referee) {
    const int number = LowestFreeKey(referees, CReferee::kMaxPerCountry);
    if (number != 0) {
        referees.emplace(number, referee);
    }
    return number;
}

bool CCountry::RemoveReferee(int number) {
    return referees.erase(number) != 0;
}

int CCountry::AddSponsor(const CSponsor& sponsor) {
    const int number = LowestFreeKey(sponsors, CSponsor::kMaxPerCountry);
    if (number != 0) {
        sponsors.emplace(number, sponsor);
    }
    return number;
}

bool CCountry::RemoveSponsor(int number) {
    return sponsors.erase(number) != 0;
}

uint32_t CCountry::AddStadium() {
    const uint32_t number = LowestFreeKey(stadiums, uint32_t{CStadium::kMaxPerCountry});
    if (number != 0) {
        stadiums.emplace(number, NewStadium(number));
    }
    return number;
}

bool CCountry::RemoveStadium(uint32_t number) {
    return stadiums.erase(number) != 0;
}

// Counts in-use stadiums numbered up to `number`. With stadiums 1 (in use), 2 (not in use) and 5
// (in use), number 5 gives 2.
uint32_t CCountry::StadiumTextNumber(uint32_t number) const {
    if (number == 0) {
        return 0;
    }
    uint32_t count = 0;
    for (auto it = stadiums.begin(); it != stadiums.end() && it->first <= number; ++it) {
        count += it->second.inUse ? 1 : 0;
    }
    return count;
}

uint32_t CCountry::StadiumAtTextNumber(uint32_t textNumber) const {
    if (textNumber == 0) {
        return 0;
    }
    uint32_t count = 0;
    for (const auto& [number, stadium] : stadiums) {
        // The count only rises for stadiums in use. In the example above, text number 2 returns
        // stadium 5.
        if (stadium.inUse && ++count == textNumber) {
            return number;
        }
    }
    return 0;
}

bool CCountry::AddAdditionalManager(std::unique_ptr<CPlayer> person) {
    // A refused person, whether it has id 0 or a taken id, is destroyed when the parameter goes
    // out of scope.
    if (!person || person->id == 0) {
        return false;
    }
    const PersonId id = person->id;
    return additionalManagers.try_emplace(id, std::move(person)).second;
}

bool CCountry::RemoveAdditionalManager(PersonId id) {
    return additionalManagers.erase(id) != 0;
}

int CCountry::PoolEntriesInUse() const {
    return static_cast<int>(std::count_if(playerPool.begin(), playerPool.end(),
                                          [](const CPoolEntry& e) { return e.InUse(); }));
}

bool CCountry::IsComplete() const {
    // Without an owning world or a valid index the country counts as incomplete; rule byte 2 is
    // passed as the limit.
    if (owner_ == nullptr || !IsCountryIndex(index_)) {
        return false;
    }
    return IsCountryComplete(*owner_, index_, ruleBytes[2]);
}

void CCountry::AfterReading() {
    RebuildTextNumbering();
    // After ReadText, nationalStadium holds a text number. Here it becomes a stadium number, and a
    // text number with no matching in-use stadium becomes 0.
    nationalStadium = StadiumAtTextNumber(nationalStadium);
}

void CCountry::ResolveTextReferences() {
    for (auto& [id, club] : clubs_) {
        club->ResolveTextReferences();
    }
    // League teams and pool entries are resolved through the world, so they are skipped when there
    // is no owner.
    if (owner_ != nullptr) {
        TeamsFromTextReferences(*owner_, index_);
        for (CPoolEntry& entry : playerPool) {
            ResolvePoolEntryReferences(entry, *owner_);
        }
    }
    for (auto& [id, person] : additionalManagers) {
        ResolvePlayerReferences(*person);
    }
}

void CCountry::Repair(CRepairLog* log) {
    // The label is built only when there is a log to report to.
    const std::string label = log != nullptr ? CountryLabel(*this) : std::string();
    // The text form of a club is written through the numbering, which must be current for
    // the comparison.
    RebuildTextNumbering();
    for (auto& entry : clubs_) {
        CClub& club = *entry.second;
        // Each club's repair is passed its text form, its repair step and its label as callables.
        RepairReported(
            log, [&] { return ClubText(club); }, [&] { club.Repair(); },
            [&] { return label + ", club " + club.names[0].str(); });
    }
    for (auto& entry : additionalManagers) {
        CPlayer& person = *entry.second;
        RepairReported(
            log, [&] { return PlayerText(person); }, [&] { RepairPlayer(person, index_); },
            [&] {
                return label + ", additional manager " + person.firstName.str() + " " +
                       person.surname.str();
            });
    }
    for (auto& [number, referee] : referees) {
        // A particularity outside 0..kParticularityCount-1 is reset to 0.
        if (referee.particularity < 0 || referee.particularity >= CReferee::kParticularityCount) {
            ReportRepair(log, label + ", referee " + std::to_string(number) + ": particularity " +
                                  std::to_string(referee.particularity) + " -> 0");
            referee.particularity = 0;
        }
    }
    // The national stadium must be a key of the stadium list.
    if (nationalStadium != 0 && !stadiums.contains(nationalStadium)) {
        ReportRepair(log, label + ": national stadium " + std::to_string(nationalStadium) +
                              " -> 0 (not in the stadium list)");
        nationalStadium = 0;
    }
    for (CPoolEntry& entry : playerPool) {
        // National team ids are not looked up. Any other favourite club that the world cannot find
        // is reset to 0.
        if (entry.favouriteClub != 0 && owner_ != nullptr &&
            LocalNumber(entry.favouriteClub) != kNationalTeamLocal &&
            owner_->FindClub(entry.favouriteClub) == nullptr) {
            ReportRepair(log, label + ", pool entry " + entry.surname.str() +
                                  ": favourite club -> 0 (no such club)");
            entry.favouriteClub = 0;
        }
    }
    RebuildTextNumbering();
}

// --- copying ---

void CopyCountry(CCountry& target, const CCountry& source, uint32_t options) {
    // Copying onto itself is skipped, because deleting the target's clubs would delete the
    // source's too.
    if (&target == &source) {
        return;
    }
    target.names = source.names;
    target.shortCodes = source.shortCodes;
    target.languages = source.languages;
    target.languageFrequencies = source.languageFrequencies;
    target.associationName = source.associationName;
    target.presidentFirstName = source.presidentFirstName;
    target.presidentSurname = source.presidentSurname;
    target.presidentBirthDate = source.presidentBirthDate;
    target.journalists = source.journalists;
    target.climate = source.climate;
    target.flags = source.flags;
    target.foreignTransferProbability = source.foreignTransferProbability;
    target.transferPhases = source.transferPhases;
    target.generatedPlayerLevel = source.generatedPlayerLevel;
    target.magazine = source.magazine;
    target.notes = source.notes;
    target.continentalTitles = source.continentalTitles;
    target.continentalFinals = source.continentalFinals;
    target.worldTitles = source.worldTitles;
    target.worldFinals = source.worldFinals;
    target.ruleBytes = source.ruleBytes;
    target.ruleValue1 = source.ruleValue1;
    target.ruleChars = source.ruleChars;
    target.ruleRows = source.ruleRows;
    target.cupSettings = source.cupSettings;
    target.ruleWords = source.ruleWords;
    target.ruleValues = source.ruleValues;

    if ((options & countrycopy::kClubs) != 0) {
        // The ids are collected first, because DeleteClub changes the map that Clubs() iterates.
        std::vector<ClubId> old;
        for (const auto& [id, club] : target.Clubs()) {
            if (LocalNumber(id) != kNationalTeamLocal) {
                old.push_back(id);
            }
        }
        for (ClubId id : old) {
            target.DeleteClub(id);
        }
        // Source club id -> the id of its copy: the copies get new ids, which need not be the
        // source's (gaps in the source's numbering close up).
        std::map<ClubId, ClubId> copies;
        for (const auto& [id, club] : source.Clubs()) {
            if (LocalNumber(id) == kNationalTeamLocal) {
                continue;
            }
            CClub* copy = target.CreateClub();
            // When the target runs out of local numbers, the remaining source clubs are not copied
            // and get no entry in `copies`.
            if (copy == nullptr) {
                break;
            }
            CopyClub(*copy, *club, options);
            copies.emplace(id, copy->id);
        }
        // Maps a source reference to its copy and keeps the second-team bit. For example, (2 << 16
        // | 5) with the bit set becomes (7 << 16 | 1) with the bit set when local 5 was copied as
        // local 1 of country 7. References to clubs that were not copied, including 0, become 0.
        const auto copied = [&copies](ClubRef ref) -> ClubRef {
            const auto it = copies.find(WithoutSecondTeam(ref));
            return it != copies.end() ? it->second | (ref & kSecondTeamBit) : 0;
        };
        if ((options & clubcopy::kGeneral) != 0) {
            // Partner and rivals name clubs of the source country: they name the copies.
            for (const auto& [from, to] : copies) {
                // Both lookups find their club, because `copies` only holds pairs whose copy was
                // created.
                const CClub& original = *source.FindClub(from);
                CClub& copy = *target.FindClub(to);
                copy.partner = copied(original.partner);
                for (size_t i = 0; i < copy.rivals.size(); ++i) {
                    copy.rivals[i] = copied(original.rivals[i]);
                }
            }
        }
        // The copies play where their originals play: each league of the source country that
        // the target country has too takes the copies of its teams, as far as it has room.
        if (source.Owner() != nullptr && target.Owner() != nullptr) {
            for (int number = 0; number < CCountry::kLeagueNumbers; ++number) {
                const auto* from = source.Owner()->Competitions().FindAs<CDBLeagueBase>(
                    CompetitionId(source.Index(), kKindLeague, number));
                auto* to = target.Owner()->Competitions().FindAs<CDBLeagueBase>(
                    CompetitionId(target.Index(), kKindLeague, number));
                if (from == nullptr || to == nullptr) {
                    continue;
                }
                for (ClubRef team : from->Teams()) {
                    // Teams without a copy, such as another country's clubs or the national team,
                    // are skipped.
                    if (const ClubRef copy = copied(team); copy != 0) {
                        to->AddTeam(copy);
                    }
                }
            }
        }
        // The club ids changed, so the text numbering must be rebuilt before the country is
        // written.
        target.RebuildTextNumbering();
    }
    if ((options & countrycopy::kReferees) != 0) {
        target.referees = source.referees;
    }
    if ((options & countrycopy::kStaff) != 0) {
        target.staff = source.staff;
    }
    if ((options & countrycopy::kPlayerPool) != 0) {
        target.playerPool = source.playerPool;
    }
    if ((options & countrycopy::kStadiums) != 0) {
        target.stadiums = source.stadiums;
        // The national stadium is copied together with the stadium list, so it names a stadium of
        // the copied list.
        target.nationalStadium = source.nationalStadium;
    }
}

}  // namespace kadrex

/*
 * Loads the Zest player table from CSV and keeps it in two copies, one sorted by full name and one
 * by nickname, both ignoring letter case, so it can be searched by binary search. SetEntries
 * builds both arrays and the lists of repeated names and nicknames that the report prints. Map
 * visits each squad member of every club that is not a national team and records the id it found,
 * or none. ZestIdTargets and ApplyZestIds both work from those visits to compare or write each
 * person's reserved2.
 */
#include "admin/zestplayermapping.h"

#include <algorithm>
#include <unordered_set>

#include "base/namecompare.h"
#include "world/club.h"
#include "world/player.h"
#include "world/world.h"

namespace kadrex {

namespace {

// Truncates by bytes. Stored names are cut to the same widths as the looked-up names, so a long
// name still compares equal to its stored form.
std::string Cut(std::string text, size_t width) {
    if (text.size() > width) {
        text.resize(width);
    }
    return text;
}

bool LessIgnoringCase(std::string_view a, std::string_view b) {
    return CompareIgnoringCase(a, b) < 0;
}

// The first entry of a sorted array whose key equals `key`, letter case not counting.
template <class Key>
const SZestPlayerEntry* FindIn(const std::vector<SZestPlayerEntry>& entries, std::string_view key,
                               Key keyOf) {
    // lower_bound needs the array sorted with the same case-blind order on keyOf. Among equal keys
    // it returns the first one, which stable_sort leaves as the earliest row of the file.
    const auto found =
        std::lower_bound(entries.begin(), entries.end(), key,
                         [&keyOf](const SZestPlayerEntry& entry, std::string_view k) {
                             return LessIgnoringCase(keyOf(entry), k);
                         });
    if (found == entries.end() || CompareIgnoringCase(keyOf(*found), key) != 0) {
        return nullptr;
    }
    return &*found;
}

SMappedPersonNames NamesOf(const CPlayer& person) {
    return {person.surname.str(), person.firstName.str(), person.nickname.str()};
}

std::string PersonLine(const SMappedPersonNames& names) {
    return "   " + names.surname + ", " + names.firstName + " [nick: " + names.nickname + "]\r\n";
}

}  // namespace

// Unlike the club table, repeated names are accepted here and only listed. SetEntries is reached
// only when every row passed, so a refused file keeps the previous entries and file name.
std::optional<SMappingTableError> CZestPlayerMapping::LoadCsv(std::string_view bytes,
                                                              std::string fileName) {
    SCsvTable table = ReadMappingCsv(bytes, kColumns);
    if (table.error) {
        return table.error;
    }
    std::vector<SZestPlayerEntry> entries;
    entries.reserve(table.rows.size());
    for (const SCsvRow& row : table.rows) {
        // When both columns are empty the result is a lone blank, which normalises to empty and is
        // refused below.
        std::string fullName = row.fields[0] + ' ' + row.fields[1];
        NormaliseBlanks(fullName);
        if (fullName.empty()) {
            return SMappingTableError{row.line, "a player without first name and surname"};
        }
        const std::optional<uint32_t> id = ParseZestId(row.fields[3]);
        if (!id) {
            return SMappingTableError{row.line, "the id is not a number from 0 to 4294967295"};
        }
        // An empty nickname is accepted; FindByNickname never matches it.
        std::string nickname = row.fields[2];
        NormaliseBlanks(nickname);
        entries.push_back(
            {Cut(std::move(fullName), kMaxFullName), Cut(std::move(nickname), kMaxNickname), *id});
    }
    SetEntries(std::move(entries), std::move(fileName));
    return std::nullopt;
}

void CZestPlayerMapping::SetEntries(std::vector<SZestPlayerEntry> entries, std::string fileName) {
    fileName_ = std::move(fileName);
    // byName_ takes a copy and byNick_ takes the vector itself. The stable sort keeps file order
    // among equal keys.
    byName_ = entries;
    std::stable_sort(byName_.begin(), byName_.end(),
                     [](const SZestPlayerEntry& a, const SZestPlayerEntry& b) {
                         return LessIgnoringCase(a.fullName, b.fullName);
                     });
    byNick_ = std::move(entries);
    std::stable_sort(byNick_.begin(), byNick_.end(),
                     [](const SZestPlayerEntry& a, const SZestPlayerEntry& b) {
                         return LessIgnoringCase(a.nickname, b.nickname);
                     });

    // A run of equal names is pushed once, at its second member. For the rows "A", "a", "A": at
    // i=1 the name is the same and not yet listed, so it is pushed; at i=2 it is the same but
    // already listed, so it is skipped.
    doubleNames_.clear();
    for (size_t i = 1; i < byName_.size(); ++i) {
        const bool same = CompareIgnoringCase(byName_[i - 1].fullName, byName_[i].fullName) == 0;
        const bool listed =
            i >= 2 && CompareIgnoringCase(byName_[i - 2].fullName, byName_[i].fullName) == 0;
        if (same && !listed) {
            doubleNames_.push_back(byName_[i - 1].fullName);
        }
    }
    // Here every member of a run is pushed, so two equal nicknames give two entries and three give
    // three. Empty nicknames are never listed.
    doubleNicks_.clear();
    for (size_t i = 0; i < byNick_.size(); ++i) {
        const std::string& nick = byNick_[i].nickname;
        const bool samePrevious = i > 0 && CompareIgnoringCase(byNick_[i - 1].nickname, nick) == 0;
        const bool sameNext =
            i + 1 < byNick_.size() && CompareIgnoringCase(byNick_[i + 1].nickname, nick) == 0;
        if (!nick.empty() && (samePrevious || sameNext)) {
            doubleNicks_.push_back(nick);
        }
    }
}

// The key is not cut here; Map cuts the full name before calling.
std::optional<uint32_t> CZestPlayerMapping::FindByName(std::string_view fullName) const {
    const SZestPlayerEntry* entry =
        FindIn(byName_, fullName,
               [](const SZestPlayerEntry& e) -> std::string_view { return e.fullName; });
    return entry != nullptr ? std::optional<uint32_t>(entry->zestId) : std::nullopt;
}

std::optional<uint32_t> CZestPlayerMapping::FindByNickname(std::string_view nickname) const {
    // An empty nickname would match the entries with empty nicknames, so it is refused. The key is
    // cut to kMaxNickname like the stored nicknames, so a longer nickname matches its stored
    // prefix.
    if (nickname.empty()) {
        return std::nullopt;
    }
    const SZestPlayerEntry* entry =
        FindIn(byNick_, nickname.substr(0, std::min(nickname.size(), kMaxNickname)),
               [](const SZestPlayerEntry& e) -> std::string_view { return e.nickname; });
    return entry != nullptr ? std::optional<uint32_t>(entry->zestId) : std::nullopt;
}

SPlayerMappingRun CZestPlayerMapping::Map(const CWorld& world) const {
    SPlayerMappingRun run;
    // An empty table gives an empty run, with no visits and no failures.
    if (Empty()) {
        return run;
    }
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        for (const auto& [id, club] : world.Country(n).Clubs()) {
            if (club->IsNationalTeam()) {
                continue;
            }
            for (const PersonId personId : club->squad.Ids()) {
                const CPlayer* person = world.FindPerson(personId);
                // A squad id with no person is skipped and counted nowhere.
                if (person == nullptr) {
                    continue;
                }
                // The name is cut and then normalised. A true result from NormaliseBlanks lists
                // the person as unnormalised, but the lookup still uses the normalised name.
                std::string fullName =
                    Cut(person->firstName.str() + ' ' + person->surname.str(), kMaxFullName);
                if (NormaliseBlanks(fullName)) {
                    run.unnormalised.push_back(NamesOf(*person));
                }
                // The first hit wins: full name, then nickname, then pseudonym.
                std::optional<uint32_t> zestId = FindByName(fullName);
                if (!zestId) {
                    zestId = FindByNickname(person->nickname.view());
                }
                if (!zestId) {
                    zestId = FindByNickname(person->pseudonym.view());
                }
                // Each visited person gets a visit whether found or not. A person listed in more
                // than one squad is visited more than once.
                run.visits.push_back({personId, zestId});
                if (zestId) {
                    ++run.successes;
                } else {
                    run.failures.push_back(NamesOf(*person));
                }
            }
        }
    }
    return run;
}

std::string CZestPlayerMapping::Report(const SPlayerMappingRun& run) const {
    // doubleNames_ and doubleNicks_ describe the loaded table, not the run. The counts line ends
    // without CR LF, which the next line's leading "\r\n" supplies.
    std::string report = "Zest ID Report - Set complete world from file " + fileName_ + "\r\n";
    report += "Number of Zest Players: " + std::to_string(PlayerCount()) + "\r\n";
    report += "Stat:\r\n";
    report += "Success: " + std::to_string(run.successes) + "\r\n";
    report += "Failed: " + std::to_string(run.failures.size()) + "\r\n";
    report += "Unnormalized players: " + std::to_string(run.unnormalised.size()) + "\r\n";
    report += "Same names: " + std::to_string(doubleNames_.size()) +
              ", Same nicks: " + std::to_string(doubleNicks_.size());
    report += "\r\nFailures:\r\n";
    for (const SMappedPersonNames& names : run.failures) {
        report += PersonLine(names);
    }
    if (!run.unnormalised.empty()) {
        report += "Unnormalized Players in the QX-Database\r\n";
        for (const SMappedPersonNames& names : run.unnormalised) {
            report += PersonLine(names);
        }
    }
    report += "\r\nDouble names:\r\n";
    for (const std::string& name : doubleNames_) {
        report += "   " + name + "\r\n";
    }
    report += "\r\nDouble nicks:\r\n";
    for (const std::string& nick : doubleNicks_) {
        report += "   " + nick + "\r\n";
    }
    return report;
}

// Returns the persons whose reserved2 ApplyZestIds would change with the same `overwrite`, each
// listed once, in visit order. With `overwrite`, a missing id counts as 0: a person with reserved2
// 5 and no match is a target, and one with reserved2 0 is not.
std::vector<PersonId> ZestIdTargets(const CWorld& world, const SPlayerMappingRun& run,
                                    bool overwrite) {
    std::vector<PersonId> targets;
    std::unordered_set<PersonId> seen;
    for (const SPlayerMappingRun::SVisit& visit : run.visits) {
        const CPlayer* person = world.FindPerson(visit.person);
        if (person == nullptr || (!visit.zestId && !overwrite)) {
            continue;
        }
        if (person->reserved2 != visit.zestId.value_or(0) && seen.insert(visit.person).second) {
            targets.push_back(visit.person);
        }
    }
    return targets;
}

// Writes the values ZestIdTargets compares against. When a person has several visits, the last one
// decides.
void ApplyZestIds(CWorld& world, const SPlayerMappingRun& run, bool overwrite) {
    for (const SPlayerMappingRun::SVisit& visit : run.visits) {
        CPlayer* person = world.FindPerson(visit.person);
        if (person != nullptr && (visit.zestId || overwrite)) {
            person->reserved2 = visit.zestId.value_or(0);
        }
    }
}

}  // namespace kadrex

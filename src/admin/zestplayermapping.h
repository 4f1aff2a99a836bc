#pragma once
// The player table of the ID mapping: one entry per player of the sister series Zest, with
// his full name ("first name surname"), his nickname and his Zest id. A run finds the Zest id
// of every person of the clubs' squads (national teams skipped) by full name, else by nickname
// or pseudonym, all compared without letter case; applying the run stores the ids in the
// persons (their second reserved value). The report lists the counts, the persons without id,
// the persons whose names had stray blanks, and the table's double names and nicknames.
//
// File form (admin/mappingcsv.h), header "first_name,surname,nickname,id":
//   first_name,surname,nickname,id
//   Juan,Pérez,Juanito,1234
//   ,Ronaldinho,,5678

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "admin/mappingcsv.h"
#include "world/ids.h"

namespace kadrex {

class CWorld;

struct SZestPlayerEntry {
    std::string fullName;  // first name, a blank, surname; Windows-1252, at most 63 characters
    std::string nickname;  // at most 59 characters; empty when he has none
    uint32_t zestId = 0;
};

// The names of a person as the report lists them.
struct SMappedPersonNames {
    std::string surname;
    std::string firstName;
    std::string nickname;
};

// What a run found, person by person.
struct SPlayerMappingRun {
    struct SVisit {
        PersonId person = 0;
        std::optional<uint32_t> zestId;  // none when not found
    };
    std::vector<SVisit> visits;  // every squad entry of a person, in walk order
    int successes = 0;
    std::vector<SMappedPersonNames> failures;      // in walk order
    std::vector<SMappedPersonNames> unnormalised;  // names with stray blanks, in walk order
};

class CZestPlayerMapping {
public:
    static constexpr std::array<std::string_view, 4> kColumns = {"first_name", "surname",
                                                                 "nickname", "id"};
    static constexpr size_t kMaxFullName = 63;
    static constexpr size_t kMaxNickname = 59;

    // Replaces the entries by those of a table file named `fileName` (what the report names);
    // each full name is formed from the first name and surname, and it and the nickname lose
    // stray blanks (NormaliseBlanks) and are cut to their widths. Refused, the table unchanged,
    // when the file is not a table of kColumns, both names of an entry are empty or an id is
    // not a number 0..4294967295.
    std::optional<SMappingTableError> LoadCsv(std::string_view bytes, std::string fileName);
    // Replaces the entries (texts as they are).
    void SetEntries(std::vector<SZestPlayerEntry> entries, std::string fileName);

    const std::string& FileName() const { return fileName_; }
    size_t PlayerCount() const { return byName_.size(); }
    bool Empty() const { return byName_.empty(); }

    // The id of the first entry (in file order) with that full name or that nickname, letter
    // case not counting; an empty nickname finds nothing.
    std::optional<uint32_t> FindByName(std::string_view fullName) const;
    std::optional<uint32_t> FindByNickname(std::string_view nickname) const;
    // Full names that stand more than once (each once), and the nickname of every entry whose
    // nickname stands more than once, in the tables' order (letter case not counting).
    const std::vector<std::string>& DoubleNames() const { return doubleNames_; }
    const std::vector<std::string>& DoubleNicks() const { return doubleNicks_; }

    // Finds the ids of every person of the clubs' squads, national teams skipped: the full name
    // "first name surname" (at most 63 characters) with stray blanks removed (a person whose
    // name had any is listed as unnormalised), else the nickname, else the pseudonym. Nothing
    // when the table is empty.
    SPlayerMappingRun Map(const CWorld& world) const;

    // The report of a run, lines ending in CR LF (the line of the double counts has none of its
    // own: the empty line behind it ends it). Windows-1252.
    std::string Report(const SPlayerMappingRun& run) const;

private:
    std::string fileName_;
    std::vector<SZestPlayerEntry> byName_;  // by full name, file order among equals
    std::vector<SZestPlayerEntry> byNick_;  // by nickname, file order among equals
    std::vector<std::string> doubleNames_;
    std::vector<std::string> doubleNicks_;
};

// The persons whose Zest id ApplyZestIds changes: those found with another id, and with
// `overwrite` those not found whose id is not 0.
std::vector<PersonId> ZestIdTargets(const CWorld& world, const SPlayerMappingRun& run,
                                    bool overwrite);
// Stores the run's ids: a person found gets its Zest id, one not found gets 0 with `overwrite`
// and keeps its id without.
void ApplyZestIds(CWorld& world, const SPlayerMappingRun& run, bool overwrite);

}  // namespace kadrex

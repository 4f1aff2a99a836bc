#pragma once
// The club table of the ID mapping: one entry per club of the sister series Zest, keyed by its
// name (letter case not counting), with a second text shown beside the name in reports and
// its Zest id. A run looks every club of the world up in it and counts the hits per entry; it
// changes no club record. The report lists the entries no club hit and those several clubs
// hit.
//
// File form (admin/mappingcsv.h), header "name,second,id":
//   name,second,id
//   FC Example,Exampleton,1234

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "admin/mappingcsv.h"
#include "base/namecompare.h"

namespace kadrex {

class CWorld;

struct SZestClubEntry {
    std::string name;    // Windows-1252
    std::string second;  // Windows-1252
    uint32_t zestId = 0;
    uint32_t hits = 0;  // clubs that found the entry in the last run
};

struct SClubMappingResult {
    int successes = 0;
    int failures = 0;
};

class CZestClubMapping {
public:
    static constexpr std::array<std::string_view, 3> kColumns = {"name", "second", "id"};

    // Replaces the entries by those of a table file; texts lose surrounding blanks and runs of
    // blanks (NormaliseBlanks). Refused, the table unchanged, when the file is not a table of
    // kColumns, a name is empty, a name stands twice (letter case not counting) or an id is
    // not a number 0..4294967295.
    std::optional<SMappingTableError> LoadCsv(std::string_view bytes);
    // Adds an entry; false (nothing added) when the name is there already.
    bool Add(std::string_view name, std::string_view second, uint32_t zestId);

    size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    // The entry of `name` (letter case not counting), or nullptr.
    const SZestClubEntry* Find(std::string_view name) const;

    // Counts the hits: every entry's count starts at 0, then every club of every country
    // (national teams included) looks up its name in the world's language, or when that has no
    // entry its abbreviation. A club found is a success and adds a hit to its entry; a club not
    // found is a failure, and with `overwrite` a success too.
    SClubMappingResult Map(const CWorld& world, bool overwrite);

    // After a run: the entries that no club hit, and those hit more than once, each ordered by
    // second text, then name (byte order).
    std::vector<const SZestClubEntry*> Unmapped() const;
    std::vector<const SZestClubEntry*> Overmapped() const;

    // The report of the last run, lines ending in CR LF: the counts, then the entries that no
    // club hit ("Unmapped") and those hit more than once ("Overmapped"), each list ordered by
    // second text, then name (byte order). Windows-1252.
    std::string Report(const SClubMappingResult& result) const;

    // The order of the names: byte order of their lower-case forms.
    struct SLess {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const {
            return CompareIgnoringCase(a, b) < 0;
        }
    };

private:
    std::map<std::string, SZestClubEntry, SLess> entries_;
};

}  // namespace kadrex

/*
 * Loads the Zest club table from a CSV file into a map that ignores letter case, looks up every
 * club of the world in it and reports the result. LoadCsv builds a separate mapping and assigns it
 * only after every row passes, so a refused file leaves the old entries in place. Map resets each
 * entry's hit count and then counts the clubs that find it. Unmapped, Overmapped and Report only
 * read those counts, so they describe the most recent Map call.
 */
#include "admin/zestclubmapping.h"

#include <algorithm>

#include "world/club.h"
#include "world/world.h"

namespace kadrex {

namespace {

// Takes the text by value so that a row's field can be normalised without changing the parsed
// table.
std::string Normalised(std::string text) {
    NormaliseBlanks(text);
    return text;
}

}  // namespace

// Rows are checked in file order, and the first bad row ends the load with that row's line. The
// work goes into `loaded`, so an early return leaves *this untouched.
std::optional<SMappingTableError> CZestClubMapping::LoadCsv(std::string_view bytes) {
    SCsvTable table = ReadMappingCsv(bytes, kColumns);
    if (table.error) {
        return table.error;
    }
    CZestClubMapping loaded;
    for (const SCsvRow& row : table.rows) {
        const std::string name = Normalised(row.fields[0]);
        // A name made only of blanks normalises to empty and is refused here.
        if (name.empty()) {
            return SMappingTableError{row.line, "a club without a name"};
        }
        const std::optional<uint32_t> id = ParseZestId(row.fields[2]);
        if (!id) {
            return SMappingTableError{row.line, "the id is not a number from 0 to 4294967295"};
        }
        // Add compares names with SLess, so "FC A" on one row and "fc a" on another count as the
        // same name.
        if (!loaded.Add(name, Normalised(row.fields[1]), *id)) {
            return SMappingTableError{row.line, "the club name stands twice in the table"};
        }
    }
    *this = std::move(loaded);
    return std::nullopt;
}

bool CZestClubMapping::Add(std::string_view name, std::string_view second, uint32_t zestId) {
    // try_emplace builds the entry only when the key is absent, and `.second` tells whether it was
    // inserted. A new entry starts with 0 hits.
    return entries_
        .try_emplace(std::string(name),
                     SZestClubEntry{std::string(name), std::string(second), zestId, 0})
        .second;
}

const SZestClubEntry* CZestClubMapping::Find(std::string_view name) const {
    // SLess is transparent, so the string_view is looked up as it is, without building a
    // std::string.
    const auto found = entries_.find(name);
    return found != entries_.end() ? &found->second : nullptr;
}

SClubMappingResult CZestClubMapping::Map(const CWorld& world, bool overwrite) {
    // The counts are reset first so that hits from an earlier run do not add up. Every club not
    // found is a failure. With `overwrite` it is also a success, so `successes` then equals the
    // number of clubs visited.
    for (auto& [name, entry] : entries_) {
        entry.hits = 0;
    }
    SClubMappingResult result;
    const int language = world.language;
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        for (const auto& [id, club] : world.Country(n).Clubs()) {
            auto found = entries_.find(std::string_view(club->Name(language)));
            if (found == entries_.end()) {
                // A language outside 0..kLanguageCount-1 falls back to abbreviation slot 0, which
                // keeps the array index in range. The name lookup above still passes the language
                // unchanged.
                const int slot = language >= 0 && language < kLanguageCount ? language : 0;
                found = entries_.find(club->abbreviations[static_cast<size_t>(slot)].view());
            }
            if (found != entries_.end()) {
                ++found->second.hits;
                ++result.successes;
            } else {
                ++result.failures;
                if (overwrite) {
                    ++result.successes;
                }
            }
        }
    }
    return result;
}

namespace {

// Collects pointers into the map's entries whose hit count passes `pick`. The pointers go stale
// when LoadCsv replaces the entries.
template <class Pick>
std::vector<const SZestClubEntry*> Listed(
    const std::map<std::string, SZestClubEntry, CZestClubMapping::SLess>& entries, Pick pick) {
    std::vector<const SZestClubEntry*> listed;
    for (const auto& [name, entry] : entries) {
        if (pick(entry.hits)) {
            listed.push_back(&entry);
        }
    }
    // Sorts by plain byte comparison, unlike the map's case-blind order. Seconds "B" and "a" put
    // "B" first, because 0x42 < 0x61.
    std::sort(listed.begin(), listed.end(), [](const SZestClubEntry* a, const SZestClubEntry* b) {
        return a->second != b->second ? a->second < b->second : a->name < b->name;
    });
    return listed;
}

}  // namespace

std::vector<const SZestClubEntry*> CZestClubMapping::Unmapped() const {
    return Listed(entries_, [](uint32_t hits) { return hits == 0; });
}

std::vector<const SZestClubEntry*> CZestClubMapping::Overmapped() const {
    return Listed(entries_, [](uint32_t hits) { return hits > 1; });
}

std::string CZestClubMapping::Report(const SClubMappingResult& result) const {
    // Both lists read the hits of the last Map call, so they match `result` only when `result`
    // came from that same run.
    const std::vector<const SZestClubEntry*> unmapped = Unmapped();
    const std::vector<const SZestClubEntry*> overmapped = Overmapped();

    std::string report = "Club mapping statistics\r\n";
    report += "Success: " + std::to_string(result.successes) +
              ", Failure: " + std::to_string(result.failures) + "\r\n";
    report += "Unmapped: " + std::to_string(unmapped.size()) +
              ", Too much mapped: " + std::to_string(overmapped.size()) + "\r\n";
    report += "\r\nUnmapped:\r\n";
    for (const SZestClubEntry* entry : unmapped) {
        report += entry->name + " (" + entry->second +
                  ") - ZestID: " + std::to_string(entry->zestId) + "\r\n";
    }
    report += "\r\nOvermapped:\r\n";
    for (const SZestClubEntry* entry : overmapped) {
        report += entry->name + " (" + entry->second + ") (" + std::to_string(entry->hits) +
                  " Times)- ZestID: " + std::to_string(entry->zestId) + "\r\n";
    }
    return report;
}

}  // namespace kadrex

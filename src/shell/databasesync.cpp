/*
 * Builds the synchronisation trees and carries out drops between them. SyncTree walks one open
 * database's continents, countries and clubs into nested nodes whose entries encode their place,
 * and FindSyncNode searches such a tree. CDatabaseSync::Drop decides from the levels of the two
 * entries what to copy. It asks for option bits through the prompts, offering the remembered ones,
 * and pushes one command onto the target document so that the copy can be undone. Club copies go
 * through CopyClubOnto, and bits confirmed in one drop are offered again in the next.
 */
#include "shell/databasesync.h"

#include "base/cp1252.h"
#include "base/strings.h"
#include "base/synctexts.h"
#include "base/uitexts.h"
#include "base/userinterface.h"
#include "editing/document.h"
#include "editing/synccommands.h"
#include "shell/databasefolders.h"
#include "shell/databaselist.h"
#include "world/club.h"
#include "world/world.h"

namespace kadrex {

namespace {

constexpr int kStringLevelsDiffer = 846;
constexpr int kStringContinentsDiffer = 847;

}  // namespace

SSyncNode SyncTree(const CDatabaseList& databases, size_t position, const NameLess& less) {
    // The root keeps its database entry even when the position holds no database, so callers
    // always get a node to show.
    SSyncNode root{SSyncEntry::Database(position), {}, {}};
    const CWorld* world = databases.At(position);
    if (world == nullptr) {
        return root;
    }
    root.label =
        FormatText(ui::kSyncDatabaseEntry, static_cast<int>(position) + 1, DatabaseName(*world));
    for (int continent = 0; continent < kContinentCount; ++continent) {
        SSyncNode& continentNode = root.children.emplace_back();
        continentNode.entry = SSyncEntry::Continent(position, continent);
        continentNode.label = Str(ui::kContinentStrings[static_cast<size_t>(continent)]);
        for (const SCountryEntry& country :
             CountriesOfContinent(*world, continent, world->language, less)) {
            SSyncNode& countryNode = continentNode.children.emplace_back();
            countryNode.entry = SSyncEntry::Country(position, continent, country.country);
            // Names are stored in CP-1252 and are converted because labels are UTF-8.
            countryNode.label = Cp1252ToUtf8(country.name);
            for (const SClubListEntry& club :
                 ClubList(*world, country.country, world->language, EClubSort::kName, less)) {
                countryNode.children.push_back({SSyncEntry::Club(position, continent, club.club),
                                                Cp1252ToUtf8(club.name),
                                                {}});
            }
        }
    }
    return root;
}

const SSyncNode* FindSyncNode(const SSyncNode& tree, const SSyncEntry& entry) {
    // Searches depth-first in tree order; the first node whose entry equals `entry` wins.
    if (tree.entry == entry) {
        return &tree;
    }
    for (const SSyncNode& child : tree.children) {
        if (const SSyncNode* found = FindSyncNode(child, entry)) {
            return found;
        }
    }
    return nullptr;
}

SSyncDrop CDatabaseSync::Drop(const SSyncEntry& source, const SSyncEntry& target) {
    const CWorld* from = databases_.At(source.database);
    CDocument* document = databases_.DocumentAt(target.database);
    // The source needs only a readable world and the target a document to push to. When either is
    // missing, or an entry is dropped on itself, nothing happens.
    if (source == target || from == nullptr || document == nullptr) {
        return {ESyncOutcome::kNothing, target};
    }
    const CWorld& to = document->World();

    if (source.Level() == ESyncLevel::kClub && target.Level() == ESyncLevel::kCountry) {
        // A club onto a country: onto its club of the same name, else as a new club.
        const CClub* original = from->FindClub(source.club);
        if (original == nullptr || !IsCountryIndex(target.CountryNumber())) {
            return {ESyncOutcome::kNothing, target};
        }
        const size_t language = static_cast<size_t>(to.language);
        // Clubs are compared by their names in the target database's language, in the order
        // Clubs() yields them. The first match is handled as a club-onto-club drop, using the
        // match's id and the target's continent.
        for (const auto& [id, club] : to.Country(target.CountryNumber()).Clubs()) {
            if (club->names[language] == original->names[language]) {
                return CopyClubOnto(
                    source, SSyncEntry::Club(target.database, target.ContinentNumber(), id));
            }
        }
        ClubId created = 0;
        ESquadResult result = ESquadResult::kDone;
        // The command fills `created` and `result`. When the push fails, only kClubListFull is
        // told to the user and refused; any other failure gives kNothing.
        if (!document->Push(CopyClubAsNewCommand(target.CountryNumber(), *from, source.club,
                                                 &created, &result))) {
            if (result == ESquadResult::kClubListFull) {
                ui_.Message(ui::kSyncClubListFull);
                return {ESyncOutcome::kRefused, target};
            }
            return {ESyncOutcome::kNothing, target};
        }
        // On success, both the expanded entry and addedClub name the new club.
        return {ESyncOutcome::kCopied,
                SSyncEntry::Club(target.database, target.ContinentNumber(), created), created};
    }
    if (source.Level() != target.Level()) {
        ui_.Message(Str(kStringLevelsDiffer));
        return {ESyncOutcome::kRefused, target};
    }

    switch (target.Level()) {
        case ESyncLevel::kDatabase:
            return {ESyncOutcome::kNothing, target};
        case ESyncLevel::kContinent: {
            // Continent drops need the same continent number on both sides; country drops have no
            // such check.
            if (source.ContinentNumber() != target.ContinentNumber()) {
                ui_.Message(Str(kStringContinentsDiffer));
                return {ESyncOutcome::kRefused, target};
            }
            const std::optional<uint32_t> options = prompts_.AskCountryOptions(countryOptions_);
            if (!options) {
                return {ESyncOutcome::kCancelled, target};
            }
            // The bits are stored only after confirmation, so a cancel keeps the previous ones.
            countryOptions_ = *options;
            const bool copied = document->Push(
                CopyContinentCommand(to, *from, target.ContinentNumber(), countryOptions_));
            return {copied ? ESyncOutcome::kCopied : ESyncOutcome::kNothing, target};
        }
        case ESyncLevel::kCountry: {
            const std::optional<uint32_t> options = prompts_.AskCountryOptions(countryOptions_);
            if (!options) {
                return {ESyncOutcome::kCancelled, target};
            }
            countryOptions_ = *options;
            const bool copied = document->Push(CopyCountryCommand(
                to, target.CountryNumber(), *from, source.CountryNumber(), countryOptions_));
            return {copied ? ESyncOutcome::kCopied : ESyncOutcome::kNothing, target};
        }
        case ESyncLevel::kClub:
            return CopyClubOnto(source, target);
    }
    // Reached only for a level value outside the enumerators.
    return {ESyncOutcome::kNothing, target};
}

SSyncDrop CDatabaseSync::CopyClubOnto(const SSyncEntry& source, const SSyncEntry& target) {
    const CWorld* from = databases_.At(source.database);
    CDocument* document = databases_.DocumentAt(target.database);
    // CopyClubOnto is called only from Drop after the target document was checked, so it is not
    // null here. Both refs are compared after WithoutSecondTeam, and only within the same
    // database.
    if (from == &document->World() &&
        WithoutSecondTeam(source.club) == WithoutSecondTeam(target.club)) {
        return {ESyncOutcome::kNothing, target};  // the club itself
    }
    const std::optional<uint32_t> options = prompts_.AskClubOptions(clubOptions_);
    if (!options) {
        return {ESyncOutcome::kCancelled, target};
    }
    clubOptions_ = *options;
    const bool copied = document->Push(
        CopyClubCommand(document->World(), target.club, *from, source.club, clubOptions_));
    return {copied ? ESyncOutcome::kCopied : ESyncOutcome::kNothing, target};
}

}  // namespace kadrex

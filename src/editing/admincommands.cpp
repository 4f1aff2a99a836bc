/*
 * Builds the undoable edits of the administration menu. Each factory asks an admin tool for the
 * records its operation will touch, turns those targets into an edit scope, and wraps the
 * operation with MakeOperation so that it runs on the world handed to the edit. Factories that
 * report a count first set it to 0; the operation overwrites it when it runs. A factory returns
 * nullptr when its targets are empty or its own check fails, and then no operation ever runs.
 */
#include "editing/admincommands.h"

#include <algorithm>
#include <utility>

#include "admin/admintools.h"
#include "base/admintexts.h"
#include "editing/operationcommand.h"
#include "persistence/namepool.h"
#include "world/world.h"

namespace kadrex {

namespace {

// The clubs, persons and clubless flag carry over one to one. The country list is a union: for
// example, stadiumLists {3} with additionalManagers {3, 7} gives countries {3, 7}, so no country
// is listed twice.
SEditScope ScopeOf(const SAdminTargets& targets) {
    SEditScope scope;
    scope.clubs = targets.clubs;
    scope.persons = targets.persons;
    scope.clubless = targets.clubless;
    // The stadium lists and the additional managers belong to the countries' own records.
    scope.countries = targets.stadiumLists;
    for (const int country : targets.additionalManagers) {
        if (std::find(scope.countries.begin(), scope.countries.end(), country) ==
            scope.countries.end()) {
            scope.countries.push_back(country);
        }
    }
    return scope;
}

// An edit of the targets that runs `operation` once; nullptr when there is nothing to change.
template <class Operation>
std::unique_ptr<CCommand> AdminEdit(std::string_view text, const SAdminTargets& targets,
                                    Operation operation) {
    if (targets.Empty()) {
        return nullptr;
    }
    return MakeOperation(text, ScopeOf(targets),
                         [operation = std::move(operation)](CWorld& world, SEditScope&) {
                             operation(world);
                             return true;
                         });
}

// Count pointers are optional: a null pointer means the caller does not want the number.
void Tell(int* count, int value) {
    if (count != nullptr) {
        *count = value;
    }
}

}  // namespace

std::unique_ptr<CCommand> YellowShoesCommand(const CWorld& world, std::vector<ClubId> clubs,
                                             int* count) {
    // The count is zeroed before anything can return nullptr. When no edit is made, the caller
    // therefore reads 0 rather than a stale value.
    Tell(count, 0);
    const SAdminTargets targets = YellowShoeTargets(world, clubs);
    // The targets are computed from `clubs` on the line above, before this capture moves the
    // vector into the lambda. The captured `count` pointer is written whenever the operation runs,
    // so it must still point to a live int at that time.
    return AdminEdit(ui::kAdminYellowShoes, targets, [clubs = std::move(clubs), count](CWorld& w) {
        Tell(count, ReplaceYellowShoes(w, clubs));
    });
}

std::unique_ptr<CCommand> RenameStaffCommand(const CWorld& world, int country,
                                             std::shared_ptr<const CNamePool> names,
                                             uint32_t seed) {
    // Without a name pool there are no names to draw from, so no edit is built.
    if (names == nullptr) {
        return nullptr;
    }
    return AdminEdit(ui::kAdminRenameStaff, StaffRenameTargets(world, country),
                     [country, names = std::move(names), seed](CWorld& w) {
                         // The generator is created inside the operation from the same seed. Every
                         // run therefore draws the same sequence, and a redo gives the same names
                         // as the first Do.
                         CLcgRandom random(seed);
                         RenameCountryStaff(w, country, *names, random);
                     });
}

std::unique_ptr<CCommand> RenameStadiumsCommand(const CWorld& world, int country) {
    // The index is checked before calling world.Country. A country with no stadiums has nothing to
    // rename, so it yields nullptr before any targets are built.
    if (!IsCountryIndex(country) || world.Country(country).stadiums.empty()) {
        return nullptr;
    }
    return AdminEdit(ui::kAdminRenameStadiums, StadiumRenameTargets(country),
                     [country](CWorld& w) { RenameCountryStadiums(w, country); });
}

std::unique_ptr<CCommand> ClearMatchRecordsCommand(const CWorld& world, int country) {
    return AdminEdit(ui::kAdminClearMatchRecords, MatchRecordTargets(world, country),
                     [country](CWorld& w) { ClearMatchRecords(w, country); });
}

std::unique_ptr<CCommand> ClearLeagueStatsCommand(const CWorld& world, int country) {
    return AdminEdit(ui::kAdminClearLeagueStats, FirstLeagueStatTargets(world, country),
                     [country](CWorld& w) { ClearFirstLeagueStats(w, country); });
}

std::unique_ptr<CCommand> UpdateNicknamesCommand(const CWorld& world, const CWorld& other,
                                                 bool reset, int* count) {
    Tell(count, 0);
    return AdminEdit(ui::kAdminUpdateNicknames, NicknameTargets(world),
                     [sources = NicknameSources(other), reset, count](CWorld& w) {
                         Tell(count, UpdateNicknames(w, sources, reset));
                     });
}

std::unique_ptr<CCommand> TacticalEducationCommand(const CWorld& world, int* count) {
    Tell(count, 0);
    return AdminEdit(ui::kAdminTacticalEducation, TacticalEducationTargets(world),
                     [count](CWorld& w) { Tell(count, RaiseTacticalEducation(w)); });
}

std::unique_ptr<CCommand> BirthDatesCommand(const CWorld& world, int* count) {
    Tell(count, 0);
    return AdminEdit(ui::kAdminBirthDates, BirthDateTargets(world),
                     [count](CWorld& w) { Tell(count, RepairBirthDates(w)); });
}

std::unique_ptr<CCommand> DeleteStaffCommand(const CWorld& world, int* count) {
    Tell(count, 0);
    return AdminEdit(ui::kAdminDeleteStaff, StaffDeletionTargets(world),
                     [count](CWorld& w) { Tell(count, DeleteStaff(w)); });
}

std::unique_ptr<CCommand> ZestIdsCommand(const CWorld& world, SPlayerMappingRun run,
                                         bool overwrite) {
    // Only the person list is filled; the rest of the targets stay default-constructed, so the
    // scope names persons alone. Which persons are listed depends on `overwrite`, and the same
    // flag is passed to ApplyZestIds.
    SAdminTargets targets;
    targets.persons = ZestIdTargets(world, run, overwrite);
    // `run` is moved into the lambda only after ZestIdTargets has read it.
    return AdminEdit(ui::kAdminMapPlayers, targets, [run = std::move(run), overwrite](CWorld& w) {
        ApplyZestIds(w, run, overwrite);
    });
}

}  // namespace kadrex

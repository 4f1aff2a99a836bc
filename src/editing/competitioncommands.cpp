/*
 * Implements two kinds of competition edit. CCompetitionReplace holds a clone of the edited node;
 * on its first successful Do it also keeps a clone of the world's node taken before assigning,
 * which Undo assigns back. CMatchdayOperation snapshots the matchday tables of every node
 * reachable from its named nodes, runs the operation, and keeps before/after pairs only for the
 * tables that differ. Later Undo and Do calls write those pairs back without running the operation
 * again. ToggleMatchdaysCommand is a matchday operation whose roots are the same competitions it
 * toggles.
 */
#include "editing/competitioncommands.h"

#include <optional>
#include <set>
#include <utility>

#include "base/competitiontexts.h"
#include "competitions/competitionregistry.h"
#include "competitions/dbcompetition.h"
#include "competitions/seasoncalendar.h"
#include "editing/recordaccess.h"
#include "world/world.h"

namespace kadrex {

namespace {

class CCompetitionReplace final : public CCommand {
public:
    CCompetitionReplace(std::string_view text, const CDBCompetition& edited)
        : CCommand(text), after_(edited.Clone()) {}

    bool Do(CWorld& world) override {
        CDBCompetition* node = FindCompetition(world, after_->Id());
        if (node == nullptr) {
            return false;
        }
        // The before state is cloned only while `before_` is unset, that is on the first Do. A
        // redo keeps the original state as the undo target.
        std::unique_ptr<CDBCompetition> before = before_ ? nullptr : node->Clone();
        // If AssignFrom refuses, for example because the node is of another class, the fresh clone
        // is discarded and `before_` stays unset.
        if (!node->AssignFrom(*after_)) {
            return false;
        }
        if (before) {
            before_ = std::move(before);
        }
        return true;
    }
    void Undo(CWorld& world) override {
        // A node that can no longer be found is left alone, and Undo does nothing.
        if (CDBCompetition* node = FindCompetition(world, after_->Id())) {
            node->AssignFrom(*before_);
        }
    }
    SChangeSet Changes() const override {
        SChangeSet changes;
        changes.competitions.insert(after_->Id());
        return changes;
    }

private:
    std::unique_ptr<CDBCompetition> after_;
    std::unique_ptr<CDBCompetition> before_;
};

using MatchdayTables = decltype(CDBCompetition::matchdays);

class CMatchdayOperation final : public CCommand {
public:
    CMatchdayOperation(std::string_view text, std::vector<CompetitionId> nodes,
                       MatchdayOperation operation)
        : CCommand(text), nodes_(std::move(nodes)), operation_(std::move(operation)) {}

    bool Do(CWorld& world) override {
        // A redo writes the recorded after tables. The operation is not called again, so the
        // result is exactly that of the first run.
        if (done_) {
            Put(world, true);
            return true;
        }
        CompetitionRegistry& registry = world.Competitions();
        // The snapshot is taken before the operation runs. Only the tables of nodes reached at
        // this moment are compared and recorded afterwards.
        std::vector<std::pair<CompetitionId, MatchdayTables>> before;
        for (CompetitionId id : Reached(registry)) {
            before.emplace_back(id, registry.Find(id)->matchdays);
        }
        operation_(registry);
        for (auto& [id, tables] : before) {
            const CDBCompetition* node = registry.Find(id);
            // A node that is gone after the operation is skipped, as is a table that is equal to
            // its snapshot.
            if (node != nullptr && node->matchdays != tables) {
                changed_.push_back({id, std::move(tables), node->matchdays});
            }
        }
        // When no table differs, the edit is refused and `done_` stays false.
        done_ = !changed_.empty();
        return done_;
    }
    void Undo(CWorld& world) override { Put(world, false); }
    SChangeSet Changes() const override {
        SChangeSet changes;
        for (const SChange& change : changed_) {
            changes.competitions.insert(change.id);
        }
        return changes;
    }

private:
    struct SChange {
        CompetitionId id;
        MatchdayTables before;
        MatchdayTables after;
    };

    // The nodes named and every node reached from them through targets, each once.
    std::vector<CompetitionId> Reached(const CompetitionRegistry& registry) const {
        std::vector<CompetitionId> order;
        std::set<CompetitionId> seen;
        // The roots are pushed in reverse, and so are each node's targets, so popping from the
        // back walks depth-first in the given order. For example, roots {A, B} where A targets {C}
        // give A, C, B.
        std::vector<CompetitionId> pending(nodes_.rbegin(), nodes_.rend());
        while (!pending.empty()) {
            const CompetitionId id = pending.back();
            pending.pop_back();
            const CDBCompetition* node = registry.Find(id);
            // Missing ids are skipped before they enter `seen`. Ids already seen are skipped, so
            // shared nodes and cycles are visited once.
            if (node == nullptr || !seen.insert(id).second) {
                continue;
            }
            order.push_back(id);
            const auto targets = node->Targets();
            pending.insert(pending.end(), targets.rbegin(), targets.rend());
        }
        return order;
    }

    void Put(CWorld& world, bool after) {
        for (const SChange& change : changed_) {
            if (CDBCompetition* node = world.Competitions().Find(change.id)) {
                // Whole tables are assigned, and a recorded node that has vanished is skipped.
                node->matchdays = after ? change.after : change.before;
            }
        }
    }

    std::vector<CompetitionId> nodes_;
    MatchdayOperation operation_;
    std::vector<SChange> changed_;
    bool done_ = false;
};

}  // namespace

std::unique_ptr<CCommand> ReplaceCompetitionNode(std::string_view text,
                                                 const CDBCompetition& edited) {
    return std::make_unique<CCompetitionReplace>(text, edited);
}

std::unique_ptr<CCommand> MakeMatchdayOperation(std::string_view text,
                                                std::vector<CompetitionId> nodes,
                                                MatchdayOperation operation) {
    return std::make_unique<CMatchdayOperation>(text, std::move(nodes), std::move(operation));
}

std::unique_ptr<CCommand> ToggleMatchdaysCommand(std::vector<CompetitionId> competitions,
                                                 int variant, int day) {
    // One copy becomes the roots for the snapshot and the other is captured for the toggling. Both
    // name the same competitions.
    std::vector<CompetitionId> nodes = competitions;
    return MakeMatchdayOperation(
        ui::kEditMatchday, std::move(nodes),
        [competitions = std::move(competitions), variant, day](CompetitionRegistry& registry) {
            for (CompetitionId id : competitions) {
                if (CDBCompetition* node = registry.Find(id)) {
                    ToggleMatchday(*node, variant, day);
                }
            }
        });
}

}  // namespace kadrex

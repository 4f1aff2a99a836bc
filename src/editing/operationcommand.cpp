/*
 * Wraps a model operation as an undoable command by taking a snapshot of the scope's records
 * before and after its first successful run.
 */
#include "editing/operationcommand.h"

namespace kadrex {

bool COperationCommand::Do(CWorld& world) {
    if (after_) {
        after_->Restore(world);
        return true;
    }
    // The scope sizes are taken before the run so that clubs and persons the operation appends can
    // be found. For example, if 2 clubs grow to 3, index 2 is recorded as absent in the
    // before-state.
    const size_t clubs = scope_.clubs.size();
    const size_t persons = scope_.persons.size();
    CWorldSnapshot before = CWorldSnapshot::Take(world, scope_);
    if (!operation_(world, scope_)) {
        return false;
    }
    for (size_t i = clubs; i < scope_.clubs.size(); ++i) {
        before.AddAbsentClub(scope_.clubs[i]);
    }
    for (size_t i = persons; i < scope_.persons.size(); ++i) {
        before.AddAbsentPerson(scope_.persons[i]);
    }
    // before_ is set only after success, so a refused Do leaves Changes empty.
    before_ = std::move(before);
    after_ = CWorldSnapshot::Take(world, scope_);
    operation_ = nullptr;  // never runs again; redo restores its result
    return true;
}

void COperationCommand::Undo(CWorld& world) {
    if (before_) {
        before_->Restore(world);
    }
}

SChangeSet COperationCommand::Changes() const {
    SChangeSet changes;
    if (before_) {
        changes.Add(before_->Changes());
    }
    if (after_) {
        changes.Add(after_->Changes());
    }
    return changes;
}

}  // namespace kadrex

/*
 * Runs a group's commands as one edit: Do goes forward and rolls back if a command refuses, Undo
 * walks backward, and Changes unites each command's change set.
 */
#include "editing/commandgroup.h"

namespace kadrex {

bool CCommandGroup::Do(CWorld& world) {
    for (size_t i = 0; i < commands_.size(); ++i) {
        if (!commands_[i]->Do(world)) {
            // Only the commands before index i are undone, newest first; command i refused and so
            // changed nothing.
            while (i > 0) {
                commands_[--i]->Undo(world);
            }
            return false;
        }
    }
    return true;
}

void CCommandGroup::Undo(CWorld& world) {
    for (size_t i = commands_.size(); i > 0; --i) {
        commands_[i - 1]->Undo(world);
    }
}

SChangeSet CCommandGroup::Changes() const {
    SChangeSet changes;
    for (const auto& command : commands_) {
        changes.Add(command->Changes());
    }
    return changes;
}

}  // namespace kadrex

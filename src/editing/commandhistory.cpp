/*
 * Push runs a command and cuts off the redo tail, Undo and Redo move `position_` over `commands_`,
 * and `clean_` marks the saved position; it is reset when that tail is cut.
 */
#include "editing/commandhistory.h"

namespace kadrex {

std::optional<SChangeSet> CCommandHistory::Push(CWorld& world, std::unique_ptr<CCommand> command) {
    if (command == nullptr || !command->Do(world)) {
        return std::nullopt;
    }
    SChangeSet changes = command->Changes();
    // For example, if the world was saved at 3, undone to 1 and a new command is pushed, commands
    // 1..2 are dropped, so position 3 no longer exists and the world cannot become clean again by
    // undo.
    if (clean_ && *clean_ > position_) {
        clean_.reset();  // the saved state was among the commands dropped below
    }
    commands_.resize(position_);
    // Merging is skipped when the clean point is the current position, so the saved state stays
    // reachable by undo. A merged command is dropped, yet its changes are still returned.
    if (!commands_.empty() && clean_ != position_ && commands_.back()->MergeWith(*command)) {
        return changes;
    }
    commands_.push_back(std::move(command));
    ++position_;
    return changes;
}

const CCommand* CCommandHistory::Undo(CWorld& world) {
    if (!CanUndo()) {
        return nullptr;
    }
    CCommand& command = *commands_[--position_];
    command.Undo(world);
    return &command;
}

const CCommand* CCommandHistory::Redo(CWorld& world) {
    if (!CanRedo()) {
        return nullptr;
    }
    CCommand& command = *commands_[position_++];
    // The result of Do is ignored here, since a repeated Do always succeeds.
    command.Do(world);
    return &command;
}

void CCommandHistory::Clear(bool clean) {
    commands_.clear();
    position_ = 0;
    clean_ = clean ? std::optional<size_t>(0) : std::nullopt;
}

}  // namespace kadrex

#pragma once
// The list of edits of one world: the commands done, in order, a position between them (the
// commands before it are in effect), and the clean point, the position at which the world
// matches what was last saved.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editing/command.h"

namespace kadrex {

class CWorld;

class CCommandHistory {
public:
    // Runs the command's Do on `world` and records it at the position; the commands that were
    // undone behind the position are dropped. A command that refuses is dropped and nothing
    // changes (false). A command that merges into the last one is dropped after its Do — never
    // into a command that the clean point stands behind, so that undo still reaches the saved
    // state. What the command changed, or none when it refused.
    std::optional<SChangeSet> Push(CWorld& world, std::unique_ptr<CCommand> command);

    bool CanUndo() const { return position_ > 0; }
    bool CanRedo() const { return position_ < commands_.size(); }
    // Undoes or redoes one command; the command, or nullptr when there is none.
    const CCommand* Undo(CWorld& world);
    const CCommand* Redo(CWorld& world);
    // The command that Undo or Redo would take, or nullptr.
    const CCommand* NextUndo() const {
        return CanUndo() ? commands_[position_ - 1].get() : nullptr;
    }
    const CCommand* NextRedo() const { return CanRedo() ? commands_[position_].get() : nullptr; }

    size_t Count() const { return commands_.size(); }
    const CCommand& At(size_t index) const { return *commands_.at(index); }
    // How many commands are in effect (0..Count()).
    size_t Position() const { return position_; }

    // The world matches the saved files at the current position.
    void SetClean() { clean_ = position_; }
    // Whether the world differs from what was last saved: the position is not the clean point
    // (or that point was dropped with the commands behind it).
    bool IsClean() const { return clean_ == position_; }

    // Forgets every command; the current state becomes the clean point when `clean`.
    void Clear(bool clean);

private:
    std::vector<std::unique_ptr<CCommand>> commands_;
    size_t position_ = 0;
    std::optional<size_t> clean_ = 0;
};

}  // namespace kadrex

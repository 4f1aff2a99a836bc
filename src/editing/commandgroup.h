#pragma once
// Several commands as one edit of the history: done in their order, undone in the reverse
// order, named by one text. An edit that changes many records at once (a spreadsheet import)
// is made of the one-record commands that already exist.

#include <memory>
#include <string_view>
#include <vector>

#include "editing/command.h"

namespace kadrex {

class CCommandGroup final : public CCommand {
public:
    CCommandGroup(std::string_view text, std::vector<std::unique_ptr<CCommand>> commands)
        : CCommand(text), commands_(std::move(commands)) {}

    // All or nothing: when one command refuses, those done before it are undone again and the
    // group refuses.
    bool Do(CWorld& world) override;
    void Undo(CWorld& world) override;
    // What every command of the group changes.
    SChangeSet Changes() const override;

    size_t Size() const { return commands_.size(); }

private:
    std::vector<std::unique_ptr<CCommand>> commands_;
};

}  // namespace kadrex

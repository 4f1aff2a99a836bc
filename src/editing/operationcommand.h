#pragma once
// A model operation (a transfer, a new player, a club deletion, ...) as an undoable command.
// The operation names the records it may change in its scope; their state is taken before it
// runs and after, and undo and redo put one or the other back whole.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "editing/command.h"
#include "editing/worldsnapshot.h"

namespace kadrex {

class COperationCommand final : public CCommand {
public:
    // Runs on the world with the scope named beforehand. It does all of its work or none:
    // false when it refused, having changed nothing. Clubs and persons it creates are added to
    // the scope by it (they were absent before).
    using Operation = std::function<bool(CWorld& world, SEditScope& scope)>;

    COperationCommand(std::string_view text, SEditScope scope, Operation operation)
        : CCommand(text), scope_(std::move(scope)), operation_(std::move(operation)) {}

    bool Do(CWorld& world) override;
    void Undo(CWorld& world) override;
    // The records of the states before and after; empty until the first Do.
    SChangeSet Changes() const override;

private:
    SEditScope scope_;
    Operation operation_;
    std::optional<CWorldSnapshot> before_;
    std::optional<CWorldSnapshot> after_;
};

inline std::unique_ptr<CCommand> MakeOperation(std::string_view text, SEditScope scope,
                                               COperationCommand::Operation operation) {
    return std::make_unique<COperationCommand>(text, std::move(scope), std::move(operation));
}

}  // namespace kadrex

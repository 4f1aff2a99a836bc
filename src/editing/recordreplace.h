#pragma once
// The command of a view that edits a copy of a record and confirms it as a whole (OK/Annuler):
// the record becomes the copy, and undo puts the whole record back as it was.

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "editing/command.h"
#include "editing/recordaccess.h"

namespace kadrex {

// `Access` finds the record from its key (SRecordAccess of the record kind unless given).
template <class Record, class Access = SRecordAccess<Record>>
class CRecordReplace final : public CCommand {
public:
    using Key = typename Access::Key;

    // `after` is the edited copy of the record `key`.
    CRecordReplace(std::string_view text, Key key, Record after)
        : CCommand(text), key_(key), after_(std::move(after)) {}

    // Refuses when the record is missing.
    bool Do(CWorld& world) override {
        Record* record = Access::Find(world, key_);
        if (record == nullptr) {
            return false;
        }
        if (!before_) {
            before_.emplace(*record);
        }
        *record = after_;
        return true;
    }
    void Undo(CWorld& world) override {
        if (Record* record = Access::Find(world, key_)) {
            *record = *before_;
        }
    }
    SChangeSet Changes() const override {
        SChangeSet changes;
        Access::Note(changes, key_);
        return changes;
    }

private:
    Key key_;
    Record after_;
    std::optional<Record> before_;
};

template <class Record, class Access = SRecordAccess<Record>>
std::unique_ptr<CCommand> ReplaceRecord(std::string_view text, typename Access::Key key,
                                        Record after) {
    return std::make_unique<CRecordReplace<Record, Access>>(text, key, std::move(after));
}

}  // namespace kadrex

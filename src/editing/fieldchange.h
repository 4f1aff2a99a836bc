#pragma once
// The command behind most controls of the editor views: one field of one record set to a new
// value. A field is described by a small trait,
//
//   struct SClubCapacity {
//       using Record = CClub;
//       using Value = uint32_t;
//       static Value Get(const CClub& club) { return club.stadiumCapacity; }
//       static void Set(CClub& club, const Value& value) { club.stadiumCapacity = value; }
//   };
//
// or, for a plain member, by SMemberField<&CClub::stadiumCapacity>. Get and Set must cover
// everything the field's setter touches (a value that keeps a second field in step carries
// both), so that undo puts back exactly what was there. Consecutive changes of one field of
// one record merge into one edit.

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "editing/command.h"
#include "editing/recordaccess.h"

namespace kadrex {

template <class T>
struct SMemberPointerTraits;
template <class R, class V>
struct SMemberPointerTraits<V R::*> {
    using Record = R;
    using Value = V;
};

// The trait of a plain data member.
template <auto Member>
struct SMemberField {
    using Record = typename SMemberPointerTraits<decltype(Member)>::Record;
    using Value = typename SMemberPointerTraits<decltype(Member)>::Value;
    static Value Get(const Record& record) { return record.*Member; }
    static void Set(Record& record, const Value& value) { record.*Member = value; }
};

// `Access` finds the record from its key (SRecordAccess of the record kind unless given).
template <class Field, class Access = SRecordAccess<typename Field::Record>>
class CFieldChange final : public CCommand {
public:
    using Record = typename Field::Record;
    using Value = typename Field::Value;
    using Key = typename Access::Key;

    CFieldChange(std::string_view text, Key key, Value value)
        : CCommand(text), key_(key), new_(std::move(value)) {}

    // Refuses when the record is missing or already holds the value.
    bool Do(CWorld& world) override {
        Record* record = Access::Find(world, key_);
        if (record == nullptr) {
            return false;
        }
        if (!done_) {
            old_ = Field::Get(*record);
            if (old_ == new_) {
                return false;
            }
            done_ = true;
        }
        Field::Set(*record, new_);
        return true;
    }
    void Undo(CWorld& world) override {
        if (Record* record = Access::Find(world, key_)) {
            Field::Set(*record, old_);
        }
    }
    SChangeSet Changes() const override {
        SChangeSet changes;
        Access::Note(changes, key_);
        return changes;
    }
    bool MergeWith(const CCommand& next) override {
        const auto* same = dynamic_cast<const CFieldChange*>(&next);
        if (same == nullptr || same->key_ != key_) {
            return false;
        }
        new_ = same->new_;
        return true;
    }

private:
    Key key_;
    Value new_;
    Value old_{};
    bool done_ = false;
};

// The field command for `Field` of the record `key`, named `text` in the history.
template <class Field, class Access = SRecordAccess<typename Field::Record>>
std::unique_ptr<CCommand> ChangeField(std::string_view text, typename Access::Key key,
                                      typename Field::Value value) {
    return std::make_unique<CFieldChange<Field, Access>>(text, key, std::move(value));
}

}  // namespace kadrex

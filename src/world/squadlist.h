#pragma once
// A club's list of its people: up to 256 person ids in the order they were added.

#include <array>
#include <cstddef>
#include <span>

#include "world/ids.h"

namespace kadrex {

class CSquadList {
public:
    static constexpr size_t kCapacity = 256;

    // Appends the id behind the others; false (nothing changes) when the list is full.
    bool Add(PersonId id);
    // Removes every slot holding the id, moving later slots forward. Returns how many went.
    size_t Remove(PersonId id);
    bool Contains(PersonId id) const;
    void Clear();

    size_t Count() const { return count_; }
    bool Full() const { return count_ == kCapacity; }
    std::span<const PersonId> Ids() const { return {slots_.data(), count_}; }
    PersonId operator[](size_t i) const { return slots_[i]; }

private:
    std::array<PersonId, kCapacity> slots_{};
    size_t count_ = 0;
};

}  // namespace kadrex

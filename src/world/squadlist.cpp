/*
 * Keeps a fixed array of person ids whose first count_ slots form the list; adding appends,
 * removing closes the gaps forward, and clearing zeroes every slot.
 */
#include "world/squadlist.h"

#include <algorithm>

namespace kadrex {

bool CSquadList::Add(PersonId id) {
    if (count_ == kCapacity) {
        return false;
    }
    slots_[count_++] = id;
    return true;
}

size_t CSquadList::Remove(PersonId id) {
    const auto used = slots_.begin() + static_cast<std::ptrdiff_t>(count_);
    const auto kept = std::remove(slots_.begin(), used, id);
    const auto removed = static_cast<size_t>(used - kept);
    // Zeroing the vacated tail keeps every slot past count_ at 0, as Clear and the initial array
    // do.
    std::fill(kept, used, PersonId{0});
    count_ -= removed;
    return removed;
}

bool CSquadList::Contains(PersonId id) const {
    const auto ids = Ids();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void CSquadList::Clear() {
    slots_.fill(0);
    count_ = 0;
}

}  // namespace kadrex

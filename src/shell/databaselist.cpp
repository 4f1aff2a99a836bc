#include "shell/databaselist.h"

#include <algorithm>

namespace kadrex {

CWorld* CDatabaseList::CreateDatabase() {
    if (Full()) {
        return nullptr;
    }
    worlds_.push_back(CreateWorld(programFolder_));
    current_ = worlds_.size() - 1;
    return worlds_.back().get();
}

void CDatabaseList::SelectDatabase(size_t position) {
    if (position < worlds_.size()) {
        current_ = position;
    }
}

void CDatabaseList::RemoveDatabase(const CWorld* world) {
    const size_t position = PositionOf(world);
    if (position == worlds_.size()) {
        return;
    }
    worlds_.erase(worlds_.begin() + static_cast<std::ptrdiff_t>(position));
    if (current_ >= worlds_.size() || current_ == position) {
        current_ = 0;
    } else if (current_ > position) {
        --current_;
    }
}

CWorld* CDatabaseList::At(size_t position) const {
    return position < worlds_.size() ? worlds_[position].get() : nullptr;
}

size_t CDatabaseList::PositionOf(const CWorld* world) const {
    const auto it = std::find_if(worlds_.begin(), worlds_.end(),
                                 [world](const auto& w) { return w.get() == world; });
    return static_cast<size_t>(it - worlds_.begin());
}

}  // namespace kadrex

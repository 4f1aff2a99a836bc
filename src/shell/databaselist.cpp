/*
 * Keeps the open documents as owned pointers in a vector, with an index to the current one.
 * Callers refer to a database by the address of its world, which PositionOf maps back to an index
 * by a linear search.
 */
#include "shell/databaselist.h"

#include <algorithm>

namespace kadrex {

CWorld* CDatabaseList::CreateDatabase() {
    if (Full()) {
        return nullptr;
    }
    documents_.push_back(std::make_unique<CDocument>(CreateWorld(programFolder_)));
    current_ = documents_.size() - 1;
    return &documents_.back()->World();
}

void CDatabaseList::SelectDatabase(size_t position) {
    if (position < documents_.size()) {
        current_ = position;
    }
}

void CDatabaseList::RemoveDatabase(const CWorld* world) {
    const size_t position = PositionOf(world);
    if (position == documents_.size()) {
        return;
    }
    documents_.erase(documents_.begin() + static_cast<std::ptrdiff_t>(position));
    // Removing the current entry moves the selection to the first. Removing one before it shifts
    // the index down: with current 3, removing position 1 leaves current 2 on the same document.
    if (current_ >= documents_.size() || current_ == position) {
        current_ = 0;
    } else if (current_ > position) {
        --current_;
    }
}

CWorld* CDatabaseList::At(size_t position) const {
    return position < documents_.size() ? &documents_[position]->World() : nullptr;
}

CDocument* CDatabaseList::DocumentAt(size_t position) const {
    return position < documents_.size() ? documents_[position].get() : nullptr;
}

CDocument* CDatabaseList::DocumentOf(const CWorld* world) const {
    return DocumentAt(PositionOf(world));
}

size_t CDatabaseList::PositionOf(const CWorld* world) const {
    const auto it = std::find_if(documents_.begin(), documents_.end(),
                                 [world](const auto& d) { return &d->World() == world; });
    // When no document holds this world, `it` equals end and the result is Count(), which At,
    // DocumentAt and SelectDatabase all treat as no position.
    return static_cast<size_t>(it - documents_.begin());
}

bool CDatabaseList::AnyModified() const {
    return std::any_of(documents_.begin(), documents_.end(),
                       [](const auto& d) { return d->IsModified(); });
}

}  // namespace kadrex

#pragma once
// Looking up persons of the registry one after another, for walks over every squad of the
// world. The walks meet the persons mostly in the order of their ids (a load gives new ids in
// the order of the files, countries and clubs in turn), so the cursor first tries the person
// after the last one found, and searches the registry only when that is not the one asked for.
// Valid while no person is created or deleted.

#include "world/world.h"

namespace kadrex {

class CPersonCursor {
public:
    explicit CPersonCursor(const CWorld& world)
        : persons_(world.Persons()), next_(persons_.begin()) {}

    // The person with that id, or nullptr.
    const CPlayer* Find(PersonId id) {
        auto found = next_;
        if (found == persons_.end() || found->first != id) {
            found = persons_.find(id);
            if (found == persons_.end()) {
                return nullptr;
            }
        }
        next_ = std::next(found);
        return found->second.get();
    }

private:
    const CWorld::PersonMap& persons_;
    CWorld::PersonMap::const_iterator next_;
};

}  // namespace kadrex

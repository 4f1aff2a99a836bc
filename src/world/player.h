#pragma once
// A person attached to a club: a player (kind 0) or a member of its staff (kind = role).
// Persons live in the world's person registry and are referred to by id.

#include <cstdint>
#include <string>

#include "world/ids.h"

namespace kadrex {

class CWorld;

struct CPlayer {
    CPlayer(CWorld* owner, PersonId id, uint8_t kind, uint8_t nationality)
        : owner(owner), id(id), kind(kind), nationality(nationality) {}

    bool IsStaff() const { return kind != 0; }

    CWorld* owner;
    PersonId id;
    uint8_t kind;
    uint8_t nationality;
    std::string firstName;
    std::string surname;
};

}  // namespace kadrex

#pragma once
// How the squad views name a person in their lists: "Surname, First name", the name alone
// when the other part is empty.

#include <QString>

#include "shell/views/qtext.h"
#include "world/player.h"

namespace kadrex {

inline QString PersonRowName(const CPlayer& person) {
    const std::string_view surname = person.surname.view();
    const std::string_view first = person.firstName.view();
    if (surname.empty() || first.empty()) {
        return FromRecord(surname.empty() ? first : surname);
    }
    return FromRecord(surname) + QStringLiteral(", ") + FromRecord(first);
}

}  // namespace kadrex

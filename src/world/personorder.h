#pragma once
// The sort orders of the person lists. Each compares two persons; a missing person sorts
// after any other. Lists sort stably, so persons that compare equal keep their list order.

#include <cstddef>
#include <span>
#include <vector>

namespace kadrex {

struct CPlayer;

enum class EPersonOrder {
    kFirstName = 0,    // first name, then surname (bytes)
    kSurname = 1,      // surname, then first name (bytes)
    kDisplayName = 2,  // display name, its first 48 bytes
    kNickname = 3,
    kPseudonym = 4,
    kStrength = 5,   // strength in the main position, highest first
    kRole = 6,       // players before staff; players by main position, staff by kind
    kBirthDate = 7,  // earliest first
};
inline constexpr int kPersonOrderCount = 8;

// The strength of a person in his own main position (0 without one).
int MainPositionStrength(const CPlayer& person);

// Below 0 when `a` comes before `b`, 0 when the order does not tell them apart, above 0 after.
int ComparePersons(const CPlayer* a, const CPlayer* b, EPersonOrder order);

// The positions of `persons` in the order: a stable sort, equal persons keeping their places;
// `descending` turns the order round (equal persons still keep theirs). The strengths are
// computed once each.
std::vector<size_t> PersonPermutation(std::span<const CPlayer* const> persons, EPersonOrder order,
                                      bool descending = false);

// Sorts rows by the person each stands for; `personOf(row)` gives that person (or nullptr).
template <class Row, class PersonOf>
void SortRowsByPerson(std::vector<Row>& rows, EPersonOrder order, bool descending,
                      PersonOf personOf) {
    std::vector<const CPlayer*> persons;
    persons.reserve(rows.size());
    for (const Row& row : rows) {
        persons.push_back(personOf(row));
    }
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    for (size_t from : PersonPermutation(persons, order, descending)) {
        sorted.push_back(std::move(rows[from]));
    }
    rows = std::move(sorted);
}

}  // namespace kadrex

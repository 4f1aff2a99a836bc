/*
 * Orders persons for the person lists. Compare applies one EPersonOrder key to two players.
 * ComparePersons adds handling for missing persons and computes strengths only for the strength
 * order. PersonPermutation sorts indices rather than persons and computes the costly keys once per
 * person. Position k of its result holds the input index of the person shown k-th.
 */
#include "world/personorder.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>

#include "world/personnames.h"
#include "world/player.h"

namespace kadrex {

namespace {

// Display names are compared on their first 48 bytes only. Names alike up to there tie and keep
// their input order.
constexpr size_t kDisplayNameBytes = 48;

int CompareBytes(std::string_view a, std::string_view b) {
    // Reduces the result of compare to exactly -1, 0 or 1.
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CompareNumbers(long long a, long long b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

std::string_view Cut(const std::string& text, size_t bytes) {
    return std::string_view(text).substr(0, bytes);
}

// The order without strengths, which the caller supplies.
int Compare(const CPlayer& a, const CPlayer& b, EPersonOrder order, int strengthA, int strengthB) {
    switch (order) {
        case EPersonOrder::kFirstName:
            if (const int c = CompareBytes(a.firstName.view(), b.firstName.view()); c != 0) {
                return c;
            }
            return CompareBytes(a.surname.view(), b.surname.view());
        case EPersonOrder::kSurname:
            if (const int c = CompareBytes(a.surname.view(), b.surname.view()); c != 0) {
                return c;
            }
            return CompareBytes(a.firstName.view(), b.firstName.view());
        case EPersonOrder::kDisplayName:
            return CompareBytes(Cut(DisplayName(&a), kDisplayNameBytes),
                                Cut(DisplayName(&b), kDisplayNameBytes));
        case EPersonOrder::kNickname:
            return CompareBytes(a.nickname.view(), b.nickname.view());
        case EPersonOrder::kPseudonym:
            return CompareBytes(a.pseudonym.view(), b.pseudonym.view());
        case EPersonOrder::kStrength:
            // The arguments are swapped so a higher strength sorts first: strengths 80 for a and
            // 65 for b give -1.
            return CompareNumbers(strengthB, strengthA);
        case EPersonOrder::kRole:
            // Players come before staff. Staff are then ordered by kind and players by main
            // position.
            if (a.IsStaff() != b.IsStaff()) {
                return a.IsStaff() ? 1 : -1;
            }
            return a.IsStaff() ? CompareNumbers(a.kind, b.kind)
                               : CompareNumbers(a.MainPosition(), b.MainPosition());
        case EPersonOrder::kBirthDate:
            return CompareNumbers(a.birthDate, b.birthDate);
    }
    // Reached only for a value outside the enum's cases, which makes the two persons equal.
    return 0;
}

}  // namespace

int MainPositionStrength(const CPlayer& person) {
    return PositionStrength(person, person.MainPosition());
}

int ComparePersons(const CPlayer* a, const CPlayer* b, EPersonOrder order) {
    if (a == nullptr) {
        // A missing person sorts after any present one, and two missing persons are equal.
        return b == nullptr ? 0 : 1;
    }
    if (b == nullptr) {
        return -1;
    }
    const bool strength = order == EPersonOrder::kStrength;
    // Strengths are computed only when the strength order needs them; otherwise 0 is passed.
    return Compare(*a, *b, order, strength ? MainPositionStrength(*a) : 0,
                   strength ? MainPositionStrength(*b) : 0);
}

std::vector<size_t> PersonPermutation(std::span<const CPlayer* const> persons, EPersonOrder order,
                                      bool descending) {
    std::vector<size_t> positions(persons.size());
    // The indices 0..n-1 are what get sorted; the persons span itself is never reordered.
    std::iota(positions.begin(), positions.end(), size_t{0});
    // The derived keys once per person rather than once per comparison.
    std::vector<int> strengths;
    std::vector<std::string> displayNames;
    if (order == EPersonOrder::kStrength) {
        strengths.resize(persons.size(), 0);
        for (size_t i = 0; i < persons.size(); ++i) {
            strengths[i] = persons[i] != nullptr ? MainPositionStrength(*persons[i]) : 0;
        }
    } else if (order == EPersonOrder::kDisplayName) {
        displayNames.resize(persons.size());
        for (size_t i = 0; i < persons.size(); ++i) {
            displayNames[i] = std::string(Cut(DisplayName(persons[i]), kDisplayNameBytes));
        }
    }
    // Missing persons go last in either direction.
    auto compare = [&](size_t i, size_t j) {
        const CPlayer* a = persons[i];
        const CPlayer* b = persons[j];
        // Missing persons are compared before the direction flip below, so they stay last in both
        // ascending and descending order.
        if (a == nullptr || b == nullptr) {
            return ComparePersons(a, b, order);
        }
        int c = 0;
        if (!strengths.empty()) {
            // Compares j before i, the same reversal as the strength case in Compare, so a higher
            // strength comes first.
            c = CompareNumbers(strengths[j], strengths[i]);
        } else if (!displayNames.empty()) {
            c = CompareBytes(displayNames[i], displayNames[j]);
        } else {
            c = Compare(*a, *b, order, 0, 0);
        }
        // Negating the sign reverses the order while ties stay 0, so equal keys keep their input
        // order in both directions.
        return descending ? -c : c;
    };
    // A stable sort keeps persons with equal keys in the order they were given.
    std::stable_sort(positions.begin(), positions.end(),
                     [&](size_t i, size_t j) { return compare(i, j) < 0; });
    return positions;
}

}  // namespace kadrex

// The eight sort orders of the person lists.
#include "world/personorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/player.h"

namespace kadrex {
namespace {

// Builds a person with only the names, kind and first position set; every other field keeps the
// CPlayer defaults. Kind 0 marks a player, any other kind a staff member.
CPlayer Person(const char* first, const char* surname, uint8_t kind = 0, int position = 0) {
    CPlayer person;
    person.firstName = first;
    person.surname = surname;
    person.kind = kind;
    person.positions[0] = static_cast<uint8_t>(position);
    return person;
}

TEST(PersonOrder, EachKeyComparesItsField) {
    CPlayer jeanDupont = Person("Jean", "Dupont");
    CPlayer annaZola = Person("Anna", "Zola");
    CPlayer jeanAdam = Person("Jean", "Adam");
    CPlayer nick1 = Person("X", "Y");
    nick1.nickname = "Alpha";
    nick1.pseudonym = "Zed";
    CPlayer nick2 = Person("X", "Y");
    nick2.nickname = "Beta";
    nick2.pseudonym = "Ace";
    // Both stand at position 16, so only the attributes separate them: 80 against 30.
    CPlayer strong = Person("S", "S", 0, 16);
    strong.attributes.fill(80);
    CPlayer weak = Person("W", "W", 0, 16);
    weak.attributes.fill(30);
    CPlayer old = Person("O", "O");
    old.birthDate = DayNumber(1970, 5, 1);
    CPlayer young = Person("Y", "Y");
    young.birthDate = DayNumber(1990, 5, 1);

    const struct {
        EPersonOrder order;
        const CPlayer* a;
        const CPlayer* b;
        // Only the sign is compared, so a comparator may return any magnitude.
        int expected;  // sign of compare(a, b)
    } cases[] = {
        {EPersonOrder::kFirstName, &annaZola, &jeanDupont, -1},
        {EPersonOrder::kFirstName, &jeanAdam, &jeanDupont, -1},  // then the surname
        {EPersonOrder::kSurname, &jeanDupont, &annaZola, -1},
        {EPersonOrder::kSurname, &jeanAdam, &jeanDupont, -1},
        {EPersonOrder::kDisplayName, &jeanAdam, &annaZola, -1},
        {EPersonOrder::kDisplayName, &jeanAdam, &jeanAdam, 0},
        {EPersonOrder::kNickname, &nick1, &nick2, -1},
        {EPersonOrder::kPseudonym, &nick1, &nick2, 1},
        {EPersonOrder::kStrength, &strong, &weak, -1},  // highest first
        {EPersonOrder::kBirthDate, &old, &young, -1},   // earliest first
        {EPersonOrder::kBirthDate, &old, &old, 0},
        // A missing person sorts after any other.
        {EPersonOrder::kSurname, nullptr, &jeanAdam, 1},
        {EPersonOrder::kSurname, &jeanAdam, nullptr, -1},
    };
    for (const auto& c : cases) {
        const int result = ComparePersons(c.a, c.b, c.order);
        // (result > 0) - (result < 0) turns any result into -1, 0 or 1.
        EXPECT_EQ((result > 0) - (result < 0), c.expected) << static_cast<int>(c.order);
    }
}

TEST(PersonOrder, RolePutsEveryPlayerBeforeEveryStaffMember) {
    // Expected e, d, b, a, f, c: players first by position, with no position (0) ahead of 1 and
    // 17; then staff by kind 1, 2, 5, so c's position 1 does not lift it among the players.
    std::vector<CPlayer> people = {
        Person("a", "a", 1, 0),   // manager
        Person("b", "b", 0, 17),  // AC
        Person("c", "c", 5, 1),   // staff with a position: still staff
        Person("d", "d", 0, 1),   // G
        Person("e", "e", 0, 0),   // no position
        Person("f", "f", 2, 0),
    };
    std::vector<const CPlayer*> persons;
    for (const CPlayer& p : people) {
        persons.push_back(&p);
    }
    std::vector<std::string> order;
    // The permutation holds indices into the input vector in sorted order, so people[i] gives the
    // person at each rank.
    for (size_t i : PersonPermutation(persons, EPersonOrder::kRole)) {
        order.push_back(people[i].firstName.str());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"e", "d", "b", "a", "f", "c"}));
}

TEST(PersonOrder, SortIsStableEitherWayAndKeepsMissingPersonsLast) {
    CPlayer a1 = Person("A", "1");
    CPlayer b = Person("B", "1");
    CPlayer a2 = Person("A", "1");
    struct Row {
        const CPlayer* person;
        int tag;
    };
    // a1 and a2 have equal first names and differ only in their place in the input; the null row
    // stands second.
    std::vector<Row> rows = {{&a1, 1}, {nullptr, 2}, {&b, 3}, {&a2, 4}};
    auto tags = [&rows] {
        std::vector<int> t;
        for (const Row& r : rows) {
            t.push_back(r.tag);
        }
        return t;
    };
    auto personOf = [](const Row& r) { return r.person; };
    SortRowsByPerson(rows, EPersonOrder::kFirstName, false, personOf);
    // Ascending: both A rows come first in input order (1 before 4), then B, with the missing
    // person last.
    EXPECT_EQ(tags(), (std::vector<int>{1, 4, 3, 2}));
    SortRowsByPerson(rows, EPersonOrder::kFirstName, true, personOf);
    // Descending puts B first, but the tied A rows keep their order 1, 4 rather than being
    // reversed, and the missing person still sorts last.
    EXPECT_EQ(tags(), (std::vector<int>{3, 1, 4, 2}));
    // The strength order, computed once per person, agrees with the comparison.
    CPlayer strong = Person("S", "S", 0, 4);
    strong.attributes.fill(90);
    rows = {{&a1, 1}, {&strong, 2}};
    SortRowsByPerson(rows, EPersonOrder::kStrength, false, personOf);
    // strong, whose attributes are all 90, ranks ahead of a1, whose attributes keep the defaults.
    EXPECT_EQ(tags(), (std::vector<int>{2, 1}));
}

}  // namespace
}  // namespace kadrex

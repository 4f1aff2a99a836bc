/*
 * Computes each comparison skill as the mean of a fixed group of the player's attributes, rounded
 * half up. Both functions read the kSkillAttributes table, so its row order is the order of the
 * view's labels.
 */
#include "world/playercomparison.h"

#include <vector>

#include "world/player.h"

namespace kadrex {

namespace {

// Attribute indexes (see the player record's attribute table).
enum EAttribute {
    kShotPower = 0,
    kLongShots = 1,
    kDribbling = 2,
    kTechnique = 3,
    kCrossing = 4,
    kCreativity = 5,
    kFinishing = 6,
    kFreeKicks = 7,
    kCorners = 8,
    kPenalties = 9,
    kPassing = 10,
    kLongPassing = 11,
    kStyle = 12,
    kTackling = 13,
    kMarking = 14,
    kHeading = 15,
    kControl = 16,
    kAcceleration = 18,
    kPace = 19,
    kStrength = 21,
    kAgility = 22,
    kJumping = 23,
    kAnticipation = 25,
    kComposure = 27,
    kConcentration = 28,
    kKeeperCrosses = 35,
    kKeeperAssurance = 36,
    kKeeperKicking = 37,
    kKeeperOneOnOne = 38,
    kKeeperPositioning = 39,
    kKeeperPunching = 40,
    kKeeperSaves = 41,
    kKeeperThrowing = 42,
};

// Row s holds the attribute indexes of skill s. Every row is non-empty, which keeps the divisor in
// ComparisonSkills above zero. An index may appear in several rows, as kAgility and kJumping do.
const std::array<std::vector<int>, kComparisonSkillCount> kSkillAttributes = {{
    {kTechnique, kControl, kStyle},
    {kCrossing, kCorners},
    {kKeeperSaves, kAgility, kConcentration},
    {kKeeperCrosses, kKeeperAssurance, kJumping},
    {kHeading, kJumping, kStrength},
    {kKeeperOneOnOne, kKeeperPositioning, kComposure},
    {kKeeperKicking, kKeeperPunching},
    {kKeeperThrowing, kLongPassing},
    {kPassing, kLongPassing, kCreativity},
    {kHeading},
    {kShotPower, kLongShots},
    {kFinishing, kFreeKicks, kPenalties},
    {kAcceleration, kAgility},
    {kPace},
    {kTackling, kMarking, kAnticipation},
    {kDribbling, kTechnique, kAgility},
}};

}  // namespace

// Returns a view into the static table that stays valid for the program's lifetime. A skill
// outside 0..kComparisonSkillCount-1 gives an empty span.
std::span<const int> ComparisonSkillAttributes(int skill) {
    if (skill < 0 || skill >= kComparisonSkillCount) {
        return {};
    }
    return kSkillAttributes[static_cast<size_t>(skill)];
}

std::array<int, kComparisonSkillCount> ComparisonSkills(const CPlayer& player) {
    std::array<int, kComparisonSkillCount> skills{};
    for (int s = 0; s < kComparisonSkillCount; ++s) {
        const auto& group = kSkillAttributes[static_cast<size_t>(s)];
        int sum = 0;
        for (int attribute : group) {
            sum += player.attributes[static_cast<size_t>(attribute)];
        }
        const int count = static_cast<int>(group.size());
        // The expression (2 * sum + count) / (2 * count) is sum / count rounded half up in integer
        // arithmetic. For 70 and 71 it gives 284 / 4 = 71; for 70, 70 and 71 it gives 425 / 6 =
        // 70.
        skills[static_cast<size_t>(s)] = (2 * sum + count) / (2 * count);
    }
    return skills;
}

}  // namespace kadrex

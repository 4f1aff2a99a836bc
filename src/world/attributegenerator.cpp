#include "world/attributegenerator.h"

#include <algorithm>
#include <numeric>

#include "world/randomsource.h"

namespace kadrex {

namespace {

constexpr int kLowest = 1;
constexpr int kHighest = 99;
constexpr int kFallbackPosition = 12;  // MC
constexpr int kGoalkeeper = 1;

int Limited(int value) {
    return std::clamp(value, kLowest, kHighest);
}

bool IsGoalkeeperAttribute(int index) {
    return index >= CPlayer::kFirstGoalkeeperAttribute;
}

// Where an attribute starts: around the target by its weight in the position, or lower for
// an attribute the position does not use.
int StartValue(int position, int index, int target, CRandomSource& random) {
    const double weight = PositionWeight(position, index);
    if (weight > 0.0) {
        // Weight 0.25 starts 6 below the target, weight 1.0 3 above it.
        const int offset = static_cast<int>((weight - 0.75) * 12.0);
        return Limited(target + offset + random.Uniform(-4, 4));
    }
    const bool otherTrade = IsGoalkeeperAttribute(index) != (position == kGoalkeeper);
    const double share = otherTrade ? 0.3 : 0.6;
    return Limited(static_cast<int>(target * share) + random.Uniform(-6, 6));
}

}  // namespace

std::array<uint8_t, CPlayer::kAttributeCount> GenerateAttributes(const CPlayer& player,
                                                                 int position, int target,
                                                                 CRandomSource& random) {
    if (position < 1 || position > CPlayer::kPositionCount) {
        position = kFallbackPosition;
    }
    target = Limited(target);
    CPlayer draft = player;
    for (int i = 0; i < CPlayer::kAttributeCount; ++i) {
        draft.attributes[static_cast<size_t>(i)] =
            static_cast<uint8_t>(StartValue(position, i, target, random));
    }

    // The weighted attributes, heaviest first: the steps go to them in turn.
    std::array<int, CPlayer::kAttributeCount> order{};
    std::iota(order.begin(), order.end(), 0);
    const auto weighted = std::stable_partition(
        order.begin(), order.end(), [position](int i) { return PositionWeight(position, i) > 0; });
    std::stable_sort(order.begin(), weighted, [position](int a, int b) {
        return PositionWeight(position, a) > PositionWeight(position, b);
    });
    const auto count = static_cast<size_t>(weighted - order.begin());
    if (count == 0) {
        return draft.attributes;
    }

    // One attribute moves by one at a time, which moves the strength by at most one, so the
    // target is met rather than passed. Each attribute can move at most 98 times each way.
    int strength = PositionStrength(draft, position);
    size_t next = 0;
    size_t stuck = 0;
    for (size_t step = 0; strength != target && stuck < count && step < count * 2 * kHighest;
         ++step) {
        const int direction = strength < target ? 1 : -1;
        uint8_t& value = draft.attributes[static_cast<size_t>(order[next])];
        next = (next + 1) % count;
        const int moved = Limited(value + direction);
        if (moved == value) {
            ++stuck;  // at its limit; all of them at it ends the search
            continue;
        }
        stuck = 0;
        value = static_cast<uint8_t>(moved);
        strength = PositionStrength(draft, position);
    }
    return draft.attributes;
}

}  // namespace kadrex

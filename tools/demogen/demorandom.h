#pragma once
// The generator's own random numbers. The demo folder must come out byte for byte the same on
// every machine and with every standard library, so the generator never uses the library's
// distributions (their results are the library's choice): this is a SplitMix64 stream with
// ranges made from it by multiplication.
//
// Every country draws from its own stream (Derive), so a change to one country's content does
// not reshuffle the others.

#include <cstdint>
#include <span>

namespace kadrex::demogen {

class CDemoRandom {
public:
    explicit CDemoRandom(uint64_t seed) : state_(seed) {}

    // A new stream for `key`, independent of how much this one has been used.
    CDemoRandom Derive(uint64_t key) const {
        CDemoRandom mixer(seed0_ ^ (key * 0x9E3779B97F4A7C15ull));
        mixer.Next64();
        CDemoRandom derived(mixer.Next64());
        derived.seed0_ = derived.state_;
        return derived;
    }

    uint64_t Next64() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint32_t Next32() { return static_cast<uint32_t>(Next64() >> 32); }

    // A value in low..high, both included (requires low <= high).
    int Uniform(int low, int high) {
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low) + 1;
        return static_cast<int>(low + static_cast<int64_t>((Next32() * span) >> 32));
    }
    // True in `percent` of the draws.
    bool Chance(int percent) { return Uniform(0, 99) < percent; }
    // Roughly bell-shaped around `centre`, within centre - spread .. centre + spread.
    int Around(int centre, int spread) {
        if (spread <= 0) {
            return centre;
        }
        const int sum =
            Uniform(-spread, spread) + Uniform(-spread, spread) + Uniform(-spread, spread);
        return centre + sum / 3;
    }
    // One element of a non-empty list.
    template <class T>
    const T& Pick(std::span<const T> items) {
        return items[static_cast<size_t>(Uniform(0, static_cast<int>(items.size()) - 1))];
    }

private:
    uint64_t state_;
    uint64_t seed0_ = state_;
};

}  // namespace kadrex::demogen

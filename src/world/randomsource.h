#pragma once
// Where records draw their random values (the staff record's random byte at each binary
// write, a shirt number given by the load repair). The world owns one; tests give it a
// fixed one so that the bytes written are known.

#include <cstdint>
#include <random>

namespace kadrex {

class CRandomSource {
public:
    virtual ~CRandomSource() = default;
    // A value in low..high (both included; requires low <= high), each equally likely.
    virtual int Uniform(int low, int high) = 0;
};

// The program's source: a Mersenne twister seeded from the system's entropy. Every world has
// one and most never draw, so the entropy is asked for at the first draw.
class CStdRandomSource : public CRandomSource {
public:
    CStdRandomSource() = default;
    explicit CStdRandomSource(uint32_t seed) : engine_(seed), seeded_(true) {}
    int Uniform(int low, int high) override {
        if (!seeded_) {
            engine_.seed(std::random_device{}());
            seeded_ = true;
        }
        return std::uniform_int_distribution<int>(low, high)(engine_);
    }

private:
    std::mt19937 engine_;
    bool seeded_ = false;
};

// Always `value`, limited to the range asked for.
class CFixedRandomSource : public CRandomSource {
public:
    explicit CFixedRandomSource(int value) : value_(value) {}
    int Uniform(int low, int high) override {
        return value_ < low ? low : (value_ > high ? high : value_);
    }

private:
    int value_;
};

}  // namespace kadrex

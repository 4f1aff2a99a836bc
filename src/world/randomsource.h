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

// The program's source: a Mersenne twister seeded from the system's entropy.
class CStdRandomSource : public CRandomSource {
public:
    CStdRandomSource() : engine_(std::random_device{}()) {}
    explicit CStdRandomSource(uint32_t seed) : engine_(seed) {}
    int Uniform(int low, int high) override {
        return std::uniform_int_distribution<int>(low, high)(engine_);
    }

private:
    std::mt19937 engine_;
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

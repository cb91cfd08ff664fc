#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// A small seeded generator (SplitMix64) for play and effects; not for secrets. It gives the same numbers for the same
// seed with every standard library.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    uint64_t Bits() {
        uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }
    // From 0 up to 1.
    float Unit() { return static_cast<float>(Bits() >> 40) / (1 << 24); }
    float Range(float low, float high) { return low + (high - low) * Unit(); }
    // From 0 to count - 1; 0 when there is nothing to choose from.
    int Index(size_t count) { return count == 0 ? 0 : static_cast<int>(Bits() % count); }

private:
    uint64_t state_;
};

}  // namespace engine

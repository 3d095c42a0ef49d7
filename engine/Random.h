#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The game's random source: uniform whole numbers over inclusive ranges. Seedable for tests.
class Random {
public:
    explicit Random(uint64_t seed = std::random_device{}()) : gen_(seed) {}
    void Seed(uint64_t seed) { gen_.seed(seed); }
    // min..max, both included; max < min yields min.
    int Range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max)(gen_);
    }
    float Range(float min, float max) {
        if (max <= min) return min;
        return std::uniform_real_distribution<float>(min, max)(gen_);
    }
    float Value() { return Range(0.0f, 1.0f); }
    std::mt19937_64& generator() { return gen_; }

private:
    std::mt19937_64 gen_;
};

}  // namespace engine

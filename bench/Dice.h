#pragma once
// A small deterministic generator, so that every run of a benchmark measures
// the same input.
#include <cstdint>

class Dice {
 public:
  explicit Dice(uint64_t seed) : state_(seed) {}
  uint32_t Roll(uint32_t sides) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>(state_ >> 33) % sides;
  }

 private:
  uint64_t state_;
};

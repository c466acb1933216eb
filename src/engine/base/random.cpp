#include "engine/base/random.h"

#include <random>

#include "engine/base/run.h"

namespace oncoming {

std::uint64_t RandomSource::Next() {
    // SplitMix64.
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

float RandomSource::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

float RandomSource::Range(float from, float to) { return from + (to - from) * Value(); }

int RandomSource::Range(int from, int to) {
    if (to <= from) return from;
    const auto span = static_cast<std::uint64_t>(std::int64_t{to} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(Next() % span));
}

// Each run begins from the same draw, so that a test's numbers do not depend on the tests before it.
RandomSource& Random() {
    static PerRun<RandomSource, RunLevel::Engine> source(std::random_device{}());
    return source;
}

}  // namespace oncoming

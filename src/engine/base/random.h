// Random numbers that are the same on every machine for the same seed.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace oncoming {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    /// In 0..1, without 1.
    float Value();
    float Range(float from, float to);
    /// `to` is never returned, unless the range is empty: that gives `from`.
    int Range(int from, int to);
    bool Chance(float probability) { return Value() < probability; }

    template <class List>
    auto& Pick(List& list) {
        if (std::empty(list)) throw std::out_of_range("picked from an empty list");
        return list[Next() % std::size(list)];
    }

private:
    std::uint64_t state_;
};

/// The game's one source, for the main thread. Art makes its own from a fixed seed, so as not to disturb this one.
RandomSource& Random();

}  // namespace oncoming

/*
 * Wraps a Mersenne Twister, so the same seed repeats the same sequence; `next` is virtual, so a
 * subclass can supply other numbers.
 */
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed) : m_generator(seed) {}
    virtual ~RandomSource() = default;

    void seed(std::uint32_t seed) { m_generator.seed(seed); }
    /// 0 to 2^31 - 1.
    virtual int next() { return static_cast<int>(m_generator() >> 1); }

private:
    std::mt19937 m_generator;
};

} // namespace engine

// The one random generator of a game, injected so that tests and tools can
// seed it and replay a game exactly.
#pragma once

#include <cstdint>
#include <random>

namespace parchis {

class Aleatorio {
public:
    explicit Aleatorio(uint64_t semilla) : gen_(semilla) {}
    virtual ~Aleatorio() = default;
    // Uniform in [0, 1): the top 53 bits of one draw.
    virtual double Rnd() { return static_cast<double>(gen_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 gen_;
};

}  // namespace parchis

// The one random generator of a game, injected so that tests and tools can
// seed it and replay a game exactly.
#pragma once

#include <cstdint>
#include <random>

namespace parchis {

class Aleatorio {
public:
    explicit Aleatorio(uint64_t semilla) : gen_(semilla) {}
    // Uniform in [0, 1).
    double Rnd() { return std::generate_canonical<double, 53>(gen_); }

private:
    std::mt19937_64 gen_;
};

}  // namespace parchis

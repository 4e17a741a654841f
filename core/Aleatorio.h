// The one random generator of a game, injected so that tests and tools can
// seed it and replay a game exactly.
#pragma once

#include <array>
#include <cstdint>

namespace parchis {

// MT19937-64, the same numbers as std::mt19937_64 for the same seed. The
// refill selects the twist constant with a mask instead of testing each
// word's low bit, a branch taken at random half of the time, and tempers
// the whole block of outputs.
class Mt19937_64 {
public:
    explicit Mt19937_64(uint64_t semilla) {
        estado_[0] = semilla;
        for (int i = 1; i < N; ++i)
            estado_[i] = 6364136223846793005ULL * (estado_[i - 1] ^ (estado_[i - 1] >> 62)) + static_cast<uint64_t>(i);
        indice_ = N;
    }

    uint64_t operator()() {
        if (indice_ >= N) Rellena();
        return salida_[indice_++];
    }

private:
    static constexpr int N = 312, M = 156;
    static constexpr uint64_t Alta = ~uint64_t{0} << 31, Baja = ~Alta;

    static uint64_t Templa(uint64_t y) {
        y ^= (y >> 29) & 0x5555555555555555ULL;
        y ^= (y << 17) & 0x71D67FFFEDA60000ULL;
        y ^= (y << 37) & 0xFFF7EEE000000000ULL;
        y ^= y >> 43;
        return y;
    }

    static uint64_t Gira(uint64_t a, uint64_t b, uint64_t lejos) {
        const uint64_t y = (a & Alta) | (b & Baja);
        return lejos ^ (y >> 1) ^ (-(y & 1) & 0xB5026F5AA96619E9ULL);
    }
    // Two loops of 156 words and one of 312, each free of dependences
    // between neighbouring steps, which the compiler runs two words at a
    // time. The last word's successor is the new first word: a copy of it
    // follows the state.
    void Rellena() {
        for (int k = 0; k < N - M; ++k) estado_[k] = Gira(estado_[k], estado_[k + 1], estado_[k + M]);
        estado_[N] = estado_[0];
        for (int k = N - M; k < N; ++k) estado_[k] = Gira(estado_[k], estado_[k + 1], estado_[k + M - N]);
        for (int k = 0; k < N; ++k) salida_[k] = Templa(estado_[k]);
        indice_ = 0;
    }

    std::array<uint64_t, N + 1> estado_;
    std::array<uint64_t, N> salida_;
    int indice_;
};

class Aleatorio {
public:
    explicit Aleatorio(uint64_t semilla) : semilla_(semilla), gen_(semilla) {}
    virtual ~Aleatorio() = default;
    // The seed the generator started from: the game's seed, from which the
    // Maestro's searches draw their own numbers without touching the die's.
    uint64_t Semilla() const { return semilla_; }
    // Uniform in [0, 1): the top 53 bits of one draw.
    virtual double Rnd() { return static_cast<double>(gen_() >> 11) * 0x1.0p-53; }

private:
    uint64_t semilla_;
    Mt19937_64 gen_;
};

}  // namespace parchis

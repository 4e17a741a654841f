// One whole computer game played headless, as `torneo` and `fuerza` play
// them: the winner, the points, the records and a fingerprint of them.
#pragma once

#include <cstdint>
#include <string>

#include "core/Estado.h"
#include "core/Maestro.h"

namespace parchis::util {

constexpr uint64_t HuellaInicial = 0xcbf29ce484222325ULL;

// Folds one value into a fingerprint (a multiply-xorshift step).
inline void Mezcla(uint64_t& h, int64_t v) {
    h = (h ^ static_cast<uint64_t>(v)) * 0x9E3779B97F4A7C15ULL;
    h ^= h >> 29;
}

struct ResultadoPartida {
    int Ganador = 0;  // 0: the game reached the record limit without a winner
    int Puntos = 0, Jugadas = 0;
    uint64_t Huella = 0;
    std::string Fallo;  // with `verifica`: the first broken invariant
};

// With `verifica` the board's invariants are checked after every record.
// `maestro` is the budget of the Maestro players, if any.
ResultadoPartida JuegaPartida(const Ajustes& ajustes, uint64_t semilla, bool verifica,
                              const PresupuestoMaestro& maestro = {});

}  // namespace parchis::util

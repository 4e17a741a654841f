// The options shared by `partida` and `torneo`: levels, active players,
// rule options and direction, applied to a fresh game state.
#pragma once

#include <set>
#include <string>

#include "core/Estado.h"
#include "tools/Argumentos.h"

namespace parchis::util {

inline const std::set<std::string> OpcionesDeJuego{"--niveles", "--activos", "--normas", "--sentido"};

// Reads the game options into `a` (defaults where absent).
void LeeOpcionesDeJuego(const Argumentos& args, Ajustes& a);

// A 64-bit seed for game `i` of a run seeded with `semilla`.
uint64_t SemillaPartida(uint64_t semilla, uint64_t i);

}  // namespace parchis::util

// The options shared by `partida` and `torneo`: levels, active players,
// rule options and direction, applied to a fresh game state, and the
// Maestro's budget.
#pragma once

#include <set>
#include <string>

#include "core/Estado.h"
#include "core/Maestro.h"
#include "tools/Argumentos.h"

namespace parchis::util {

inline const std::set<std::string> OpcionesDeJuego{"--niveles", "--activos", "--normas", "--sentido",
                                                   "--maestro-partidas", "--maestro-segundos", "--maestro-hilos"};

// The word that stands for a Maestro player in --niveles.
inline const std::string NivelMaestro = "maestro";

// Reads the game options into `a` (defaults where absent). A level may be
// `maestro`: that player is a Maestro at level 100 (its whole budget).
void LeeOpcionesDeJuego(const Argumentos& args, Ajustes& a);

// The Maestro's budget from the command line. Without --maestro-segundos
// there is no time cap, so that a run replays exactly on any machine; one
// thread a game unless --maestro-hilos says otherwise.
PresupuestoMaestro LeePresupuestoMaestro(const Argumentos& args);

// A 64-bit seed for game `i` of a run seeded with `semilla`.
uint64_t SemillaPartida(uint64_t semilla, uint64_t i);

}  // namespace parchis::util

// Consistency of the board state: the counts match the positions, every
// piece on the board is recorded once at its square, slots are filled from 1.
#pragma once

#include <string>

#include "core/Estado.h"

namespace parchis {

// An empty string when the state is consistent, else a one-line description
// of the first fault found. `tercerPermitido` allows three pieces on a square
// (a capture whose return home is still pending).
std::string CompruebaInvariantes(const ParGbl& e, bool tercerPermitido = false);

// Whether `casilla` lies on the path of `jugador`'s pieces: the waiting box,
// or a square from the exit square to the goal.
bool EnCaminoDe(int jugador, int casilla);

}  // namespace parchis

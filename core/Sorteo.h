// The draw for the first player.
#pragma once

#include "core/Juego.h"

namespace parchis {

// Leaves the winner in JugadorActual.
Tarea<> Sorteo(Juego& j);

}  // namespace parchis

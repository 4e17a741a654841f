// The turn loop.
#pragma once

#include "core/Juego.h"
#include "core/Turnos.h"

namespace parchis {

// Ends when the game ended or PartidaEnCurso was cleared.
Tarea<> BuclePartida(Juego& j);
// The start of a pass of the turn loop, once the pending events were
// handled: the turn passes on unless it repeats, the sixes are reset with
// it, and the next record is opened (NuevaJugada).
void ComienzaPasada(Juego& j);

}  // namespace parchis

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
// The Maestro's search of the move choice kept in the turn. A game that is
// shown searches on other threads while the program keeps drawing and
// answering, and says so past j.Maestro.AvisoSegundos; a game abandoned
// meanwhile stops the search. A run that shows nothing searches in place.
Tarea<> PiensaMaestro(Juego& j);

}  // namespace parchis

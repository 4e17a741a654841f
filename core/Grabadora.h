// The recorder: steps back and forth through the records of the game in
// progress and can cut it back to an earlier position. It works while the
// turn loop waits for a roll: a button's press is an order (core/Orden.h),
// which the roll wait carries out as a stepped procedure.
#pragma once

#include "core/Juego.h"

namespace parchis {

// Carries out button b with its sounds, lit buttons and animation.
Tarea<> AtiendeGrabadora(Juego& j, BotonGrabadora b);

// Forward to the present and off, as before the recorder is switched off.
// Without animation nothing is drawn and nothing waits: how the program
// keeps the whole game when it ends.
Tarea<> VuelveAlPresente(Juego& j, bool animada = true);

// The recorder on (if it is not) and back to record n at once, without
// animation or sound, the pieces repainted and the record's line marked:
// a copy of a game put where the recorder of the game it copies stands.
void PonGrabadoraEn(Juego& j, int n);

}  // namespace parchis

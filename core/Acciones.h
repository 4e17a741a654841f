// What the windows, and the headless player, ask of a game whose turn loop
// is waiting: the only writers of the wait flags and move variables from
// outside the core. Each request returns whether the game took it; one that
// does not fit the moment (no roll awaited, a piece that may not move)
// changes nothing.
#pragma once

#include "core/Estado.h"

namespace parchis {

// The click or key that rolls the die, during the roll wait.
bool PideTirada(ParGbl& e);
// A person's movable piece `ficha` of the current player, during the move wait.
bool JuegaFicha(ParGbl& e, int ficha);
// The move choice's best move (a key during the move wait).
bool JuegaElegida(ParGbl& e);

// Manual displacement, during the roll wait. The non-left click switches the
// mode on (remembering whose roll was awaited) or off (giving that player
// back the turn).
bool CambiaModoDesplazamiento(ParGbl& e);
// A piece lifted in the mode: `jugador`'s piece `ficha` from `casilla`.
bool LevantaFicha(ParGbl& e, int jugador, int ficha, int casilla);
// The held piece dropped on `destino`: the turn loop records and performs
// the displacement. A drop on its own square is refused like no place.
bool SueltaFicha(ParGbl& e, int destino);
// A refused drop: the mode is on again and nothing is held.
void DevuelveFicha(ParGbl& e);

// A recorder button, during the roll wait: carried out by the wait. A
// second press of a running automatic mode stops it at once.
bool PulsaGrabadora(ParGbl& e, BotonGrabadora b);
// The tutor's pointing hand over the suggested piece, during a person's move wait.
bool PideTutor(ParGbl& e);

// The turn loop stops at its next roll wait, also with the pause between
// moves off; the position and its records agree there.
void DetenEnLaProximaTirada(ParGbl& e);
// Stops the running game at the turn loop's next check.
void AbandonaPartida(ParGbl& e);
// The settings changed: the values that follow them are made again.
void CambianAjustes(ParGbl& e);

}  // namespace parchis

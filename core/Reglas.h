// The move rules and the move choice.
#pragma once

#include "core/Estado.h"

namespace parchis {

// Whether a piece of `jugador` on `casilla` may move `cuenta` squares now.
bool PuedeMover(const ParGbl& e, int jugador, int cuenta, int casilla);

// The barriers of any colour along `jugador`'s path (EnCamino), which
// PuedeMover reads; worked out once for the many questions of one choice.
inline Conjunto BarrerasEnCamino(const ParGbl& e, int jugador) {
    return EnCamino(Ocupacion::Lee(e.Ocupada.Barreras), jugador);
}
// PuedeMover with those barriers given.
bool PuedeMoverEnCamino(const ParGbl& e, Conjunto barreras, int jugador, int cuenta, int casilla);

// The legal-move filter: sets FichaMovible, NumJugadasPosibles and, when the
// move is forced or there is no choice, ElegidaFicha/Origen/Destino (and
// JugadaExtra for a double exit). Returns true when the filter settled the
// move, false when the scoring must choose among the movable pieces.
bool FiltraJugadas(ParGbl& e);

// The computer player's scoring among the movable pieces left by the
// filter: sets ElegidaFicha/Origen/Destino and ValoracionFicha.
void ValoraJugadas(ParGbl& e);

// The whole move choice for JugadorActual with Dado and Cuenta: the filter,
// then the scoring when more than one piece may move.
void EligeJugada(ParGbl& e);

// Destination of piece `ficha` of `jugador` counting `cuenta`: the exit
// square from the waiting box, Avanza otherwise.
int DestinoFicha(const ParGbl& e, int jugador, int ficha, int cuenta);

}  // namespace parchis

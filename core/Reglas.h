// The move rules and the move choice.
#pragma once

#include "core/Estado.h"

namespace parchis {

// Whether a piece of `jugador` on `casilla` may move `cuenta` squares now.
bool PuedeMover(const ParGbl& e, int jugador, int cuenta, int casilla);

// The barriers of any colour along `jugador`'s path (EnCamino), which
// PuedeMover reads; worked out once for the many questions of one choice.
inline Conjunto BarrerasEnCamino(const ParGbl& e, int jugador) {
    return EnCamino(Ocupacion::Lee(e.Tablero.Ocupada.Barreras), jugador);
}
namespace detalle {
bool PuedeMoverPasoAPaso(const ParGbl& e, int jugador, int cuenta, int casilla);
}

// PuedeMover with those barriers given (inline: the move choice asks it in
// its inner loops).
inline bool PuedeMoverEnCamino(const ParGbl& e, Conjunto barreras, int jugador, int cuenta, int casilla) {
    if (casilla == 0) return cuenta == 5 && !EsBarreraDe(e.Tablero, CasillaSalida[jugador], jugador);
    const int i = static_cast<unsigned>(casilla) <= NumCasillas ? detalle::Caminos.Indice[jugador][casilla] : -1;
    if (i < 0 || cuenta < 1 || cuenta > detalle::MaxCuentaTabla) return detalle::PuedeMoverPasoAPaso(e, jugador, cuenta, casilla);
    const int d = i + cuenta;
    if (d > detalle::IndiceMeta) return false;  // the goal takes the exact count only
    const int destino = detalle::Caminos.Casilla[jugador][d];
    if (destino != CasillaMeta[jugador] && EstaLlena(e.Tablero, destino)) return false;
    // No barrier on the squares passed over: bits i + 1 .. d - 1 of the path.
    const uint64_t pasadas = static_cast<uint64_t>(barreras >> (i + 1)) & ((uint64_t{1} << (cuenta - 1)) - 1);
    return pasadas == 0;
}


// The legal-move filter: makes `r` afresh with FichaMovible,
// NumJugadasPosibles and, when the move is forced or there is no choice,
// Ficha/Origen/Destino (and JugadaExtra, 1 or 2 for a double exit). Returns
// true when the filter settled the move, false when the scoring must choose
// among the movable pieces.
bool FiltraJugadas(const ParGbl& e, EleccionJugada& r);

// The computer player's scoring among the movable pieces the filter left
// in `r`: sets its Ficha/Origen/Destino and Valoracion.
void ValoraJugadas(const ParGbl& e, EleccionJugada& r);

// The whole move choice for JugadorActual with Dado and Cuenta: the filter,
// then the scoring when more than one piece may move. Reads `e` only.
[[nodiscard]] EleccionJugada EligeJugada(const ParGbl& e);

// The turn keeps the move choice: Elegida for the move wait to show, the
// double exit's JugadaExtra, and no piece played yet.
void AnotaEleccion(ParGbl& e);

// Destination of piece `ficha` of `jugador` counting `cuenta`: the exit
// square from the waiting box, Avanza otherwise.
int DestinoFicha(const ParGbl& e, int jugador, int ficha, int cuenta);

}  // namespace parchis

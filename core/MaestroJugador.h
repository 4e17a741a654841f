// The player of the Maestro's own moves in its playouts: the level-80
// scoring (core/Valoracion.h) with a few terms weighed again and a few
// added, as cheap as the scoring itself. Weights of zero play exactly as
// level 80.
#pragma once

#include <array>

#include "core/Estado.h"

namespace parchis {

// What a move does, beyond its level-80 score, in this order.
enum RasgoJugada {
    RasgoJugadaTactico,       // level 80's tactical term (attack and threat, before and after)
    RasgoJugadaAvance,        // level 80's progress term
    RasgoJugadaCaptura,       // level 80's capture term
    RasgoJugadaDejaSeguro,    // level 80's leaving safety (negative)
    RasgoJugadaLlegaSeguro,   // level 80's reaching safety
    RasgoJugadaSalida,        // level 80's leaving the waiting box with a five
    RasgoJugadaRiesgoDespues, // the threat at the destination, / 984
    RasgoJugadaRiesgoAntes,   // the threat at the origin, / 984
    RasgoJugadaAtaqueDespues, // what it could capture from the destination, / 447
    RasgoJugadaCome,          // it captures (1)
    RasgoJugadaFormaBarrera,  // it joins a piece of its own on the track
    RasgoJugadaRompeBarrera,  // it leaves a barrier of its own
    RasgoJugadaEntraPasillo,  // from the track into the home column or the goal
    RasgoJugadaMeta,          // it reaches the goal
    RasgoJugadaDesdeEspera,   // it leaves the waiting box
    NumRasgosJugada
};

using PesosJugada = std::array<double, NumRasgosJugada>;

// The Maestro's: half the tactics, captures 2.2 times, leaving and reaching
// safety 3 and 2 times, less for what it could capture next, and a bonus
// for any capture. Found by coordinate steps with `parchis-util jugador`
// (200 000 games against three level-80 players, seed 1): it wins 33 % of
// them where level 80 wins 25 %.
inline constexpr PesosJugada PesosJugadaMaestro{-0.5, 0, 1.2, 2, 1, 0, 0, 0, -2, 0.6, 0, 0, 0, 0, 0};

// The features of moving piece `ficha` of JugadorActual by Cuenta; the
// piece must be movable.
std::array<double, NumRasgosJugada> RasgosJugada(const ParGbl& e, int ficha);

// The piece the player moves: among Turno.Elegida's movable pieces, the
// best of the computer player's score at JugadorActual's level plus the
// weighed features; a tie keeps the lower piece. `e` is at a move wait of
// JugadorActual, whose Elegida need not be scored.
int FichaJugadorMaestro(const ParGbl& e, const PesosJugada& w);

}  // namespace parchis

// The value of a position: the share of games each player wins from it, by
// a conditional logit over the active players of a few features of each
// one's pieces, learned from the engine's own games (`parchis-util aprende`,
// which writes core/PesosValor.h). The Maestro scores a playout it stops
// before the end with it.
#pragma once

#include <array>

#include "core/Estado.h"

namespace parchis {

// The features of one player, in this order.
enum RasgoValor {
    RasgoEnEspera,         // pieces in the waiting box
    RasgoEnMeta,           // pieces at the goal
    RasgoTramo1,           // pieces on the way, by steps made: 0-16
    RasgoTramo2,           // 17-33
    RasgoTramo3,           // 34-50
    RasgoTramo4,           // 51-63, up to the entry square
    RasgoPasillo,          // in the home column
    RasgoFalta,            // the steps left to the goal, all pieces, / 100 (a waiting piece: 76)
    RasgoFaltaCuadrado,    // its square: the way left counts more near the end
    RasgoAmenazadas,       // pieces another player can capture with one die
    RasgoAvanceAmenazado,  // the steps made by those pieces, / 71
    RasgoAtaques,          // other players' pieces it can capture with one die
    RasgoBarreras,         // its barriers on the track
    RasgoSeguras,          // pieces on safe squares of the track
    RasgoOrden1,           // moves second from now
    RasgoOrden2,           // third
    RasgoOrden3,           // fourth
    RasgoFuerte,           // plays at a level above 70 (values captures)
    RasgoCorredor,         // plays at level 20 or below (mostly runs)
    NumRasgosValor
};

using RasgosJugador = std::array<double, NumRasgosValor>;
using PesosValorPosicion = std::array<double, NumRasgosValor>;

// Every active player's features ([0] and inactive players stay zero);
// `siguiente` is the player who moves next, `paso` the turn's direction.
std::array<RasgosJugador, NumJugadores + 1> RasgosPosicion(const EstadoTablero& t, const Ajustes& a, int siguiente,
                                                          int paso);

// The share of wins of every active player for the weights `w`; they add up to 1.
std::array<double, NumJugadores + 1> ReparteVictorias(const std::array<RasgosJugador, NumJugadores + 1>& r,
                                                      const Ajustes& a, const PesosValorPosicion& w);

// The features of a game's position at a roll of the die (Interfaz::Tirada),
// JugadorActual the one who rolls: every bonus move and capture before it
// has been played, and the face is not looked at.
std::array<RasgosJugador, NumJugadores + 1> RasgosDe(const ParGbl& e);

// The share of games `jugador` wins from `e`, at a roll, with the shipped weights.
double ValorPosicion(const ParGbl& e, int jugador);

}  // namespace parchis

// The Maestro: a computer player that chooses by playing the game on from
// each candidate move, many times, with the real turn loop, to a horizon
// where the learned value of the position (core/ValorPosicion.h) scores it.
// It works on copies of the state with generators of its own, so it can run
// on any thread and never changes the game or the die's numbers.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/Estado.h"
#include "core/MaestroJugador.h"
#include "core/PresupuestoMaestro.h"

namespace parchis {

struct OpcionesMaestro {
    uint64_t Semilla = 0;    // of this decision (SemillaDecision); playout i draws from its own
    int Partidas = 2000;     // playouts a candidate, at most
    double Segundos = 0;     // 0: no cap
    int Hilos = 1;           // the choice does not depend on it
    int Lote = 40;           // playouts a candidate between two looks at the results
    // EligeJugada at this level gives the move that is kept unless another
    // wins more (Ventaja); the Maestro's own moves in the playouts are scored
    // at it (Jugador).
    int NivelReferencia = 80;
    // Standard errors by which another move must beat the kept one: 0, any
    // lead in the paired playouts (measured no weaker than 1 or 2).
    double Ventaja = 0;
    double Descarte = 1.0;   // a move this many standard errors below the kept one stops being played out
    bool RivalesPorNivel = true;  // computer rivals played at their own level; otherwise at NivelReferencia
    // A lost playout counts this much times the share of its way the player made:
    // how near it came tells moves apart sooner than wins alone.
    double Premio = 0.5;
    // A playout stops after this many records (and a capture's return home)
    // and is scored by ValorPosicion; 0 plays every game to its end.
    int Horizonte = 20;
    // The Maestro's own moves in the playouts after the candidate: these
    // weights on top of NivelReferencia's score (core/MaestroJugador.h);
    // none, EligeJugada's at NivelReferencia.
    const PesosJugada* Jugador = &PesosJugadaMaestro;
    // The kept move is Jugador's choice instead of EligeJugada's: moves are
    // dropped, and the search ends, against a stronger reference.
    bool GuardaJugador = false;
    // The level's ladder: this share of the decisions, drawn from the seed,
    // plays EligeJugada's move at NivelFlojo without searching.
    double Flojas = 0;
    int NivelFlojo = 50;
    // When set, the search stops at once, like at the time cap (the program
    // closing while the Maestro thinks).
    const std::atomic<bool>* Detener = nullptr;
};

// The chosen move, as EligeJugada gives it in Elegida.Ficha/Origen/Destino,
// and what the search cost.
struct Eleccion {
    int Ficha = 0, Origen = 0, Destino = 0;
    int Candidatas = 0;       // distinct moves weighed
    long long Partidas = 0;   // playouts played, all candidates
    bool Cortada = false;     // the time cap or Detener ended the search
};

// The seed of the decision at record `numJugada` of a game seeded with `semillaPartida`.
uint64_t SemillaDecision(uint64_t semillaPartida, int numJugada);

// The options of the decision now due in `e`: the budget, the share of
// unsearched decisions from the current player's level (level 0 plays as
// level 50, level 100 always searches), the seed from the game's seed and
// the record number.
OpcionesMaestro OpcionesDeJugada(const ParGbl& e, const PresupuestoMaestro& p, uint64_t semillaPartida);

// The Maestro's move for JugadorActual with Dado and Cuenta, in a state
// where EligeJugada found two or more legal moves. Reads `e` only; pure
// and thread-safe. With one distinct move it returns EligeJugada's.
Eleccion EligeMaestro(const ParGbl& e, const OpcionesMaestro& o);

}  // namespace parchis

// A game being played: the state, the interface to the outside and the die's
// generator, and the procedures of the turn loop, the move log and move
// execution that work on them.
#pragma once

#include <string>

#include "core/Aleatorio.h"
#include "core/Estado.h"
#include "core/Interfaz.h"
#include "core/Maestro.h"

namespace parchis {

struct Juego {
    ParGbl& Estado;
    Interfaz& Ui;
    Aleatorio& Azar;
    // What a Maestro player may spend on a decision (TipoJugador Maestro).
    PresupuestoMaestro Maestro{};
};

// Turn order.
void JugadorSiguiente(ParGbl& e);
void JugadorAnterior(ParGbl& e);
// Next record index; the records grow by 40 when full.
void NuevaJugada(ParGbl& e);

// The ten-frame die roll; leaves the face in Dado.
void LanzaDado(Juego& j);
// The draw for the first player; leaves the winner in JugadorActual.
void Sorteo(Juego& j);
// The turn loop: returns when the game ended or PartidaEnCurso was cleared.
void BuclePartida(Juego& j);
// Steps 1 to 4 of a pass of the turn loop (turn order, sixes, NuevaJugada).
void ComienzaPasada(Juego& j);

// Move log.
void RegistraJugada(Juego& j);
void AnotaJugada(Juego& j, int n);
std::string LineaJugada(const RegistroJugada& r, int n);

// Move execution of record NumJugada: modo 1 forward, 2 backward.
void EjecutaJugada(Juego& j, int modo);

// Start of a game: the board cleared and the pieces in their boxes
// (PreparaPartida), then the draw, the announcement and the turn loop
// (EmpiezaPartida). The main window draws the pieces in between.
void PreparaPartida(Juego& j);
void EmpiezaPartida(Juego& j);
// What EmpiezaPartida does after the draw.
void JuegaTrasSorteo(Juego& j);
// The text without leading and trailing spaces.
std::string SinEspacios(const std::string& s);

// End of game.
// Points of the winner in hundredths (0..999); 999 when there is no loser.
int PuntosPartida(const ParGbl& e, int ganador);
void FinPartida(Juego& j);

}  // namespace parchis

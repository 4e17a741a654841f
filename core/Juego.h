// A game being played: the state, the interface to the outside and the die's
// generator, and the procedures of the turn loop, the move log and move
// execution that work on them.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/Aleatorio.h"
#include "core/Estado.h"
#include "core/Interfaz.h"
#include "core/Tarea.h"
#include "core/Cadenas.h"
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

// The ten-frame die roll of the current player; gives the face. In its
// parts: the ten faces drawn, each unlike the one before, the last one the
// roll; and their showing with sounds and pauses.
Tarea<int> LanzaDado(Juego& j);
int SacaCaras(Juego& j, std::array<int, 10>& caras);
Tarea<> MuestraTirada(Juego& j, const std::array<int, 10>& caras);
// The draw for the first player; leaves the winner in JugadorActual.
Tarea<> Sorteo(Juego& j);
// The turn loop: ends when the game ended or PartidaEnCurso was cleared.
Tarea<> BuclePartida(Juego& j);
// The start of a pass of the turn loop, once the pending events were
// handled: the turn passes on unless it repeats, the sixes are reset with
// it, and the next record is opened (NuevaJugada).
void ComienzaPasada(Juego& j);

// Move log.
// The record of the move set in the turn (FichaJugada, CasillaOrigen,
// CasillaDestino); with `turnoDesplazado`, a displacement by hand made
// during that player's roll wait.
void RegistraJugada(Juego& j, int turnoDesplazado = 0);
void AnotaJugada(Juego& j, int n);
// The move list of a postponed game placed on the board: its heading, then
// every stored record's line.
inline const std::string CabeceraPartidaAplazada = "Inicio de partida";
void RehaceListaJugadas(Juego& j);
std::string LineaJugada(const RegistroJugada& r, int n);

// Move execution of record NumJugada, forward or backward. Without
// animation only the position changes: nothing is drawn and nothing waits.
enum class ModoJugada { Adelante = 1, Atras = 2 };
Tarea<> EjecutaJugada(Juego& j, ModoJugada modo, bool animada = true);
// The same without animation, for a run that shows nothing: it never waits.
void AplicaJugada(Juego& j, ModoJugada modo);

// Start of a game: the board cleared and the pieces in their boxes
// (PreparaPartida), then the draw, the announcement and the turn loop
// (EmpiezaPartida). The main window draws the pieces in between.
void PreparaPartida(Juego& j);
Tarea<> EmpiezaPartida(Juego& j);
// What EmpiezaPartida does after the draw.
Tarea<> JuegaTrasSorteo(Juego& j);

// End of game.
// Points of the winner in hundredths (0..999); 0 when there is no loser.
int PuntosPartida(const ParGbl& e, int ganador);
Tarea<> FinPartida(Juego& j);

// Runs `t` to its end, every wait answered at once through the game's
// Interfaz (its Mensaje, Pausa, AtiendeEventos and Ordena): how
// tests and tools play without a display.
void Corre(Juego& j, Tarea<> t);
template <class T>
T Corre(Juego& j, Tarea<T> t) {
    std::optional<T> r;
    Corre(j, [](Tarea<T> t, std::optional<T>& r) -> Tarea<> { r = co_await std::move(t); }(std::move(t), r));
    return std::move(*r);
}

}  // namespace parchis

// The move log: the records and the move list's lines.
#pragma once

#include <string>

#include "core/Juego.h"

namespace parchis {

// The record of the move set in the turn (FichaJugada, CasillaOrigen,
// CasillaDestino); with `turnoDesplazado`, a displacement by hand made
// during that player's roll wait.
void RegistraJugada(Juego& j, int turnoDesplazado = 0);
void AnotaJugada(Juego& j, int n);
// The move list's heading of a game begun here, and of a postponed game
// placed on the board.
inline const std::string CabeceraPartidaNueva = SinTraducir("Inicio de la partida");
inline const std::string CabeceraPartidaAplazada = SinTraducir("Inicio de partida");
// The move list of the game on the board: its heading (a postponed game's
// unless told), then every stored record's line.
void RehaceListaJugadas(Juego& j, const std::string& cabecera = CabeceraPartidaAplazada);
std::string LineaJugada(const RegistroJugada& r, int n);

}  // namespace parchis

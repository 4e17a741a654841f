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
// The move list of a postponed game placed on the board: its heading, then
// every stored record's line.
inline const std::string CabeceraPartidaAplazada = SinTraducir("Inicio de partida");
void RehaceListaJugadas(Juego& j);
std::string LineaJugada(const RegistroJugada& r, int n);

}  // namespace parchis

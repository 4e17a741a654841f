// Turn order, the record index and the die's roll.
#pragma once

#include <array>

#include "core/Juego.h"

namespace parchis {

// Turn order, over the players the settings have active.
void JugadorSiguiente(EstadoTurno& t, const Ajustes& a);
void JugadorAnterior(EstadoTurno& t, const Ajustes& a);
// Next record index; the records grow by 40 when full.
void NuevaJugada(EstadoTurno& t, HistorialJugadas& h);

// The ten-frame die roll of the current player; gives the face. In its
// parts: the ten faces drawn, each unlike the one before, the last one the
// roll; and their showing with sounds and pauses.
Tarea<int> LanzaDado(Juego& j);
int SacaCaras(Juego& j, std::array<int, CarasPorTirada>& caras);
Tarea<> MuestraTirada(Juego& j, const std::array<int, CarasPorTirada>& caras);

}  // namespace parchis

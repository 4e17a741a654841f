// The position the order tables start from: Azul's turn, piece 1 on square
// 30 and the others in the box; pieces 1 and 2 may move by the count of 4.
#pragma once

#include "core/Estado.h"

namespace parchis::prueba {

inline ParGbl TurnoDeAzul() {
    ParGbl e;
    VaciaTablero(e.Tablero);
    e.Turno.PartidaEnCurso = true;
    e.Turno.JugadorActual = 2;
    e.Turno.NumJugada = 5;
    e.Turno.Cuenta = 4;
    e.Tablero.PosicionFicha[2][1] = 30;
    e.Turno.Elegida.FichaMovible = {false, true, true, false, false};
    return e;
}

}  // namespace parchis::prueba

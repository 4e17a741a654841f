// A game being played: the state, the interface to the outside and the die's
// generator, which the turn loop's procedures work on (core/Bucle.h and the
// headers beside it).
#pragma once

#include "core/Aleatorio.h"
#include "core/Cadenas.h"
#include "core/Estado.h"
#include "core/Interfaz.h"
#include "core/PresupuestoMaestro.h"
#include "core/Tarea.h"

namespace parchis {

struct Juego {
    ParGbl& Estado;
    Interfaz& Ui;
    Aleatorio& Azar;
    // What a Maestro player may spend on a decision (TipoJugador Maestro).
    PresupuestoMaestro Maestro{};
};

}  // namespace parchis

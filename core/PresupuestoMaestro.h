// What a Maestro may spend on one decision it searches, which a game
// carries (core/Juego.h) and the search reads (core/Maestro.h).
#pragma once

namespace parchis {

struct PresupuestoMaestro {
    int Partidas = 2000;     // playouts a candidate move, at most
    double Segundos = 0.5;   // wall-clock cap of a decision; 0: none, and seeded games replay exactly
    int Hilos = 0;           // threads for the playouts; 0: every core
    int Horizonte = 20;      // records a playout plays before the value scores it; 0: to the end
    // A shown search that lasts longer says so (the hourglass, the status line).
    double AvisoSegundos = 0.1;
};

}  // namespace parchis

// The host's check of a guest's order against its own game, before the
// order goes anywhere near the turn loop: only the seats that guest holds,
// only at a wait of that seat, only legal pieces. A refused order changes
// nothing and is answered with the reason given here.
#pragma once

#include <vector>

#include "core/Estado.h"
#include "core/Tarea.h"
#include "net/Mensajes.h"

namespace parchis::red {

// Where the host's game stands when an order arrives: its state, what its
// task waits for, whether a window of the host stands over the board.
struct Situacion {
    const ParGbl& Estado;
    const Espera& Esperando;
    bool VentanaEncima = false;
};

// Motivo::Ninguno when `o`, from a guest holding `asientos`, may be carried
// out now. Sale is always allowed; it is not a turn order. EsperaPasada: an
// order of this guest's seat named by another record than the game's, for
// a wait the game has left; it is dropped, not answered.
Motivo CompruebaOrden(const Situacion& s, const std::vector<int>& asientos, const OrdenRemota& o);

}  // namespace parchis::red

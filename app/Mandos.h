// The six commands of the main window's buttons as the program runs them.
// A command's window opens on top and holds the game until it closes; its
// button is drawn up again then. A new game, once confirmed, abandons the
// running one; the program's loop starts the new one when that has
// returned (TomaNuevaPartida), so that games never nest.
#pragma once

#include <utility>

#include "core/Permisos.h"
#include "ui/Contexto.h"
#include "ui/VentanaMesa.h"

namespace parchis {

class Mandos {
public:
    Mandos(Contexto& ctx, VentanaMesa& mesa) : ctx_(ctx), mesa_(mesa) {}

    void Ejecuta(Comando c);

    // True once after a new game was asked for and confirmed.
    bool TomaNuevaPartida() { return std::exchange(nuevaPedida_, false); }
    // After the new game ran: its button drawn up again.
    void FinNuevaPartida();

private:
    void NuevaPartida();

    Contexto& ctx_;
    VentanaMesa& mesa_;
    bool nuevaPedida_ = false;
};

}  // namespace parchis

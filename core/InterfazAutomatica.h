// A headless interface that plays without a person: every message is
// answered with its first button (Sí), a wait for the roll ends at once and
// a wait for a person's move plays the suggested move, as the key does.
#pragma once

#include "core/Acciones.h"
#include "core/Estado.h"
#include "core/Interfaz.h"

namespace parchis {

class InterfazAutomatica : public Interfaz {
public:
    void EsperaEventos(ParGbl& e) override {
        if (!PideTirada(e)) JuegaElegida(e);
    }
};

}  // namespace parchis

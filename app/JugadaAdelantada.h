// The host's move goes to its guests as its piece is lifted, not once the
// slide has been drawn here: a slide is dozens of frames at the host, and
// every guest draws its own. Sits between the game and the host's emitter,
// which sends everything else as before.
#pragma once


#include "net/Emision.h"
#include "net/Mensajes.h"
#include "net/Reenvio.h"

namespace parchis {

class JugadaAdelantada : public red::InterfazReenvio {
public:
    explicit JugadaAdelantada(red::InterfazEmisora& emisora)
        : InterfazReenvio(static_cast<Interfaz&>(emisora)), emisora_(emisora) {}

    void SaleFicha(const ParGbl& e, int jugador, int desde) override;
    void JugadaEjecutada(const ParGbl& e) override;

private:
    red::InterfazEmisora& emisora_;
    int adelantada_ = 0;  // the number of the move already sent, 0 for none
};

}  // namespace parchis

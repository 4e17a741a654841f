// The guest's side of the network: one connection to a host, the greeting,
// heartbeats, and what the host sends handed to the program's loop as
// events. On a thread of its own, never calling into the game; the calls
// below may be made from any thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/Destino.h"
#include "net/Mensajes.h"
#include "net/Reloj.h"

namespace parchis::red {

struct OpcionesInvitado {
    std::string Direccion;  // a name or an address
    unsigned short Puerto = PuertoPorDefecto;
    Saludo Presentacion;     // its version is always this program's
    const Reloj* Tiempo = nullptr;
};

struct EventoInvitado {
    enum class Tipo {
        Acogido,  // the host let this guest in (M holds the Bienvenida)
        Mensaje,  // a checked message of the host (never a heartbeat)
        Cerrada,  // the connection is over; Por says why, in TextoMotivo's words
    };
    Tipo Que = Tipo::Mensaje;
    red::Mensaje M;
    Motivo Por = Motivo::Ninguno;
    std::string Detalle;  // the system's reason when it could not connect
};

class Invitado {
public:
    // Starts connecting at once; how it went comes as events.
    Invitado(OpcionesInvitado o, std::function<void()> despierta);
    ~Invitado();

    std::vector<EventoInvitado> Toma();
    bool Espera(std::chrono::milliseconds hasta);

    // An order for the host (never Sale: use Sale()).
    void Envia(const OrdenRemota& o);
    // Tells the host and closes.
    void Sale();

    // Looks at the time limits now, and returns once it has (for a clock
    // moved by hand; never from the network thread).
    void RevisaPlazos();

    struct Nucleo;

private:
    std::unique_ptr<Nucleo> n_;
};

}  // namespace parchis::red

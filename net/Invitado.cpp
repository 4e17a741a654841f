/*
 * Runs a guest's connection on a thread of its own: it resolves and connects, sends the greeting,
 * and turns what the host sends into events in a mailbox. Calls from outside post their work to
 * the io_context, so once the thread runs it alone touches the link and the flags; Toma and Espera
 * go straight to the mailbox. A Bienvenida must come before any game message, and the first
 * closing reason queued is the one that stands.
 */
#include "net/Invitado.h"

#include <asio.hpp>
#include <future>
#include <thread>

#include "net/Buzon.h"
#include "net/CausaRed.h"
#include "net/Enlace.h"

namespace parchis::red {

using asio::ip::tcp;

struct Invitado::Nucleo final : Enlace::Receptor {
    Nucleo(OpcionesInvitado o, std::function<void()> despierta)
        : opciones(std::move(o)), reloj(opciones.Tiempo ? *opciones.Tiempo : RelojDelSistema()), buzon(std::move(despierta)) {
        opciones.Presentacion.Version = VersionProtocolo;
    }

    // Has to stay above `reloj`: members are initialised in declaration order, and the clock is
    // picked by reading opciones.Tiempo.
    OpcionesInvitado opciones;
    asio::io_context io;
    // The thread runs until the destructor, also once the connection is
    // over, so that calls made later find it (it waits without using CPU).
    asio::executor_work_guard<asio::io_context::executor_type> trabajo = asio::make_work_guard(io);
    tcp::resolver resolutor{io};
    const Reloj& reloj;
    Buzon<EventoInvitado> buzon;
    std::shared_ptr<Enlace> enlace;
    bool acogido = false, cerrado = false;
    std::thread hilo;

    void Conecta() {
        enlace = std::make_shared<Enlace>(tcp::socket(io), Origen::Anfitrion, reloj, *this, 1);
        enlace->Revisa();  // the greeting's time limit covers the connecting
        resolutor.async_resolve(opciones.Direccion, std::to_string(opciones.Puerto),
                                [this](asio::error_code ec, tcp::resolver::results_type r) {
                                    if (ec) return Falla(ec);
                                    asio::async_connect(enlace->Socket(), r, [this](asio::error_code ec, const tcp::endpoint&) {
                                        if (ec) return Falla(ec);
                                        // The link may have been ended, by Sale or a time limit,
                                        // while the connect was succeeding; no greeting may follow
                                        // then.
                                        if (enlace->Acabando()) return;
                                        enlace->Empieza();
                                        enlace->Envia(opciones.Presentacion);
                                        // Connected and greeted: from now on both ends
                                        // keep it alive with heartbeats, also while the
                                        // host takes its time to let this guest in.
                                        enlace->Saludado();
                                    });
                                });
    }

    void Falla(const asio::error_code& ec) {
        if (ec == asio::error::operation_aborted || cerrado) return;
        // Queued before Corta so that the system's text is kept: a later Cerrado finds `cerrado`
        // set and adds nothing.
        Cierra(Motivo::SinConexion, TextoCausa(ec));
        enlace->Corta(Motivo::SinConexion);
    }

    void Cierra(Motivo m, std::string detalle = {}) {
        if (cerrado) return;
        cerrado = true;
        EventoInvitado ev;
        ev.Que = EventoInvitado::Tipo::Cerrada;
        ev.Por = m;
        ev.Detalle = std::move(detalle);
        buzon.Pon(std::move(ev));
    }

    void Pasa(EventoInvitado::Tipo t, Mensaje&& m) {
        EventoInvitado ev;
        ev.Que = t;
        ev.M = std::move(m);
        buzon.Pon(std::move(ev));
    }

    void Recibe(Enlace& e, Mensaje&& m) override {
        // Taken before the welcome check, so the reason of a host that refuses the greeting still
        // reaches the program.
        if (auto* c = std::get_if<Cierre>(&m)) {
            Cierra(c->Por);
            e.Corta(c->Por);
            return;
        }
        if (std::holds_alternative<Latido>(m)) return;
        if (!acogido) {
            if (!std::holds_alternative<Bienvenida>(m)) return Invalido(e, FalloLectura::NoLeToca);
            acogido = true;
            e.Saludado();
            Pasa(EventoInvitado::Tipo::Acogido, std::move(m));
            return;
        }
        if (std::holds_alternative<Bienvenida>(m)) return Invalido(e, FalloLectura::NoLeToca);
        Pasa(EventoInvitado::Tipo::Mensaje, std::move(m));
    }

    // A host that sends what no host sends is not one to play with.
    void Invalido(Enlace& e, FalloLectura f) override {
        const Motivo m = f == FalloLectura::Version ? Motivo::VersionDistinta
                         : f == FalloLectura::Demasiado ? Motivo::LineaDemasiadoLarga
                                                        : Motivo::MensajeInvalido;
        Cierra(m);
        e.Corta(m);
    }

    // Not let in within the greeting's time (the connection itself may be
    // what hangs), or silent since.
    void Vence(Enlace& e, Motivo) override {
        // The link's own reason is ignored because Conecta marks it greeted on connecting: a host
        // that accepts the connection and then stays mute before any Bienvenida gives SinConexion,
        // not Silencio.
        const Motivo m = acogido ? Motivo::Silencio : Motivo::SinConexion;
        Cierra(m);
        e.Corta(m);
    }

    void Cerrado(Enlace&, Motivo m) override { Cierra(m); }
};

Invitado::Invitado(OpcionesInvitado o, std::function<void()> despierta)
    : n_(std::make_unique<Nucleo>(std::move(o), std::move(despierta))) {
    Nucleo* n = n_.get();
    // Runs before the thread exists, so `enlace` is set by the time any posted call uses it.
    n->Conecta();
    n->hilo = std::thread([n] { n->io.run(); });
}

Invitado::~Invitado() {
    Nucleo* n = n_.get();
    asio::post(n->io, [n] {
        n->resolutor.cancel();
        // Set directly, without Cierra, so that a Cerrado brought on by Corta queues no event
        // during destruction.
        n->cerrado = true;
        n->enlace->Corta(Motivo::InvitadoSale);
    });
    // While this guard is held run() does not return and join() would hang; joining keeps *n alive
    // for the handlers still to run.
    n->trabajo.reset();
    n->hilo.join();
}

std::vector<EventoInvitado> Invitado::Toma() { return n_->buzon.Toma(); }
bool Invitado::Espera(std::chrono::milliseconds hasta) { return n_->buzon.Espera(hasta); }

void Invitado::Envia(const OrdenRemota& o) {
    if (o.Que == OrdenRemota::Tipo::Sale) return Sale();
    Nucleo* n = n_.get();
    // Encoded on the caller's thread, as `o` may be gone when the handler runs. An order given
    // before the Bienvenida or after the end is dropped silently.
    asio::post(n->io, [n, linea = Codifica(o)]() mutable {
        if (n->acogido && !n->enlace->Acabando()) n->enlace->EnviaLinea(std::move(linea));
    });
}

void Invitado::Sale() {
    Nucleo* n = n_.get();
    asio::post(n->io, [n] {
        if (n->enlace->Acabando()) return;
        n->Cierra(Motivo::InvitadoSale);
        const Mensaje m = OrdenRemota{OrdenRemota::Tipo::Sale};
        n->enlace->Termina(Motivo::InvitadoSale, &m);
    });
}

void Invitado::RevisaPlazos() {
    Nucleo* n = n_.get();
    std::promise<void> hecho;
    // Capturing `hecho` by reference works because this function waits for the handler.
    asio::post(n->io, [n, &hecho] {
        n->enlace->Revisa();
        hecho.set_value();
    });
    hecho.get_future().wait();
}

}  // namespace parchis::red

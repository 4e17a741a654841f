/*
 * Runs the host's end of the network on a thread of its own and leaves events in buzon for the
 * game loop to take. An accepted connection is pending until its Saludo passes the checks in
 * Presenta; then it counts as a guest, and its orders are queued too. Public methods that act on
 * connections post their work through EnHilo, so the connection maps stay with one thread and need
 * no lock. Retira takes a connection out of the counts once, whatever ends it, and Cerrado drops
 * the link itself.
 */
#include "net/Anfitrion.h"

#include <asio.hpp>
#include <atomic>
#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "net/Bloqueos.h"
#include "net/Buzon.h"
#include "net/CausaRed.h"
#include "net/Codigo.h"
#include "net/Enlace.h"
#include "net/Textos.h"

namespace parchis::red {

using asio::ip::tcp;

struct Anfitrion::Nucleo final : Enlace::Receptor {
    Nucleo(OpcionesAnfitrion o, std::function<void()> despierta)
        : reloj(o.Tiempo ? *o.Tiempo : RelojDelSistema()),
          codigo(o.Codigo.empty() ? GeneraCodigo() : o.Codigo),
          id(o.IdPartida.empty() ? GeneraIdPartida() : o.IdPartida),
          buzon(std::move(despierta)) {}

    // Declared before the acceptor, the timer and the links, and so destroyed after them, as they
    // use it.
    asio::io_context io;
    // Keeps io.run() from returning while nothing is pending; the destructor resets it.
    asio::executor_work_guard<asio::io_context::executor_type> trabajo = asio::make_work_guard(io);
    tcp::acceptor aceptador{io};
    asio::steady_timer reintento{io};
    const Reloj& reloj;
    const std::string codigo, id;
    unsigned short puerto = 0;
    Buzon<EventoAnfitrion> buzon;
    std::thread hilo;

    // Network thread only.
    std::map<int, std::shared_ptr<Enlace>> enlaces;
    std::set<int> acogidos, retirados;
    std::map<int, int> invalidos;
    Bloqueos bloqueos;
    int siguiente = 1;
    bool terminando = false;

    std::atomic<int> invitados{0}, pendientes{0}, abiertos{0};
    std::mutex m;
    std::condition_variable todosFuera;

    void Acepta() {
        aceptador.async_accept([this](asio::error_code ec, tcp::socket s) {
            // Closing the acceptor ends the chain of accepts here. The is_open check also covers a
            // retry timer that fires after Termina has closed it.
            if (ec == asio::error::operation_aborted || !aceptador.is_open()) return;
            if (ec) {
                // Out of descriptors or the like: try again a little later
                // rather than spin.
                reintento.expires_after(std::chrono::milliseconds(100));
                reintento.async_wait([this](asio::error_code e) {
                    if (!e) Acepta();
                });
                return;
            }
            Nueva(std::move(s));
            Acepta();
        });
    }

    void Nueva(tcp::socket s) {
        auto e = std::make_shared<Enlace>(std::move(s), Origen::Invitado, reloj, *this, siguiente++);
        // Neither refusal below puts the link in enlaces, so if it reports back, Retira and
        // Cerrado ignore it and the counts stay right.
        if (bloqueos.Bloqueada(e->Direccion(), reloj.Ahora())) {
            const Mensaje c = Cierre{Motivo::DireccionBloqueada};
            e->Termina(Motivo::DireccionBloqueada, &c);
            return;
        }
        if (terminando || pendientes >= MaximoPendientes) {
            e->Corta(Motivo::PartidaLlena);
            return;
        }
        enlaces[e->Id()] = e;
        abiertos = static_cast<int>(enlaces.size());
        ++pendientes;
        e->Empieza();
    }

    Enlace* Busca(int conexion) {
        const auto it = enlaces.find(conexion);
        return it == enlaces.end() || it->second->Acabando() ? nullptr : it->second.get();
    }

    // The guest is out of the game from the moment its connection starts
    // to close: the loop hears it then, not when the other end is done.
    void Despide(Enlace& e, Motivo m) {
        const Mensaje c = Cierre{m};
        e.Termina(m, &c);
        Retira(e, m);
    }

    void Retira(Enlace& e, Motivo m) {
        // Can run twice for one link: from Despide, and again from Cerrado when the link is done.
        // The id in retirados makes the second call return, so a guest lowers invitados once and
        // the loop gets a single SeVa.
        if (!enlaces.count(e.Id()) || !retirados.insert(e.Id()).second) return;
        invalidos.erase(e.Id());
        acogidos.erase(e.Id());
        if (e.EstaSaludado()) {
            --invitados;
            EventoAnfitrion ev;
            ev.Que = EventoAnfitrion::Tipo::SeVa;
            ev.Conexion = e.Id();
            ev.Direccion = e.Direccion();
            ev.Por = m;
            buzon.Pon(std::move(ev));
        } else {
            --pendientes;
        }
    }

    void Recibe(Enlace& e, Mensaje&& m) override {
        if (!e.EstaSaludado()) {
            Presenta(e, std::get_if<Saludo>(&m));
            return;
        }
        if (auto* o = std::get_if<OrdenRemota>(&m)) {
            if (o->Que == OrdenRemota::Tipo::Sale) {
                e.Termina(Motivo::InvitadoSale, nullptr);
                Retira(e, Motivo::InvitadoSale);
                return;
            }
            // Only orders are held to this limit; arrivals and departures are queued regardless,
            // or the loop would keep a seat for a guest that has left.
            if (buzon.Tamano() >= MaximoEventosEnEspera) return Despide(e, Motivo::DemasiadasOrdenes);
            EventoAnfitrion ev;
            ev.Que = EventoAnfitrion::Tipo::Orden;
            ev.Conexion = e.Id();
            ev.Direccion = e.Direccion();
            ev.Orden = *o;
            buzon.Pon(std::move(ev));
        } else if (!std::holds_alternative<Latido>(m)) {
            Invalido(e, FalloLectura::NoLeToca);
        }
    }

    void Presenta(Enlace& e, const Saludo* s) {
        if (!s) return Despide(e, Motivo::MensajeInvalido);
        const Instante ahora = reloj.Ahora();
        // Checked again after Nueva, because another connection from the same address may have
        // brought the block since this one was accepted.
        if (bloqueos.Bloqueada(e.Direccion(), ahora)) return Despide(e, Motivo::DireccionBloqueada);
        if (!SecretosIguales(s->Codigo, codigo)) {
            const bool bloqueada = bloqueos.AnotaError(e.Direccion(), ahora);
            return Despide(e, bloqueada ? Motivo::DireccionBloqueada : Motivo::CodigoErroneo);
        }
        bloqueos.Olvida(e.Direccion());
        if (invitados >= MaximoInvitados) return Despide(e, Motivo::PartidaLlena);
        // From here Retira treats the link as a guest. The refusals above come earlier, so they
        // lower pendientes and the loop does not hear of them.
        e.Saludado();
        --pendientes;
        ++invitados;
        EventoAnfitrion ev;
        ev.Que = EventoAnfitrion::Tipo::Llega;
        ev.Conexion = e.Id();
        ev.Direccion = e.Direccion();
        ev.Presentacion = *s;
        buzon.Pon(std::move(ev));
    }

    void Invalido(Enlace& e, FalloLectura f) override {
        if (f == FalloLectura::Demasiado) return Despide(e, Motivo::LineaDemasiadoLarga);
        if (!e.EstaSaludado())
            return Despide(e, f == FalloLectura::Version ? Motivo::VersionDistinta : Motivo::MensajeInvalido);
        // Counted per connection; good messages in between do not lower it.
        if (++invalidos[e.Id()] >= MaximoMensajesInvalidos) return Despide(e, Motivo::DemasiadosInvalidos);
        e.Envia(Rechazo{Motivo::MensajeInvalido});
    }

    void Vence(Enlace& e, Motivo m) override { Despide(e, m); }

    void Cerrado(Enlace& e, Motivo m) override {
        const auto it = enlaces.find(e.Id());
        if (it == enlaces.end()) return;
        // Kept alive until this call returns.
        const auto vivo = it->second;
        // Must come before the erase, as Retira does nothing for a link that enlaces no longer
        // holds. This is what reports a guest whose connection simply broke.
        Retira(e, m);
        enlaces.erase(it);
        retirados.erase(e.Id());
        abiertos = static_cast<int>(enlaces.size());
        if (enlaces.empty()) {
            // abiertos is already updated. Taking the lock before notifying keeps the wake-up from
            // falling between Termina's test of abiertos and its sleep.
            std::lock_guard<std::mutex> l(this->m);
            todosFuera.notify_all();
        }
    }

    template <class F>
    void EnHilo(F f) {
        asio::post(io, std::move(f));
    }
};

std::unique_ptr<Anfitrion> Anfitrion::Abre(OpcionesAnfitrion o, std::function<void()> despierta, std::string& error) {
    const unsigned short pedido = o.Puerto;
    auto n = std::make_unique<Nucleo>(o, std::move(despierta));
    asio::error_code ec;
    const auto direccion = asio::ip::make_address(o.Direccion, ec);
    if (ec) {
        error = TextoNoEscucha(pedido, TextoCausa(ec));
        return nullptr;
    }
    const auto escucha = [&](const asio::ip::address& d) {
        const tcp::endpoint punto(d, pedido);
        asio::error_code e;
        n->aceptador.open(punto.protocol(), e);
        if (!e) n->aceptador.set_option(tcp::acceptor::reuse_address(true), e);
        // Every address: IPv4 too, through the same socket.
        if (!e && d.is_v6() && d.to_v6().is_unspecified()) n->aceptador.set_option(asio::ip::v6_only(false), e);
        if (!e) n->aceptador.bind(punto, e);
        if (!e) n->aceptador.listen(16, e);
        if (e) {
            // Closed so that a second try can open the acceptor anew for IPv4.
            asio::error_code cierre;
            n->aceptador.close(cierre);
        }
        return e;
    };
    ec = escucha(direccion);
    // A machine without IPv6 still listens on every IPv4 address.
    if (ec && direccion.is_v6() && direccion.to_v6().is_unspecified() && !escucha(asio::ip::address_v4::any())) ec = {};
    // If the IPv4 try failed too, ec still holds the first failure, and that is the cause told.
    if (ec) {
        error = TextoNoEscucha(pedido, TextoCausa(ec));
        return nullptr;
    }
    // Read back because with port 0 requested the system picks one.
    n->puerto = n->aceptador.local_endpoint(ec).port();
    n->Acepta();
    Nucleo* p = n.get();
    n->hilo = std::thread([p] { p->io.run(); });
    return std::unique_ptr<Anfitrion>(new Anfitrion(std::move(n)));
}

Anfitrion::Anfitrion(std::unique_ptr<Nucleo> n) : n_(std::move(n)) {}

Anfitrion::~Anfitrion() {
    Nucleo* n = n_.get();
    // Cuts the links without the Cierre that Termina sends. Posted before the reset below, it
    // still runs; the join then leaves nothing using the Nucleo when it is freed. Not for the
    // network thread, which cannot join itself.
    n->EnHilo([n] {
        asio::error_code ec;
        n->aceptador.close(ec);
        n->reintento.cancel();
        n->terminando = true;
        // A copy, because closing a link can erase it from the map through Cerrado; the copied
        // shared pointers also keep the links alive during the loop.
        const auto enlaces = n->enlaces;
        for (auto& [id, e] : enlaces) e->Corta(Motivo::AnfitrionTermina);
    });
    n->trabajo.reset();
    n->hilo.join();
}

unsigned short Anfitrion::Puerto() const { return n_->puerto; }
const std::string& Anfitrion::Codigo() const { return n_->codigo; }
const std::string& Anfitrion::IdPartida() const { return n_->id; }
std::vector<EventoAnfitrion> Anfitrion::Toma() { return n_->buzon.Toma(); }
bool Anfitrion::Espera(std::chrono::milliseconds hasta) { return n_->buzon.Espera(hasta); }
int Anfitrion::Invitados() const { return n_->invitados; }
int Anfitrion::Pendientes() const { return n_->pendientes; }

void Anfitrion::Acoge(int conexion, Bienvenida b) {
    Nucleo* n = n_.get();
    n->EnHilo([n, conexion, b = std::move(b)] {
        Enlace* e = n->Busca(conexion);
        if (!e || !e->EstaSaludado()) return;
        e->Envia(b);
        // Only from here does EnviaATodos reach the guest, so no broadcast comes before its
        // Bienvenida.
        n->acogidos.insert(conexion);
    });
}

void Anfitrion::Envia(int conexion, const Mensaje& m) {
    Nucleo* n = n_.get();
    n->EnHilo([n, conexion, linea = Codifica(m)]() mutable {
        if (Enlace* e = n->Busca(conexion)) e->EnviaLinea(std::move(linea));
    });
}

void Anfitrion::EnviaATodos(const Mensaje& m) {
    Nucleo* n = n_.get();
    n->EnHilo([n, linea = Codifica(m)] {
        for (int id : std::set<int>(n->acogidos))
            if (Enlace* e = n->Busca(id)) e->EnviaLinea(linea);
    });
}

void Anfitrion::Rechaza(int conexion, Motivo m) { Envia(conexion, Rechazo{m}); }

void Anfitrion::Despide(int conexion, Motivo m) {
    Nucleo* n = n_.get();
    n->EnHilo([n, conexion, m] {
        if (Enlace* e = n->Busca(conexion)) n->Despide(*e, m);
    });
}

void Anfitrion::Termina() {
    Nucleo* n = n_.get();
    n->EnHilo([n] {
        asio::error_code ec;
        n->aceptador.close(ec);
        n->terminando = true;
        const auto enlaces = n->enlaces;
        for (auto& [id, e] : enlaces) n->Despide(*e, Motivo::AnfitrionTermina);
        if (n->enlaces.empty()) {
            std::lock_guard<std::mutex> l(n->m);
            n->todosFuera.notify_all();
        }
    });
    std::unique_lock<std::mutex> l(n->m);
    // Gives the links up to three seconds to close; the wait ends sooner when the last one does,
    // and at once with none open. On the network thread it would hold up the very work it waits
    // for.
    n->todosFuera.wait_for(l, std::chrono::seconds(3), [n] { return n->abiertos == 0; });
}

void Anfitrion::RevisaPlazos() {
    Nucleo* n = n_.get();
    std::promise<void> hecho;
    n->EnHilo([n, &hecho] {
        const auto enlaces = n->enlaces;
        for (auto& [id, e] : enlaces) e->Revisa();
        hecho.set_value();
    });
    // Waiting keeps hecho alive for the posted work, and means that each link has been looked at
    // on return. Called on the network thread, it would never return.
    hecho.get_future().wait();
}

}  // namespace parchis::red

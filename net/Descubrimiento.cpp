/*
 * Announces a game as a DNS-SD service through Avahi, and keeps a live list of the games announced
 * by others. Both sides use the same client wrapper, which owns the poll thread, and each keeps
 * its state in a Nucleo whose address Avahi's callbacks receive as their data pointer. Announcing
 * goes from the client's running state to an entry group; searching goes from it to a browser,
 * then a resolver, then a map shared under a mutex. The client is made before the thread starts,
 * and the thread stops before anything is freed.
 */
#include "net/Descubrimiento.h"

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-client/publish.h>
#include <avahi-common/alternative.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>
#include <avahi-common/thread-watch.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>

#include "net/Protocolo.h"
#include "net/Textos.h"

namespace parchis::red {

namespace {

// Avahi's own reasons for "there is no daemon to talk to".
std::string TextoDelFallo(int error) {
    if (error == AVAHI_ERR_NO_DAEMON || error == AVAHI_ERR_DBUS_ERROR || error == AVAHI_ERR_DISCONNECTED)
        return Traduce(TextoSinAvahi);
    return TextoFalloAvahi(avahi_strerror(error));
}

// The threaded poll and its client, made and stopped in the right order.
struct Cliente {
    AvahiThreadedPoll* Bucle = nullptr;
    AvahiClient* C = nullptr;

    // On failure, what was already made stays in the fields for Para to free. avahi_client_new may
    // run the callback before it returns, when C is still null, so callbacks must use the client
    // they are handed.
    bool Crea(AvahiClientCallback alCambiar, void* datos, std::string& error) {
        Bucle = avahi_threaded_poll_new();
        if (!Bucle) {
            error = TextoFalloAvahi(avahi_strerror(AVAHI_ERR_NO_MEMORY));
            return false;
        }
        int fallo = 0;
        // Without AVAHI_CLIENT_NO_FAIL: no daemon is an answer now, not a wait.
        C = avahi_client_new(avahi_threaded_poll_get(Bucle), AvahiClientFlags(0), alCambiar, datos, &fallo);
        if (!C) {
            error = TextoDelFallo(fallo);
            return false;
        }
        return true;
    }
    bool Arranca(std::string& error) {
        if (avahi_threaded_poll_start(Bucle) < 0) {
            error = TextoFalloAvahi(avahi_strerror(AVAHI_ERR_FAILURE));
            return false;
        }
        return true;
    }
    // Stops the thread first, so no callback runs while things are freed.
    void Para() {
        if (Bucle) avahi_threaded_poll_stop(Bucle);
        // Freeing the client also frees its entry groups, browsers and resolvers, so neither
        // Nucleo frees its own. The poll goes last because the client still uses it until then.
        if (C) avahi_client_free(C);
        if (Bucle) avahi_threaded_poll_free(Bucle);
        C = nullptr;
        Bucle = nullptr;
    }
};

}  // namespace

// Must stay at one address while the client lives, since the callbacks hold a raw pointer to it;
// moving the unique_ptr that owns it does not move it.
struct Anuncio::Nucleo {
    std::string Nombre, Id;
    unsigned short Puerto = 0;
    Cliente Avahi;
    AvahiEntryGroup* Grupo = nullptr;

    // The destructor body runs before the members are destroyed, so the thread has stopped while
    // the strings its callbacks use still exist.
    ~Nucleo() { Avahi.Para(); }

    // Reached from both callbacks. The group is made once and reused after a reset; one that still
    // holds the service is left alone, so a repeated running state does not add it twice.
    void Registra(AvahiClient* c) {
        if (!Grupo) Grupo = avahi_entry_group_new(c, &Nucleo::AlGrupo, this);
        if (!Grupo || !avahi_entry_group_is_empty(Grupo)) return;
        const std::string partida = "partida=" + Id;
        const std::string version = "version=" + std::to_string(VersionProtocolo);
        for (;;) {
            const int r = avahi_entry_group_add_service(Grupo, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, AvahiPublishFlags(0),
                                                        Nombre.c_str(), TipoServicio, nullptr, nullptr, Puerto,
                                                        partida.c_str(), version.c_str(), nullptr);
            // A collision reported here is with a service on this same machine and is known at
            // once; one with another machine arrives later, through AlGrupo.
            if (r != AVAHI_ERR_COLLISION) break;
            OtroNombre();
        }
        avahi_entry_group_commit(Grupo);
    }

    void OtroNombre() {
        // For example, "Mesa" becomes "Mesa #2" and then "Mesa #3". The returned string is
        // allocated by Avahi, so it is copied and given back with avahi_free.
        char* otro = avahi_alternative_service_name(Nombre.c_str());
        Nombre = otro;
        avahi_free(otro);
    }

    static void AlGrupo(AvahiEntryGroup* g, AvahiEntryGroupState estado, void* datos) {
        auto* n = static_cast<Nucleo*>(datos);
        if (estado == AVAHI_ENTRY_GROUP_COLLISION) {
            n->OtroNombre();
            // Without the reset the group would not be empty, and Registra would return without
            // announcing the new name.
            avahi_entry_group_reset(g);
            n->Registra(avahi_entry_group_get_client(g));
        }
    }

    static void AlCliente(AvahiClient* c, AvahiClientState estado, void* datos) {
        auto* n = static_cast<Nucleo*>(datos);
        if (estado == AVAHI_CLIENT_S_RUNNING) n->Registra(c);
        // The host's name changed or collided: announce again once running.
        if ((estado == AVAHI_CLIENT_S_COLLISION || estado == AVAHI_CLIENT_S_REGISTERING) && n->Grupo)
            avahi_entry_group_reset(n->Grupo);
    }
};

std::unique_ptr<Anuncio> Anuncio::Publica(const std::string& nombre, unsigned short puerto, const std::string& idPartida,
                                          std::string& error) {
    auto n = std::make_unique<Nucleo>();
    // The fields are filled before Crea because AlCliente may register the service from inside it.
    // If either step fails, destroying n releases whatever was made.
    n->Nombre = nombre;
    n->Id = idPartida;
    n->Puerto = puerto;
    if (!n->Avahi.Crea(&Nucleo::AlCliente, n.get(), error) || !n->Avahi.Arranca(error)) return nullptr;
    return std::unique_ptr<Anuncio>(new Anuncio(std::move(n)));
}

Anuncio::Anuncio(std::unique_ptr<Nucleo> n) : n_(std::move(n)) {}
// Defaulted here, where Nucleo is complete, because unique_ptr needs the whole type to delete it.
Anuncio::~Anuncio() = default;

struct Busqueda::Nucleo {
    std::function<void()> Despierta;
    Cliente Avahi;
    AvahiServiceBrowser* Navegador = nullptr;

    // One entry per interface, protocol and name, as Avahi reports them.
    using Clave = std::tuple<AvahiIfIndex, AvahiProtocol, std::string>;
    // Guards Vistas, which Avahi's thread changes while other threads read it; mutable so that the
    // const Partidas can lock it.
    mutable std::mutex M;
    std::map<Clave, PartidaAnunciada> Vistas;

    ~Nucleo() { Avahi.Para(); }

    // Callers release M first, so the function called may itself call Partidas without deadlocking
    // on a mutex that is not recursive.
    void Cambia() {
        if (Despierta) Despierta();
    }

    // Handles one answer and then frees its resolver, whether it succeeded or not. A failed
    // resolution leaves the list as it was.
    static void AlResolver(AvahiServiceResolver* r, AvahiIfIndex interfaz, AvahiProtocol protocolo,
                           AvahiResolverEvent evento, const char* nombre, const char*, const char*, const char* maquina,
                           const AvahiAddress* direccion, uint16_t puerto, AvahiStringList* txt,
                           AvahiLookupResultFlags, void* datos) {
        auto* n = static_cast<Nucleo*>(datos);
        if (evento == AVAHI_RESOLVER_FOUND && direccion && nombre) {
            PartidaAnunciada p;
            p.Nombre = nombre;
            p.Maquina = maquina ? maquina : "";
            char texto[AVAHI_ADDRESS_STR_MAX];
            avahi_address_snprint(texto, sizeof texto, direccion);
            p.Direccion = texto;
            p.Puerto = puerto;
            // Without this entry, or with one that has no value, IdPartida stays empty and the
            // game is still listed.
            if (AvahiStringList* id = avahi_string_list_find(txt, "partida")) {
                char* clave = nullptr;
                char* valor = nullptr;
                if (avahi_string_list_get_pair(id, &clave, &valor, nullptr) == 0 && valor) p.IdPartida = valor;
                avahi_free(clave);
                avahi_free(valor);
            }
            {
                std::lock_guard<std::mutex> l(n->M);
                // std::move is only a cast, so the key copies p.Nombre before the assignment
                // empties p. A service resolved again under the same key replaces its old entry.
                n->Vistas[{interfaz, protocolo, p.Nombre}] = std::move(p);
            }
            n->Cambia();
        }
        avahi_service_resolver_free(r);
    }

    static void AlNavegar(AvahiServiceBrowser* b, AvahiIfIndex interfaz, AvahiProtocol protocolo,
                          AvahiBrowserEvent evento, const char* nombre, const char* tipo, const char* dominio,
                          AvahiLookupResultFlags, void* datos) {
        auto* n = static_cast<Nucleo*>(datos);
        if (evento == AVAHI_BROWSER_NEW) {
            // The resolver is not stored: AlResolver frees it, or the client does if it is freed
            // first.
            avahi_service_resolver_new(avahi_service_browser_get_client(b), interfaz, protocolo, nombre, tipo, dominio,
                                       AVAHI_PROTO_UNSPEC, AvahiLookupFlags(0), &Nucleo::AlResolver, n);
        } else if (evento == AVAHI_BROWSER_REMOVE && nombre) {
            {
                std::lock_guard<std::mutex> l(n->M);
                n->Vistas.erase({interfaz, protocolo, nombre});
            }
            n->Cambia();
        }
    }

    static void AlCliente(AvahiClient* c, AvahiClientState estado, void* datos) {
        auto* n = static_cast<Nucleo*>(datos);
        // The running state can be reported more than once; the check on Navegador keeps a single
        // browser.
        if (estado == AVAHI_CLIENT_S_RUNNING && !n->Navegador)
            n->Navegador = avahi_service_browser_new(c, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, TipoServicio, nullptr,
                                                     AvahiLookupFlags(0), &Nucleo::AlNavegar, n);
        // The daemon went away: what it found can no longer be trusted.
        if (estado == AVAHI_CLIENT_FAILURE) {
            {
                std::lock_guard<std::mutex> l(n->M);
                n->Vistas.clear();
            }
            n->Cambia();
        }
    }
};

std::unique_ptr<Busqueda> Busqueda::Empieza(std::function<void()> despierta, std::string& error) {
    auto n = std::make_unique<Nucleo>();
    n->Despierta = std::move(despierta);
    if (!n->Avahi.Crea(&Nucleo::AlCliente, n.get(), error) || !n->Avahi.Arranca(error)) return nullptr;
    return std::unique_ptr<Busqueda>(new Busqueda(std::move(n)));
}

Busqueda::Busqueda(std::unique_ptr<Nucleo> n) : n_(std::move(n)) {}
Busqueda::~Busqueda() = default;

// Returns a copy made under the lock, so the caller can use it while the list changes.
std::vector<PartidaAnunciada> Busqueda::Partidas() const {
    std::lock_guard<std::mutex> l(n_->M);
    std::vector<PartidaAnunciada> r;
    for (const auto& [clave, p] : n_->Vistas) {
        // The same game seen on two interfaces or protocols is listed once.
        const bool repetida = std::any_of(r.begin(), r.end(), [&](const PartidaAnunciada& q) {
            return q.Nombre == p.Nombre && q.Maquina == p.Maquina && q.Puerto == p.Puerto;
        });
        if (!repetida) r.push_back(p);
    }
    return r;
}

}  // namespace parchis::red

// Run by avahi.sh against an Avahi daemon started for it: a host announced
// on the network is found, with its port and game id, and a guest joins it
// at the address found; the game disappears from the list when the
// announcement ends.
#include <condition_variable>
#include <cstdio>
#include <mutex>

#include "net/Anfitrion.h"
#include "net/Descubrimiento.h"
#include "net/Invitado.h"

using namespace parchis::red;
using namespace std::chrono_literals;

int main() {
    std::string error;
    OpcionesAnfitrion o;
    o.Direccion = "127.0.0.1";
    o.Puerto = 0;
    auto host = Anfitrion::Abre(o, {}, error);
    if (!host) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    auto anuncio = Anuncio::Publica("Partida de prueba", host->Puerto(), host->IdPartida(), error);
    if (!anuncio) {
        std::fprintf(stderr, "no se anuncia: %s\n", error.c_str());
        return 1;
    }
    std::mutex m;
    std::condition_variable cv;
    int cambios = 0;
    auto busqueda = Busqueda::Empieza(
        [&] {
            std::lock_guard<std::mutex> l(m);
            ++cambios;
            cv.notify_all();
        },
        error);
    if (!busqueda) {
        std::fprintf(stderr, "no se busca: %s\n", error.c_str());
        return 1;
    }
    // Waits (at most 20 s) until the list satisfies `cumple`.
    const auto espera = [&](auto cumple) {
        std::unique_lock<std::mutex> l(m);
        return cv.wait_for(l, 20s, [&] { return cumple(busqueda->Partidas()); });
    };
    PartidaAnunciada vista;
    const bool hallada = espera([&](const std::vector<PartidaAnunciada>& v) {
        for (const auto& p : v)
            if (p.IdPartida == host->IdPartida()) {
                vista = p;
                return true;
            }
        return false;
    });
    if (!hallada) {
        std::fprintf(stderr, "la partida anunciada no aparece en la lista\n");
        return 1;
    }
    if (vista.Nombre != "Partida de prueba" || vista.Puerto != host->Puerto() || vista.Direccion != "127.0.0.1") {
        std::fprintf(stderr, "partida mal leída: %s %s:%u\n", vista.Nombre.c_str(), vista.Direccion.c_str(),
                     static_cast<unsigned>(vista.Puerto));
        return 1;
    }
    OpcionesInvitado g;
    g.Direccion = vista.Direccion;
    g.Puerto = vista.Puerto;
    g.Presentacion = Saludo{VersionProtocolo, host->Codigo(), "Eva", "", ""};
    Invitado invitado(g, {});
    if (!host->Espera(20s) || host->Toma().at(0).Que != EventoAnfitrion::Tipo::Llega) {
        std::fprintf(stderr, "el invitado no llega a la partida encontrada\n");
        return 1;
    }
    anuncio.reset();
    if (!espera([](const std::vector<PartidaAnunciada>& v) { return v.empty(); })) {
        std::fprintf(stderr, "la partida sigue en la lista tras dejar de anunciarse\n");
        return 1;
    }
    std::printf("encontrada: %s en %s:%u\n", vista.Nombre.c_str(), vista.Direccion.c_str(),
                static_cast<unsigned>(vista.Puerto));
    return 0;
}

// Run by avahi.sh against an Avahi daemon started for it: a host announced
// on the network is found, with its port and game id, and a guest joins it
// at the address found; the game disappears from the list when the
// announcement ends.
//   prueba_con_avahi                          the host of this process
//   prueba_con_avahi busca PUERTO ID CODIGO   another process's host (the
//                                             headless one): listed with its
//                                             port and id, and joined there
//   prueba_con_avahi sin-demonio PUERTO CODIGO  no daemon: the list says so,
//                                             and the address still joins
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "net/Anfitrion.h"
#include "net/Descubrimiento.h"
#include "net/Invitado.h"
#include "net/Textos.h"

using namespace parchis::red;
using namespace std::chrono_literals;

namespace {

// Joins the host at the address with the code: true once welcomed.
bool Une(const std::string& direccion, unsigned short puerto, const std::string& codigo) {
    std::string limpio;
    for (char c : codigo)
        if (c != '-') limpio += c;
    OpcionesInvitado g;
    g.Direccion = direccion;
    g.Puerto = puerto;
    g.Presentacion = Saludo{VersionProtocolo, limpio, "Eva", "", ""};
    Invitado invitado(g, {});
    const auto hasta = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < hasta) {
        invitado.Espera(1s);
        for (const EventoInvitado& ev : invitado.Toma()) {
            if (ev.Que == EventoInvitado::Tipo::Acogido) {
                invitado.Sale();
                return true;
            }
            if (ev.Que == EventoInvitado::Tipo::Cerrada) {
                std::fprintf(stderr, "el anfitrión cierra: %d %s\n", static_cast<int>(ev.Por), ev.Detalle.c_str());
                return false;
            }
        }
    }
    std::fprintf(stderr, "sin bienvenida en 20 s\n");
    return false;
}

// Another process's host, found in the list with its port and id.
int Busca(unsigned short puerto, const std::string& id, const std::string& codigo) {
    std::mutex m;
    std::condition_variable cv;
    std::string error;
    auto busqueda = Busqueda::Empieza(
        [&] {
            std::lock_guard<std::mutex> l(m);
            cv.notify_all();
        },
        error);
    if (!busqueda) {
        std::fprintf(stderr, "no se busca: %s\n", error.c_str());
        return 1;
    }
    PartidaAnunciada vista;
    {
        std::unique_lock<std::mutex> l(m);
        const bool hallada = cv.wait_for(l, 20s, [&] {
            for (const auto& p : busqueda->Partidas())
                if (p.IdPartida == id) {
                    vista = p;
                    return true;
                }
            return false;
        });
        if (!hallada) {
            std::fprintf(stderr, "la partida %s no aparece en la lista\n", id.c_str());
            return 1;
        }
    }
    if (vista.Puerto != puerto || vista.Direccion != "127.0.0.1" || vista.Nombre.rfind("Parchís en ", 0) != 0) {
        std::fprintf(stderr, "partida mal leída: «%s» %s:%u\n", vista.Nombre.c_str(), vista.Direccion.c_str(),
                     static_cast<unsigned>(vista.Puerto));
        return 1;
    }
    if (!Une(vista.Direccion, vista.Puerto, codigo)) return 1;
    std::printf("encontrada: %s en %s:%u, partida %s\n", vista.Nombre.c_str(), vista.Direccion.c_str(),
                static_cast<unsigned>(vista.Puerto), vista.IdPartida.c_str());
    return 0;
}

// No daemon: the list cannot be had, and says why; the address works.
int SinDemonio(unsigned short puerto, const std::string& codigo) {
    std::string error;
    if (Busqueda::Empieza({}, error)) {
        std::fprintf(stderr, "se busca sin demonio\n");
        return 1;
    }
    if (error != TextoSinAvahi) {
        std::fprintf(stderr, "otro motivo: %s\n", error.c_str());
        return 1;
    }
    if (!Une("127.0.0.1", puerto, codigo)) return 1;
    std::printf("sin demonio: %s\n", error.c_str());
    return 0;
}

int ConSuAnfitrion();

}  // namespace

int main(int argc, char** argv) {
    const auto puerto = [&](int i) { return static_cast<unsigned short>(std::atoi(argv[i])); };
    if (argc == 5 && std::strcmp(argv[1], "busca") == 0) return Busca(puerto(2), argv[3], argv[4]);
    if (argc == 4 && std::strcmp(argv[1], "sin-demonio") == 0) return SinDemonio(puerto(2), argv[3]);
    if (argc != 1) {
        std::fprintf(stderr, "uso: prueba_con_avahi [busca PUERTO ID CODIGO | sin-demonio PUERTO CODIGO]\n");
        return 2;
    }
    return ConSuAnfitrion();
}

namespace {

int ConSuAnfitrion() {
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

}  // namespace

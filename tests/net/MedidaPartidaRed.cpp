// Figures of a whole game on the loopback interface: a headless host with
// one computer seat and three guests, each on its own thread. For every
// order a guest gives, the time until every guest has the host's answer
// (the roll, or the move); and the bytes each guest received, also without
// the faces the rolls carry (as the first protocol sent them). Prints JSON.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include "net/PartidaAnfitriona.h"
#include "tests/net/JugadorRemoto.h"

using namespace parchis;
using namespace parchis::red;
using Reloj_ = std::chrono::steady_clock;

int main(int argc, char** argv) {
    const uint64_t semilla = argc > 1 ? std::stoull(argv[1]) : 1;
    ParGbl e;
    const std::array<bool, 5> remotos{false, true, true, false, true};
    for (int p = 1; p <= NumJugadores; ++p) e.Config.TipoJugador[p] = remotos[static_cast<std::size_t>(p)] ? Persona : Computadora;
    e.Config.PausaEntreJugadas = Encendido;
    e.AplicaAjustes();
    OpcionesAnfitrion o;
    o.Direccion = "127.0.0.1";
    o.Puerto = 0;
    std::string error;
    auto red = Anfitrion::Abre(o, [] {}, error);
    if (!red) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    Aleatorio azar(semilla);
    PartidaAnfitriona partida(e, azar, PresupuestoMaestro{}, *red, remotos);
    std::atomic<bool> parar{false}, acabo{false};
    std::thread host([&] {
        partida.Juega(parar);
        red->Termina();
        acabo = true;
    });

    std::mutex m;
    Reloj_::time_point t0;
    std::size_t esperado = 0;
    std::array<bool, 3> visto{};
    bool midiendo = false;
    std::vector<double> ms;
    std::size_t bytesCaras = 0;  // ,"caras":[...] of every roll, at every guest
    std::vector<std::unique_ptr<prueba::JugadorRemoto>> g;
    for (int i = 0; i < 3; ++i) {
        g.push_back(std::make_unique<prueba::JugadorRemoto>(red->Puerto(), red->Codigo(), "G" + std::to_string(i), i + 1));
        g.back()->AlOrdenar = [&](const OrdenRemota& orden) {
            std::lock_guard<std::mutex> l(m);
            t0 = Reloj_::now();
            esperado = orden.Que == OrdenRemota::Tipo::Tira ? Mensaje(Tirada{}).index() : Mensaje(JugadaHecha{}).index();
            visto = {};
            midiendo = true;
        };
        g.back()->AlRecibir = [&, i](const Mensaje& r) {
            std::lock_guard<std::mutex> l(m);
            // Each face is one digit: `,"caras":[` and `]` (11), the faces and their commas.
            if (const auto* t = std::get_if<Tirada>(&r)) bytesCaras += 11 + 2 * t->Caras.size() - 1;
            if (!midiendo || r.index() != esperado || visto[static_cast<std::size_t>(i)]) return;
            visto[static_cast<std::size_t>(i)] = true;
            if (std::all_of(visto.begin(), visto.end(), [](bool v) { return v; })) {
                ms.push_back(std::chrono::duration<double, std::milli>(Reloj_::now() - t0).count());
                midiendo = false;
            }
        };
    }
    // Each guest waits for its host's events on its own thread, as a
    // program's loop would; the one that looks sends the order.
    std::vector<std::thread> hilos;
    for (auto& j : g)
        hilos.emplace_back([&j] {
            const auto fin = Reloj_::now() + std::chrono::seconds(120);
            while (!j->Cerrada && Reloj_::now() < fin) {
                j->red->Espera(std::chrono::milliseconds(100));
                j->Mira();
            }
        });
    for (auto& h : hilos) h.join();
    parar = true;
    host.join();
    std::sort(ms.begin(), ms.end());
    const auto q = [&](double f) { return ms.empty() ? 0.0 : ms[std::min(ms.size() - 1, static_cast<std::size_t>(f * ms.size()))]; };
    std::size_t bytes = 0;
    for (auto& j : g) bytes += j->Bytes;
    std::printf("{\"ordenes\":%zu,\"mediana_ms\":%.3f,\"p99_ms\":%.3f,\"maximo_ms\":%.3f,\"bytes_por_invitado\":%zu,"
                "\"sin_caras_por_invitado\":%zu,\"desfase\":%s}\n",
                ms.size(), q(0.5), q(0.99), ms.empty() ? 0.0 : ms.back(), bytes / 3, (bytes - bytesCaras) / 3,
                (g[0]->copia.Desfase || g[1]->copia.Desfase || g[2]->copia.Desfase) ? "true" : "false");
    return 0;
}

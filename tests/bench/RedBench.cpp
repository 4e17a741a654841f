// Play between machines on the loopback interface: an order from a guest to
// the host's loop and the host's answer back to all three guests, and the
// codec on the largest message.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "net/Anfitrion.h"
#include "net/Codec.h"
#include "net/Invitado.h"

namespace parchis::red {
namespace {

using namespace std::chrono_literals;

// Waits in rounds of up to 10 s until there is something to take, so the caller never gets an
// empty vector. It returns the first batch that arrives, whatever its size.
template <class T>
auto EsperaEventos(T& extremo) {
    for (;;) {
        extremo.Espera(10s);
        auto v = extremo.Toma();
        if (!v.empty()) return v;
    }
}

void OrdenDeIdaYVuelta(benchmark::State& estado) {
    OpcionesAnfitrion o;
    o.Direccion = "127.0.0.1";
    // Port 0 lets the system pick a free one; the guests read the real number from host->Puerto()
    // below.
    o.Puerto = 0;
    std::string error;
    auto host = Anfitrion::Abre(o, {}, error);
    std::vector<std::unique_ptr<Invitado>> invitados;
    // Guests join one at a time: the next one is created only after the host has welcomed this one
    // and something has reached it, so guest i is the one given {i}.
    for (int i = 1; i <= MaximoInvitados; ++i) {
        OpcionesInvitado g;
        g.Direccion = "127.0.0.1";
        g.Puerto = host->Puerto();
        g.Presentacion = Saludo{VersionProtocolo, host->Codigo(), "Eva", "", ""};
        invitados.push_back(std::make_unique<Invitado>(g, std::function<void()>{}));
        for (const auto& e : EsperaEventos(*host))
            host->Acoge(e.Conexion, Bienvenida{VersionProtocolo, host->IdPartida(), std::string(32, 'a'), {i}});
        EsperaEventos(*invitados.back());
    }
    std::vector<double> tiempos;
    for (auto _ : estado) {
        const auto t0 = std::chrono::steady_clock::now();
        // The host plays no game here: it takes the order and answers with a fixed roll, so the
        // time is that of the messages alone. The round ends when the last of the guests has its
        // copy.
        invitados[0]->Envia(OrdenRemota{OrdenRemota::Tipo::Tira, 1});
        EsperaEventos(*host);
        host->EnviaATodos(Tirada{1, 5, {2, 4, 6, 1, 3, 6, 2, 4, 1, 5}});
        for (auto& g : invitados) EsperaEventos(*g);
        tiempos.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(tiempos.begin(), tiempos.end());
    if (!tiempos.empty()) {
        // Both indices stay below the size: 200 samples give positions 100 and 198, a single
        // sample gives 0 for both.
        estado.counters["mediana_us"] = tiempos[tiempos.size() / 2];
        estado.counters["p99_us"] = tiempos[tiempos.size() * 99 / 100];
    }
    host->Termina();
}
// Most of a round is spent waiting, which costs this thread little processor time, so the clock on
// the wall must drive the measurement.
BENCHMARK(OrdenDeIdaYVuelta)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The whole game of 32,767 records, as the host sends it on a join.
void PartidaMasLarga(benchmark::State& estado) {
    std::string t;
    for (int p = 1; p <= 4; ++p) t += "4,0,0,0,0,0,\"Ana\",50,1,1\r\n";
    t += "\"" + std::string(600, ' ') + "\"\r\n-1,32767,2,#TRUE#,0,1,1,2,1,1,2,1,1,1,50\r\n";
    for (int i = 1; i < 32767; ++i) t += "\"115 51  0  50000\"\r\n";
    const Mensaje m = PartidaEntera{t, false, 0};
    std::size_t bytes = 0;
    for (auto _ : estado) {
        const std::string linea = Codifica(m);
        // The view leaves out the last character of the line without copying the text, while the
        // byte counter includes it.
        const Lectura r = Decodifica(std::string_view(linea).substr(0, linea.size() - 1), Origen::Anfitrion);
        benchmark::DoNotOptimize(r);
        bytes = linea.size();
    }
    estado.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(PartidaMasLarga)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace parchis::red

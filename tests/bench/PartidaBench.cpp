// A whole computer game through the real turn loop, headless.
#include <benchmark/benchmark.h>

#include "core/Comienzo.h"
#include "core/Directo.h"
#include "core/InterfazAutomatica.h"
#include "core/Juego.h"

namespace {

class SinLista : public parchis::InterfazAutomatica {
public:
    bool ConLista() const override { return false; }
    bool Muestra() const override { return false; }
};

// Each iteration builds its own state, generator and interface, so no game inherits anything from
// the one before. The seed restarts at 1 on every call and rises by one per game: the three levels
// play from the same seeds 1, 2, 3 and so on, and their rates can be compared.
void JuegaPartidas(benchmark::State& estado, int nivel) {
    uint64_t semilla = 1;
    for (auto _ : estado) {
        parchis::ParGbl e;
        for (int p = 1; p <= 4; ++p) e.Config.NivelJugador[p] = nivel;
        e.AplicaAjustes();
        parchis::Aleatorio azar(semilla++);
        SinLista ui;
        parchis::Juego j{e, ui, azar};
        parchis::PreparaPartida(j);
        Corre(j, parchis::EmpiezaPartida(j));
        benchmark::DoNotOptimize(e.Tablero.FichasEnMeta);
    }
    // kIsRate divides the count by the measured time: 50 games in 2 seconds show as 25.
    estado.counters["partidas/s"] = benchmark::Counter(double(estado.iterations()), benchmark::Counter::kIsRate);
}

void BM_PartidaNivel100(benchmark::State& estado) { JuegaPartidas(estado, 100); }
void BM_PartidaNivel50(benchmark::State& estado) { JuegaPartidas(estado, 50); }
void BM_PartidaNivel0(benchmark::State& estado) { JuegaPartidas(estado, 0); }

BENCHMARK(BM_PartidaNivel100);
BENCHMARK(BM_PartidaNivel50);
BENCHMARK(BM_PartidaNivel0);

}  // namespace

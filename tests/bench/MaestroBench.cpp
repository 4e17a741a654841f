// The Maestro's decisions on one core: playouts a second, and the time of
// one decision with a given budget, at a real choice taken from a seeded game.
#include <benchmark/benchmark.h>

#include "core/Acciones.h"
#include "core/Comienzo.h"
#include "core/Directo.h"
#include "core/InterfazAutomatica.h"
#include "core/Juego.h"
#include "core/Maestro.h"

namespace {

using namespace parchis;

// The state at the first real choice of Amarillo (played as a person, the
// others at level 80) from record `desde` on.
ParGbl Eleccion(uint64_t semilla, int desde) {
    struct Toma : InterfazAutomatica {
        ParGbl Estado;
        int Desde = 0;
        bool Tomado = false;
        std::optional<Orden> Ordena(ParGbl& e, const Espera& w) override {
            if (!Tomado && w.Que == Espera::Tipo::Jugada && e.Turno.NumJugada >= Desde) {
                Estado = e;
                Tomado = true;
                e.Turno.PartidaEnCurso = false;
            }
            return InterfazAutomatica::Ordena(e, w);
        }
        bool ConLista() const override { return false; }
    } ui;
    ui.Desde = desde;
    ParGbl e;
    for (int p = 1; p <= NumJugadores; ++p) e.Config.NivelJugador[p] = 80;
    e.Config.TipoJugador[1] = Persona;
    e.Config.PausaEntreJugadas = Apagado;
    e.AplicaAjustes();
    Aleatorio azar(semilla);
    Juego j{e, ui, azar};
    PreparaPartida(j);
    Corre(j, EmpiezaPartida(j));
    return ui.Estado;
}

void Decide(benchmark::State& estado, int desde, int partidas, int horizonte) {
    const ParGbl e = Eleccion(3, desde);
    OpcionesMaestro o;
    o.Partidas = partidas;
    o.Hilos = 1;
    o.Horizonte = horizonte;
    long long simuladas = 0;
    for (auto _ : estado) {
        ++o.Semilla;
        const parchis::Eleccion m = EligeMaestro(e, o);
        simuladas += m.Partidas;
        benchmark::DoNotOptimize(m);
    }
    estado.counters["simuladas/s"] = benchmark::Counter(double(simuladas), benchmark::Counter::kIsRate);
    estado.counters["simuladas/decision"] = double(simuladas) / double(estado.iterations());
}

// Early, middle and late in a game, with a level-100 budget: playouts
// stopped at the horizon of 20 records, and played to the end (horizon 0).
void BM_MaestroDecisionInicio(benchmark::State& estado) { Decide(estado, 20, 2000, 20); }
void BM_MaestroDecisionMitad(benchmark::State& estado) { Decide(estado, 150, 2000, 20); }
void BM_MaestroDecisionFinal(benchmark::State& estado) { Decide(estado, 280, 2000, 20); }
void BM_MaestroHastaElFinalInicio(benchmark::State& estado) { Decide(estado, 20, 2000, 0); }
void BM_MaestroHastaElFinalMitad(benchmark::State& estado) { Decide(estado, 150, 2000, 0); }
void BM_MaestroHastaElFinalFinal(benchmark::State& estado) { Decide(estado, 280, 2000, 0); }
BENCHMARK(BM_MaestroDecisionInicio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaestroDecisionMitad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaestroDecisionFinal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaestroHastaElFinalInicio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaestroHastaElFinalMitad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaestroHastaElFinalFinal)->Unit(benchmark::kMillisecond);

}  // namespace

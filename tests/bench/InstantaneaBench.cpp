// The copy of the settings taken at every roll point and every wait of the
// turn loop: its cost for a game of a given number of records.
#include <benchmark/benchmark.h>

#include "core/Estado.h"
#include "files/Instantanea.h"

namespace parchis {
namespace {

void BM_TomaInstantanea(benchmark::State& estado) {
    ParGbl e;
    e.Turno.PartidaEnCurso = true;
    e.Turno.NumJugada = static_cast<int>(estado.range(0)) + 1;
    e.Historial.Jugadas.assign(static_cast<size_t>(e.Turno.NumJugada) + 41, RegistroJugada{1, 1, 5, 5, 1, 5, 10, 0, false, 0, true});
    InstantaneaConfiguracion copia;
    for (auto _ : estado) {
        copia.Toma(e);
        benchmark::DoNotOptimize(copia);
    }
}
BENCHMARK(BM_TomaInstantanea)->Arg(300)->Arg(3000)->Arg(32766)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace parchis

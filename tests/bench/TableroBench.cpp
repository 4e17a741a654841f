// Painting speed of the board and the memory of the main window's surfaces.
#include <benchmark/benchmark.h>

#include "board/ColoresTablero.h"
#include "board/Mesa.h"

using namespace parchis;

// The empty board at 1920 x 1080, from a cleared window each time.
static void BM_DibujaTableroVacio1920(benchmark::State& state) {
    Mesa mesa(1920, 1080);
    for (auto _ : state) {
        state.PauseTiming();
        mesa.Ventana().Rellena(ColorFondoMesa);
        state.ResumeTiming();
        mesa.DibujaTablero();
        benchmark::DoNotOptimize(mesa.Ventana().Pixeles());
    }
}
BENCHMARK(BM_DibujaTableroVacio1920)->Unit(benchmark::kMillisecond);

// Opening the window as a whole: board, keeping it, name plates.
static void BM_AbreMesa1920(benchmark::State& state) {
    Ajustes ajustes;
    for (auto _ : state) {
        Mesa mesa(1920, 1080);
        mesa.Abre(ajustes);
        benchmark::DoNotOptimize(mesa.Ventana().Pixeles());
    }
}
BENCHMARK(BM_AbreMesa1920)->Unit(benchmark::kMillisecond);

// One frame of a sliding piece: the square of side d + 1 under the previous
// frame back from the snapshot, then the piece at its new place.
static void BM_FotogramaFichaDeslizante(benchmark::State& state) {
    Mesa mesa(1920, 1080);
    mesa.Abre(Ajustes{});
    mesa.GuardaTableroLleno();
    const int d = mesa.G.DiametroFicha, r = d / 2;
    const Posicion inicio = mesa.G.PosicionCasilla(1, 0, 0, 0);
    const int x = inicio.PosX;
    int y = inicio.PosY, yAnterior = y;
    for (auto _ : state) {
        mesa.RestauraDeLleno(x - r, yAnterior - r, d + 1, d + 1);
        yAnterior = y;
        mesa.DibujaFicha(x, y, 2);
        y = y > 200 ? y - 3 : inicio.PosY;
        benchmark::DoNotOptimize(mesa.Ventana().Pixeles());
    }
}
BENCHMARK(BM_FotogramaFichaDeslizante)->Unit(benchmark::kMicrosecond);

// A die face (the roll's animation draws ten of them).
static void BM_DibujaDado(benchmark::State& state) {
    Mesa mesa(1920, 1080);
    mesa.Abre(Ajustes{});
    int n = 0;
    for (auto _ : state) {
        mesa.DibujaDado(1, n % 6 + 1);
        ++n;
        benchmark::DoNotOptimize(mesa.Ventana().Pixeles());
    }
}
BENCHMARK(BM_DibujaDado)->Unit(benchmark::kMicrosecond);

// Memory of the window's client area and the two stored pictures at
// 1920 x 1080, reported as counters.
static void BM_MemoriaSuperficies1920(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        Mesa mesa(1920, 1080);
        // Both stored pictures made, as in a game once a piece has slid.
        mesa.GuardaTableroVacio();
        mesa.GuardaTableroLleno();
        bytes = mesa.MemoriaSuperficies();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_MemoriaSuperficies1920)->Unit(benchmark::kMillisecond)->Iterations(3);

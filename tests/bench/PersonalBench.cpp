// Opening the settings window to its first frame on a 1920 x 1080 screen,
// over a full-screen window as the main window lies under it.
#include <benchmark/benchmark.h>

#include <memory>

#include "tests/ui/PantallaPrueba.h"
#include "ui/Personal.h"

namespace {

using namespace parchis;

void BM_AbrePersonal(benchmark::State& state) {
    prueba::PantallaPrueba p(1920, 1080);
    Escritorio d(p);
    ParGbl e;
    Sonido sonido(std::make_unique<SalidaMuda>());
    Contexto ctx{d, e, sonido};
    Ventana fondo(1920, 1080, 0xC0FFFF);
    d.Abre(fondo);
    d.Presenta();
    for (auto _ : state) {
        Personal v(ctx);
        d.Abre(v);
        d.Presenta();
        benchmark::DoNotOptimize(p.Imagen().Punto(960, 540));
        state.PauseTiming();
        d.Cierra(v);
        d.Presenta();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AbrePersonal)->Unit(benchmark::kMillisecond);

}  // namespace

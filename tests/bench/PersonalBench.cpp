// Opening the settings window to its first frame on a 1920 x 1080 and a
// 3840 x 2160 screen, over a full-screen window as the main window lies
// under it.
#include <benchmark/benchmark.h>

#include <memory>

#include "tests/ui/PantallaPrueba.h"
#include "ui/Personal.h"

namespace {

using namespace parchis;

void BM_AbrePersonal(benchmark::State& state) {
    const int ancho = static_cast<int>(state.range(0)), alto = static_cast<int>(state.range(1));
    prueba::PantallaPrueba p(ancho, alto);
    Escritorio d(p);
    ParGbl e;
    Sonido sonido(std::make_unique<SalidaMuda>());
    Contexto ctx{d, e, sonido};
    Ventana fondo(ancho, alto, 0xC0FFFF);
    d.Abre(fondo);
    d.Presenta();
    for (auto _ : state) {
        Personal v(ctx);
        d.Abre(v);
        d.Presenta();
        benchmark::DoNotOptimize(p.Imagen().Punto(ancho / 2, alto / 2));
        state.PauseTiming();
        d.Cierra(v);
        d.Presenta();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AbrePersonal)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

}  // namespace

// The splash on a 3840 x 2160 screen: its frame drawn at the scale, the
// window made, and the scaled reduction that both lean on.
#include <benchmark/benchmark.h>

#include "platform/Escala.h"
#include "ui/Careta.h"

namespace {

using namespace parchis;

void BM_MarcoCaretaEscalado(benchmark::State& state) {
    const Escala e = Escala::DePantalla(3840, 2160);
    for (auto _ : state) benchmark::DoNotOptimize(DibujaMarcoCareta(e).Punto(10, 10));
}
BENCHMARK(BM_MarcoCaretaEscalado)->Unit(benchmark::kMillisecond);

void BM_CaretaEscalada(benchmark::State& state) {
    for (auto _ : state) {
        Careta c(3840, 2160);
        benchmark::DoNotOptimize(c.Pic_Todos.Sup.Punto(10, 10));
    }
}
BENCHMARK(BM_CaretaEscalada)->Unit(benchmark::kMillisecond);

// A supersampled picture (3 x, with smooth and flat parts) reduced to 2.8125 x.
void BM_ReducidaA(benchmark::State& state) {
    Superficie s(969, 627, 0x102030);
    for (int y = 0; y < s.Alto(); ++y)
        for (int x = 0; x < s.Ancho(); ++x)
            if ((x / 7 + y / 5) % 3 == 0) s.PonPunto(x, y, static_cast<Color>(x * 977 + y * 131) & 0xFFFFFF);
    for (auto _ : state) benchmark::DoNotOptimize(s.ReducidaA(908, 587).Punto(5, 5));
}
BENCHMARK(BM_ReducidaA)->Unit(benchmark::kMillisecond);

}  // namespace

// The raster's costly operations at full-screen size.
#include <benchmark/benchmark.h>

#include "platform/Superficie.h"
#include "platform/Texto.h"

namespace parchis {
namespace {

// No pixel has the border colour 0x000000, so the fill spreads from the centre over the whole
// surface. The colour alternates, blue first, so that each call has every pixel to change.
void BM_RellenoPantallaCompleta(benchmark::State& estado) {
    Superficie s(1920, 1080, 0xFFFFFF);
    Color colores[2] = {0xFF0000, 0x0000FF};
    int k = 0;
    for (auto _ : estado) {
        s.Relleno(960, 540, 0x000000, colores[k ^= 1]);
        benchmark::DoNotOptimize(s.Pixeles());
    }
    // Counts 2,073,600 pixels a call, so the report also gives a speed per pixel.
    estado.SetItemsProcessed(estado.iterations() * 1920 * 1080);
}
BENCHMARK(BM_RellenoPantallaCompleta)->Unit(benchmark::kMillisecond);

// A goal triangle's worth of pixels on a full-screen board: the cost must
// follow the region, not the surface.
void BM_RellenoPequenoEnPantallaCompleta(benchmark::State& estado) {
    Superficie s(1929, 1082, 0xFFFFFF);
    // The black outline holds in the fill that starts at its centre, about 100 by 60 pixels.
    s.Caja(900, 500, 1000, 560, 0x000000);
    Color colores[2] = {0xFF0000, 0x0000FF};
    int k = 0;
    for (auto _ : estado) {
        s.Relleno(950, 530, 0x000000, colores[k ^= 1]);
        benchmark::DoNotOptimize(s.Pixeles());
    }
}
BENCHMARK(BM_RellenoPequenoEnPantallaCompleta)->Unit(benchmark::kMicrosecond);

void BM_RellenoSuperficiePantallaCompleta(benchmark::State& estado) {
    Superficie s(1920, 1080, 0xFFFFFF);
    Color colores[2] = {0xFFFFFF, 0x0000FF};
    int k = 0;
    for (auto _ : estado) {
        // Here the fill is told which colour to replace, so it must be the one the last call left:
        // white to blue with k at 0, then blue to white. That is why k changes only after the
        // call.
        s.RellenoSuperficie(960, 540, colores[k], colores[k ^ 1]);
        k ^= 1;
        benchmark::DoNotOptimize(s.Pixeles());
    }
    estado.SetItemsProcessed(estado.iterations() * 1920 * 1080);
}
BENCHMARK(BM_RellenoSuperficiePantallaCompleta)->Unit(benchmark::kMillisecond);

// The main window's stored board is screen width + 9 by screen height + 2.
void BM_CopiaPantallaCompleta(benchmark::State& estado) {
    const Superficie origen(1929, 1082, 0xB05000);
    Superficie destino(1929, 1082, 0xFFFFFF);
    for (auto _ : estado) {
        destino.Copia(origen, 0, 0);
        benchmark::DoNotOptimize(destino.Pixeles());
    }
}
BENCHMARK(BM_CopiaPantallaCompleta)->Unit(benchmark::kMicrosecond);

// One frame of a sliding piece: restore a square of side DiametroFicha + 1, draw the piece.
void BM_CopiaCuadradoYFicha(benchmark::State& estado) {
    const Superficie origen(1929, 1082, 0xB05000);
    Superficie destino(1929, 1082, 0xFFFFFF);
    int x = 100;
    for (auto _ : estado) {
        // The square has side 2 * 14 + 1 = 29 and is restored before x moves, so it wipes the
        // piece drawn by the previous iteration: at x = 100 it covers columns 86 to 114. Moving x
        // first would leave a trail.
        destino.Copia(origen, x - 14, 500, 29, 29, x - 14, 500);
        x = x >= 1800 ? 100 : x + 5;
        destino.Circulo(x, 514, 14, 0x000000, 0xFF0000);
        destino.Arco(x, 514, 14, 1.0, 3.5, 0xC0C0C0);
        benchmark::DoNotOptimize(destino.Pixeles());
    }
}
BENCHMARK(BM_CopiaCuadradoYFicha)->Unit(benchmark::kMicrosecond);

void BM_TextoDeUnNombre(benchmark::State& estado) {
    // Made outside the loop, so that creating the font is not timed.
    const Fuente f("Arial", 10);
    Superficie s(200, 40, 0xB05000);
    for (auto _ : estado) {
        const int w = f.Ancho("Amarillo");
        s.Texto(10, 5, "Amarillo", f, 0x000000);
        // The yellow name goes one pixel right and down over the black one, which stays visible as
        // an edge; the order of the two calls matters.
        s.Texto(11, 6, "Amarillo", f, 0xFFFF00);
        benchmark::DoNotOptimize(w);
    }
}
BENCHMARK(BM_TextoDeUnNombre)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace parchis

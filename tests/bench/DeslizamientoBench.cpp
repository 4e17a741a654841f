// One frame of a piece's slide as the program draws it at 1920 x 1080: the
// background restored under the piece, the piece drawn one step further,
// and the desktop presenting the changed rectangle through the real SDL
// screen. Meaningful under a real X server (DISPLAY set, SDL_VIDEODRIVER=x11):
//   bench_parchis --benchmark_filter=Deslizamiento
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/SalidaSonido.h"
#include "platform/SdlPantalla.h"
#include "ui/VentanaMesa.h"

namespace parchis {
namespace {

void BM_DeslizamientoUnFotograma(benchmark::State& estado) {
    std::unique_ptr<PantallaSdl> pantalla;
    try {
        pantalla = std::make_unique<PantallaSdl>(Superficie());
    } catch (const ErrorPantalla& e) {
        estado.SkipWithError(e.Detalle().c_str());
        return;
    }
    Escritorio escritorio(*pantalla);
    ParGbl e;
    VaciaTablero(e);
    Sonido sonido(std::make_unique<SalidaMuda>());
    Contexto ctx{escritorio, e, sonido};
    VentanaMesa mesa(ctx);
    mesa.AbreMesa();
    escritorio.Abre(mesa);
    mesa.Activa();
    escritorio.Presenta();
    Mesa& tablero = mesa.Tablero();
    tablero.GuardaTableroLleno();
    const Geometria& g = mesa.G();
    const int d = g.DiametroFicha;
    const Posicion desde = g.PosicionCasilla(1, 1, 0, 0), hasta = g.PosicionCasilla(8, 1, 0, 0);
    int y = desde.PosY;
    for (auto _ : estado) {
        tablero.RestauraDeLleno(desde.PosX - d / 2, y - d / 2, d + 1, d + 1);
        y = y - 5 < hasta.PosY ? desde.PosY : y - 5;
        tablero.DibujaFicha(desde.PosX, y, 1);
        escritorio.Presenta();
    }
    estado.SetLabel(std::to_string(pantalla->Ancho()) + " x " + std::to_string(pantalla->Alto()));
}
BENCHMARK(BM_DeslizamientoUnFotograma)
    ->Iterations(1)->Repetitions(1000)->ReportAggregatesOnly(true)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace parchis

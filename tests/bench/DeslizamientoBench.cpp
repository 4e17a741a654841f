// One frame of a piece's slide as the program draws it at 1920 x 1080: the
// background restored under the piece, the piece drawn one step further,
// and the desktop presenting the changed rectangle through the real SDL
// screen. Meaningful under a real X server (DISPLAY set, SDL_VIDEODRIVER=x11):
//   bench_parchis --benchmark_filter=Deslizamiento
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/SalidaSonido.h"
#include "platform/SdlPantalla.h"
#include "ui/VentanaMesa.h"

namespace parchis {
namespace {

// The main window open on the real screen, made once for every repetition.
struct Escena {
    std::unique_ptr<PantallaSdl> Pantalla;
    std::unique_ptr<Escritorio> Desktop;
    ParGbl Estado;
    Sonido Sonidos{std::make_unique<SalidaMuda>()};
    std::unique_ptr<Contexto> Ctx;
    std::unique_ptr<VentanaMesa> Ventana;
    std::string Error;
    int Y = 0;
};

Escena& LaEscena() {
    static Escena e = [] {
        Escena e;
        try {
            e.Pantalla = std::make_unique<PantallaSdl>(Superficie());
        } catch (const ErrorPantalla& error) {
            e.Error = error.Detalle();
            return e;
        }
        VaciaTablero(e.Estado.Tablero);
        e.Desktop = std::make_unique<Escritorio>(*e.Pantalla);
        e.Ctx = std::make_unique<Contexto>(Contexto{*e.Desktop, e.Estado, e.Sonidos});
        e.Ventana = std::make_unique<VentanaMesa>(*e.Ctx);
        e.Ventana->AbreMesa();
        e.Desktop->Abre(*e.Ventana);
        e.Ventana->Activa();
        e.Desktop->Presenta();
        e.Ventana->Tablero().GuardaTableroLleno();
        return e;
    }();
    return e;
}

void BM_DeslizamientoUnFotograma(benchmark::State& estado) {
    Escena& e = LaEscena();
    if (!e.Ventana) {
        estado.SkipWithError(e.Error.c_str());
        return;
    }
    Mesa& tablero = e.Ventana->Tablero();
    const Geometria& g = e.Ventana->G();
    const int d = g.DiametroFicha;
    const Posicion desde = g.PosicionCasilla(1, 1, 0, 0), hasta = g.PosicionCasilla(8, 1, 0, 0);
    if (e.Y == 0) e.Y = desde.PosY;
    for (auto _ : estado) {
        tablero.RestauraDeLleno(desde.PosX - d / 2, e.Y - d / 2, d + 1, d + 1);
        e.Y = e.Y - 5 < hasta.PosY ? desde.PosY : e.Y - 5;
        tablero.DibujaFicha(desde.PosX, e.Y, 1);
        e.Desktop->Presenta();
    }
    estado.SetLabel(std::to_string(e.Pantalla->Ancho()) + " x " + std::to_string(e.Pantalla->Alto()));
}
BENCHMARK(BM_DeslizamientoUnFotograma)
    ->Iterations(1)->Repetitions(1000)->ReportAggregatesOnly(true)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace parchis

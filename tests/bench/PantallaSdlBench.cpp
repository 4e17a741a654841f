// Sending the screen's picture to the window: one small rectangle (a piece
// moving) and the whole screen, each timed one call at a time so that the
// median is that of single calls; and the resident memory with the window
// open. Meaningful under a real X server (DISPLAY set, SDL_VIDEODRIVER=x11):
//   bench_parchis --benchmark_filter=Presenta
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "platform/SdlPantalla.h"

namespace parchis {
namespace {

struct Escena {
    std::unique_ptr<PantallaSdl> Pantalla;
    Superficie Imagen;
    std::string Error;
};

Escena& LaEscena() {
    static Escena escena = [] {
        Escena e;
        try {
            e.Pantalla = std::make_unique<PantallaSdl>(Superficie());
            e.Imagen = Superficie(e.Pantalla->Ancho(), e.Pantalla->Alto(), 0xC0FFFF);
            e.Imagen.CajaLlena(10, 10, 200, 200, 0xB05000);
        } catch (const ErrorPantalla& error) {
            e.Error = error.Detalle();
        }
        return e;
    }();
    return escena;
}

void Presenta(benchmark::State& estado, Rectangulo zona) {
    Escena& e = LaEscena();
    if (!e.Pantalla) {
        estado.SkipWithError(e.Error.c_str());
        return;
    }
    if (zona.Ancho == 0) zona = {0, 0, e.Pantalla->Ancho(), e.Pantalla->Alto()};
    for (auto _ : estado) e.Pantalla->Presenta(e.Imagen, std::span(&zona, 1));
    estado.SetLabel(std::to_string(e.Pantalla->Ancho()) + " x " + std::to_string(e.Pantalla->Alto()));
}

void BM_PresentaRectangulo50(benchmark::State& estado) { Presenta(estado, {300, 200, 50, 50}); }
BENCHMARK(BM_PresentaRectangulo50)
    ->Iterations(1)->Repetitions(1000)->ReportAggregatesOnly(true)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_PresentaPantallaCompleta(benchmark::State& estado) { Presenta(estado, {}); }
BENCHMARK(BM_PresentaPantallaCompleta)
    ->Iterations(1)->Repetitions(1000)->ReportAggregatesOnly(true)->UseRealTime()->Unit(benchmark::kMicrosecond);

double VmRssMb() {
    std::ifstream f("/proc/self/status");
    std::string linea;
    while (std::getline(f, linea))
        if (linea.rfind("VmRSS:", 0) == 0) return std::stod(linea.substr(6)) / 1024.0;
    return 0;
}

// Run alone (filter it) for the figure of a program that only opened the window.
void BM_PresentaMemoriaResidente(benchmark::State& estado) {
    Escena& e = LaEscena();
    if (!e.Pantalla) {
        estado.SkipWithError(e.Error.c_str());
        return;
    }
    const Rectangulo todo{0, 0, e.Pantalla->Ancho(), e.Pantalla->Alto()};
    for (auto _ : estado) e.Pantalla->Presenta(e.Imagen, std::span(&todo, 1));
    estado.counters["VmRSS_MB"] = VmRssMb();
}
BENCHMARK(BM_PresentaMemoriaResidente)->Iterations(1);

}  // namespace
}  // namespace parchis

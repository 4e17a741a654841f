// Opening the history window over a full-screen main window, from reading
// the file to its first frame on the screen.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "files/Historico.h"
#include "tests/ui/PantallaPrueba.h"
#include "ui/Historic.h"

namespace parchis {
namespace {

// The process id in the name keeps two runs at once from sharing a file. The stream closes on
// return, so the records are on disk before the caller reads them; the caller removes the file.
std::filesystem::path FicheroDe(int registros) {
    const auto p = std::filesystem::temp_directory_path() /
                   ("bench_historic_" + std::to_string(registros) + "_" + std::to_string(::getpid()));
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    // The remainders keep each date valid, with days stopping at 28 for February's sake: record 13
    // is dated 14 February, 13:13, by Jugador3.
    for (int i = 0; i < registros; ++i)
        f << RegistroHistorico({2026, 1 + i % 12, 1 + i % 28, i % 24, i % 60}, "Jugador" + std::to_string(i % 10),
                               {"Azul", "Rojo", "Verde"}, i % 1000);
    return p;
}

void AbreHastaElPrimerCuadro(benchmark::State& estado) {
    const int ancho = static_cast<int>(estado.range(0)), alto = static_cast<int>(estado.range(1));
    const int registros = static_cast<int>(estado.range(2));
    const auto fichero = FicheroDe(registros);
    prueba::PantallaPrueba pantalla(ancho, alto);
    Escritorio escritorio(pantalla);
    Ventana mesa(ancho, alto, 0x008000);
    escritorio.Abre(mesa);
    // Painted before the loop, so that the first timed frame does not pay for the main window.
    escritorio.Presenta();
    ParGbl juego;
    Sonido sonido(std::make_unique<SalidaMuda>());
    Contexto ctx{escritorio, juego, sonido};
    for (auto _ : estado) {
        const auto t0 = std::chrono::steady_clock::now();
        Historic h(ctx, LeeHistorico(fichero), SeparadorDecimal());
        escritorio.Abre(h);
        h.Activa();
        escritorio.Presenta();
        const auto t1 = std::chrono::steady_clock::now();
        // Only the span from reading the file to the presented frame is reported; closing the
        // window and repainting what it covered come after t1. This needs UseManualTime in the
        // registration below.
        estado.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        escritorio.Cierra(h);
        escritorio.Presenta();
    }
    std::filesystem::remove(fichero);
}
// The arguments are width, height and number of records. The first and third cases differ only in
// the records, which shows what a long file costs.
BENCHMARK(AbreHastaElPrimerCuadro)
    ->Args({1920, 1080, 20})
    ->Args({800, 600, 20})
    ->Args({1920, 1080, 40000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Turning a page: the page drawn again and sent to the screen.
void GiraPagina(benchmark::State& estado) {
    prueba::PantallaPrueba pantalla(1920, 1080);
    Escritorio escritorio(pantalla);
    ParGbl juego;
    juego.Config.VelocidadJuego = 100;
    Sonido sonido(std::make_unique<SalidaMuda>());
    Contexto ctx{escritorio, juego, sonido};
    std::vector<std::string> registros;
    for (int i = 0; i < 20; ++i) registros.push_back(RegistroHistorico({}, "Ana", {"Luis", "Pepe"}, i));
    Historic h(ctx, registros, ".");
    escritorio.Abre(h);
    escritorio.Presenta();
    int k = 0;
    for (auto _ : estado) {
        // Even k asks for 11 and odd k for 19, so two calls running never draw the same page.
        h.DibujaPagina(k++ % 2 ? 19 : 11);
        escritorio.Presenta();
    }
}
BENCHMARK(GiraPagina)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace parchis

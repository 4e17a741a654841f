// parchis-util torneo: many computer games, their totals, speed and a
// fingerprint of every record played.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include "tools/OpcionesPartida.h"
#include "tools/PartidaAutomatica.h"

namespace parchis::util {

namespace {

// Plays n games on several threads and then totals them on one. Every result is stored under its
// game number, so the totals are gathered in the same order however the threads shared the work.
int Torneo(const std::vector<std::string>& lista) {
    auto opciones = OpcionesDeJuego;
    opciones.insert({"--partidas", "--semilla", "--hilos"});
    const Argumentos args(lista, opciones, {"--verifica"});
    args.MaximoPosicionales(0);
    if (!args.Texto("--partidas")) throw ErrorArgumentos("falta --partidas");
    const long long n = args.Entero("--partidas", 1, 100000000, 0);
    const auto semilla = static_cast<uint64_t>(args.Entero("--semilla", 0, INT64_MAX, 1));
    // hardware_concurrency may return 0 when the count is unknown; max turns that into one thread.
    const unsigned nucleos = std::max(1u, std::thread::hardware_concurrency());
    const long long hilos = args.Entero("--hilos", 1, 1024, nucleos);
    const bool verifica = args.Tiene("--verifica");
    Ajustes ajustes;
    LeeOpcionesDeJuego(args, ajustes);
    const PresupuestoMaestro maestro = LeePresupuestoMaestro(args);

    // Allocated in full beforehand: threads write to different elements and the vector never
    // moves, so no lock is needed.
    std::vector<ResultadoPartida> resultados(static_cast<size_t>(n));
    std::atomic<long long> siguiente{0};
    std::atomic<bool> fallo{false};
    const auto inicio = std::chrono::steady_clock::now();
    auto Trabaja = [&] {
        // fallo is tested before a number is drawn, so a game that was drawn is always played.
        // After a failure no new games start, but those under way finish.
        for (long long i; !fallo && (i = siguiente++) < n;) {
            resultados[i] = JuegaPartida(ajustes, SemillaPartida(semilla, i), verifica, maestro);
            if (!resultados[i].Fallo.empty()) fallo = true;
        }
    };
    std::vector<std::thread> trabajadores;
    // Counts from 1 because the calling thread works too: 8 threads for 3 games start 2 here, and
    // Trabaja() below is the third.
    for (long long t = 1; t < std::min(hilos, n); ++t) trabajadores.emplace_back(Trabaja);
    Trabaja();
    for (auto& t : trabajadores) t.join();
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();

    // Reports the failed game with the lowest number. Games never started have an empty Fallo and
    // are passed over.
    for (long long i = 0; i < n; ++i)
        if (!resultados[i].Fallo.empty()) {
            std::fprintf(stderr, "partida %lld, %s\n", i, resultados[i].Fallo.c_str());
            return 1;
        }

    // Slot 0 collects games without a winner. Only slots 1 to 4 are printed, so the four wins can
    // add up to less than n.
    std::array<long long, 5> victorias{};
    long long puntos = 0, jugadas = 0;
    uint64_t huella = HuellaInicial;
    // Mezcla depends on the order of its values, so the fingerprints are folded by game number and
    // not as the games finished.
    for (const ResultadoPartida& r : resultados) {
        ++victorias[r.Ganador];
        puntos += r.Puntos;
        jugadas += r.Jugadas;
        Mezcla(huella, static_cast<int64_t>(r.Huella));
    }
    std::printf(
        "{\"partidas\":%lld,\"victorias\":[%lld,%lld,%lld,%lld],\"puntos_medios\":%.4f,\"jugadas_medias\":%.4f,"
        "\"segundos\":%.4f,\"partidas_por_segundo\":%.1f,\"jugadas_por_segundo\":%.1f,\"huella\":\"%016llx\"}\n",
        n, victorias[1], victorias[2], victorias[3], victorias[4], double(puntos) / n, double(jugadas) / n, segundos,
        n / segundos, jugadas / segundos, static_cast<unsigned long long>(huella));
    return 0;
}

// The constructor adds the entry before main looks up the name. The table is a static inside
// TablaSubcomandos, so it exists whichever file registers first.
const RegistroSubcomando registro(
    "torneo", Torneo,
    {"--partidas N [--niveles ...] [--activos ...] [--normas ...] [--sentido 1|2] [--semilla S] [--hilos T] "
     "[--verifica] [--maestro-partidas N] [--maestro-segundos S] [--maestro-hilos T] [--maestro-horizonte H]",
     "Juega muchas partidas del ordenador y escribe en JSON sus totales, la velocidad y la huella.",
     "  --partidas N       las partidas, de 1 a 100000000\n"
     "  --semilla S        la semilla de la que sale la de cada partida (1)\n"
     "  --hilos T          hilos, de 1 a 1024 (los núcleos de la máquina)\n"
     "  --verifica         comprueba el tablero tras cada jugada; un fallo da el código 1\n" +
         std::string(AyudaOpcionesDeJuego) + AyudaPresupuestoMaestro});

}  // namespace

}  // namespace parchis::util

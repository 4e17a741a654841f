// parchis-util fuerza: how strong each computer level plays. For every
// level 0, 10, ..., 100, games of that level against three level-50
// players, and then a Maestro of each level 0, 10, ..., 100 against three
// level-50 and against three level-80 players; the tested player takes
// each seat in turn.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tools/Argumentos.h"
#include "tools/Estadistica.h"
#include "tools/OpcionesPartida.h"
#include "tools/PartidaAutomatica.h"

namespace parchis::util {

namespace {

// Each level row is measured against three players of this level; the Maestro's rows take theirs
// from RivalesMaestro instead.
constexpr int NivelRival = 50;
constexpr int PasoNivel = 10;
// The + 1 counts both ends: 100 / 10 + 1 = 11 levels, 0 and 100 included. PasoNivel has to divide
// 100, or the top level would drop out of the rows.
constexpr int NumNiveles = 100 / PasoNivel + 1;
// The Maestro's rows: the level of its three rivals, each with every level.
constexpr std::array<int, 2> RivalesMaestro{50, 80};
// With the values above, 11 + 2 * 11 = 33 rows: 0 to 10 for the levels, 11 to 21 for the Maestro
// against 50 and 22 to 32 against 80.
constexpr int NumFilas = NumNiveles + static_cast<int>(RivalesMaestro.size()) * NumNiveles;

// One row of the report: who is tested against whom, and the totals of its games. The same type
// serves as a thread's private tally, where only the totals are filled in; the labels there keep
// their defaults and Fila() supplies the real ones.
struct Nivel {
    int Valor = 0;  // the level tested
    bool Maestro = false;
    int Rivales = NivelRival;
    // Sums, so that rows from several threads can be added. PuntosGanadas takes only the games the
    // tested player won and is in hundredths: both printers divide it by 100.
    long long Partidas = 0, Victorias = 0, PuntosGanadas = 0, Jugadas = 0;
};

// Row i: the level rows, then the Maestro's against 50 and against 80.
Nivel Fila(int i) {
    Nivel n;
    n.Maestro = i >= NumNiveles;
    // j counts from the start of the Maestro's block, so the remainder gives the level and the
    // quotient the rivals. Row 25 gives j = 14: 14 % 11 = 3 is level 30 and 14 / 11 = 1 is rivals
    // of 80, printed as M30/80.
    const int j = n.Maestro ? i - NumNiveles : i;
    n.Valor = j % NumNiveles * PasoNivel;
    if (n.Maestro) n.Rivales = RivalesMaestro[j / NumNiveles];
    return n;
}

// A number with a decimal comma, for the table a person reads.
std::string ConComa(double v, int decimales) {
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", decimales, v);
    std::string s = b;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// Every row must hold at least one game, since the share, the interval and the moves per game
// divide by Partidas. The minimum of 4 on both game options ensures it.
void ImprimeTabla(const std::vector<Nivel>& niveles, long long total, double segundos, long long hilos) {
    std::printf("  nivel  victorias  intervalo del 95 %%   puntos al ganar  jugadas por partida\n");
    for (const Nivel& n : niveles) {
        double desde, hasta;
        Intervalo(n.Victorias, n.Partidas, desde, hasta);
        // A row without wins prints 0 here, where the division would be 0 / 0.
        const double puntos = n.Victorias ? n.PuntosGanadas / 100.0 / n.Victorias : 0;
        // A Maestro row is labelled M, its level and its rivals' level: M30/80.
        const std::string etiqueta =
            n.Maestro ? "M" + std::to_string(n.Valor) + "/" + std::to_string(n.Rivales) : std::to_string(n.Valor);
        std::printf("%7s  %7s %%  %7s %% - %6s %%  %15s  %19s\n", etiqueta.c_str(),
                    ConComa(100.0 * n.Victorias / n.Partidas, 1).c_str(), ConComa(100 * desde, 1).c_str(),
                    ConComa(100 * hasta, 1).c_str(), ConComa(puntos, 2).c_str(),
                    ConComa(double(n.Jugadas) / n.Partidas, 1).c_str());
    }
    std::printf("%lld partidas en %s s con %lld hilos\n", total, ConComa(segundos, 1).c_str(), hilos);
}

// Writes one JSON object piece by piece, with the level rows and the Maestro's rows in separate
// arrays. With --solo-maestro the first array comes out empty.
void ImprimeJson(const std::vector<Nivel>& niveles, long long porNivel, long long porMaestro, uint64_t semilla,
                 double segundos, long long hilos, const PresupuestoMaestro& maestro) {
    std::printf("{\"partidas_por_nivel\":%lld,\"partidas_por_fila_maestro\":%lld,\"semilla\":%llu,\"rivales\":%d,"
                "\"maestro_partidas\":%d,\"maestro_horizonte\":%d,\"niveles\":[",
                porNivel, porMaestro, static_cast<unsigned long long>(semilla), NivelRival, maestro.Partidas,
                maestro.Horizonte);
    bool primera = true;
    // Inside this function the lambda hides the free function Fila(). It shares `primera` by
    // reference, to put a comma before each object but the first of its array.
    const auto Fila = [&](const Nivel& n) {
        double desde, hasta;
        Intervalo(n.Victorias, n.Partidas, desde, hasta);
        if (n.Maestro) std::printf("%s{\"rivales\":%d,\"nivel\":%d,", primera ? "" : ",", n.Rivales, n.Valor);
        else std::printf("%s{\"nivel\":%d,", primera ? "" : ",", n.Valor);
        std::printf("\"partidas\":%lld,\"victorias\":%lld,\"proporcion\":%.6f,"
                    "\"intervalo_95\":[%.6f,%.6f],\"puntos_medios_al_ganar\":%.4f,\"jugadas_medias\":%.4f}",
                    n.Partidas, n.Victorias, double(n.Victorias) / n.Partidas,
                    desde, hasta, n.Victorias ? n.PuntosGanadas / 100.0 / n.Victorias : 0.0,
                    double(n.Jugadas) / n.Partidas);
        primera = false;
    };
    for (const Nivel& n : niveles)
        if (!n.Maestro) Fila(n);
    std::printf("],\"maestro\":[");
    // A new array begins, so the comma flag starts again; otherwise its first object would follow
    // a stray comma.
    primera = true;
    for (const Nivel& n : niveles)
        if (n.Maestro) Fila(n);
    std::printf("],\"segundos\":%.3f,\"hilos\":%lld}\n", segundos, hilos);
}

// Numbers all the games in one sequence, lets the threads draw from it, adds up their private
// tallies and prints the result. Bad options throw ErrorArgumentos before a game is played.
int Fuerza(const std::vector<std::string>& lista) {
    const Argumentos args(lista,
                          {"--partidas", "--partidas-maestro", "--semilla", "--hilos", "--formato", "--maestro-partidas",
                           "--maestro-segundos",
                           "--maestro-hilos", "--maestro-horizonte"},
                          {"--solo-maestro"});
    args.MaximoPosicionales(0);
    const long long porNivel = args.Entero("--partidas", 4, 10000000, 4000);
    // Seats follow g % 4, so a multiple of 4 gives each seat the same number of games in a row. It
    // also makes every row start at seat 1.
    if (porNivel % 4 != 0) throw ErrorArgumentos("--partidas debe ser múltiplo de 4 (una vuelta por los cuatro asientos)");
    const long long porMaestro = args.Entero("--partidas-maestro", 4, 10000000, 400);
    if (porMaestro % 4 != 0)
        throw ErrorArgumentos("--partidas-maestro debe ser múltiplo de 4 (una vuelta por los cuatro asientos)");
    const auto semilla = static_cast<uint64_t>(args.Entero("--semilla", 0, INT64_MAX, 1));
    // hardware_concurrency() may return 0 when the count is unknown, and the default must be at
    // least 1.
    const unsigned nucleos = std::max(1u, std::thread::hardware_concurrency());
    const long long hilos = args.Entero("--hilos", 1, 1024, nucleos);
    const std::string formato = args.Texto("--formato").value_or("tabla");
    if (formato != "tabla" && formato != "json") throw ErrorArgumentos("--formato es json o tabla: " + formato);
    const PresupuestoMaestro maestro = LeePresupuestoMaestro(args);
    const bool soloMaestro = args.Tiene("--solo-maestro");

    // Game g of the levels plays row g / porNivel, and game g of the
    // Maestro's rows row NumNiveles + (g - porNivel * NumNiveles) / porMaestro,
    // with the tested player in seat 1 + g % 4, from its own seed; the
    // totals are sums, so they do not depend on which thread played which
    // game. The Maestro's rows come after the levels, so the levels' games
    // are the same with or without them.
    const long long juegosNiveles = porNivel * NumNiveles;
    // --solo-maestro skips the levels' games but keeps the numbering, so a Maestro game has the
    // same number, and so the same seed, as in a full run.
    const long long primera = soloMaestro ? juegosNiveles : 0;
    // With the defaults, 4000 * 11 + 400 * 22 = 52800 games; with --solo-maestro the first 44000
    // are taken off and 8800 remain.
    const long long total = juegosNiveles + porMaestro * (NumFilas - NumNiveles) - primera;
    const long long usados = std::min(hilos, total);
    // Each thread adds to a table of its own, so the tallies need no lock. The tables have all the
    // rows because a thread may draw a game of any of them.
    std::vector<std::vector<Nivel>> porHilo(static_cast<size_t>(usados), std::vector<Nivel>(NumFilas));
    std::atomic<long long> siguiente{primera}, hechas{0};
    const auto inicio = std::chrono::steady_clock::now();
    auto Trabaja = [&](std::vector<Nivel>& niveles) {
        // The atomic increment hands each number to one thread only, and a thread stops when it
        // draws one past the end. `hechas` grows after the body, so it counts finished games.
        for (long long g; (g = siguiente++) < primera + total; ++hechas) {
            const int asiento = 1 + static_cast<int>(g % 4);
            // With the defaults, game 44401 is past the 44000 of the levels: row 11 + 401 / 400 =
            // 12, the Maestro of level 10 against 50, in seat 1 + 44401 % 4 = 2.
            const int fila = static_cast<int>(g < juegosNiveles ? g / porNivel
                                                                 : NumNiveles + (g - juegosNiveles) / porMaestro);
            const Nivel f = Fila(fila);
            Nivel& n = niveles[fila];
            Ajustes ajustes;
            // All four seats get the rivals' level first; the tested seat is then overwritten, so
            // the order matters.
            for (int p = 1; p <= NumJugadores; ++p) ajustes.NivelJugador[p] = f.Rivales;
            ajustes.NivelJugador[asiento] = f.Valor;
            if (f.Maestro) ajustes.TipoJugador[asiento] = Maestro;
            const ResultadoPartida r = JuegaPartida(ajustes, SemillaPartida(semilla, g), false, maestro);
            ++n.Partidas;
            n.Jugadas += r.Jugadas;
            // A game won by a rival still counts in Partidas and Jugadas, but its points are left
            // out.
            if (r.Ganador == asiento) {
                ++n.Victorias;
                n.PuntosGanadas += r.Puntos;
            }
        }
    };
    std::vector<std::thread> trabajadores;
    // std::thread copies its arguments, so std::ref is needed for the thread to fill the table in
    // porHilo. That vector must not be resized while the threads run.
    for (auto& niveles : porHilo) trabajadores.emplace_back(Trabaja, std::ref(niveles));
    // Progress is shown only on a terminal, so a redirected stderr gets no control characters;
    // without one, the main thread goes straight to the joins.
    if (isatty(STDERR_FILENO)) {
        while (hechas < total) {
            std::fprintf(stderr, "\rfuerza: %lld de %lld partidas", hechas.load(), total);
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        std::fprintf(stderr, "\r\033[K");
    }
    // The tables may be read only after every thread has ended.
    for (auto& t : trabajadores) t.join();
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();

    std::vector<Nivel> niveles;
    // The labels come from Fila(i), as the threads' rows lack them. With --solo-maestro the level
    // rows are left out: they have no games, and the printers would divide by zero.
    for (int i = soloMaestro ? NumNiveles : 0; i < NumFilas; ++i) {
        Nivel n = Fila(i);
        for (const auto& h : porHilo) {
            n.Partidas += h[i].Partidas;
            n.Victorias += h[i].Victorias;
            n.PuntosGanadas += h[i].PuntosGanadas;
            n.Jugadas += h[i].Jugadas;
        }
        niveles.push_back(n);
    }
    // The threads reported are those started, which can be fewer than --hilos asks for when there
    // are fewer games.
    if (formato == "json") ImprimeJson(niveles, porNivel, porMaestro, semilla, segundos, usados, maestro);
    else ImprimeTabla(niveles, total, segundos, usados);
    return 0;
}

// Built before main() runs. AyudaPresupuestoMaestro is constexpr, so it is ready by then whatever
// the order in which files are initialised.
const RegistroSubcomando registro(
    "fuerza", Fuerza,
    {"[--partidas N] [--partidas-maestro N] [--semilla S] [--hilos T] [--formato json|tabla] [--solo-maestro] [--maestro-partidas N] "
     "[--maestro-segundos S] [--maestro-hilos T] [--maestro-horizonte H]",
     "Mide cada nivel del ordenador y del Maestro contra tres jugadores de nivel 50 (y 80).",
     "  --partidas N       partidas por nivel, múltiplo de 4 (4000)\n"
     "  --partidas-maestro N  partidas por fila del Maestro, múltiplo de 4 (400)\n"
     "  --semilla S        la semilla de todas las partidas (1)\n"
     "  --hilos T          hilos, de 1 a 1024 (los núcleos de la máquina)\n"
     "  --formato F        tabla o json (tabla)\n"
     "  --solo-maestro     solo las filas del Maestro\n" +
         std::string(AyudaPresupuestoMaestro)});

}  // namespace

}  // namespace parchis::util

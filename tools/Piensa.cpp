// parchis-util piensa: how long a Maestro thinks and how strong it plays.
// Games of a Maestro against three computer players of one level, the
// Maestro taking each seat in turn; every decision is timed.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "core/Comienzo.h"
#include "core/Directo.h"
#include "core/InterfazAutomatica.h"
#include "core/Juego.h"
#include "core/Maestro.h"
#include "tools/Argumentos.h"
#include "tools/Estadistica.h"
#include "tools/LeePesosJugada.h"
#include "tools/OpcionesPartida.h"

namespace parchis::util {

namespace {

// One timed choice of the Maestro: seconds spent, playouts run, moves considered, and whether the
// time limit cut it short.
struct Decision {
    double Segundos = 0;
    long long Partidas = 0;
    int Candidatas = 0;
    bool Cortada = false;
};

// Search options changed to measure what each is worth (none by default).
struct Ablacion {
    int Lote = 0;         // playouts a round; 0: the Maestro's own
    // The sentinel is below 0 here because 0 is itself a usable setting; Lote can use 0, since a
    // round of no playouts makes no sense.
    double Descarte = -1; // standard errors to drop a move; below 0: the Maestro's own
    double Ventaja = -1;  // standard errors to leave the kept move; below 0: the Maestro's own
    double Premio = -1;   // what a lost playout's way counts; below 0: the Maestro's own
    std::optional<PesosJugada> Pesos;  // the playouts' own moves; none: the Maestro's own
    int Guardada = -1;    // 1: the kept move is the playouts' player's, 0: level 80's; below 0: the Maestro's own
};

// The Maestro's seat waits like a person's, so each of its real choices is
// made here, with the same options the turn loop gives a Maestro player.
class InterfazCronometro : public InterfazAutomatica {
public:
    // The budget and the options are copied, but the decisions go straight into the caller's
    // vector, which must outlive this object.
    InterfazCronometro(const PresupuestoMaestro& p, const Ablacion& a, uint64_t semilla, std::vector<Decision>& d)
        : presupuesto_(p), ablacion_(a), semilla_(semilla), decisiones_(d) {}
    std::optional<Orden> Ordena(ParGbl& e, const Espera& w) override {
        // A wait for anything but a move is answered with a roll. It is no choice, so it is
        // neither timed nor recorded.
        if (w.Que != Espera::Tipo::Jugada) return Orden::Tirada();
        const auto inicio = std::chrono::steady_clock::now();
        // Starts from the regular options and then replaces just those the command line changed; a
        // sentinel leaves the Maestro's own value in place.
        OpcionesMaestro o = OpcionesDeJugada(e, presupuesto_, semilla_);
        if (ablacion_.Lote > 0) o.Lote = ablacion_.Lote;
        if (ablacion_.Descarte >= 0) o.Descarte = ablacion_.Descarte;
        if (ablacion_.Ventaja >= 0) o.Ventaja = ablacion_.Ventaja;
        if (ablacion_.Premio >= 0) o.Premio = ablacion_.Premio;
        // Points into this object's own copy of the weights, which lives as long as the search
        // needs it.
        if (ablacion_.Pesos) o.Jugador = &*ablacion_.Pesos;
        // Turns the three-state value into a flag: 1 gives true, 0 gives false, and -1 never gets
        // here.
        if (ablacion_.Guardada >= 0) o.GuardaJugador = ablacion_.Guardada == 1;
        const Eleccion m = EligeMaestro(e, o);
        // The clock is read before the result is stored, so growth of the vector is not counted as
        // thinking time.
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        decisiones_.push_back({s, m.Partidas, m.Candidatas, m.Cortada});
        // The range is tested first so that FichaMovible is not indexed with a number outside
        // 1..NumFichas. A piece out of range or unable to move becomes order 0.
        const bool movible = m.Ficha >= 1 && m.Ficha <= NumFichas && e.Turno.Elegida.FichaMovible[m.Ficha];
        return Orden::Jugada(movible ? m.Ficha : 0);
    }
    bool ConLista() const override { return false; }
    bool Muestra() const override { return false; }

private:
    PresupuestoMaestro presupuesto_;
    Ablacion ablacion_;
    uint64_t semilla_;
    std::vector<Decision>& decisiones_;
};

// Each worker fills one of these alone, so counting needs no lock; Piensa adds them up after the
// threads end.
struct Totales {
    long long Partidas = 0, Victorias = 0;
    std::vector<Decision> Decisiones;
};

int Piensa(const std::vector<std::string>& lista) {
    const Argumentos args(lista, {"--partidas", "--rivales", "--semilla", "--hilos", "--maestro-partidas",
                                  "--maestro-segundos", "--maestro-hilos", "--maestro-horizonte", "--nivel",
                                  "--maestro-lote", "--maestro-descarte", "--maestro-ventaja",
                                  "--maestro-premio", "--maestro-pesos", "--desde", "--tiempos", "--maestro-guardada"});
    args.MaximoPosicionales(0);
    const long long n = args.Entero("--partidas", 1, 10000000, 40);
    const int rivales = static_cast<int>(args.Entero("--rivales", 0, 100, 80));
    const auto semilla = static_cast<uint64_t>(args.Entero("--semilla", 0, INT64_MAX, 1));
    const long long hilos = args.Entero("--hilos", 1, 1024, 1);
    // Games desde..desde+n-1 of the seed: a long run split over processes
    // plays the same games as one.
    const long long desde = args.Entero("--desde", 0, 1000000000, 0);
    const int nivel = static_cast<int>(args.Entero("--nivel", 0, 100, 100));
    const PresupuestoMaestro presupuesto = LeePresupuestoMaestro(args);
    Ablacion ablacion;
    ablacion.Lote = static_cast<int>(args.Entero("--maestro-lote", 0, 1000000, 0));
    ablacion.Descarte = static_cast<double>(args.Entero("--maestro-descarte", -1, 1000, -1));
    // Reads an optional decimal between 0 and maximo. A missing option gives -1, the value
    // Ablacion takes as "leave the Maestro's own".
    const auto Real = [&](const char* opcion, double maximo) {
        const auto v = args.Texto(opcion);
        if (!v) return -1.0;
        char* fin = nullptr;
        const double x = std::strtod(v->c_str(), &fin);
        // The empty text needs its own test, since strtod leaves fin at its end and returns 0.
        // "0.5" passes, "0.5x" stops at the x and is refused. The range is written as a negated
        // "inside" test so that a NaN, which fails both comparisons, is refused too.
        if (v->empty() || *fin != '\0' || !(x >= 0 && x <= maximo))
            throw ErrorArgumentos(std::string(opcion) + " fuera de rango (0.." + std::to_string(int(maximo)) + "): " + *v);
        return x;
    };
    ablacion.Ventaja = Real("--maestro-ventaja", 100);
    ablacion.Premio = Real("--maestro-premio", 1);
    if (const auto pesos = args.Texto("--maestro-pesos")) ablacion.Pesos = LeePesosJugada(*pesos);
    if (const auto g = args.Texto("--maestro-guardada")) {
        if (*g != "80" && *g != "propia")
            throw ErrorArgumentos("--maestro-guardada: 80 o propia: " + Visible(*g));
        // The comparison gives 1 for "propia" and 0 for "80"; without the option Guardada stays at
        // -1.
        ablacion.Guardada = *g == "propia";
    }

    // One slot per worker and no more workers than games: 8 threads for 3 games make 3. The vector
    // must not grow later, because the threads hold references to its elements.
    std::vector<Totales> porHilo(static_cast<size_t>(std::min(hilos, n)));
    std::atomic<long long> siguiente{0};
    // Workers take game numbers from a shared counter until it reaches n, so a slow game does not
    // hold up the others. With n = 40 the numbers 0 to 39 are played, and a worker that draws 40
    // or more stops.
    auto Trabaja = [&](Totales& t) {
        for (long long k; (k = siguiente++) < n;) {
            const long long g = desde + k;
            // The seat follows from the game number g, not from k, so a split run keeps the same
            // seats: game 0 gives seat 1, game 5 seat 2, game 7 seat 4. The count of wins below
            // relies on PartidaContraRivales placing the Maestro in this same seat.
            const int asiento = 1 + static_cast<int>(g % 4);
            ParGbl e = PartidaContraRivales(g, nivel, rivales);
            // Derived from g as well, so the dice do not depend on which thread plays the game.
            // The same value also seeds the search options in Ordena.
            const uint64_t s = SemillaPartida(semilla, static_cast<uint64_t>(g));
            Aleatorio azar(s);
            InterfazCronometro ui(presupuesto, ablacion, s, t.Decisiones);
            // No budget is passed here; the one from the command line reaches the search through
            // ui.
            Juego j{e, ui, azar};
            PreparaPartida(j);
            Corre(j, EmpiezaPartida(j));
            ++t.Partidas;
            // The comparison adds 1 when all the Maestro's pieces are home and 0 otherwise, so a
            // game without a winner counts as not won.
            t.Victorias += e.Tablero.FichasEnMeta[asiento] == NumFichas;
        }
    };
    std::vector<std::thread> trabajadores;
    // std::thread copies its arguments; std::ref makes the worker fill the slot in porHilo itself.
    for (auto& t : porHilo) trabajadores.emplace_back(Trabaja, std::ref(t));
    for (auto& t : trabajadores) t.join();

    // Read only after every join. Decisions are appended worker by worker, so with several threads
    // their order need not follow the game numbers.
    Totales total;
    for (auto& t : porHilo) {
        total.Partidas += t.Partidas;
        total.Victorias += t.Victorias;
        total.Decisiones.insert(total.Decisiones.end(), t.Decisiones.begin(), t.Decisiones.end());
    }
    std::vector<double> tiempos;
    long long simuladas = 0, candidatas = 0, cortadas = 0;
    double pensado = 0;
    for (const Decision& d : total.Decisiones) {
        tiempos.push_back(d.Segundos);
        simuladas += d.Partidas;
        candidatas += d.Candidatas;
        cortadas += d.Cortada;
        pensado += d.Segundos;
    }
    if (const auto fichero = args.Texto("--tiempos")) {
        // One line a decision: its time and its playouts, to pool split runs.
        FILE* f = std::fopen(fichero->c_str(), "w");
        if (!f) {
            std::fprintf(stderr, "piensa: no se puede escribir %s\n", Visible(*fichero).c_str());
            return 1;
        }
        for (const Decision& d : total.Decisiones)
            std::fprintf(f, "%.6f %lld %d\n", 1000 * d.Segundos, d.Partidas, d.Cortada ? 1 : 0);
        // The close is checked because buffered lines may reach the disk only now, and a full disk
        // would show up here.
        if (std::fclose(f) != 0) {
            std::fprintf(stderr, "piensa: no se puede escribir %s\n", Visible(*fichero).c_str());
            return 1;
        }
    }
    // Cuantil and the maximum taken from back() both need ascending times. Only this separate list
    // is sorted; total.Decisiones keeps its order.
    std::sort(tiempos.begin(), tiempos.end());
    const auto Cuantil = [&](double q) {
        // Takes an actual measured time, without interpolation: with 25 decisions, q = 0.9 gives
        // 22.5, cut to index 22, the 23rd shortest. The min keeps the index inside the list, and
        // an empty list gives 0.
        return tiempos.empty() ? 0.0 : tiempos[std::min(tiempos.size() - 1, static_cast<size_t>(q * tiempos.size()))];
    };
    // At least 1, so that a run without any decision prints averages of 0 instead of dividing by
    // zero.
    const double decisiones = std::max<double>(1, static_cast<double>(tiempos.size()));
    double bajo, alto;
    Intervalo(total.Victorias, total.Partidas, bajo, alto);
    // Times are kept in seconds and multiplied by 1000 for the _ms fields. The playout rate
    // divides by thinking time summed over all games, not by elapsed time: 4000 playouts in two
    // threads that each thought for 10 s give 200 a second.
    std::printf(
        "{\"partidas\":%lld,\"rivales\":%d,\"maestro_partidas\":%d,\"victorias\":%lld,\"proporcion\":%.6f,"
        "\"intervalo_95\":[%.6f,%.6f],\"decisiones\":%zu,\"decisiones_por_partida\":%.2f,\"candidatas_medias\":%.3f,"
        "\"simulaciones_por_decision\":%.1f,\"mediana_ms\":%.3f,\"p90_ms\":%.3f,\"p99_ms\":%.3f,\"maximo_ms\":%.3f,"
        "\"cortadas\":%lld,\"nivel\":%d,\"horizonte\":%d,"
        "\"simulaciones_por_segundo\":%.0f}\n",
        total.Partidas, rivales, presupuesto.Partidas, total.Victorias, double(total.Victorias) / total.Partidas, bajo,
        alto, tiempos.size(), tiempos.size() / double(total.Partidas), candidatas / decisiones, simuladas / decisiones,
        1000 * Cuantil(0.5), 1000 * Cuantil(0.9), 1000 * Cuantil(0.99), 1000 * (tiempos.empty() ? 0.0 : tiempos.back()),
        cortadas, nivel, presupuesto.Horizonte,
        pensado > 0 ? simuladas / pensado : 0.0);
    return 0;
}

// The values in brackets for games, first game, levels, seed and threads repeat the defaults
// passed to Entero in Piensa, so both must change together.
const RegistroSubcomando registro(
    "piensa", Piensa,
    {"[--partidas N] [--desde G] [--rivales NIVEL] [--nivel N] [--semilla S] [--hilos T] [--maestro-partidas N] "
     "[--maestro-segundos S] [--maestro-hilos T] [--maestro-horizonte H] [--maestro-lote N] [--maestro-descarte D] "
     "[--maestro-ventaja V] [--maestro-premio P] [--maestro-pesos W,W,...] [--maestro-guardada 80|propia] [--tiempos F]",
     "Juega partidas de un Maestro contra tres jugadores del ordenador y mide sus decisiones.",
     "  --partidas N       las partidas (40)\n"
     "  --desde G          empieza por la partida G de la semilla (0): varias órdenes\n"
     "                     con la misma semilla juegan juntas las partidas de una sola\n"
     "  --rivales NIVEL    el nivel de los tres rivales, de 0 a 100 (80)\n"
     "  --nivel N          el nivel del Maestro, de 0 a 100 (100)\n"
     "  --semilla S        la semilla (1)\n"
     "  --hilos T          partidas a la vez, de 1 a 1024 (1)\n" +
         std::string(AyudaPresupuestoMaestro) +
         "  --maestro-lote N      partidas por jugada en cada ronda (40), para medir lo que vale\n"
         "  --maestro-descarte D  errores típicos por detrás con los que una jugada deja de\n"
         "                        probarse (1); 1000: ninguna deja de probarse\n"
         "  --maestro-ventaja V   errores típicos que otra jugada debe ganar a la del nivel 80\n"
         "                        para quedarse, de 0 a 100 (0: basta con ganar más)\n"
         "  --maestro-premio P    lo que vale en una partida perdida la parte del camino\n"
         "                        recorrida, de 0 a 1 (0.5)\n"
         "  --maestro-pesos W,... los pesos del jugador de sus jugadas imaginadas (véase\n"
         "                        jugador); todos 0: el nivel 80\n"
         "  --maestro-guardada 80|propia  la jugada que se queda salvo que otra gane más: la\n"
         "                        del nivel 80 o la de su jugador de las partidas imaginadas\n"
         "  --tiempos F           escribe en F una línea por decisión: sus milisegundos, sus\n"
         "                        partidas imaginadas y 1 si llegó al límite de tiempo\n"});

}  // namespace

}  // namespace parchis::util

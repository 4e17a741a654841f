// parchis-util jugador: how strong the player of the Maestro's playouts
// (core/MaestroJugador.h) is with given weights: games of it against three
// computer players of one level, taking each seat in turn. The weights of
// the Maestro's playouts were chosen with it.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "core/Comienzo.h"
#include "core/Directo.h"
#include "core/InterfazAutomatica.h"
#include "core/Juego.h"
#include "core/MaestroJugador.h"
#include "tools/Argumentos.h"
#include "tools/Estadistica.h"
#include "tools/LeePesosJugada.h"
#include "tools/OpcionesPartida.h"

namespace parchis::util {

namespace {

// Plays the tested seat without a person: it answers a request for a move with the piece that
// FichaJugadorMaestro picks by the weights, and any other wait with a roll.
class InterfazPesos : public InterfazAutomatica {
public:
    explicit InterfazPesos(const PesosJugada& w) : w_(w) {}
    std::optional<Orden> Ordena(ParGbl& e, const Espera& w) override {
        if (w.Que != Espera::Tipo::Jugada) return Orden::Tirada();
        return Orden::Jugada(FichaJugadorMaestro(e, w_));
    }
    bool ConLista() const override { return false; }
    bool Muestra() const override { return false; }

private:
    // Only a reference, so the weights must outlive the object. All the threads read the one copy
    // held by Jugador(), which joins them before it returns.
    const PesosJugada& w_;
};

// Plays n games shared out among the threads and prints the share of wins as one JSON object.
int Jugador(const std::vector<std::string>& lista) {
    const Argumentos args(lista, {"--partidas", "--rivales", "--semilla", "--hilos", "--pesos", "--nivel"});
    args.MaximoPosicionales(0);
    const long long n = args.Entero("--partidas", 1, 100000000, 40000);
    const int rivales = static_cast<int>(args.Entero("--rivales", 0, 100, 80));
    const int nivel = static_cast<int>(args.Entero("--nivel", 0, 100, 80));
    const auto semilla = static_cast<uint64_t>(args.Entero("--semilla", 0, INT64_MAX, 1));
    const long long hilos = args.Entero("--hilos", 1, 1024, 1);
    const auto texto = args.Texto("--pesos");
    const PesosJugada w = texto ? LeePesosJugada(*texto) : PesosJugada{};

    // The only data the threads change in common, hence atomic: the next game to draw and the wins
    // so far.
    std::atomic<long long> siguiente{0}, victorias{0};
    auto Trabaja = [&] {
        for (long long g; (g = siguiente++) < n;) {
            // Must agree with the seat that PartidaContraRivales() gives the tested player, or the
            // wins of a rival would be counted.
            const int asiento = 1 + static_cast<int>(g % 4);
            ParGbl e = PartidaContraRivales(g, nivel, rivales);
            // The seed depends on --semilla and the game's number alone, not on the thread that
            // plays it.
            Aleatorio azar(SemillaPartida(semilla, static_cast<uint64_t>(g)));
            InterfazPesos ui(w);
            Juego j{e, ui, azar};
            PreparaPartida(j);
            Corre(j, EmpiezaPartida(j));
            // The player has won when all its pieces are home; the comparison adds 1 or 0.
            victorias += e.Tablero.FichasEnMeta[asiento] == NumFichas;
        }
    };
    std::vector<std::thread> trabajadores;
    // Counts from 1 because the main thread works too: --hilos 4 starts three more, and with only
    // 2 games just one.
    for (long long t = 1; t < std::min(hilos, n); ++t) trabajadores.emplace_back(Trabaja);
    Trabaja();
    // The wins are complete only once every thread has ended, so the joins come before the
    // interval.
    for (auto& t : trabajadores) t.join();
    double desde, hasta;
    Intervalo(victorias, n, desde, hasta);
    std::printf("{\"partidas\":%lld,\"rivales\":%d,\"victorias\":%lld,\"proporcion\":%.6f,\"intervalo_95\":[%.6f,%.6f]}\n",
                n, rivales, victorias.load(), double(victorias) / n, desde, hasta);
    return 0;
}

const RegistroSubcomando registro(
    "jugador", Jugador,
    {"[--partidas N] [--rivales NIVEL] [--nivel N] [--semilla S] [--hilos T] [--pesos W,W,...]",
     "Mide al jugador de las partidas imaginadas del Maestro contra tres jugadores del ordenador.",
     "  --partidas N       las partidas (40000)\n"
     "  --rivales NIVEL    el nivel de los tres rivales, de 0 a 100 (80)\n"
     "  --nivel N          el nivel de la valoración de la que parte, de 0 a 100 (80)\n"
     "  --semilla S        la semilla (1)\n"
     "  --hilos T          hilos, de 1 a 1024 (1); no cambia el resultado\n"
     "  --pesos W,W,...    los pesos de los rasgos de la jugada, en su orden (todos 0: el nivel)\n"});

}  // namespace

}  // namespace parchis::util

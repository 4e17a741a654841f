/*
 * Turns the command line into what a game needs: its settings, the Maestro's budget and a seed of
 * its own. Values out of range or badly formed end in ErrorArgumentos, so callers go on only with
 * checked ones. The seed is a pure function of the run's seed and the game's number, which lets
 * games be played in any order.
 */
#include "tools/OpcionesPartida.h"

#include <cstdlib>
#include <vector>

namespace parchis::util {

// Sets every player to a level 50 computer first, so the options only have to change what they
// name.
void LeeOpcionesDeJuego(const Argumentos& args, Ajustes& a) {
    for (int p = 1; p <= NumJugadores; ++p) {
        a.NivelJugador[p] = 50;
        a.TipoJugador[p] = Computadora;
    }
    if (const auto niveles = args.Texto("--niveles")) {
        std::vector<std::string> valores;
        for (size_t inicio = 0;;) {
            const size_t coma = niveles->find(',', inicio);
            // At the last value `coma` is npos, and the oversized length makes substr take the
            // rest. "50,,80,10" gives four values, the second one empty.
            valores.push_back(niveles->substr(inicio, coma - inicio));
            if (coma == std::string::npos) break;
            inicio = coma + 1;
        }
        if (valores.size() != NumJugadores)
            throw ErrorArgumentos("--niveles necesita 4 valores separados por comas");
        for (int p = 1; p <= NumJugadores; ++p) {
            const std::string& v = valores[p - 1];
            if (v == NivelMaestro) {
                a.TipoJugador[p] = Maestro;
                a.NivelJugador[p] = 100;
            } else {
                a.NivelJugador[p] = static_cast<int>(LeeEntero(v, "--niveles", 0, 100));
            }
        }
    }
    const auto normas = args.ListaEnteros("--normas", 4, 1, 2, {1, 1, 1, 2});
    a.NormaSalida = normas[0];
    a.NormaCincoConCuatro = normas[1];
    a.NormaCincoObligatorio = normas[2];
    a.NormaSeisFuera = normas[3];
    a.SentidoJuego = static_cast<int>(args.Entero("--sentido", SentidoDirecto, SentidoInverso, SentidoInverso));
    const std::string activos = args.Texto("--activos").value_or("1111");
    if (activos.size() != 4 || activos.find_first_not_of("01") != std::string::npos)
        throw ErrorArgumentos("--activos necesita cuatro cifras 0 o 1: " + activos);
    if (activos == "0000") throw ErrorArgumentos("--activos sin ningún jugador activo");
    for (int p = 1; p <= NumJugadores; ++p) a.EstadoJugador[p] = activos[p - 1] == '1' ? Activo : Inactivo;
}

// The games and the horizon default to the values PresupuestoMaestro starts with; threads and time
// are set here.
PresupuestoMaestro LeePresupuestoMaestro(const Argumentos& args) {
    PresupuestoMaestro p;
    p.Partidas = static_cast<int>(args.Entero("--maestro-partidas", 1, 1000000, p.Partidas));
    p.Hilos = static_cast<int>(args.Entero("--maestro-hilos", 1, 1024, 1));
    p.Horizonte = static_cast<int>(args.Entero("--maestro-horizonte", 0, 1000, p.Horizonte));
    p.Segundos = 0;
    if (const auto t = args.Texto("--maestro-segundos")) {
        char* fin = nullptr;
        p.Segundos = std::strtod(t->c_str(), &fin);
        // Written as a negated range so that "nan", which strtod accepts, is refused too; *fin
        // catches trailing text, as in "10s".
        if (t->empty() || *fin != '\0' || !(p.Segundos >= 0 && p.Segundos <= 3600))
            throw ErrorArgumentos("--maestro-segundos fuera de rango (0..3600): " + *t);
    }
    return p;
}

// Unsigned arithmetic wraps around, so no pair of values overflows. With i + 1, game 0 also moves
// away from the bare seed before the mixing.
uint64_t SemillaPartida(uint64_t semilla, uint64_t i) {
    // SplitMix64 of the pair: neighbouring games get unrelated seeds.
    uint64_t z = semilla + 0x9E3779B97F4A7C15ULL * (i + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace parchis::util

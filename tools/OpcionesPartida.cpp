#include "tools/OpcionesPartida.h"

namespace parchis::util {

void LeeOpcionesDeJuego(const Argumentos& args, Ajustes& a) {
    const auto niveles = args.ListaEnteros("--niveles", 4, 0, 100, {50, 50, 50, 50});
    const auto normas = args.ListaEnteros("--normas", 4, 1, 2, {1, 1, 1, 2});
    for (int p = 1; p <= NumJugadores; ++p) {
        a.NivelJugador[p] = niveles[p - 1];
        a.TipoJugador[p] = Computadora;
    }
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

uint64_t SemillaPartida(uint64_t semilla, uint64_t i) {
    // SplitMix64 of the pair: neighbouring games get unrelated seeds.
    uint64_t z = semilla + 0x9E3779B97F4A7C15ULL * (i + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace parchis::util

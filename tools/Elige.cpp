// parchis-util elige: the move choice for one player and one roll on the
// position of a settings file: movable pieces, the chosen move and the
// computer player's scores.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/Aleatorio.h"
#include "core/Juego.h"
#include "core/Reglas.h"
#include "files/Configuracion.h"
#include "tools/Argumentos.h"
#include "tools/Entrada.h"
#include "tools/Json.h"

namespace parchis::util {

namespace {

// JSON has no infinity or NaN, hence null. to_chars writes the shortest digits that read back as
// the same double, whatever the locale, and adds no terminator, so the string ends at r.ptr.
std::string Numero(double v) {
    if (!std::isfinite(v)) return "null";
    char b[64];
    const auto r = std::to_chars(b, b + sizeof b, v);
    return std::string(b, r.ptr);
}

// A board on which no game was ever played (every count and square zero,
// as in a new settings file) is the start of a game: all pieces waiting.
bool TableroSinEstrenar(const ParGbl& e) {
    for (int p = 1; p <= NumJugadores; ++p) {
        if (e.Tablero.FichasEnEspera[p] != 0 || e.Tablero.FichasEnMeta[p] != 0) return false;
        for (int f = 1; f <= NumFichas; ++f)
            if (e.Tablero.PosicionFicha[p][f] != 0) return false;
    }
    for (int s = 1; s <= NumCasillas; ++s)
        for (int k = 1; k <= 3; ++k)
            if (e.Tablero.Casilla[s][k] != 0) return false;
    return true;
}

// Option errors are thrown before the file is read, and warnings about its contents go to stderr,
// which leaves stdout for the JSON line.
int Elige(const std::vector<std::string>& args) {
    const Argumentos a(args, {"--jugador", "--dado", "--cuenta", "--jugada-extra"});
    a.MaximoPosicionales(1);
    if (a.Posicionales().empty()) throw ErrorArgumentos("falta el FICHERO de configuración");
    if (!a.Tiene("--jugador")) throw ErrorArgumentos("falta --jugador");
    if (!a.Tiene("--dado")) throw ErrorArgumentos("falta --dado");
    // The Tiene tests above make --jugador and --dado compulsory, so the defaults 1 and 0 given
    // here are never used.
    const int jugador = static_cast<int>(a.Entero("--jugador", 1, NumJugadores, 1));
    const int dado = static_cast<int>(a.Entero("--dado", 0, 6, 0));
    const int extra = static_cast<int>(a.Entero("--jugada-extra", 0, 2, 0));

    a.Entero("--cuenta", 0, 20, 0);  // its range is checked before the file is read
    const std::string fichero = a.Posicionales()[0];
    const std::string bytes = LeeEntrada(fichero);

    ParGbl e = LeeConfiguracionAvisando("elige", bytes).Estado;
    // This has to precede the choice of cuentaNatural, where a zero in FichasEnEspera means that
    // no piece is waiting.
    if (TableroSinEstrenar(e)) VaciaTablero(e.Tablero);
    if (!PosicionCoherente(e))
        throw ErrorArgumentos("la posición de " + fichero + " no es coherente (fichas, cuentas y casillas no casan)");

    e.AplicaAjustes();
    e.Turno.JugadorActual = jugador;
    e.Turno.Dado = dado;
    // A 6 counts CuentaSeisFuera squares when the player has no piece waiting; with one still
    // waiting it counts 6, and a 5 counts 5 either way.
    const int cuentaNatural = dado == 6 && e.Tablero.FichasEnEspera[jugador] == 0 ? e.Turno.CuentaSeisFuera : dado;
    // Read a second time because its default depends on the position; a given --cuenta wins over
    // the natural count.
    e.Turno.Cuenta = static_cast<int>(a.Entero("--cuenta", 0, 20, cuentaNatural));
    e.Turno.JugadaExtra = extra;
    // The choice works on e, so player, roll, count and extra must be in place first; the results
    // are then read from e.Turno.
    AnotaEleccion(e);

    std::string movibles = "[";
    std::string valoracion = "[";
    // Pieces are numbered from 1, so piece 1 is the first element of both arrays.
    for (int k = 1; k <= NumFichas; ++k) {
        movibles += std::string(k > 1 ? "," : "") + JsonBool(e.Turno.Elegida.FichaMovible[k]);
        valoracion += (k > 1 ? "," : "") + Numero(e.Turno.Elegida.Valoracion[k]);
    }
    movibles += "]";
    valoracion += "]";
    // jugada_extra comes from e.Turno as it stands after the choice, not from the option. The
    // scores built above give way to null when Valorada is false.
    std::printf("{\"movibles\":%s,\"posibles\":%d,\"ficha\":%d,\"origen\":%d,\"destino\":%d,\"jugada_extra\":%d,"
                "\"valoracion\":%s}\n",
                movibles.c_str(), e.Turno.Elegida.NumJugadasPosibles, e.Turno.Elegida.Ficha, e.Turno.Elegida.Origen, e.Turno.Elegida.Destino,
                e.Turno.JugadaExtra, e.Turno.Elegida.Valorada ? valoracion.c_str() : "null");
    return 0;
}

const RegistroSubcomando registro(
    "elige", Elige,
    {"FICHERO --jugador J --dado D [--cuenta C] [--jugada-extra X]",
     "Muestra en JSON la jugada que elegiría el ordenador en la posición de un fichero.",
     "  FICHERO            un fichero de configuración con la posición\n"
     "  --jugador J        el jugador que mueve, de 1 a 4\n"
     "  --dado D           la tirada, de 0 a 6\n"
     "  --cuenta C         las casillas que cuenta, de 0 a 20 (por omisión, las del dado)\n"
     "  --jugada-extra X   la salida doble: 0 ninguna, 1 ya sale la primera ficha,\n"
     "                     2 ya ha salido la segunda (0)\n"});

}  // namespace

}  // namespace parchis::util

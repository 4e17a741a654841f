/*
 * Turns the command line into an Invocacion that tells the caller whether to play, join or host a
 * game, or only print a text and end. Arguments are read from left to right, and the first bad one
 * returns a refusal at once, even after --help. Help and version are only noted during the reading
 * and settled after it, when they override joining and hosting.
 */
#include "app/LineaOrdenes.h"

#include <string_view>

#include "core/Traduccion.h"
#include "net/Protocolo.h"

#ifndef PARCHIS_VERSION
// Must be a string literal: TextoVersion joins it to its neighbours by placing them side by side.
#define PARCHIS_VERSION "0"
#endif

namespace parchis {

namespace {

// One line whatever it holds: control characters are not echoed.
std::string Visible(std::string_view a) {
    // The cast keeps the bytes of UTF-8 letters: where char is signed they are negative, and would
    // count as below 0x20 and become question marks.
    std::string visto;
    for (char c : a) visto += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    return visto;
}

// Five digits at most keep the sum at 99999 or less, so it cannot overflow before the range check.
// "65535" is taken, "65536" and "000080" are refused, and a refusal leaves `puerto` as it was.
bool LeePuerto(std::string_view a, unsigned short& puerto) {
    if (a.empty() || a.size() > 5) return false;
    unsigned v = 0;
    for (char c : a) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<unsigned>(c - '0');
    }
    if (v > 65535) return false;
    puerto = static_cast<unsigned short>(v);
    return true;
}

// The command line refused: one line on stderr, status 2.
Invocacion Rechazo(std::string error) {
    Invocacion r;
    r.Juega = false;
    r.Codigo = 2;
    r.Error = std::move(error);
    return r;
}

}  // namespace

// The default port is written out in these texts, not taken from red::PuertoPorDefecto, so the two
// have to change together.
std::string TextoUso() {
    return std::string(Traduce("Uso: parchis [--help | --version]\n"
           "El juego de mesa del parchís para cuatro jugadores, personas u ordenador.\n"
           "Sin argumentos abre el juego, que ocupa toda la pantalla.\n"
           "\n"
           "  --help     muestra esta ayuda y termina\n"
           "  --version  muestra la versión y termina\n"
           "\n"
           "La configuración y la partida aplazada se guardan en VELDO32.INI y el histórico\n"
           "en VELDO32.HIS, en la carpeta del programa si se puede escribir en ella o, si no\n"
           "(y siempre que el programa está instalado), en $XDG_DATA_HOME/veldo/\n"
           "(~/.local/share/veldo/ si XDG_DATA_HOME no está definida).\n"
           "La ayuda del juego se abre con F1; más información en parchis(6).\n")) +
           std::string(Traduce("\n"
           "Para jugar la partida que aloja otro ordenador:\n"
           "  --une [DIRECCIÓN[:PUERTO]]  se une a la partida de esa dirección (el puerto,\n"
           "             24680 si no se da; una dirección IPv6 entre corchetes si lleva\n"
           "             puerto) o, sin dirección, a una de las que se anuncian en la red\n"
           "             local; pide el código de la partida que muestra el anfitrión\n")) +
           Traduce("\n"
           "Uso: parchis --anfitrion [PUERTO]\n"
           "Abre el juego y aloja su partida para invitados de otros ordenadores, en el\n"
           "puerto TCP PUERTO (24680 si no se da; 0, uno libre). El puerto y el código\n"
           "que necesitan salen en la pantalla y en la salida estándar. El tráfico no va\n"
           "cifrado: el código es lo que deja entrar.\n");
}

std::string TextoVersion() {
    return "parchis " PARCHIS_VERSION "\n"
           "Copyright (C) 2026 Parchís\n" + std::string(Traduce("Licencia GPLv3+: GNU GPL versión 3 o posterior,\n"
           "<https://gnu.org/licenses/gpl.html>.\n"
           "Esto es software libre: puede modificarlo y redistribuirlo.\n"
           "No hay NINGUNA GARANTÍA, en la medida en que lo permita la ley.\n"));
}

Invocacion InterpretaOrdenes(int argc, const char* const* argv) {
    Invocacion r;
    bool ayuda = false, version = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i] ? argv[i] : "";
        if (a == "--help") {
            ayuda = true;
        } else if (a == "--version") {
            version = true;
        } else if (a == "--une" || a.starts_with("--une=")) {
            // The address is the next argument unless that is an option.
            std::optional<std::string> direccion;
            // "--une=" is six characters, so the rest is the address. An address given as the next
            // argument is consumed by the ++i, or the loop would refuse it as unknown.
            if (a != "--une") direccion = std::string(a.substr(6));
            else if (i + 1 < argc && argv[i + 1] && argv[i + 1][0] != '-') direccion = argv[++i];
            r.Une = true;
            // The last --une counts: a bare one after one with an address drops that address.
            r.Destino.reset();
            if (direccion) {
                r.Destino = red::LeeDestino(*direccion);
                if (!r.Destino)
                    return Rechazo(Formato(Traduce("parchis: «%s» no es una dirección; escriba DIRECCIÓN o "
                                                   "DIRECCIÓN:PUERTO, con un puerto de 1 a 65535.\n"),
                                           Visible(*direccion).c_str()));
            }
        } else if (a == "--anfitrion") {
            r.Anfitrion = true;
            // Set before the next argument is tried, since LeePuerto writes only a valid port.
            // After --anfitrion, "5000" replaces the default, "70000" is refused, and "--help" is
            // left for the loop's next turn.
            r.Puerto = red::PuertoPorDefecto;
            // The port is optional: a next argument of digits only.
            if (i + 1 < argc && argv[i + 1] && LeePuerto(argv[i + 1], r.Puerto)) ++i;
            else if (i + 1 < argc && argv[i + 1] && argv[i + 1][0] != '-')
                return Rechazo(Formato(Traduce("parchis: puerto no válido «%s»; debe ser un número de 0 a 65535.\n"),
                                       Visible(argv[i + 1]).c_str()));
        } else {
            return Rechazo(
                Formato(Traduce("parchis: argumento desconocido «%s»; pruebe «parchis --help».\n"), Visible(a).c_str()));
        }
    }
    // A request for help or the version is still answered when both modes were given.
    if (r.Une && r.Anfitrion && !ayuda && !version)
        return Rechazo(Traduce("parchis: --une y --anfitrion no se pueden usar a la vez.\n"));
    if (!ayuda && !version) return r;
    r.Une = false;
    r.Destino.reset();
    r.Anfitrion = false;
    r.Juega = false;
    // With both --help and --version given, the help is shown.
    r.Salida = ayuda ? TextoUso() : TextoVersion();
    return r;
}

}  // namespace parchis

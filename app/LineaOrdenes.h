// The program's command line: --help and --version answer on stdout and
// end with status 0, anything else ends with one line on stderr and status
// 2; no argument, or --anfitrion [PUERTO], plays; --une [DIRECCIÓN[:PUERTO]]
// joins another computer's game. Decided before any display is opened.
#pragma once

#include <optional>
#include <string>

#include "net/Destino.h"

namespace parchis {

struct Invocacion {
    bool Juega = true;
    int Codigo = 0;           // exit status when not Juega
    std::string Salida;       // for stdout
    std::string Error;        // for stderr
    // --une: a guest of another computer's game, at that host or, without
    // an address, at one picked from those announced on the local network.
    bool Une = false;
    std::optional<red::DestinoAnfitrion> Destino;
    // --anfitrion [PUERTO]: the game also hosts guests of other computers.
    bool Anfitrion = false;
    unsigned short Puerto = 0;
};

Invocacion InterpretaOrdenes(int argc, const char* const* argv);

// The texts, for the man page and the tests.
std::string TextoUso();
std::string TextoVersion();

}  // namespace parchis

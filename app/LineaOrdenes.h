// The program's command line: --help and --version answer on stdout and
// end with status 0, anything else ends with one line on stderr and status
// 2; no argument, or --anfitrion [PUERTO], plays. Decided before any display is opened.
#pragma once

#include <string>

namespace parchis {

struct Invocacion {
    bool Juega = true;
    int Codigo = 0;           // exit status when not Juega
    std::string Salida;       // for stdout
    std::string Error;        // for stderr
    // --anfitrion [PUERTO]: the game also hosts guests of other computers.
    bool Anfitrion = false;
    unsigned short Puerto = 0;
};

Invocacion InterpretaOrdenes(int argc, const char* const* argv);

// The texts, for the man page and the tests.
std::string TextoUso();
std::string TextoVersion();

}  // namespace parchis

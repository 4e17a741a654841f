// parchis-util's subcommands: each .cpp of this folder registers its own
// with a static RegistroSubcomando, and main() dispatches by name.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace parchis::util {

using FuncionSubcomando = int (*)(const std::vector<std::string>& args);

// What --help tells of a subcommand, in Spanish.
struct TextosSubcomando {
    std::string Uso;       // the arguments after its name
    std::string Resumen;   // one line, for the list of subcommands
    std::string Opciones;  // what it does and each argument, whole lines
};

struct Subcomando {
    FuncionSubcomando Funcion;
    TextosSubcomando Textos;
};

std::map<std::string, Subcomando>& TablaSubcomandos();

struct RegistroSubcomando {
    RegistroSubcomando(const std::string& nombre, FuncionSubcomando funcion, TextosSubcomando textos) {
        TablaSubcomandos()[nombre] = {funcion, std::move(textos)};
    }
};

// Bad command line: main() prints the message on one line of stderr and exits 2.
struct ErrorArgumentos : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// --help on a subcommand's line: main() prints its help on stdout and exits 0.
struct PideAyuda {};

}  // namespace parchis::util

// parchis-util's subcommands: each .cpp of this folder registers its own
// with a static RegistroSubcomando, and main() dispatches by name.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace parchis::util {

using FuncionSubcomando = int (*)(const std::vector<std::string>& args);

struct Subcomando {
    FuncionSubcomando Funcion;
    std::string Uso;
};

std::map<std::string, Subcomando>& TablaSubcomandos();

struct RegistroSubcomando {
    RegistroSubcomando(const std::string& nombre, FuncionSubcomando funcion, const std::string& uso) {
        TablaSubcomandos()[nombre] = {funcion, uso};
    }
};

// Bad command line: main() prints the message on one line of stderr and exits 2.
struct ErrorArgumentos : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace parchis::util

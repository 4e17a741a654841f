// parchis-util: the engine, the files and the drawings from the command line.
#include <cstdio>
#include <exception>

#include "tools/Subcomandos.h"

namespace parchis::util {

// The table is built on the first call, so the static RegistroSubcomando objects can fill it
// before main(), whatever order the .cpp files are initialised in.
std::map<std::string, Subcomando>& TablaSubcomandos() {
    static std::map<std::string, Subcomando> tabla;
    return tabla;
}

}  // namespace parchis::util

int main(int argc, char** argv) {
    using namespace parchis::util;
    auto& tabla = TablaSubcomandos();
    if (argc < 2) {
        std::fprintf(stderr, "uso:\n");
        for (const auto& [nombre, s] : tabla) std::fprintf(stderr, "  parchis-util %s %s\n", nombre.c_str(), s.Uso.c_str());
        return 2;
    }
    // Looked up with find, since [] would add an empty entry for an unknown name; the [] below
    // therefore always meets an existing one.
    if (tabla.find(argv[1]) == tabla.end()) {
        std::string nombres;
        for (const auto& [nombre, s] : tabla) nombres += (nombres.empty() ? "" : ", ") + nombre;
        std::fprintf(stderr, "parchis-util: subcomando desconocido: %s (hay: %s)\n", argv[1], nombres.c_str());
        return 2;
    }
    std::vector<std::string> args(argv + 2, argv + argc);
    try {
        return tabla[argv[1]].Funcion(args);
    } catch (const ErrorArgumentos& e) {
        std::fprintf(stderr, "parchis-util %s: %s\n", argv[1], e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "parchis-util %s: %s\n", argv[1], e.what());
        return 1;
    }
}

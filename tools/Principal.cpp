// parchis-util: the engine, the files and the drawings from the command line.
#include <getopt.h>

#include <cerrno>
#include <cstdio>
#include <exception>

#include "tools/Argumentos.h"
#include "tools/Entrada.h"
#include "tools/Subcomandos.h"
#include "tools/Uso.h"

namespace parchis::util {

// The table is built on the first call, so the static RegistroSubcomando objects can fill it
// before main(), whatever order the .cpp files are initialised in.
std::map<std::string, Subcomando>& TablaSubcomandos() {
    static std::map<std::string, Subcomando> tabla;
    return tabla;
}

namespace {

int ErrorOrdenes(const std::string& texto) {
    std::fprintf(stderr, "parchis-util: %s; pruebe «parchis-util --help».\n", texto.c_str());
    return SalidaOrdenes;
}

// What a subcommand printed must have reached stdout: a full disk or a
// closed file is a failure, not a silent loss.
int CompruebaSalida(int codigo, const std::string& quien) {
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return codigo;
    const int numero = errno;  // 0 when an earlier write failed
    std::fprintf(stderr, "%s: no se puede escribir en la salida estándar: %s\n", quien.c_str(),
                 TextoErrorSistema(numero).c_str());
    return codigo == SalidaBien ? SalidaFallo : codigo;
}

int Ejecuta(int argc, char** argv) {
    auto& tabla = TablaSubcomandos();
    // The tool's own options stand before the subcommand ("+": the first
    // word that is not an option ends them).
    const option largas[] = {{"help", no_argument, nullptr, 'h'}, {"version", no_argument, nullptr, 'V'}, {}};
    opterr = 0;
    optind = 0;
    for (int c; (c = getopt_long(argc, argv, "+:", largas, nullptr)) != -1;) {
        if (c == 'h') {
            std::fputs(TextoAyuda().c_str(), stdout);
            return SalidaBien;
        }
        if (c == 'V') {
            std::fputs(TextoVersion().c_str(), stdout);
            return SalidaBien;
        }
        // Only --help or --version given a value, or an unknown option.
        std::string visto = Visible(argv[optind - 1] ? argv[optind - 1] : "");
        visto = visto.substr(0, visto.find('='));
        if (visto.rfind("--", 0) != 0) return ErrorOrdenes("opción desconocida: -" + Visible(std::string(1, char(optopt))));
        if (optopt == 'h' || optopt == 'V') return ErrorOrdenes(visto + " no lleva valor");
        return ErrorOrdenes("opción desconocida: " + visto);
    }
    if (optind >= argc) return ErrorOrdenes("falta el SUBCOMANDO");
    std::string nombre = argv[optind];
    std::vector<std::string> args(argv + optind + 1, argv + argc);
    if (nombre == "help") {
        if (args.empty() || args == std::vector<std::string>{"--help"}) {
            std::fputs(TextoAyuda().c_str(), stdout);
            return SalidaBien;
        }
        if (args.size() > 1) return ErrorOrdenes("help lleva un solo SUBCOMANDO");
        const auto s = tabla.find(args[0]);
        if (s == tabla.end()) return ErrorOrdenes("subcomando desconocido: " + Visible(args[0]));
        std::fputs(TextoAyudaDe(s->first, s->second).c_str(), stdout);
        return SalidaBien;
    }
    const auto s = tabla.find(nombre);
    if (s == tabla.end()) return ErrorOrdenes("subcomando desconocido: " + Visible(nombre));
    try {
        return s->second.Funcion(args);
    } catch (const PideAyuda&) {
        std::fputs(TextoAyudaDe(s->first, s->second).c_str(), stdout);
        return SalidaBien;
    } catch (const ErrorArgumentos& e) {
        std::fprintf(stderr, "parchis-util %s: %s\n", nombre.c_str(), e.what());
        return SalidaOrdenes;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "parchis-util %s: %s\n", nombre.c_str(), e.what());
        return SalidaFallo;
    }
}

}  // namespace

}  // namespace parchis::util

int main(int argc, char** argv) {
    using namespace parchis::util;
    const int codigo = Ejecuta(argc, argv);
    const std::string quien = argc > 1 && argv[1][0] != '-' ? "parchis-util " + Visible(argv[1]) : "parchis-util";
    return CompruebaSalida(codigo, quien);
}

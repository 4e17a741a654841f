/*
 * Builds the fixed help, per-subcommand help and version texts as strings and prints nothing
 * itself. The general help takes its list from TablaSubcomandos, so a subcommand added to that
 * table shows up without a change here. Both help texts close with the same block on the exit
 * status.
 */
#include "tools/Uso.h"

#ifndef PARCHIS_VERSION
// Has to be a quoted string: TextoVersion joins it to the literals beside it at compile time.
#define PARCHIS_VERSION "0"
#endif

namespace parchis::util {

namespace {

const char* const TextoSalida =
    "Estado de salida: 0 si el trabajo se ha hecho, 1 si ha fallado (un fichero que no\n"
    "se puede leer o escribir, una comprobación que no se cumple) y 2 si la línea de\n"
    "órdenes está mal (una opción desconocida, un valor que falta o fuera de rango).\n";

}  // namespace

std::string TextoAyuda() {
    std::string t =
        "Uso: parchis-util SUBCOMANDO [ARGUMENTOS...]\n"
        "     parchis-util SUBCOMANDO --help\n"
        "     parchis-util help [SUBCOMANDO]\n"
        "     parchis-util --help | --version\n"
        "El motor, los ficheros y los dibujos del parchís desde la línea de órdenes.\n"
        "\n"
        "Subcomandos:\n";
    // Two passes: the longest name is found first, so the padding below cannot go negative. With
    // names of 4 and 9 letters the gaps are 7 and 2 spaces, and both summaries start in the same
    // column.
    size_t ancho = 0;
    for (const auto& [nombre, s] : TablaSubcomandos()) ancho = std::max(ancho, nombre.size());
    for (const auto& [nombre, s] : TablaSubcomandos())
        t += "  " + nombre + std::string(ancho - nombre.size() + 2, ' ') + s.Textos.Resumen + "\n";
    t += "\n"
         "Las opciones que llevan valor se escriben «--opción valor» o «--opción=valor».\n";
    return t + TextoSalida;
}

std::string TextoAyudaDe(const std::string& nombre, const Subcomando& s) {
    return "Uso: parchis-util " + nombre + (s.Textos.Uso.empty() ? "" : " " + s.Textos.Uso) + "\n" +
           s.Textos.Resumen + "\n\n" + s.Textos.Opciones +
           "\nLas opciones que llevan valor se escriben «--opción valor» o «--opción=valor».\n" + TextoSalida;
}

std::string TextoVersion() {
    return "parchis-util " PARCHIS_VERSION "\n"
           "Copyright (C) 2026 Parchís\n"
           "Licencia GPLv3+: GNU GPL versión 3 o posterior,\n"
           "<https://gnu.org/licenses/gpl.html>.\n"
           "Esto es software libre: puede modificarlo y redistribuirlo.\n"
           "No hay NINGUNA GARANTÍA, en la medida en que lo permita la ley.\n";
}

}  // namespace parchis::util

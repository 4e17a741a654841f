#include "app/LineaOrdenes.h"

#include <string_view>

#include "core/Traduccion.h"

#ifndef PARCHIS_VERSION
#define PARCHIS_VERSION "0"
#endif

namespace parchis {

std::string TextoUso() {
    return Traduce("Uso: parchis [--help | --version]\n"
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
           "La ayuda del juego se abre con F1; más información en parchis(6).\n");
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
        } else {
            r.Juega = false;
            r.Codigo = 2;
            // One line whatever it holds: control characters are not echoed.
            std::string visto;
            for (char c : a) visto += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
            r.Error = Formato(Traduce("parchis: argumento desconocido «%s»; pruebe «parchis --help».\n"), visto.c_str());
            return r;
        }
    }
    if (!ayuda && !version) return r;
    r.Juega = false;
    r.Salida = ayuda ? TextoUso() : TextoVersion();
    return r;
}

}  // namespace parchis

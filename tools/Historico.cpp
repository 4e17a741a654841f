// parchis-util historico: the records of a history file, newest first, as
// the history window lists them, one JSON object per line.
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <string>

#include "files/Historico.h"
#include "tools/Argumentos.h"
#include "tools/Json.h"

namespace parchis::util {

namespace {

int Historico(const std::vector<std::string>& args) {
    const Argumentos a(args, {});
    a.MaximoPosicionales(1);
    if (a.Posicionales().empty()) throw ErrorArgumentos("falta el FICHERO histórico");
    const std::string fichero = a.Posicionales()[0];
    std::error_code ec;
    if (std::filesystem::is_directory(fichero, ec)) throw ErrorArgumentos("es una carpeta: " + fichero);

    // The user's decimal separator, as the window shows the points.
    std::setlocale(LC_NUMERIC, "");
    const std::string separador = SeparadorDecimal();
    std::setlocale(LC_NUMERIC, "C");

    const auto registros = LeeHistorico(fichero);
    for (auto r = registros.rbegin(); r != registros.rend(); ++r) {
        const EntradaHistorico e = InterpretaRegistro(*r);
        std::printf("{\"fecha\":%s,\"hora\":%s,\"ganador\":%s,\"perdedores\":%s,\"puntos\":%s}\n",
                    JsonTexto(e.Fecha).c_str(), JsonTexto(e.Hora).c_str(), JsonTexto(e.Ganador).c_str(),
                    JsonTexto(e.Perdedores).c_str(), JsonTexto(TextoPuntos(e.Puntos, separador)).c_str());
    }
    return 0;
}

const RegistroSubcomando registro("historico", Historico, "FICHERO");

}  // namespace

}  // namespace parchis::util

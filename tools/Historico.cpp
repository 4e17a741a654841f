// parchis-util historico: the records of a history file, newest first, as
// the history window lists them, one JSON object per line, the date in ISO
// 8601.
#include <cstdio>
#include <string>

#include "files/Historico.h"
#include "tools/Argumentos.h"
#include "tools/Entrada.h"
#include "tools/Json.h"

namespace parchis::util {

namespace {

int Historico(const std::vector<std::string>& args) {
    const Argumentos a(args, {});
    a.MaximoPosicionales(1);
    if (a.Posicionales().empty()) throw ErrorArgumentos("falta el FICHERO histórico");
    const auto registros = LeeHistoricoDeTexto(LeeEntrada(a.Posicionales()[0]));
    for (auto r = registros.rbegin(); r != registros.rend(); ++r) {
        const EntradaHistorico e = InterpretaRegistro(*r);
        // The points as a JSON number: two decimals and a point, whatever
        // the locale.
        std::printf("{\"fecha\":%s,\"hora\":%s,\"ganador\":%s,\"perdedores\":%s,\"puntos\":%s}\n",
                    JsonTexto(e.FechaIso).c_str(), JsonTexto(e.Hora).c_str(), JsonTexto(e.Ganador).c_str(),
                    JsonTexto(e.Perdedores).c_str(), TextoPuntos(e.Puntos, ".").c_str());
    }
    return 0;
}

const RegistroSubcomando registro(
    "historico", Historico,
    {"FICHERO", "Lista en JSON el histórico de partidas, de la más reciente a la más antigua.",
     "  FICHERO   un histórico (VELDO32.HIS)\n"
     "Cada línea es un objeto con la fecha (\"2026-12-18\"), la hora (\"09:30\"), el\n"
     "ganador, los perdedores y los puntos (un número).\n"});

}  // namespace

}  // namespace parchis::util

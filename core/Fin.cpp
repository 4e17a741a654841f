// The end of a game: the celebration, the points and the history question.
#include <clocale>
#include <cmath>
#include <cstdio>

#include "core/Fin.h"
#include "core/Juego.h"

namespace parchis {

namespace {

constexpr int PasosJugador = NumFichas * PasosHastaMeta;  // 284
constexpr int PuntosMaximos = 999;

// Lists the active players other than the winner in increasing number. Both the points and the
// history record use it, so they always mean the same losers.
std::vector<int> Perdedores(const ParGbl& e, int ganador) {
    std::vector<int> r;
    for (int p = 1; p <= NumJugadores; ++p)
        if (e.Config.EstadoJugador[p] == Activo && p != ganador) r.push_back(p);
    return r;
}

// Hundredths with two decimals and the user's decimal separator.
std::string FormatoPuntos(int puntos) {
    const char* sep = std::localeconv()->decimal_point;
    char b[32];
    // The remainder is padded to two digits, so 750 gives 7 and 50, and 5 gives 0 and 05. The
    // split relies on puntos not being negative.
    std::snprintf(b, sizeof b, "%d%s%02d", puntos / 100, (sep && *sep) ? sep : ".", puntos % 100);
    return b;
}

}  // namespace

int PuntosPartida(const ParGbl& e, int ganador) {
    const std::vector<int> perdedores = Perdedores(e, ganador);
    const int n = static_cast<int>(perdedores.size());
    if (n == 0) return 0;  // nobody was beaten: no points
    int s = 0;
    for (int p : perdedores)
        for (int k = 1; k <= NumFichas; ++k) s += Recorrido(e.Tablero, p, k);
    const double v = ((n * static_cast<double>(PasosJugador) - s) / n) * 1000 / PasosJugador;
    const int puntos = static_cast<int>(std::nearbyint(v));
    return puntos >= 1000 ? PuntosMaximos : puntos;
}

Tarea<> FinPartida(Juego& j) {
    ParGbl& e = j.Estado;
    const int ganador = e.Turno.JugadorActual;
    j.Ui.PunteroNormal();
    j.Ui.TocaSonido(Sonidos::Victoria);
    co_await Pausa(45);
    for (int i = 0; i < 4; ++i) {
        j.Ui.MuestraImagen(Interfaz::Imagen::Ganoyo, ganador, true);
        co_await Pausa(55);
        j.Ui.MuestraImagen(Interfaz::Imagen::Ganoyo, ganador, false);
        co_await Pausa(20);
    }
    const int puntos = PuntosPartida(e, ganador);
    const std::string& nombre = e.Config.NombreJugador[ganador];
    co_await PreguntaMensaje(Traduce("Final de la Partida"),
                             Formato(Traduce("Puntos : %s"), FormatoPuntos(puntos).c_str()) + FinLinea + Formato(Traduce("Ha ganado la partida %s"), nombre.c_str()), 2, 1);
    // The player finished the game: an end of the program keeps it.
    if (co_await PreguntaMensaje(Traduce("Histórico de partidas jugadas"), Traduce("¿Se actualiza el Histórico de partidas?"), 1, 2,
                                 Respuesta::Si) == Respuesta::Si) {
        std::vector<std::string> nombres;
        for (int p : Perdedores(e, ganador)) nombres.push_back(e.Config.NombreJugador[p]);
        j.Ui.GrabaHistorico(nombre, nombres, puntos);
    }
    j.Ui.LimpiaTablero();
    j.Ui.TerminaPartida();
    // The idle board is on the screen before the write, which may wait for the disk.
    co_await MuestraCuadro();
    j.Ui.PartidaTerminada();
    e.Turno.PartidaEnCurso = false;
    e.Turno.NumJugada = 0;
}

}  // namespace parchis

// Checks of a position and of a postponed game read from the settings file,
// so that nothing read from a damaged file reaches the rules or the
// recorder: they index the board by these values.
#include <array>

#include "core/Invariantes.h"
#include "files/Configuracion.h"

namespace parchis {

namespace {

bool EnRango(int v, int minimo, int maximo) { return v >= minimo && v <= maximo; }

bool RegistroEnRango(const RegistroJugada& r) {
    return EnRango(r.Jugador, 1, 4) && EnRango(r.JugadorTurno, 0, 4) && EnRango(r.Dado, 0, 6) &&
           EnRango(r.Cuenta, 0, 20) && EnRango(r.Ficha, 0, 4) && EnRango(r.Desde, 0, NumCasillas) &&
           EnRango(r.Hasta, 0, NumCasillas) && EnRango(r.Seises, 0, 2) && EnRango(r.Captura, 0, 2);
}

}  // namespace

bool PosicionCoherente(const ParGbl& e) { return CompruebaInvariantes(e).empty(); }

bool PartidaCoherente(const ParGbl& e) {
    if (!EnRango(e.Turno.JugadorActual, 1, NumJugadores) || e.Config.EstadoJugador[e.Turno.JugadorActual] != Activo) return false;
    if (!EnRango(e.Turno.Seises, 0, 2)) return false;
    // The turn loop's first pass adds one to NumJugada, which must stay 16-bit.
    if (!EnRango(e.Turno.NumJugada, 0, LimiteNumJugada - 1)) return false;
    if (static_cast<long long>(e.Historial.Jugadas.size()) <= e.Turno.NumJugada) return false;
    if (!PosicionCoherente(e)) return false;

    // Undo the records from the last one: each moved piece must stand where
    // its record took it, squares never hold more than three pieces (the
    // third only while a capture is resolved), and the game must begin with
    // every piece in its waiting box.
    std::array<std::array<int, NumFichas + 1>, NumJugadores + 1> pos{};
    std::array<int, NumCasillas + 1> ocupacion{};
    for (int p = 1; p <= NumJugadores; ++p)
        for (int f = 1; f <= NumFichas; ++f) {
            pos[p][f] = e.Tablero.PosicionFicha[p][f];
            if (pos[p][f] != 0 && pos[p][f] != CasillaMeta[p]) ++ocupacion[pos[p][f]];
        }
    for (int n = e.Turno.NumJugada; n >= 1; --n) {
        const RegistroJugada& r = e.Historial.Jugadas[n];
        if (!RegistroEnRango(r)) return false;
        if (r.Ficha == 0) continue;
        const int p = r.Jugador, f = r.Ficha;
        if (pos[p][f] != r.Hasta || !EnCaminoDe(p, r.Desde)) return false;
        const auto enTablero = [&](int s) { return s != 0 && s != CasillaMeta[p]; };
        if (enTablero(r.Hasta)) --ocupacion[r.Hasta];
        if (enTablero(r.Desde) && ++ocupacion[r.Desde] > 3) return false;
        pos[p][f] = r.Desde;
    }
    for (int p = 1; p <= NumJugadores; ++p)
        for (int f = 1; f <= NumFichas; ++f)
            if (pos[p][f] != 0) return false;
    return true;
}

}  // namespace parchis

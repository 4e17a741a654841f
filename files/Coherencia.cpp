// Checks of a position and of a postponed game read from the settings file,
// so that nothing read from a damaged file reaches the rules or the
// recorder: they index the board by these values.
#include <array>

#include "files/Configuracion.h"

namespace parchis {

namespace {

constexpr int NumCasillasMax = NumCasillas;

// Squares a piece of player p may stand on: its waiting box (0), its path
// from the exit square up to and including its goal.
struct Caminos {
    std::array<std::array<bool, NumCasillasMax + 1>, NumJugadores + 1> En{};
    Caminos() {
        for (int p = 1; p <= NumJugadores; ++p) {
            En[p][0] = true;
            int s = CasillaSalida[p];
            En[p][s] = true;
            for (int i = 0; i < PasosHastaMeta && s >= 0 && s <= NumCasillasMax; ++i) {
                s = Avanza(s, 1, p);
                if (s >= 0 && s <= NumCasillasMax) En[p][s] = true;
            }
        }
    }
};

bool EnCamino(int p, int s) {
    static const Caminos c;
    return p >= 1 && p <= NumJugadores && s >= 0 && s <= NumCasillasMax && c.En[p][s];
}

bool EnRango(int v, int minimo, int maximo) { return v >= minimo && v <= maximo; }

bool RegistroEnRango(const RegistroJugada& r) {
    return EnRango(r.Jugador, 1, 4) && EnRango(r.JugadorTurno, 0, 4) && EnRango(r.Dado, 0, 6) &&
           EnRango(r.Cuenta, 0, 20) && EnRango(r.Ficha, 0, 4) && EnRango(r.Desde, 0, NumCasillas) &&
           EnRango(r.Hasta, 0, NumCasillas) && EnRango(r.Seises, 0, 2) && EnRango(r.Captura, 0, 2);
}

}  // namespace

bool PosicionCoherente(const ParGbl& e) {
    std::array<std::array<int, NumFichas + 1>, NumJugadores + 1> veces{};
    for (int s = 1; s <= NumCasillas; ++s) {
        bool hueco = false;
        for (int k = 1; k <= 3; ++k) {
            const int c = e.Casilla[s][k];
            if (c == 0) {
                hueco = true;
                continue;
            }
            // Slot 3 is only used while a move is being made; filled slots
            // are always 1, or 1 and 2.
            if (hueco || k == 3) return false;
            const int p = DuenoDe(c), f = FichaDe(c);
            if (c < 11 || c > 44 || f < 1 || f > NumFichas) return false;
            if (e.PosicionFicha[p][f] != s || s == CasillaMeta[p]) return false;
            ++veces[p][f];
        }
    }
    for (int p = 1; p <= NumJugadores; ++p) {
        int espera = 0, meta = 0;
        for (int f = 1; f <= NumFichas; ++f) {
            const int s = e.PosicionFicha[p][f];
            if (!EnCamino(p, s)) return false;
            if (s == 0) ++espera;
            else if (s == CasillaMeta[p]) ++meta;
            else if (veces[p][f] != 1) return false;
        }
        if (e.FichasEnEspera[p] != espera || e.FichasEnMeta[p] != meta) return false;
    }
    return true;
}

bool PartidaCoherente(const ParGbl& e) {
    if (!EnRango(e.JugadorActual, 1, NumJugadores) || e.Config.EstadoJugador[e.JugadorActual] != 1) return false;
    if (!EnRango(e.Seises, 0, 2)) return false;
    // The turn loop's first pass adds one to NumJugada, which must stay 16-bit.
    if (!EnRango(e.NumJugada, 0, LimiteNumJugada - 1)) return false;
    if (static_cast<long long>(e.Jugadas.size()) <= e.NumJugada) return false;
    if (!PosicionCoherente(e)) return false;

    // Undo the records from the last one: each moved piece must stand where
    // its record took it, squares never hold more than three pieces (the
    // third only while a capture is resolved), and the game must begin with
    // every piece in its waiting box.
    std::array<std::array<int, NumFichas + 1>, NumJugadores + 1> pos{};
    std::array<int, NumCasillas + 1> ocupacion{};
    for (int p = 1; p <= NumJugadores; ++p)
        for (int f = 1; f <= NumFichas; ++f) {
            pos[p][f] = e.PosicionFicha[p][f];
            if (pos[p][f] != 0 && pos[p][f] != CasillaMeta[p]) ++ocupacion[pos[p][f]];
        }
    for (int n = e.NumJugada; n >= 1; --n) {
        const RegistroJugada& r = e.Jugadas[n];
        if (!RegistroEnRango(r)) return false;
        if (r.Ficha == 0) continue;
        const int p = r.Jugador, f = r.Ficha;
        if (pos[p][f] != r.Hasta || !EnCamino(p, r.Desde)) return false;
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

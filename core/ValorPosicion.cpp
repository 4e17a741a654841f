/*
 * Turns a position into one win share per active player in two steps. RasgosPosicion fills a row
 * of features for each player from the board and the turn order; ReparteVictorias weighs each row
 * into a score and normalises the scores with a softmax. ValorPosicion chains both with the fixed
 * weights, and nothing is kept between calls.
 */
#include "core/ValorPosicion.h"

#include <algorithm>
#include <cmath>

#include "core/PesosValor.h"

namespace parchis {

namespace {

constexpr int PrimerPasillo = 64;   // steps made at the first square of the home column
constexpr int FaltaEnEspera = 76;   // a waiting piece needs a five and the whole way
constexpr int AlcanceDado = 6;

bool EnPista(int s) { return s >= 1 && s <= CasillasRecorrido; }

}  // namespace

std::array<RasgosJugador, NumJugadores + 1> RasgosPosicion(const EstadoTablero& t, const Ajustes& a, int siguiente,
                                                          int paso) {
    std::array<RasgosJugador, NumJugadores + 1> r{};
    // The turn order among the active players, from the one who moves next.
    int orden = 0;
    for (int i = 0, p = siguiente; i < NumJugadores; ++i) {
        if (a.EstadoJugador[p] != Inactivo && p != siguiente) {
            ++orden;
            // The player to move gets no order feature and serves as the baseline. With 1, 2 and 4
            // active, 1 to move and paso 1, player 2 gets RasgoOrden1 and player 4 RasgoOrden2:
            // inactive seats take no place.
            r[p][RasgoOrden1 + orden - 1] = 1;
        }
        p += paso;
        if (p > NumJugadores) p = 1;
        if (p < 1) p = NumJugadores;
    }
    for (int p = 1; p <= NumJugadores; ++p) {
        if (a.EstadoJugador[p] == Inactivo) continue;
        RasgosJugador& f = r[p];
        f[RasgoFuerte] = a.NivelJugador[p] > 70;
        f[RasgoCorredor] = a.NivelJugador[p] <= 20;
        double falta = 0;
        for (int k = 1; k <= NumFichas; ++k) {
            const int s = t.PosicionFicha[p][k];
            if (s == 0) {
                f[RasgoEnEspera] += 1;
                falta += FaltaEnEspera;
                continue;
            }
            if (s == CasillaMeta[p]) {
                f[RasgoEnMeta] += 1;
                continue;
            }
            const int hecho = Recorrido(t, p, k);
            falta += PasosHastaMeta - hecho;
            if (hecho >= PrimerPasillo) f[RasgoPasillo] += 1;
            else f[RasgoTramo1 + std::min(3, hecho / 17)] += 1;
            if (EnPista(s) && EsSeguro(s)) f[RasgoSeguras] += 1;
            // Counted only from the piece in slot 1, so the two pieces of a barrier add 1, not 2.
            if (EnPista(s) && t.Casilla[s][1] == CodigoFicha(p, k) && EsBarreraDe(t, s, p)) f[RasgoBarreras] += 1;
            // Alone on a square that is not safe: who can reach it with one die.
            if (!EnPista(s) || EsSeguro(s) || t.Casilla[s][2] != 0) continue;
            bool amenazada = false;
            for (int d = 1; d <= AlcanceDado; ++d) {
                // Wraps behind square 1: from s = 3, d = 5 gives -2, which becomes 66 on the
                // 68-square track.
                const int desde = s - d < 1 ? s - d + CasillasRecorrido : s - d;
                for (int slot = 1; slot <= 2; ++slot) {
                    const int codigo = t.Casilla[desde][slot];
                    const int q = DuenoDe(codigo);
                    if (codigo == 0 || q == p || a.EstadoJugador[q] == Inactivo ||
                        detalle::Avances.v[q][desde][d] != s)
                        continue;
                    amenazada = true;
                    // Written into the attacker's row while p's is being filled, so no row is
                    // complete until the outer loop ends. A piece within reach of two rivals adds
                    // one attack to each of them, but counts once as threatened.
                    r[q][RasgoAtaques] += 1;
                }
            }
            if (amenazada) {
                f[RasgoAmenazadas] += 1;
                f[RasgoAvanceAmenazado] += hecho / double(PasosHastaMeta);
            }
        }
        // Four waiting pieces give 4 × 76 = 304, so 3.04 here; the scaling keeps the square below
        // small too.
        f[RasgoFalta] = falta / 100;
        f[RasgoFaltaCuadrado] = f[RasgoFalta] * f[RasgoFalta];
    }
    return r;
}

std::array<double, NumJugadores + 1> ReparteVictorias(const std::array<RasgosJugador, NumJugadores + 1>& r,
                                                      const Ajustes& a, const PesosValorPosicion& w) {
    std::array<double, NumJugadores + 1> u{}, v{};
    double mayor = -1e300;
    for (int p = 1; p <= NumJugadores; ++p) {
        if (a.EstadoJugador[p] == Inactivo) continue;
        for (int i = 0; i < NumRasgosValor; ++i) u[p] += w[i] * r[p][i];
        mayor = std::max(mayor, u[p]);
    }
    double suma = 0;
    for (int p = 1; p <= NumJugadores; ++p) {
        if (a.EstadoJugador[p] == Inactivo) continue;
        // Subtracting the highest score leaves every exponent at 0 or below, so exp cannot
        // overflow, and the best player's term is 1, which keeps suma from being zero while
        // someone is active. Scores 2 and 1 give 1 and 0.368, hence shares of about 0.73 and 0.27.
        v[p] = std::exp(u[p] - mayor);
        suma += v[p];
    }
    // Inactive players still hold 0 here, so their share stays 0.
    for (int p = 1; p <= NumJugadores; ++p) v[p] /= suma;
    return v;
}

std::array<RasgosJugador, NumJugadores + 1> RasgosDe(const ParGbl& e) {
    return RasgosPosicion(e.Tablero, e.Config, e.Turno.JugadorActual, e.Turno.PasoTurno);
}

double ValorPosicion(const ParGbl& e, int jugador) {
    return ReparteVictorias(RasgosDe(e), e.Config, PesosValor)[jugador];
}

}  // namespace parchis

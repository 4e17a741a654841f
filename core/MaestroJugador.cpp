/*
 * Scores a move as the computer player's valuation plus a weighted sum of features, and picks the
 * best-scoring movable piece. One helper values the piece once and takes both the score and the
 * features from that result, reading the board as it stands before the move.
 */
#include "core/MaestroJugador.h"

#include "core/Valoracion.h"

namespace parchis {

namespace {

namespace C = ConstantesValoracion;

bool EnPista(int s) { return s >= 1 && s <= CasillasRecorrido; }


// The features of the move and its level-80 score (for the seat's level).
std::array<double, NumRasgosJugada> Rasgos(const ParGbl& e, int ficha, double& valoracion) {
    std::array<double, NumRasgosJugada> f{};
    const int J = e.Turno.JugadorActual;
    const EstadoTablero& t = e.Tablero;
    const TerminosValoracion v = ValoraFicha(e, ficha);
    valoracion = v.Valoracion;
    f[RasgoJugadaTactico] = v.Tactico;
    f[RasgoJugadaAvance] = v.Avance;
    f[RasgoJugadaCaptura] = v.Captura;
    f[RasgoJugadaDejaSeguro] = v.DejaSeguro;
    f[RasgoJugadaLlegaSeguro] = v.LlegaSeguro;
    f[RasgoJugadaSalida] = v.Salida;
    f[RasgoJugadaRiesgoDespues] = v.Despues.Riesgo / C::DivisorRiesgo;
    f[RasgoJugadaRiesgoAntes] = v.Antes.Riesgo / C::DivisorRiesgo;
    f[RasgoJugadaAtaqueDespues] = v.Despues.Ataque / C::DivisorAtaque;
    const int o = v.Origen, d = v.Destino;
    f[RasgoJugadaCome] = EnPista(d) && t.Casilla[d][1] != 0 && DuenoDe(t.Casilla[d][1]) != J && !EsSeguro(d);
    // The move is not yet played, so a single own piece at the destination means this one will
    // make the pair.
    f[RasgoJugadaFormaBarrera] = EnPista(d) && EsDe(t, d, 1, J) && t.Casilla[d][2] == 0;
    f[RasgoJugadaRompeBarrera] = EnPista(o) && EsBarreraDe(t, o, J);
    f[RasgoJugadaEntraPasillo] = EnPista(o) && !EnPista(d);
    f[RasgoJugadaMeta] = d == CasillaMeta[J];
    f[RasgoJugadaDesdeEspera] = o == 0;
    return f;
}

}  // namespace

std::array<double, NumRasgosJugada> RasgosJugada(const ParGbl& e, int ficha) {
    double v;
    return Rasgos(e, ficha, v);
}

int FichaJugadorMaestro(const ParGbl& e, const PesosJugada& w) {
    const EleccionJugada& r = e.Turno.Elegida;
    int mejor = 0;
    double valor = 0;
    for (int k = 1; k <= NumFichas; ++k) {
        if (!r.FichaMovible[k]) continue;
        double v;
        const auto f = Rasgos(e, k, v);
        // v already holds the score, so a weight is a correction: -0.5 on the tactical term leaves
        // half of it, 0 leaves it as scored.
        for (int i = 0; i < NumRasgosJugada; ++i)
            if (w[i] != 0) v += w[i] * f[i];
        // The first movable piece is taken whatever its score, which may be negative; with none
        // movable the result stays 0.
        if (mejor == 0 || v > valor) {
            mejor = k;
            valor = v;
        }
    }
    return mejor;
}

}  // namespace parchis

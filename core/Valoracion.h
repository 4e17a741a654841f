// The computer player's scoring of the movable pieces: its constants, and the
// per-square and per-piece values, open to the tutor, tools and tests.
#pragma once

#include "core/Estado.h"

namespace parchis {

// Every number of the scoring, in one place.
namespace ConstantesValoracion {
inline constexpr double DivisorAtaque = 447;
inline constexpr double DivisorRiesgo = 984;
inline constexpr int FactorTactico = 10;     // gain × 10 × level / 100
inline constexpr int EscalaNivel = 100;
inline constexpr double DivisorAvance = 210;
inline constexpr int BaseFicha = 20;         // added to the progress of a target or threatened piece
inline constexpr double DivisorCaptura = 62;
inline constexpr int MultiplicadorConPremio = 5;  // some piece could use the bonus of 20
inline constexpr int MultiplicadorSinPremio = 2;
inline constexpr int CuentaPremioCaptura = 20;
inline constexpr int CuentaPremioMeta = 10;
inline constexpr double ValorLlegada = 1.0;  // reaching the goal while another piece can use the 10
inline constexpr double ValorPasillo = 0.35;  // subtracted: leaving the last five squares before the goal
inline constexpr double ValorSeguro = 0.12;   // subtracted on leaving safety, added on reaching it
inline constexpr double ValorSalida = 0.25;
inline constexpr double ValorUltimaEnEspera = 0.5;
inline constexpr double ValorSalidaCaptura = 0.1;
inline constexpr int CuentaSalida = 5;
// Each term is on when the level is strictly greater than its threshold.
inline constexpr int UmbralLlegaSeguro = 20;
inline constexpr int UmbralDejaSeguro = 40;
inline constexpr int UmbralLlegada = 60;
inline constexpr int UmbralSalida = 60;
inline constexpr int UmbralCaptura = 70;
inline constexpr int UmbralPasillo = 80;
inline constexpr int AlcanceAtaque = 6;    // die faces probed ahead
inline constexpr int AlcanceRiesgo = 12;   // squares probed behind
inline constexpr int CasillasPasilloFinal = 5;  // squares just before the goal
inline constexpr int CasillasPasillo = 7;       // home column before the goal
inline constexpr double SinValor = -999;   // a piece that may not move; the starting best score
}  // namespace ConstantesValoracion

// Attack and threat values of a square for piece `ficha` of JugadorActual.
// Modo 1 is the piece's square before the move, modo 2 after it.
struct ValorCasilla {
    int Ataque = 0;
    int Riesgo = 0;
};
ValorCasilla EvaluaCasilla(const ParGbl& e, int casilla, int modo, int ficha);

// The score of moving piece `ficha` of JugadorActual by Cuenta, term by term
// (each 0 when its level threshold is not passed). Valoracion is the sum of
// the terms, added in this order.
struct TerminosValoracion {
    int Origen = 0;
    int Destino = 0;
    ValorCasilla Antes;    // EvaluaCasilla in modo 1 at Origen
    ValorCasilla Despues;  // EvaluaCasilla in modo 2 at Destino
    double Evaluacion[4]{};  // [1] before, [2] after, [3] the gain
    double Tactico = 0;
    double Avance = 0;
    double Captura = 0;
    double Llegada = 0;
    double Pasillo = 0;
    double DejaSeguro = 0;
    double LlegaSeguro = 0;
    double Salida = 0;
    double Valoracion = 0;
};
// For a piece the filter left movable; the board is not changed.
TerminosValoracion ValoraFicha(const ParGbl& e, int ficha);

}  // namespace parchis

// The computer player: scores every movable piece and picks the best move.
// Deterministic; equal scores keep the lower-numbered piece.
#include "core/Valoracion.h"

#include <cstdint>

#include "core/Reglas.h"

namespace parchis {

namespace {

namespace C = ConstantesValoracion;

// Memos of the board helpers, filled from the helpers themselves, so the
// scoring's many short walks and progress look-ups cost one load each.
constexpr int MaxCuenta = 24;
constexpr int MaxCasillaAlcanzada = NumCasillas + MaxCuenta;

struct Tablas {
    uint8_t Adelante[NumJugadores + 1][NumCasillas + 1][MaxCuenta + 1];  // Avanza
    uint8_t Progreso[NumJugadores + 1][NumCasillas + 1];                 // Recorrido by square
    bool Segura[MaxCasillaAlcanzada + 1];                                // EsSeguro

    Tablas() {
        ParGbl prueba;
        VaciaTablero(prueba);
        for (int p = 1; p <= NumJugadores; ++p)
            for (int s = 0; s <= NumCasillas; ++s) {
                for (int n = 0; n <= MaxCuenta; ++n) Adelante[p][s][n] = static_cast<uint8_t>(Avanza(s, n, p));
                prueba.PosicionFicha[p][1] = s;
                Progreso[p][s] = static_cast<uint8_t>(Recorrido(prueba, p, 1));
            }
        for (int s = 0; s <= MaxCasillaAlcanzada; ++s) Segura[s] = EsSeguro(s);
    }
};

const Tablas& LasTablas() {
    static const Tablas t;
    return t;
}

// What one call shares among the pieces it scores.
struct Contexto {
    const ParGbl& e;
    const Tablas& t;
    int J, L, Meta, Entrada, Cuenta, SeisFuera;
    bool SinEspera;           // J has no piece in its waiting box
    int PuedeVeinte = -1;     // some piece of J could move 20; -1 not yet known
    int PuedeDiez[NumFichas + 1]{-1, -1, -1, -1, -1};  // piece k could move 10

    explicit Contexto(const ParGbl& estado)
        : e(estado),
          t(LasTablas()),
          J(estado.JugadorActual),
          L(estado.Config.NivelJugador[estado.JugadorActual]),
          Meta(CasillaMeta[estado.JugadorActual]),
          Entrada(CasillaEntrada[estado.JugadorActual]),
          Cuenta(estado.Cuenta),
          SeisFuera(estado.CuentaSeisFuera),
          SinEspera(estado.FichasEnEspera[estado.JugadorActual] == 0) {}

    int Avance(int jugador, int s, int n) const {
        return n >= 0 && n <= MaxCuenta ? t.Adelante[jugador][s][n] : Avanza(s, n, jugador);
    }
    bool Segura(int s) const { return s <= MaxCasillaAlcanzada ? t.Segura[s] : false; }
    int ProgresoDe(int codigo) const {
        const int a = DuenoDe(codigo);
        return t.Progreso[a][e.PosicionFicha[a][FichaDe(codigo)]];
    }
    bool AlgunaPuedeVeinte() {
        if (PuedeVeinte < 0) {
            PuedeVeinte = 0;
            for (int k = 1; k <= NumFichas && !PuedeVeinte; ++k)
                PuedeVeinte = PuedeMover(e, J, C::CuentaPremioCaptura, e.PosicionFicha[J][k]);
        }
        return PuedeVeinte;
    }
    bool OtraPuedeDiez(int ficha) {
        for (int k = 1; k <= NumFichas; ++k) {
            if (k == ficha) continue;
            if (PuedeDiez[k] < 0) PuedeDiez[k] = PuedeMover(e, J, C::CuentaPremioMeta, e.PosicionFicha[J][k]);
            if (PuedeDiez[k]) return true;
        }
        return false;
    }
};

// Another player's piece in slot 1 of a square that is not safe: a capture.
bool Capturable(const Contexto& c, int s) {
    const int codigo = c.e.Casilla[s][1];
    return codigo != 0 && DuenoDe(codigo) != c.J && !c.Segura(s);
}

ValorCasilla Evalua(const Contexto& c, int s, int modo, int ficha) {
    ValorCasilla v;
    // The waiting box, the home column and the entry square are out of reach.
    if (s == 0 || s >= c.Meta - C::CasillasPasillo || s == c.Entrada) return v;
    const auto& casilla = c.e.Casilla;

    // What the piece could capture from s with one throw. The cheap test on
    // the target comes first; PuedeMover only when there is something to take.
    for (int d = 1; d <= C::AlcanceAtaque; ++d) {
        const int n = d == C::AlcanceAtaque && c.SinEspera ? c.SeisFuera : d;
        const int t = c.Avance(c.J, s, n);
        if (t > c.Meta || !Capturable(c, t) || !PuedeMover(c.e, c.J, n, s)) continue;
        v.Ataque += C::BaseFicha + c.ProgresoDe(casilla[t][1]);
    }

    // What it stands to lose there: only alone on an unsafe square, and not
    // when it would join one of its own pieces.
    if (c.Segura(s) || casilla[s][2] != 0 || (modo == 2 && EsDe(c.e, s, 1, c.J))) return v;
    const int valor = C::BaseFicha + c.t.Progreso[c.J][c.e.PosicionFicha[c.J][ficha]];
    for (int d = 1; d <= C::AlcanceRiesgo; ++d) {
        int t = s - d;
        if (t < 1) t += CasillasRecorrido;
        if (d <= C::AlcanceAtaque || d == c.SeisFuera) {
            for (int slot = 1; slot <= 2; ++slot) {
                const int codigo = casilla[t][slot];
                if (codigo == 0) continue;
                const int a = DuenoDe(codigo);
                if (a == c.J || c.Avance(a, t, d) != s) continue;
                const int espera = c.e.FichasEnEspera[a];
                if (d < C::AlcanceAtaque || (d == C::AlcanceAtaque && espera >= 1) || (d == c.SeisFuera && espera == 0))
                    v.Riesgo += valor;
            }
        }
        if (EsBarrera(c.e, t)) break;  // nothing behind a barrier gets through
    }
    return v;
}

double EvaluacionDe(const ValorCasilla& v) {
    return v.Ataque / C::DivisorAtaque - v.Riesgo / C::DivisorRiesgo;
}

// The terms are added to the score one by one in a fixed order, so that the
// sums (and the ties they make) never depend on how they are computed.
TerminosValoracion Valora(Contexto& c, int k) {
    const ParGbl& e = c.e;
    TerminosValoracion r;
    const int origen = e.PosicionFicha[c.J][k];
    const int destino = origen == 0 ? CasillaSalida[c.J] : c.Avance(c.J, origen, c.Cuenta);
    r.Origen = origen;
    r.Destino = destino;

    r.Antes = Evalua(c, origen, 1, k);
    r.Despues = Evalua(c, destino, 2, k);
    r.Evaluacion[1] = EvaluacionDe(r.Antes);
    r.Evaluacion[2] = EvaluacionDe(r.Despues);
    r.Evaluacion[3] = r.Evaluacion[2] - r.Evaluacion[1];

    double v = 0;
    r.Tactico = r.Evaluacion[3] * C::FactorTactico * c.L / C::EscalaNivel;
    v += r.Tactico;
    r.Avance = c.t.Progreso[c.J][origen] / C::DivisorAvance;
    v += r.Avance;

    if (c.L > C::UmbralCaptura && destino <= NumCasillas && Capturable(c, destino)) {
        const int multiplicador = c.AlgunaPuedeVeinte() ? C::MultiplicadorConPremio : C::MultiplicadorSinPremio;
        r.Captura = c.ProgresoDe(e.Casilla[destino][1]) / C::DivisorCaptura * multiplicador;
        v += r.Captura;
    }
    if (c.L > C::UmbralLlegada && destino == c.Meta && c.OtraPuedeDiez(k)) {
        r.Llegada = C::ValorLlegada;
        v += r.Llegada;
    }
    if (c.L > C::UmbralPasillo && origen >= c.Meta - C::CasillasPasilloFinal) {
        r.Pasillo = -C::ValorPasillo;
        v -= C::ValorPasillo;
    }
    if (c.L > C::UmbralDejaSeguro &&
        (c.Segura(origen) || origen >= c.Meta - C::CasillasPasillo || origen == c.Entrada)) {
        r.DejaSeguro = -C::ValorSeguro;
        v -= C::ValorSeguro;
    }
    if (c.L > C::UmbralLlegaSeguro &&
        (c.Segura(destino) ||
         (origen < c.Entrada && (destino >= c.Meta - C::CasillasPasillo - 1 || destino == c.Entrada)))) {
        r.LlegaSeguro = C::ValorSeguro;
        v += C::ValorSeguro;
    }
    if (c.L > C::UmbralSalida && origen == 0 && c.Cuenta == C::CuentaSalida) {
        v += C::ValorSalida;
        r.Salida = C::ValorSalida;
        if (e.FichasEnEspera[c.J] == 1) {
            v += C::ValorUltimaEnEspera;
            r.Salida += C::ValorUltimaEnEspera;
        }
        const int salida = CasillaSalida[c.J];
        if (EstaLlena(e, salida) && (!EsDe(e, salida, 1, c.J) || !EsDe(e, salida, 2, c.J))) {
            v += C::ValorSalidaCaptura;
            r.Salida += C::ValorSalidaCaptura;
        }
    }
    r.Valoracion = v;
    return r;
}

}  // namespace

ValorCasilla EvaluaCasilla(const ParGbl& e, int casilla, int modo, int ficha) {
    const Contexto c(e);
    return Evalua(c, casilla, modo, ficha);
}

TerminosValoracion ValoraFicha(const ParGbl& e, int ficha) {
    Contexto c(e);
    return Valora(c, ficha);
}

void ValoraJugadas(ParGbl& e) {
    Contexto c(e);
    double mejor = C::SinValor;
    e.ElegidaFicha = 0;
    e.ElegidaOrigen = 0;
    e.ElegidaDestino = 0;
    for (int k = 1; k <= NumFichas; ++k) {
        e.ValoracionFicha[k] = C::SinValor;
        if (!e.FichaMovible[k]) continue;
        const TerminosValoracion r = Valora(c, k);
        e.ValoracionFicha[k] = r.Valoracion;
        if (r.Valoracion > mejor) {  // strictly: a tie keeps the lower piece
            mejor = r.Valoracion;
            e.ElegidaFicha = k;
            e.ElegidaOrigen = r.Origen;
            e.ElegidaDestino = r.Destino;
        }
    }
    e.Valorada = true;
}

void EligeJugada(ParGbl& e) {
    e.Valorada = false;
    if (!FiltraJugadas(e)) ValoraJugadas(e);
}

}  // namespace parchis

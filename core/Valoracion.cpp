// The computer player: scores every movable piece and picks the best move.
// Deterministic; equal scores keep the lower-numbered piece.
#include "core/Valoracion.h"

#include <cstdint>

#include "core/Reglas.h"

namespace parchis {

namespace {

namespace C = ConstantesValoracion;

constexpr int VentanaMax = 12;

// Memos of Recorrido by square, filled from Recorrido itself, so the
// scoring's progress look-ups cost one load each. Avanza and EsSeguro are
// table-driven already.

struct Tablas {
    uint8_t Progreso[NumJugadores + 1][NumCasillas + 1];                 // Recorrido by square
    double Avance[NumJugadores + 1][NumCasillas + 1];                    // Progreso / 210
    double Captura[NumJugadores + 1][NumCasillas + 1];                   // Progreso / 62

    Tablas() {
        ParGbl prueba;
        VaciaTablero(prueba.Tablero);
        for (int p = 1; p <= NumJugadores; ++p)
            for (int s = 0; s <= NumCasillas; ++s) {
                prueba.Tablero.PosicionFicha[p][1] = s;
                Progreso[p][s] = static_cast<uint8_t>(Recorrido(prueba.Tablero, p, 1));
                Avance[p][s] = Progreso[p][s] / C::DivisorAvance;
                Captura[p][s] = Progreso[p][s] / C::DivisorCaptura;
            }
    }
};

const Tablas& LasTablas() {
    static const Tablas t;
    return t;
}

constexpr Conjunto Seguras = [] {
    Conjunto c = 0;
    for (int s = 1; s <= CasillasRecorrido; ++s)
        if (EsSeguro(s)) c |= Conjunto{1} << (s - 1);
    return c;
}();

// The track twice over (square s at bits s - 1 and s + 67), so that the
// twelve squares behind any square are one run of bits across the wrap.
Conjunto PistaDoble(Conjunto c) {
    c &= BitsRecorrido;
    return c | (c << CasillasRecorrido);
}
// The twelve squares behind s: bit 12 - d is square s - d (wrapping past square 1).
unsigned Detras(Conjunto pistaDoble, int s) {
    return static_cast<unsigned>(pistaDoble >> (s > VentanaMax ? s - VentanaMax - 1 : s + CasillasRecorrido - VentanaMax - 1)) &
           ((1u << VentanaMax) - 1);
}
constexpr unsigned BitDetras(int d) { return 1u << (VentanaMax - d); }

// What one call shares among the pieces it scores.
struct Contexto {
    const ParGbl& e;
    const Tablas& t;
    int J, L, Meta, Entrada, Cuenta, SeisFuera;
    Conjunto Presas;          // along J's path: another player's piece in slot 1 on an unsafe square
    Conjunto Barreras;        // along J's path: barriers of any colour
    Conjunto Rivales;         // track twice over: another player's piece in slot 1 or 2
    Conjunto BarrerasPista;   // track twice over: barriers of any colour
    unsigned CarasAtaque;     // bit d - 1 for the attack's probes: 1..5 and the six, or CuentaSeisFuera
    unsigned CuentasAmenaza;  // BitDetras(d) for the counts that threaten: 1..6 and CuentaSeisFuera
    // Per player, bit d for each count d it can throw now: 1..5, the six
    // while a piece waits, CuentaSeisFuera when none does. [0]: none.
    unsigned CuentasDe[NumJugadores + 1]{};
    int PuedeVeinte = -1;     // some piece of J could move 20; -1 not yet known
    int PuedeDiez[NumFichas + 1]{-1, -1, -1, -1, -1};  // piece k could move 10

    explicit Contexto(const ParGbl& estado)
        : e(estado),
          t(LasTablas()),
          J(estado.Turno.JugadorActual),
          L(estado.Config.NivelJugador[estado.Turno.JugadorActual]),
          Meta(CasillaMeta[estado.Turno.JugadorActual]),
          Entrada(CasillaEntrada[estado.Turno.JugadorActual]),
          Cuenta(estado.Turno.Cuenta),
          SeisFuera(estado.Turno.CuentaSeisFuera) {
        const Ocupacion& o = e.Tablero.Ocupada;
        Conjunto uno = 0, dos = 0;
        for (int p = 1; p <= NumJugadores; ++p) {
            uno |= Ocupacion::Lee(o.EnUno[p]);
            dos |= Ocupacion::Lee(o.EnDos[p]);
        }
        const Conjunto unoOtro = uno & ~Ocupacion::Lee(o.EnUno[J]), dosOtro = dos & ~Ocupacion::Lee(o.EnDos[J]);
        const Conjunto barreras = Ocupacion::Lee(o.Barreras);
        Presas = EnCamino(unoOtro & ~Seguras, J);
        Barreras = EnCamino(barreras, J);
        Rivales = PistaDoble(unoOtro | dosOtro);
        BarrerasPista = PistaDoble(barreras);

        const bool seisFuera = SeisFuera >= 1 && SeisFuera <= VentanaMax;
        const bool sinEspera = e.Tablero.FichasEnEspera[J] == 0;
        CarasAtaque = ((1u << (C::AlcanceAtaque - 1)) - 1) |
                      (sinEspera ? (seisFuera ? 1u << (SeisFuera - 1) : 0) : 1u << (C::AlcanceAtaque - 1));
        CuentasAmenaza = seisFuera ? BitDetras(SeisFuera) : 0;
        for (int d = 1; d <= C::AlcanceAtaque; ++d) CuentasAmenaza |= BitDetras(d);
        for (int a = 1; a <= NumJugadores; ++a)
            CuentasDe[a] = ((1u << C::AlcanceAtaque) - 2) |
                           (e.Tablero.FichasEnEspera[a] >= 1 ? 1u << C::AlcanceAtaque : seisFuera ? 1u << SeisFuera : 0);
    }

    bool Segura(int s) const { return EsSeguro(s); }
    // Another player's piece in slot 1 of a square that is not safe: a capture.
    bool Capturable(int s) const {
        const int codigo = e.Tablero.Casilla[s][1];
        return codigo != 0 && DuenoDe(codigo) != J && !Segura(s);
    }
    int ProgresoDe(int codigo) const {
        const int a = DuenoDe(codigo);
        return t.Progreso[a][e.Tablero.PosicionFicha[a][FichaDe(codigo)]];
    }
    bool AlgunaPuedeVeinte() {
        if (PuedeVeinte < 0) {
            PuedeVeinte = 0;
            for (int k = 1; k <= NumFichas && !PuedeVeinte; ++k)
                PuedeVeinte = PuedeMoverEnCamino(e, Barreras, J, C::CuentaPremioCaptura, e.Tablero.PosicionFicha[J][k]);
        }
        return PuedeVeinte;
    }
    bool OtraPuedeDiez(int ficha) {
        for (int k = 1; k <= NumFichas; ++k) {
            if (k == ficha) continue;
            if (PuedeDiez[k] < 0)
                PuedeDiez[k] = PuedeMoverEnCamino(e, Barreras, J, C::CuentaPremioMeta, e.Tablero.PosicionFicha[J][k]);
            if (PuedeDiez[k]) return true;
        }
        return false;
    }
};

int Vuelta(int s) { return s < 1 ? s + CasillasRecorrido : s; }

// Inlined into the scoring, once for each mode.
template <int modo>
inline ValorCasilla Evalua(const Contexto& c, int s, int ficha) {
    ValorCasilla v;
    // The waiting box, the home column and the entry square are out of
    // reach, and so is any square off J's path: only the track before the
    // entry square is left, path indices 0 to IndiceEntrada - 1.
    const int i = static_cast<unsigned>(s) <= NumCasillas ? detalle::Caminos.Indice[c.J][s] : -1;
    if (static_cast<unsigned>(i) >= detalle::IndiceEntrada) return v;
    const auto& casilla = c.e.Tablero.Casilla;

    // What the piece could capture from s with one throw: faces 1 to 5 and
    // the six (CuentaSeisFuera when J has no piece waiting). The square d
    // ahead along J's path is bit i + d; PuedeMover(J, d, s) comes down to
    // a target that is not full and no barrier on the squares passed over.
    for (unsigned presas = static_cast<unsigned>(c.Presas >> (i + 1)) & c.CarasAtaque; presas;
         presas &= presas - 1) {
        const int d = __builtin_ctz(presas) + 1;
        const int t = detalle::Caminos.Casilla[c.J][i + d];
        const unsigned pasadas = static_cast<unsigned>(c.Barreras >> (i + 1)) & ((1u << (d - 1)) - 1);
        // Added as a mask, as the threats below.
        const bool captura = ((t == c.Meta) | (casilla[t][2] == 0)) & (pasadas == 0);
        v.Ataque += (C::BaseFicha + c.ProgresoDe(casilla[t][1])) & -static_cast<int>(captura);
    }

    // What it stands to lose there: only alone on an unsafe square, and not
    // when it would join one of its own pieces.
    if (c.Segura(s) || casilla[s][2] != 0 || (modo == 2 && EsDe(c.e.Tablero, s, 1, c.J))) return v;
    unsigned rivales = Detras(c.Rivales, s) & c.CuentasAmenaza;
    if (!rivales) return v;
    // The scan stops after the nearest barrier behind (the highest bit):
    // nothing farther back gets through.
    const unsigned barreras = Detras(c.BarrerasPista, s);
    if (barreras) rivales &= ~((1u << (31 - __builtin_clz(barreras))) - 1);
    const int valor = C::BaseFicha + c.t.Progreso[c.J][c.e.Tablero.PosicionFicha[c.J][ficha]];
    for (; rivales; rivales &= rivales - 1) {
        const int d = VentanaMax - __builtin_ctz(rivales);
        const int t = Vuelta(s - d);
        // Each of the two pieces there counts when it is another player's,
        // its path leads to s in d steps and it can throw d now. Added as
        // masks: which pieces threaten is down to the dice.
        for (int slot = 1; slot <= 2; ++slot) {
            // An empty slot is owner 0, whose row of the table is all zeros.
            const int a = DuenoDe(casilla[t][slot]);
            // t is a track square and d at most 12: straight from the table.
            const bool amenaza = (a != c.J) & (detalle::Avances.v[a][t][d] == s) & ((c.CuentasDe[a] >> d) & 1);
            v.Riesgo += valor & -static_cast<int>(amenaza);
        }
    }
    return v;
}

// Ataque / 447 - Riesgo / 984, without dividing zeros (same doubles).
inline double EvaluacionDe(const ValorCasilla& v) {
    if (v.Riesgo == 0) return v.Ataque == 0 ? 0.0 : v.Ataque / C::DivisorAtaque;
    if (v.Ataque == 0) return -(v.Riesgo / C::DivisorRiesgo);
    return v.Ataque / C::DivisorAtaque - v.Riesgo / C::DivisorRiesgo;
}

// The terms are added to the score one by one in a fixed order, so that the
// sums (and the ties they make) never depend on how they are computed.
// With Anota the terms are also kept one by one in *r.
template <bool Anota>
double Valora(Contexto& c, int k, int origen, int destino, TerminosValoracion* r) {
    const ParGbl& e = c.e;
    double v = 0;
    // At level 0 the tactical term weighs nothing (it would add a zero), so
    // the squares are valued only when the terms are asked for.
    if (Anota || c.L != 0) {
        const ValorCasilla antes = Evalua<1>(c, origen, k);
        const ValorCasilla despues = Evalua<2>(c, destino, k);
        const double evaluacion1 = EvaluacionDe(antes), evaluacion2 = EvaluacionDe(despues);
        const double ganancia = evaluacion2 - evaluacion1;
        if constexpr (Anota) {
            r->Antes = antes;
            r->Despues = despues;
            r->Evaluacion[1] = evaluacion1;
            r->Evaluacion[2] = evaluacion2;
            r->Evaluacion[3] = ganancia;
        }
        if (ganancia != 0) {  // zero adds nothing: skip the multiplications
            const double tactico = ganancia * C::FactorTactico * c.L / C::EscalaNivel;
            v += tactico;
            if constexpr (Anota) r->Tactico = tactico;
        }
    }
    v += c.t.Avance[c.J][origen];
    if constexpr (Anota) r->Avance = c.t.Avance[c.J][origen];

    if (c.L > C::UmbralCaptura && destino <= NumCasillas && c.Capturable(destino)) {
        const int multiplicador = c.AlgunaPuedeVeinte() ? C::MultiplicadorConPremio : C::MultiplicadorSinPremio;
        const int codigo = e.Tablero.Casilla[destino][1];
        const double captura =
            c.t.Captura[DuenoDe(codigo)][e.Tablero.PosicionFicha[DuenoDe(codigo)][FichaDe(codigo)]] * multiplicador;
        v += captura;
        if constexpr (Anota) r->Captura = captura;
    }
    if (c.L > C::UmbralLlegada && destino == c.Meta && c.OtraPuedeDiez(k)) {
        v += C::ValorLlegada;
        if constexpr (Anota) r->Llegada = C::ValorLlegada;
    }
    // The next three hang on where the piece stands and lands, which the
    // dice decide: each is added times 0 or 1 rather than behind a branch.
    // Adding a zero leaves the sum as it was: it is never -0 here.
    const bool pasillo = (c.L > C::UmbralPasillo) & (origen >= c.Meta - C::CasillasPasilloFinal);
    v -= C::ValorPasillo * pasillo;
    if constexpr (Anota) r->Pasillo = pasillo ? -C::ValorPasillo : 0;
    const bool dejaSeguro = (c.L > C::UmbralDejaSeguro) &
                            (c.Segura(origen) | (origen >= c.Meta - C::CasillasPasillo) | (origen == c.Entrada));
    v -= C::ValorSeguro * dejaSeguro;
    if constexpr (Anota) r->DejaSeguro = dejaSeguro ? -C::ValorSeguro : 0;
    const bool llegaSeguro =
        (c.L > C::UmbralLlegaSeguro) &
        (c.Segura(destino) |
         ((origen < c.Entrada) & ((destino >= c.Meta - C::CasillasPasillo - 1) | (destino == c.Entrada))));
    v += C::ValorSeguro * llegaSeguro;
    if constexpr (Anota) r->LlegaSeguro = llegaSeguro ? C::ValorSeguro : 0;
    if (c.L > C::UmbralSalida && origen == 0 && c.Cuenta == C::CuentaSalida) {
        double salida = C::ValorSalida;
        v += C::ValorSalida;
        if (e.Tablero.FichasEnEspera[c.J] == 1) {
            v += C::ValorUltimaEnEspera;
            salida += C::ValorUltimaEnEspera;
        }
        const int casillaSalida = CasillaSalida[c.J];
        if (EstaLlena(e.Tablero, casillaSalida) && (!EsDe(e.Tablero, casillaSalida, 1, c.J) || !EsDe(e.Tablero, casillaSalida, 2, c.J))) {
            v += C::ValorSalidaCaptura;
            salida += C::ValorSalidaCaptura;
        }
        if constexpr (Anota) r->Salida = salida;
    }
    if constexpr (Anota) r->Valoracion = v;
    return v;
}

int DestinoDe(const Contexto& c, int origen) {
    return origen == 0 ? CasillaSalida[c.J] : Avanza(origen, c.Cuenta, c.J);
}

}  // namespace

ValorCasilla EvaluaCasilla(const ParGbl& e, int casilla, int modo, int ficha) {
    const Contexto c(e);
    return modo == 2 ? Evalua<2>(c, casilla, ficha) : Evalua<1>(c, casilla, ficha);
}

TerminosValoracion ValoraFicha(const ParGbl& e, int ficha) {
    Contexto c(e);
    TerminosValoracion r;
    r.Origen = e.Tablero.PosicionFicha[c.J][ficha];
    r.Destino = DestinoDe(c, r.Origen);
    Valora<true>(c, ficha, r.Origen, r.Destino, &r);
    return r;
}

void ValoraJugadas(const ParGbl& e, EleccionJugada& r) {
    Contexto c(e);
    double mejor = C::SinValor;
    r.Ficha = 0;
    r.Origen = 0;
    r.Destino = 0;
    for (int k = 1; k <= NumFichas; ++k) {
        r.Valoracion[k] = C::SinValor;
        if (!r.FichaMovible[k]) continue;
        const int origen = e.Tablero.PosicionFicha[c.J][k];
        const int destino = DestinoDe(c, origen);
        const double v = Valora<false>(c, k, origen, destino, nullptr);
        r.Valoracion[k] = v;
        if (v > mejor) {  // strictly: a tie keeps the lower piece
            mejor = v;
            r.Ficha = k;
            r.Origen = origen;
            r.Destino = destino;
        }
    }
    r.Valorada = true;
}

}  // namespace parchis

#include "core/Reglas.h"

namespace parchis {

namespace {

// The rule square by square, for what the path's bits do not cover: squares
// off the player's path and counts below 1, which the rules never ask about.
bool PuedeMoverPasoAPaso(const ParGbl& e, int jugador, int cuenta, int casilla) {
    const int meta = CasillaMeta[jugador];
    const int destino = Avanza(casilla, cuenta, jugador);
    if (destino > meta) return false;
    if (destino != meta && EstaLlena(e, destino)) return false;
    for (int i = 1; i < cuenta; ++i)
        if (EsBarrera(e, Avanza(casilla, i, jugador))) return false;
    return true;
}

}  // namespace

bool PuedeMover(const ParGbl& e, int jugador, int cuenta, int casilla) {
    if (casilla == 0) return cuenta == 5 && !EsBarreraDe(e, CasillaSalida[jugador], jugador);
    const int i = static_cast<unsigned>(casilla) <= NumCasillas ? detalle::Caminos.Indice[jugador][casilla] : -1;
    if (i < 0 || cuenta < 1) return PuedeMoverPasoAPaso(e, jugador, cuenta, casilla);
    const int d = i + cuenta;
    if (d > detalle::IndiceMeta) return false;  // the goal takes the exact count only
    const int destino = detalle::Caminos.Casilla[jugador][d];
    if (destino != CasillaMeta[jugador] && EstaLlena(e, destino)) return false;
    // No barrier on the squares passed over: bits i + 1 .. d - 1 of the path.
    const Conjunto pasadas = ((Conjunto{1} << (cuenta - 1)) - 1) << (i + 1);
    return (EnCamino(Ocupacion::Lee(e.Ocupada.Barreras), jugador) & pasadas) == 0;
}

int DestinoFicha(const ParGbl& e, int jugador, int ficha, int cuenta) {
    const int pos = e.PosicionFicha[jugador][ficha];
    return pos == 0 ? CasillaSalida[jugador] : Avanza(pos, cuenta, jugador);
}

namespace {

void Elige(ParGbl& e, int ficha, int origen, int destino) {
    e.ElegidaFicha = ficha;
    e.ElegidaOrigen = origen;
    e.ElegidaDestino = destino;
    e.NumJugadasPosibles = 1;
}

}  // namespace

bool FiltraJugadas(ParGbl& e) {
    const int J = e.JugadorActual;
    const Ajustes& a = e.Config;
    for (int k = 1; k <= NumFichas; ++k) e.FichaMovible[k] = true;
    e.FichaJugada = 0;

    // First-throw exits and the double exit.
    if ((e.FichasEnEspera[J] == 4 && a.NormaSalida == SalidaContando) || e.JugadaExtra == 1) {
        if (a.NormaCincoConCuatro == CincoCuentaCinco || (e.JugadaExtra == 0 && e.Dado != 5)) {
            // Counts on from the exit square with no blocking test.
            Elige(e, 1, 0, Avanza(CasillaSalida[J], e.Cuenta, J));
        } else if (e.JugadaExtra != 0) {
            Elige(e, 2, 0, CasillaSalida[J]);
            e.JugadaExtra = 2;
        } else {
            Elige(e, 1, 0, CasillaSalida[J]);
            e.JugadaExtra = 1;
        }
        return true;
    }

    // Forced exit with a five (a bonus move has Dado 0 and never forces it).
    if (e.FichasEnEspera[J] >= 1 && a.NormaCincoObligatorio == CincoObligaSalir && e.Dado == 5 && PuedeMover(e, J, 5, 0)) {
        for (int k = NumFichas; k >= 1; --k)
            if (e.PosicionFicha[J][k] == 0) {
                Elige(e, k, 0, CasillaSalida[J]);
                return true;
            }
    }

    // The player's barriers, in ascending square order: only the squares of
    // its own pieces can hold one.
    std::array<int, NumFichas> casillas{};
    int n = 0;
    for (int k = 1; k <= NumFichas; ++k) {
        const int s = e.PosicionFicha[J][k];
        if (s < 1 || s > NumCasillas || !EsBarreraDe(e, s, J)) continue;
        int i = n++;  // insertion keeps them in ascending order
        for (; i > 0 && casillas[i - 1] > s; --i) casillas[i] = casillas[i - 1];
        casillas[i] = s;
    }
    int barreras = 0, b1 = 0, b3 = 0;
    for (int i = 0; i < n; ++i) {
        if (i > 0 && casillas[i] == casillas[i - 1]) continue;
        if (++barreras == 1) b1 = FichaDe(e.Casilla[casillas[i]][1]);
        else b3 = FichaDe(e.Casilla[casillas[i]][1]);
    }

    for (int k = 1; k <= NumFichas; ++k)
        if (!PuedeMover(e, J, e.Cuenta, e.PosicionFicha[J][k])) e.FichaMovible[k] = false;

    auto SoloFicha = [&](int f) {
        for (int k = 1; k <= NumFichas; ++k) e.FichaMovible[k] = (k == f);
    };

    // A six must open the player's one barrier when it can.
    if (e.Dado == 6 && barreras == 1 && e.FichaMovible[b1]) SoloFicha(b1);

    int movibles = 0;
    for (int k = 1; k <= NumFichas; ++k) movibles += e.FichaMovible[k];
    e.NumJugadasPosibles = movibles;

    // Two movable pieces that are the two pieces of one barrier make one move.
    if (movibles == 2 && barreras > 0) {
        if (barreras == 1) {
            if (e.FichaMovible[b1]) {
                SoloFicha(b1);
                e.NumJugadasPosibles = 1;
            }
        } else {
            SoloFicha(e.FichaMovible[b3] ? b3 : b1);
            e.NumJugadasPosibles = 1;
        }
    }

    if (e.NumJugadasPosibles == 0) {
        e.ElegidaFicha = 0;
        e.ElegidaOrigen = 0;
        e.ElegidaDestino = 0;
        return true;
    }
    if (e.NumJugadasPosibles == 1) {
        for (int k = 1; k <= NumFichas; ++k)
            if (e.FichaMovible[k]) {
                Elige(e, k, e.PosicionFicha[J][k], DestinoFicha(e, J, k, e.Cuenta));
                return true;
            }
    }

    // Every movable piece is waiting, and all waiting pieces are movable.
    int enEspera = 0, primera = 0;
    bool todasEnEspera = true;
    for (int k = 1; k <= NumFichas; ++k) {
        if (!e.FichaMovible[k]) continue;
        if (e.PosicionFicha[J][k] != 0) {
            todasEnEspera = false;
            break;
        }
        if (++enEspera == 1) primera = k;
    }
    if (todasEnEspera && enEspera == e.FichasEnEspera[J]) {
        Elige(e, primera, 0, CasillaSalida[J]);
        return true;
    }
    return false;
}

}  // namespace parchis

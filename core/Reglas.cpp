#include "core/Reglas.h"

namespace parchis {

namespace detalle {

// The rule square by square, for what the path's bits do not cover: squares
// off the player's path and counts below 1 or above 24, which the rules
// never ask about.
bool PuedeMoverPasoAPaso(const ParGbl& e, int jugador, int cuenta, int casilla) {
    const int meta = CasillaMeta[jugador];
    const int destino = Avanza(casilla, cuenta, jugador);
    if (destino > meta) return false;
    if (destino != meta && EstaLlena(e.Tablero, destino)) return false;
    for (int i = 1; i < cuenta; ++i)
        if (EsBarrera(e.Tablero, Avanza(casilla, i, jugador))) return false;
    return true;
}

}  // namespace detalle

bool PuedeMover(const ParGbl& e, int jugador, int cuenta, int casilla) {
    return PuedeMoverEnCamino(e, BarrerasEnCamino(e, jugador), jugador, cuenta, casilla);
}

int DestinoFicha(const ParGbl& e, int jugador, int ficha, int cuenta) {
    const int pos = e.Tablero.PosicionFicha[jugador][ficha];
    return pos == 0 ? CasillaSalida[jugador] : Avanza(pos, cuenta, jugador);
}

namespace {

// The pieces in a mask of bits 1..4 (no popcount instruction on every machine).
int CuentaFichas(unsigned m) { return (m >> 1 & 1) + (m >> 2 & 1) + (m >> 3 & 1) + (m >> 4 & 1); }

void Elige(EleccionJugada& r, int ficha, int origen, int destino) {
    r.Ficha = ficha;
    r.Origen = origen;
    r.Destino = destino;
    r.NumJugadasPosibles = 1;
}

}  // namespace

bool FiltraJugadas(const ParGbl& e, EleccionJugada& r) {
    const int J = e.Turno.JugadorActual;
    const Ajustes& a = e.Config;
    r = EleccionJugada{};
    r.JugadaExtra = e.Turno.JugadaExtra;
    for (int k = 1; k <= NumFichas; ++k) r.FichaMovible[k] = true;

    // First-throw exits and the double exit.
    if ((e.Tablero.FichasEnEspera[J] == 4 && a.NormaSalida == SalidaContando) || r.JugadaExtra == 1) {
        if (a.NormaCincoConCuatro == CincoCuentaCinco || (r.JugadaExtra == 0 && e.Turno.Dado != 5)) {
            // Counts on from the exit square with no blocking test.
            Elige(r, 1, 0, Avanza(CasillaSalida[J], e.Turno.Cuenta, J));
        } else if (r.JugadaExtra != 0) {
            Elige(r, 2, 0, CasillaSalida[J]);
            r.JugadaExtra = 2;
        } else {
            Elige(r, 1, 0, CasillaSalida[J]);
            r.JugadaExtra = 1;
        }
        return true;
    }

    // Forced exit with a five (a bonus move has Dado 0 and never forces it).
    if (e.Tablero.FichasEnEspera[J] >= 1 && a.NormaCincoObligatorio == CincoObligaSalir && e.Turno.Dado == 5 && PuedeMover(e, J, 5, 0)) {
        for (int k = NumFichas; k >= 1; --k)
            if (e.Tablero.PosicionFicha[J][k] == 0) {
                Elige(r, k, 0, CasillaSalida[J]);
                return true;
            }
    }

    // The player's barriers in ascending square order: its pieces in both
    // slots of a square. b1 is the first one's slot-1 piece, b3 the last's.
    const Ocupacion& o = e.Tablero.Ocupada;
    const Conjunto propias = Ocupacion::Lee(o.EnUno[J]) & Ocupacion::Lee(o.EnDos[J]);
    // Four pieces make at most two barriers.
    const int barreras = propias == 0 ? 0 : (propias & (propias - 1)) == 0 ? 1 : 2;
    int b1 = 0, b3 = 0;
    if (barreras > 0) {
        const auto Primera = [](Conjunto c) {
            const uint64_t bajo = static_cast<uint64_t>(c);
            return bajo ? __builtin_ctzll(bajo) : 64 + __builtin_ctzll(static_cast<uint64_t>(c >> 64));
        };
        const auto Ultima = [](Conjunto c) {
            const uint64_t alto = static_cast<uint64_t>(c >> 64);
            return alto ? 127 - __builtin_clzll(alto) : 63 - __builtin_clzll(static_cast<uint64_t>(c));
        };
        b1 = FichaDe(e.Tablero.Casilla[Primera(propias) + 1][1]);
        b3 = FichaDe(e.Tablero.Casilla[Ultima(propias) + 1][1]);
    }

    // The movable pieces as bits 1..4.
    const Conjunto enCamino = BarrerasEnCamino(e, J);
    unsigned movibles = 0, enEspera = 0;
    for (int k = 1; k <= NumFichas; ++k) {
        const int pos = e.Tablero.PosicionFicha[J][k];
        movibles |= unsigned{PuedeMoverEnCamino(e, enCamino, J, e.Turno.Cuenta, pos)} << k;
        enEspera |= unsigned{pos == 0} << k;
    }
    // A six must open the player's one barrier when it can.
    if (e.Turno.Dado == 6 && barreras == 1 && (movibles >> b1 & 1)) movibles = 1u << b1;
    r.NumJugadasPosibles = CuentaFichas(movibles);

    // Two movable pieces that are the two pieces of one barrier make one move.
    if (r.NumJugadasPosibles == 2 && barreras > 0) {
        if (barreras == 1) {
            if (movibles >> b1 & 1) movibles = 1u << b1;
        } else {
            movibles = 1u << (movibles >> b3 & 1 ? b3 : b1);
        }
        r.NumJugadasPosibles = CuentaFichas(movibles);
    }
    for (int k = 1; k <= NumFichas; ++k) r.FichaMovible[k] = movibles >> k & 1;

    if (r.NumJugadasPosibles == 0) {
        r.Ficha = 0;
        r.Origen = 0;
        r.Destino = 0;
        return true;
    }
    const int primera = __builtin_ctz(movibles);
    if (r.NumJugadasPosibles == 1) {
        Elige(r, primera, e.Tablero.PosicionFicha[J][primera], DestinoFicha(e, J, primera, e.Turno.Cuenta));
        return true;
    }
    // Every movable piece is waiting, and all waiting pieces are movable.
    if ((movibles & ~enEspera) == 0 && r.NumJugadasPosibles == e.Tablero.FichasEnEspera[J]) {
        Elige(r, primera, 0, CasillaSalida[J]);
        return true;
    }
    return false;
}

EleccionJugada EligeJugada(const ParGbl& e) {
    EleccionJugada r;
    if (!FiltraJugadas(e, r)) ValoraJugadas(e, r);
    return r;
}

void AnotaEleccion(ParGbl& e) {
    e.Turno.Elegida = EligeJugada(e);
    e.Turno.JugadaExtra = e.Turno.Elegida.JugadaExtra;
    e.Turno.FichaJugada = 0;
}

}  // namespace parchis

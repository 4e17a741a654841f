#include "core/Estado.h"

namespace parchis {

namespace {

int UnPaso(int s, int jugador) {
    ++s;
    if (jugador != 1 && s == 69) s = 1;
    if (jugador == 2 && s == 18) s = 77;
    if (jugador == 3 && s == 35) s = 85;
    if (jugador == 4 && s == 52) s = 93;
    return s;
}

// Avanza for every start square 0..100 and count 0..MaxCuentaTabla, per
// player: the move rules walk the same short paths millions of times.
constexpr int MaxCuentaTabla = 24;

struct TablaAvance {
    int v[5][NumCasillas + 1][MaxCuentaTabla + 1];
    TablaAvance() : v{} {
        for (int p = 1; p <= 4; ++p)
            for (int s = 0; s <= NumCasillas; ++s) {
                int d = s;
                v[p][s][0] = s;
                for (int n = 1; n <= MaxCuentaTabla; ++n) v[p][s][n] = d = UnPaso(d, p);
            }
    }
};

const TablaAvance& Tabla() {
    static const TablaAvance t;
    return t;
}

}  // namespace

int Avanza(int casilla, int cuenta, int jugador) {
    if (cuenta < 1) return casilla;
    if (jugador >= 1 && jugador <= 4 && casilla >= 0 && casilla <= NumCasillas && cuenta <= MaxCuentaTabla)
        return Tabla().v[jugador][casilla][cuenta];
    for (int i = 0; i < cuenta; ++i) casilla = UnPaso(casilla, jugador);
    return casilla;
}

bool EsSeguro(int casilla) {
    switch (casilla) {
        case 5: case 12: case 17: case 22: case 29: case 34:
        case 39: case 46: case 51: case 56: case 63: case 68:
            return true;
        default:
            return false;
    }
}

int Recorrido(const ParGbl& e, int jugador, int ficha) {
    const int pos = e.PosicionFicha[jugador][ficha];
    if (pos == 0) return 0;
    // A position off the player's path would never be met; stop after the
    // goal so that a damaged state cannot loop forever.
    int s = CasillaSalida[jugador];
    int n = 0;
    while (s != pos && n < PasosHastaMeta) {
        s = Avanza(s, 1, jugador);
        ++n;
    }
    return n;
}

void VaciaTablero(ParGbl& e) {
    for (int p = 1; p <= NumJugadores; ++p) {
        e.FichasEnEspera[p] = NumFichas;
        e.FichasEnMeta[p] = 0;
        for (int k = 1; k <= NumFichas; ++k) e.PosicionFicha[p][k] = 0;
    }
    for (auto& c : e.Casilla) c = {};
}

}  // namespace parchis

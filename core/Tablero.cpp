#include "core/Estado.h"

namespace parchis {

int detalle::AvanzaPasoAPaso(int casilla, int cuenta, int jugador) {
    for (int i = 0; i < cuenta; ++i) casilla = detalle::UnPaso(casilla, jugador);
    return casilla;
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
    e.Ocupada = Ocupacion{};  // an empty board: every set empty
}

namespace {

// The bits of each square in every set of Ocupacion; none where the square
// is off a player's path, or off the track for the backward sets.
struct BitsCasillas {
    Conjunto Camino[NumCasillas + 1][NumJugadores + 1]{};
    Conjunto Detras[NumCasillas + 1]{};
    constexpr BitsCasillas() {
        for (int s = 1; s <= NumCasillas; ++s) {
            for (int p = 1; p <= NumJugadores; ++p)
                if (detalle::Caminos.Indice[p][s] >= 0) Camino[s][p] = Conjunto{1} << detalle::Caminos.Indice[p][s];
            if (s <= CasillasRecorrido) Detras[s] = detalle::BitDetras(s);
        }
    }
};
constexpr BitsCasillas BitsDe;

// The bits `bits` of `c` set when `si`, cleared otherwise; without a branch,
// as the squares change at random.
void Pon(Conjunto& c, Conjunto bits, bool si) { c = (c & ~bits) | (bits & -Conjunto{si}); }

}  // namespace

void ActualizaOcupacion(ParGbl& e, int s) {
    if (s < 1 || s > NumCasillas) return;
    Ocupacion& o = e.Ocupada;
    const int a = e.Casilla[s][1], b = e.Casilla[s][2];
    const int duenoA = a != 0 ? DuenoDe(a) : 0, duenoB = b != 0 ? DuenoDe(b) : 0;
    const bool barrera = a != 0 && b != 0 && duenoA == duenoB;
    const bool presa = a != 0 && !EsSeguro(s);
    const Conjunto detras = BitsDe.Detras[s];
    for (int p = 1; p <= NumJugadores; ++p) {
        const Conjunto camino = BitsDe.Camino[s][p];
        Pon(o.BarrerasCamino[p], camino, barrera);
        Pon(o.PresasCamino[p], camino, presa && duenoA != p);
        Pon(o.RivalesDetras[p], detras, (a != 0 && duenoA != p) || (b != 0 && duenoB != p));
    }
    Pon(o.BarrerasDetras, detras, barrera);
}

Ocupacion OcupacionDe(const ParGbl& e) {
    ParGbl copia;
    copia.Casilla = e.Casilla;
    copia.Jugadas.clear();
    for (int s = 1; s <= NumCasillas; ++s) ActualizaOcupacion(copia, s);
    return copia.Ocupada;
}

void RehaceOcupacion(ParGbl& e) {
    e.Ocupada = Ocupacion{};
    for (int s = 1; s <= NumCasillas; ++s) ActualizaOcupacion(e, s);
}

}  // namespace parchis

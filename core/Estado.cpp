#include "core/Estado.h"

namespace parchis {

int detalle::AvanzaPasoAPaso(int casilla, int cuenta, int jugador) {
    for (int i = 0; i < cuenta; ++i) casilla = detalle::UnPaso(casilla, jugador);
    return casilla;
}

int Recorrido(const EstadoTablero& e, int jugador, int ficha) {
    const int pos = e.PosicionFicha[jugador][ficha];
    if (pos == 0) return 0;
    // A position off the player's path is never met walking from the exit
    // square: the walk would stop at the goal.
    const int i = pos > 0 && pos <= NumCasillas ? detalle::Caminos.Indice[jugador][pos] : -1;
    return i >= detalle::IndiceSalida ? i - detalle::IndiceSalida : PasosHastaMeta;
}

void VaciaTablero(EstadoTablero& e) {
    for (int p = 1; p <= NumJugadores; ++p) {
        e.FichasEnEspera[p] = NumFichas;
        e.FichasEnMeta[p] = 0;
        for (int k = 1; k <= NumFichas; ++k) e.PosicionFicha[p][k] = 0;
    }
    for (auto& c : e.Casilla) c = {};
    e.Ocupada = Ocupacion{};  // an empty board: every set empty
}

void ActualizaOcupacion(EstadoTablero& e, int s) {
    if (s < 1 || s > NumCasillas) return;
    Ocupacion& o = e.Ocupada;
    // The owner digit of a piece code, 0 for an empty slot (and for any
    // value that is no piece code). Masks rather than branches below: the
    // slots change at random.
    const auto Dueno = [](int codigo) {
        const unsigned d = static_cast<unsigned>(codigo) / 10;
        return d <= NumJugadores ? static_cast<int>(d) : 0;
    };
    const auto Si = [](bool b) { return uint64_t{0} - b; };
    const int a = Dueno(e.Casilla[s][1]), b = Dueno(e.Casilla[s][2]);
    const int w = (s - 1) / 64;
    const uint64_t bit = uint64_t{1} << ((s - 1) % 64);
    for (int p = 1; p <= NumJugadores; ++p) {
        o.EnUno[p][w] &= ~bit;
        o.EnDos[p][w] &= ~bit;
    }
    // Set 0 is never filled: an empty slot adds nothing.
    o.EnUno[a][w] |= bit & Si(a != 0);
    o.EnDos[b][w] |= bit & Si(b != 0);
    o.Barreras[w] = (o.Barreras[w] & ~bit) | (bit & Si(a != 0 && a == b));
}

Ocupacion OcupacionDe(const EstadoTablero& e) {
    EstadoTablero copia;
    copia.Casilla = e.Casilla;
    for (int s = 1; s <= NumCasillas; ++s) ActualizaOcupacion(copia, s);
    return copia.Ocupada;
}

void RehaceOcupacion(EstadoTablero& e) {
    e.Ocupada = Ocupacion{};
    for (int s = 1; s <= NumCasillas; ++s) ActualizaOcupacion(e, s);
}

}  // namespace parchis

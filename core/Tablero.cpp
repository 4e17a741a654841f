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
}

}  // namespace parchis

// Turn order, the record index and the die roll.
#include "core/Juego.h"

namespace parchis {

namespace {

// Steps `paso` from the current player, wrapping between 4 and 1 and
// skipping inactive players. With nobody active the player stays put
// instead of looping forever.
void AvanzaTurno(ParGbl& e, int paso) {
    int j = e.JugadorActual;
    for (int i = 0; i < NumJugadores; ++i) {
        j += paso;
        if (j > NumJugadores) j = 1;
        if (j < 1) j = NumJugadores;
        if (e.Config.EstadoJugador[j] != 2) {
            e.JugadorActual = j;
            return;
        }
    }
}

}  // namespace

void JugadorSiguiente(ParGbl& e) { AvanzaTurno(e, e.PasoTurno); }
void JugadorAnterior(ParGbl& e) { AvanzaTurno(e, -e.PasoTurno); }

void NuevaJugada(ParGbl& e) {
    ++e.NumJugada;
    const int limite = static_cast<int>(e.Jugadas.size()) - 1;
    if (e.NumJugada >= limite) e.Jugadas.resize(e.Jugadas.size() + CrecimientoJugadas);
}

void LanzaDado(Juego& j) {
    ParGbl& e = j.Estado;
    e.Dado = 0;
    for (int i = 1; i <= 10; ++i) {
        int r;
        do {
            r = static_cast<int>(j.Azar.Rnd() * 6) + 1;
        } while (r == e.Dado);
        e.Dado = r;
        if (i == 1 || i == 3) j.Ui.TocaSonido(17);
        else if (i == 5) j.Ui.TocaSonido(18);
        else if (i == 7) j.Ui.TocaSonido(19);
        j.Ui.DibujaDado(e.JugadorActual, e.Dado);
        j.Ui.Pausa(10 - i);
    }
    j.Ui.Tirada(e);
}

}  // namespace parchis

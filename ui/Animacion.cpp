// The slide of a piece: square by square along its path, or straight to its
// place in one segment for a replay, a hand move and a piece sent home.
#include <cstdlib>

#include "ui/InterfazMesa.h"

namespace parchis {

namespace {
int Signo(int v) { return (v > 0) - (v < 0); }
}  // namespace

void InterfazMesa::AnimaFicha(ParGbl& e, int p, int desde, int hasta) {
    const Geometria& g = mesa_.G();
    Mesa& tablero = mesa_.Tablero();
    const int d = g.DiametroFicha;
    const bool grabadora = e.GrabadoraEncendida, manual = e.DesplazamientoManual;
    int a = Avanza(desde - 1, 1, p);
    int b = Avanza(a, 1, p);
    // A path is at most 72 squares; a record whose target is not on it
    // (a damaged file) must not slide forever.
    for (int segmentos = 0; segmentos <= PasosHastaMeta + 1; ++segmentos) {
        if (!grabadora && a == 0) b = CasillaSalida[p];
        if (grabadora || hasta == 0 || manual) {
            b = hasta;
            ctx_.TocaSonido(13);
        }
        const Posicion uno = g.PosicionCasilla(a, p, e.FichasEnEspera[p] + 1, e.FichasEnMeta[p] + 1);
        const Posicion dos = g.PosicionCasilla(b, p, e.FichasEnEspera[p] + 1, e.FichasEnMeta[p] + 1);
        int x1 = uno.PosX, y1 = uno.PosY;
        const int x2 = dos.PosX, y2 = dos.PosY;
        int sx = 0, sy = 0;
        if (x1 != x2 || y1 != y2) {
            const int paso = grabadora || hasta == 0 ? 8 : manual ? 2000 : 5;
            sx = paso * Signo(x1 - x2);
            sy = paso * Signo(y1 - y2);
            const int ax = std::abs(x1 - x2), ay = std::abs(y1 - y2);
            if (ax < ay) sx = Nearest(static_cast<double>(sx) * ax / ay);
            else sy = Nearest(static_cast<double>(sy) * ay / ax);
        }
        while (x1 != x2 || y1 != y2) {
            if (x1 == x2) sx = 0;
            if (y1 == y2) sy = 0;
            tablero.RestauraDeLleno(x1 - d / 2, y1 - d / 2, d + 1, d + 1);
            x1 = Signo(x1 - sx - x2) == Signo(sx) ? x1 - sx : x2;
            y1 = Signo(y1 - sy - y2) == Signo(sy) ? y1 - sy : y2;
            tablero.DibujaFicha(x1, y1, p);
            ctx_.Retardo(80);
            if (!e.PartidaEnCurso) return;
        }
        ctx_.TocaSonido(7);
        ctx_.Pausa(15);
        if (!grabadora && a == 0) a = CasillaSalida[p] - 1;
        if (b == hasta) return;
        a = Avanza(a, 1, p);
        b = Avanza(a, 1, p);
    }
}

}  // namespace parchis

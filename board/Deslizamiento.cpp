#include "board/Deslizamiento.h"

#include <cstdlib>

#include "core/Estado.h"

namespace parchis {

namespace {

int Signo(int v) { return (v > 0) - (v < 0); }

// The frames from `uno` to `dos`: `paso` pixels along the longer axis and
// its share along the shorter one, the last frame on `dos` itself.
std::vector<Posicion> Puntos(Posicion uno, Posicion dos, int paso) {
    std::vector<Posicion> r;
    int x1 = uno.PosX, y1 = uno.PosY;
    const int x2 = dos.PosX, y2 = dos.PosY;
    if (x1 == x2 && y1 == y2) return r;
    int sx = paso * Signo(x1 - x2), sy = paso * Signo(y1 - y2);
    const int ax = std::abs(x1 - x2), ay = std::abs(y1 - y2);
    if (ax < ay) sx = Nearest(static_cast<double>(sx) * ax / ay);
    else sy = Nearest(static_cast<double>(sy) * ay / ax);
    while (x1 != x2 || y1 != y2) {
        if (x1 == x2) sx = 0;
        if (y1 == y2) sy = 0;
        x1 = Signo(x1 - sx - x2) == Signo(sx) ? x1 - sx : x2;
        y1 = Signo(y1 - sy - y2) == Signo(sy) ? y1 - sy : y2;
        r.push_back({x1, y1});
    }
    return r;
}

}  // namespace

std::vector<TramoDeslizamiento> TramosDeslizamiento(const Geometria& g, const Deslizamiento& d) {
    const int p = d.Jugador;
    std::vector<TramoDeslizamiento> r;
    int a = Avanza(d.Desde - 1, 1, p);
    int b = Avanza(a, 1, p);
    // A path is at most 72 squares.
    for (int segmentos = 0; segmentos <= PasosHastaMeta + 1; ++segmentos) {
        TramoDeslizamiento t;
        if (!d.Grabadora && a == 0) b = CasillaSalida[p];
        if (d.Grabadora || d.Hasta == 0 || d.Manual) {
            b = d.Hasta;
            t.Directo = true;
        }
        t.Inicio = g.PosicionCasilla(a, p, d.EnEspera + 1, d.EnMeta + 1);
        const Posicion fin = g.PosicionCasilla(b, p, d.EnEspera + 1, d.EnMeta + 1);
        t.Puntos = Puntos(t.Inicio, fin, d.Grabadora || d.Hasta == 0 ? 8 : d.Manual ? 2000 : 5);
        r.push_back(std::move(t));
        // Out of the box, the next segment starts at the exit square.
        if (!d.Grabadora && a == 0) a = CasillaSalida[p] - 1;
        if (b == d.Hasta) break;
        a = Avanza(a, 1, p);
        b = Avanza(a, 1, p);
    }
    return r;
}

}  // namespace parchis

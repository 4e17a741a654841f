// Pieces: one piece at a point, and the pieces standing on a square.
#include "board/ColoresTablero.h"
#include "board/Mesa.h"

namespace parchis {

void Mesa::DibujaFicha(int x, int y, int jugador) {
    if (jugador < 1 || jugador > NumJugadores) return;
    const double r = G.DiametroFicha / 2.0;
    const Color borde = ColorJugador[jugador] == BgrAzul ? ColorBordeAzul : ColorNegro;
    ventana_.Circulo(x, y, r, borde, DesdeBgr(ColorJugador[jugador]), G.GrosorLinea);
    // Light rim from the upper right over the top to just below the left.
    ventana_.Arco(x, y, r, 1.0, 3.5, ColorBrillo);
}

void Mesa::DibujaCasilla(const EstadoTablero& e, int s) {
    if (s < 1 || s > NumCasillas) return;
    DibujaCasilla(s, e.Casilla[s]);
}

void Mesa::DibujaCasilla(int s, const std::array<int, 4>& slots) {
    if (s < 1 || s > NumCasillas) return;
    if (s == CasillaMeta[1] || s == CasillaMeta[2] || s == CasillaMeta[3] || s == CasillaMeta[4]) return;
    const auto [x, y] = G.PosicionCasilla(s, 0, 0, 0);
    // A lone piece stands on the centre; a pair is pushed apart.
    const Medidas desvio = slots[1] != 0 && slots[2] != 0 ? G.MedidasCasilla(s) : Medidas{};
    const int dx = desvio.DesvioX, dy = desvio.DesvioY;
    if (slots[1] != 0) DibujaFicha(x - dx, y - dy, DuenoDe(slots[1]));
    if (slots[2] != 0) DibujaFicha(x + dx, y + dy, DuenoDe(slots[2]));
    if (slots[3] != 0) DibujaFicha(x, y, DuenoDe(slots[3]));
}

}  // namespace parchis

// Where the program's dialogs and windows stand on the screen: in the strip
// right of the board when it holds them with a margin, so the board stays in
// view (the final position under the end-of-game messages); otherwise
// centred on the screen. Past 1024 pixels wide they keep clear of the
// controls where the screen allows it, and with the controls below the
// board they open in the free area there.
#pragma once

#include "board/Geometria.h"
#include "platform/Escala.h"
#include "platform/Superficie.h"
#include "ui/DisposicionMesa.h"

namespace parchis {

// The top-left corner of a window of ancho x alto:
//  - controls below the board: centred in their free area when it holds the
//    window; else above the band, centred on the board (on the screen when
//    wider than the board), when it is not higher than the board; else
//    centred on the screen;
//  - a strip at least ancho + 20 E wide: centred in it, vertically centred
//    on the screen, and past 1024 wide moved below the command panel when
//    the screen's height allows it;
//  - else centred on the screen, and past 1024 wide moved left of the move
//    list, as far as the screen's left edge allows.
inline Rectangulo Colocacion(int ancho, int alto, int anchoPantalla, int altoPantalla) {
    const Escala e = Escala::DePantalla(anchoPantalla, altoPantalla);
    const Geometria g(anchoPantalla, altoPantalla);
    const int lado = g.LadoTablero;
    const Rectangulo centrada{(anchoPantalla - ancho) / 2, (altoPantalla - alto) / 2, ancho, alto};
    if (g.ControlesAbajo) {
        const Rectangulo libre = DisponeControles(anchoPantalla, altoPantalla).Libre;
        if (ancho <= libre.Ancho && alto <= libre.Alto)
            return {libre.X + (libre.Ancho - ancho) / 2, libre.Y + (libre.Alto - alto) / 2, ancho, alto};
        if (alto <= lado + 1) {
            const int x = ancho <= lado + 1 ? (lado + 1 - ancho) / 2 : centrada.X;
            return {x, (lado + 1 - alto) / 2, ancho, alto};
        }
        return centrada;
    }
    const int franja = anchoPantalla - lado;
    const bool enFranja = franja >= ancho + e(20);
    if (anchoPantalla <= 1024) return enFranja ? Rectangulo{lado + (franja - ancho) / 2, centrada.Y, ancho, alto} : centrada;
    const ControlesMesa c = DisponeControles(anchoPantalla, altoPantalla);
    if (enFranja) {
        const int bajoPanel = c.Panel.Y + c.Panel.Alto + e(10);
        const int y = centrada.Y < bajoPanel && bajoPanel + alto <= altoPantalla ? bajoPanel : centrada.Y;
        return {lado + (franja - ancho) / 2, y, ancho, alto};
    }
    const int antesLista = c.Lista.X - e(10) - ancho;
    return {std::max(0, std::min(centrada.X, antesLista)), centrada.Y, ancho, alto};
}

}  // namespace parchis

// Where the program's dialogs and windows stand on the screen: in the strip
// right of the board when it holds them with a margin, so the board stays in
// view (the final position under the end-of-game messages); otherwise
// centred on the screen.
#pragma once

#include "board/Geometria.h"
#include "platform/Escala.h"
#include "platform/Superficie.h"

namespace parchis {

// The top-left corner of a window of ancho x alto: centred in the strip
// beside the board, vertically centred on the screen, when the strip is at
// least ancho + 20 E wide; else centred on the screen.
inline Rectangulo Colocacion(int ancho, int alto, int anchoPantalla, int altoPantalla) {
    const Escala e = Escala::DePantalla(anchoPantalla, altoPantalla);
    const int lado = Geometria(anchoPantalla, altoPantalla).LadoTablero;
    const int franja = anchoPantalla - lado;
    if (franja >= ancho + e(20)) return {lado + (franja - ancho) / 2, (altoPantalla - alto) / 2, ancho, alto};
    return {(anchoPantalla - ancho) / 2, (altoPantalla - alto) / 2, ancho, alto};
}

}  // namespace parchis

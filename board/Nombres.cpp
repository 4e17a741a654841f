// The players' name plates in the corner boxes.
#include <string>

#include "board/ColoresTablero.h"
#include "board/Mesa.h"
#include "core/Cadenas.h"
#include "core/Estado.h"

namespace parchis {

void Mesa::DibujaNombres(const Ajustes& ajustes) {
    // The plate is as wide as the die place; its height, its distance from
    // the box's edge and the text's offsets grow with the text's scale.
    const int c = G.AnchoCasilla, L = G.LadoCuadro, W = L - 4 * c;
    const int alto = E(20), abajo = E(23), arriba = E(4), d = E(1);
    for (int p = 1; p <= NumJugadores; ++p) {
        const int X = G.CuadroX[p] + 2 * c;
        const int Y = (p == 1 || p == 4) ? G.CuadroY[p] + L - abajo : G.CuadroY[p] + arriba;
        RestauraDeVacio(X, Y, W + 1, alto);
        if (ajustes.EstadoJugador[p] != Activo) continue;
        ventana_.CajaLlena(X, Y, X + W, Y + alto - 1, ColorMarco);
        // Lit top and left, shaded right and bottom, d pixels wide (the
        // lines of the 1 x plate when d is 1).
        ventana_.RellenaRect(X, Y, W, d, ColorLuz);
        ventana_.RellenaRect(X, Y, d, alto - 1, ColorLuz);
        ventana_.RellenaRect(X + W - d + 1, Y, d, alto - 1, ColorSombra);
        ventana_.RellenaRect(X, Y + alto - d, W, d, ColorSombra);
        const std::string t = SinEspacios(ajustes.NombreJugador[p]);
        const int x = X + Floor((W - fuenteNombres_.Ancho(t)) / 2.0);
        ventana_.Texto(x, Y + d, t, fuenteNombres_, ColorNegro);
        ventana_.Texto(x + d, Y + 2 * d, t, fuenteNombres_, ColorNombre);
    }
}

}  // namespace parchis

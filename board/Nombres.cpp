// The players' name plates in the corner boxes.
#include <string>

#include "board/Colores.h"
#include "board/Mesa.h"
#include "core/Juego.h"

namespace parchis {

void Mesa::DibujaNombres(const Ajustes& ajustes) {
    const int c = G.AnchoCasilla, L = G.LadoCuadro, W = L - 4 * c;
    for (int p = 1; p <= NumJugadores; ++p) {
        const int X = G.CuadroX[p] + 2 * c;
        const int Y = (p == 1 || p == 4) ? G.CuadroY[p] + L - 23 : G.CuadroY[p] + 4;
        RestauraDeVacio(X, Y, W + 1, 20);
        if (ajustes.EstadoJugador[p] != Activo) continue;
        ventana_.CajaLlena(X, Y, X + W, Y + 19, ColorMarco);
        ventana_.Linea(X, Y, X + W, Y, ColorLuz);
        ventana_.Linea(X, Y, X, Y + 19, ColorLuz);
        ventana_.Linea(X + W, Y, X + W, Y + 19, ColorSombra);
        ventana_.Linea(X, Y + 19, X + W, Y + 19, ColorSombra);
        const std::string t = SinEspacios(ajustes.NombreJugador[p]);
        const int x = X + Floor((W - fuenteNombres_.Ancho(t)) / 2.0);
        ventana_.Texto(x, Y + 1, t, fuenteNombres_, ColorNegro);
        ventana_.Texto(x + 1, Y + 2, t, fuenteNombres_, ColorNombre);
    }
}

}  // namespace parchis

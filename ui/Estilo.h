// The look every window shares: the 3-D frames drawn with the greys of
// platform/Colores.h and the picture buttons whose faces come from the
// button strip.
#pragma once

#include "platform/Colores.h"
#include "platform/Escala.h"
#include "platform/Superficie.h"

namespace parchis {

// A one-pixel ring round `r`: `arriba` along the top and left edges, `abajo`
// along the bottom and right ones, which win at the corners they share.
void Anillo(Superficie& s, const Rectangulo& r, Color arriba, Color abajo);
inline void AnilloHundido(Superficie& s, const Rectangulo& r) { Anillo(s, r, GrisSombra, BlancoLuz); }
inline void AnilloElevado(Superficie& s, const Rectangulo& r) { Anillo(s, r, BlancoLuz, GrisOscuro); }

// The raised edge, two pixels wide, along the inside of a window's client
// area `r`: white at the top and left, grey at the bottom and right.
// At a scale `r` is in the screen's pixels and the edge 2 E wide.
void BordeElevado(Superficie& s, const Rectangulo& r, const Escala& e = {});

// The two-ring sunken frame of a list box or a text field along the edges
// of `s`: grey and white outside, `oscuro` and `claro` inside.
// At a scale each ring is E wide.
void MarcoHundido(Superficie& s, Color oscuro, Color claro, const Escala& e = {});

// The two-ring raised edge of a push button along the edges of `s`, sunken
// while it is held down.
void MarcoBoton(Superficie& s, bool pulsado, const Escala& e = {});

// A groove round a group or a selector: two boxes a pixel apart, the first
// from (x0, y0) to (x1, y1) in `primero`, the second one pixel lower and
// further right in `segundo`.
void Surco(Superficie& s, int x0, int y0, int x1, int y1, Color primero, Color segundo);

// The picture buttons: 56 x 56, a 48 x 48 face of the button strip.
constexpr int LadoBotonImagen = 56;
// The face `celdaX` of the strip in a sunken ring on the window's grey, two
// pixels lower and further right while pressed (the main window's command
// buttons and every exit button).
void DibujaBotonImagen(Superficie& s, int celdaX, bool pulsado = false, const Escala& e = {});
// The message dialog's: the face in a one-pixel black frame.
void DibujaBotonMensaje(Superficie& s, int celdaX, const Escala& e = {});

}  // namespace parchis

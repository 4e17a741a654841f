// The frame a modal window of the program wears on the screen, drawn by the
// program because its windows share one screen-sized surface: a raised
// three-pixel border and a caption bar with the window's title above its
// client area. The client area keeps its own coordinates; the window's
// surface is larger by the frame.
#pragma once

#include <string_view>

#include "platform/Escala.h"
#include "platform/Superficie.h"

namespace parchis {

constexpr int BordeMarco = 3;
constexpr int AltoTitulo = 18;
// Where the client area starts on the window's surface.
constexpr int ClienteX = BordeMarco, ClienteY = BordeMarco + AltoTitulo;

constexpr int AnchoConMarco(int anchoCliente) { return anchoCliente + 2 * BordeMarco; }
constexpr int AltoConMarco(int altoCliente) { return altoCliente + 2 * BordeMarco + AltoTitulo; }

// Draws the border and the caption round the client area of `s` (the
// window's whole surface); the client area itself is left as it is. At a
// scale the sizes above are multiplied by E (the client area starts at
// e(ClienteX), e(ClienteY)) and the title's font too.
void DibujaMarcoVentana(Superficie& s, std::string_view titulo, const Escala& e = {});

}  // namespace parchis

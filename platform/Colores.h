// The program's own colours, 0xRRGGBB: the wooden frame, the die, the
// windows' greys and the four players. The board and the pictures of resources/ both draw with
// them, so a frame or a player looks the same everywhere.
#pragma once

#include "platform/Superficie.h"

namespace parchis {

constexpr Color ColorMarco = 0xB05000;   // frame fill, name plates
constexpr Color ColorSombra = 0x601000;  // frame outline and shaded edges
constexpr Color ColorLuz = 0xFF9000;     // lit edges, outline of the playing area
constexpr Color ColorBlanco = 0xFFFFFF;  // playing area, entry squares, safe circles
constexpr Color ColorNegro = 0x000000;
constexpr Color ColorDado = 0xFFFFAB;    // die body

// The 3-D greys of every window, frame and button.
constexpr Color GrisFondo = 0xC0C0C0;   // faces of windows, panels and buttons
constexpr Color GrisSombra = 0x808080;  // shaded edges
constexpr Color GrisOscuro = 0x404040;  // the outer shaded edge of raised parts
constexpr Color GrisLuz = 0xDFDFDF;     // the inner lit edge of raised parts
constexpr Color BlancoLuz = 0xFFFFFF;   // lit edges

// The players, 1..4.
constexpr Color ColorAmarillo = 0xFFFF00;
constexpr Color ColorAzul = 0x0000FF;
constexpr Color ColorRojo = 0xFF0000;
constexpr Color ColorVerde = 0x008000;

}  // namespace parchis

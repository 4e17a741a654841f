// The board's colours, 0xRRGGBB.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Superficie.h"

namespace parchis {

constexpr Color ColorMarco = 0xB05000;        // frame fill, name plates
constexpr Color ColorSombra = 0x601000;       // frame outline and shaded edges
constexpr Color ColorLuz = 0xFF9000;          // lit edges, outline of the playing area
constexpr Color ColorBlanco = 0xFFFFFF;       // playing area, entry squares, safe circles
constexpr Color ColorNegro = 0x000000;
constexpr Color ColorBordeAzul = 0x808080;    // outline of Azul's pieces
constexpr Color ColorBrillo = 0xC0C0C0;       // light rim of a piece
constexpr Color ColorNombre = 0xFFFF00;       // second pass of a name
constexpr Color ColorFondoMesa = 0xC0FFFF;    // window background right of the board
constexpr Color ColorDado = 0xFFFFAB;         // die body
constexpr Color ColorLuzDado = 0xFFFFFF;      // lit edges of the die

// Player colours as the platform's blue-green-red numbers, 1..4: Amarillo,
// Azul, Rojo, Verde. Azul's number picks the grey piece outline.
constexpr std::array<std::uint32_t, 5> ColorJugadorBgr{0, 65535, 16711680, 255, 32768};
constexpr std::uint32_t BgrAzul = 16711680;

}  // namespace parchis

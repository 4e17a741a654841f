// The board's colours, 0xRRGGBB: those it shares with the pictures (frame,
// die, players) and its own.
#pragma once

#include <array>
#include <cstdint>

#include "platform/Colores.h"
#include "platform/Superficie.h"

namespace parchis {

constexpr Color ColorBordeAzul = GrisSombra;  // outline of Azul's pieces
constexpr Color ColorBrillo = GrisFondo;      // light rim of a piece
constexpr Color ColorNombre = 0xFFFF00;       // second pass of a name
constexpr Color ColorFondoMesa = 0xC0FFFF;    // window background right of the board
constexpr Color ColorLuzDado = 0xFFFFFF;      // lit edges of the die

// Player colours as the platform's blue-green-red numbers, 1..4: Amarillo,
// Azul, Rojo, Verde. Azul's number picks the grey piece outline.
constexpr std::array<std::uint32_t, 5> ColorJugadorBgr{0, ABgr(ColorAmarillo), ABgr(ColorAzul), ABgr(ColorRojo),
                                                        ABgr(ColorVerde)};
constexpr std::uint32_t BgrAzul = ABgr(ColorAzul);
static_assert(ColorJugadorBgr[1] == 65535 && BgrAzul == 16711680 && ColorJugadorBgr[3] == 255 &&
              ColorJugadorBgr[4] == 32768);

}  // namespace parchis

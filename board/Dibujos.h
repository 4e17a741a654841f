// The two stored pictures the board paints with: the emblem of the corner
// boxes and the strip that holds the die pip.
#pragma once

#include <memory>

#include "platform/Superficie.h"

namespace parchis {

struct DibujosTablero {
    std::shared_ptr<const Superficie> Icono;     // Pic_Icono, 36 x 36
    std::shared_ptr<const Superficie> BmpVario;  // Pic_BmpVario, 228 x 75; the pip is the 8 x 8 cell at (175, 44)
};

// Cell of the die pip in Pic_BmpVario.
constexpr int PipX = 175, PipY = 44, LadoPip = 8;
constexpr int LadoIcono = 36;

// The program's pictures, made once and shared.
DibujosTablero DibujosPorDefecto();

}  // namespace parchis

// The program's emblem as its desktop icon, drawn afresh at any size: four
// discs of the players' colours round a white die showing five, on a white
// rounded tile, transparent round the tile.
#pragma once

#include "platform/Superficie.h"

namespace parchis {

// A lado × lado picture; lado from 16 up.
Superficie DibujaEmblema(int lado);

}  // namespace parchis

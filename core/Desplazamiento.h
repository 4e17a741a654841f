// Where a piece held in a manual displacement may be put down.
#pragma once

#include <functional>

#include "core/Estado.h"

namespace parchis {

// The square `jugador`'s piece held from `origen` goes to, from where it was
// let go: on that player's own box (enCuadro), on a pixel of its own goal
// triangle (enMeta), or on the first square k that toca(k) hits and that
// takes it. -1 when none does; its own square counts as none.
int DestinoDesplazamiento(const ParGbl& e, int jugador, int origen, bool enCuadro, bool enMeta,
                          const std::function<bool(int)>& toca);

}  // namespace parchis

// The path of a piece's slide as the board shows it: segment by segment
// along the piece's path, or straight to its place in one segment for a
// replay, a move by hand and a piece sent home; each segment the points it
// is drawn at, one per animation frame. The view only draws them.
#pragma once

#include <vector>

#include "board/Geometria.h"

namespace parchis {

struct Deslizamiento {
    int Jugador = 0, Desde = 0, Hasta = 0;
    bool Grabadora = false;      // a replay of the recorder
    bool Manual = false;         // a move by hand
    int EnEspera = 0, EnMeta = 0;  // the player's pieces in its box and its goal
};

struct TramoDeslizamiento {
    bool Directo = false;  // straight to the target, with the slide's clip
    Posicion Inicio;       // where the piece stands when the segment starts
    std::vector<Posicion> Puntos;  // one per frame; the last is the segment's end
};

// The segments of slide `d`. A target that is not on the piece's path (a
// damaged record) ends after one full lap of segments.
std::vector<TramoDeslizamiento> TramosDeslizamiento(const Geometria& g, const Deslizamiento& d);

}  // namespace parchis

// The hands of the pointers and of the tutor's and the winner's images as
// shapes: fingers as rounded strokes, palms as polygons, each with a dark
// edge one design pixel wide. The 1 x pictures are pixel maps, which no
// primitive improves at that size; above it these shapes are drawn instead,
// so that a large hand has smooth edges of its own.
#pragma once

#include "platform/Superficie.h"
#include "resources/LienzoEscalado.h"

namespace parchis {

struct ColoresMano {
    Color Borde, Piel, Sombra, Puno;  // edge, skin, its shade, cuff
};

// Each over the design's 32 x 32 square, where its pixel map stands when
// drawn at (0, 0); the fist and the victory hand at (0, y0), as their maps.
void FormaManoSenalando(LienzoEscalado& l, const ColoresMano& c);
void FormaManoAbierta(LienzoEscalado& l, const ColoresMano& c);
void FormaPuno(LienzoEscalado& l, double y0, const ColoresMano& c);
void FormaManoVictoria(LienzoEscalado& l, double y0, const ColoresMano& c);

}  // namespace parchis

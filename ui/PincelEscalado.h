// Drawing a window's 1 x layout at the screen's scale: every place and
// length is the layout's, scaled and rounded here, lines and frames E pixels
// thick, text in a font the caller made at the scaled size, pictures already
// drawn at their scaled size. At E = 1 each call is the raster's own, so
// nothing changes pixel for pixel.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/Escala.h"
#include "platform/Superficie.h"
#include "platform/Texto.h"

namespace parchis {

struct PincelEscalado {
    Superficie& s;
    Escala e;

    // Box with both corners included, as Superficie::Caja.
    void Caja(int x1, int y1, int x2, int y2, Color c) {
        if (e.Unidad()) return s.Caja(x1, y1, x2, y2, c);
        const int xa = std::min(x1, x2), xb = std::max(x1, x2), ya = std::min(y1, y2), yb = std::max(y1, y2);
        CajaLlena(xa, ya, xb, ya, c);
        CajaLlena(xa, yb, xb, yb, c);
        CajaLlena(xa, ya, xa, yb, c);
        CajaLlena(xb, ya, xb, yb, c);
    }
    void CajaLlena(int x1, int y1, int x2, int y2, Color c) {
        if (e.Unidad()) return s.CajaLlena(x1, y1, x2, y2, c);
        const int xa = std::min(x1, x2), xb = std::max(x1, x2), ya = std::min(y1, y2), yb = std::max(y1, y2);
        s.RellenaRect(e(xa), e(ya), e(xb + 1) - e(xa), e(yb + 1) - e(ya), c);
    }
    // A horizontal or vertical line, its end point left out as Superficie::Linea.
    void Linea(int x1, int y1, int x2, int y2, Color c) {
        if (e.Unidad() || (x1 != x2 && y1 != y2)) return s.Linea(e(x1), e(y1), e(x2), e(y2), c, std::max(1, e(1)));
        // The pixels the thin line covers, from its start to the one before its end.
        if (x1 == x2 && y1 == y2) return;
        if (y1 == y2) return CajaLlena(x1, y1, x1 < x2 ? x2 - 1 : x2 + 1, y1, c);
        CajaLlena(x1, y1, x1, y1 < y2 ? y2 - 1 : y2 + 1, c);
    }
    int Texto(int x, int y, std::string_view texto, const Fuente& f, Color c, std::optional<Color> fondo = std::nullopt) {
        return s.Texto(e(x), e(y), texto, f, c, fondo);
    }
    // A picture drawn at the scale already, its corner at the layout's (x, y).
    void Copia(const Superficie& imagen, int x, int y) { s.Copia(imagen, e(x), e(y)); }
};

}  // namespace parchis

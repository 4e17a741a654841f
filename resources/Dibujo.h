// Small drawing helpers shared by the pictures (resources only).
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/Colores.h"
#include "platform/Superficie.h"
#include "platform/Texto.h"

namespace parchis::dibujo {

// GrisOscuro is the windows' own, from platform/Colores.h.
constexpr Color Negro = ColorNegro, Blanco = ColorBlanco, GrisClaro = GrisFondo, Gris = GrisSombra, Amarillo = ColorAmarillo, Azul = ColorAzul, Rojo = ColorRojo, Verde = ColorVerde;

inline Color Mezcla(Color a, Color b, double t) {
    auto canal = [&](int s) {
        const double x = ((a >> s) & 0xFF) * (1 - t) + ((b >> s) & 0xFF) * t;
        return static_cast<Color>(std::clamp(std::lround(x), 0L, 255L)) << s;
    };
    return canal(16) | canal(8) | canal(0);
}

template <class S>
inline void Poli(S& s, std::initializer_list<Vertice> v, std::optional<Color> borde,
                 std::optional<Color> relleno) {
    const std::vector<Vertice> vs(v);
    s.Poligono(vs, borde, relleno);
}

// The same polygon moved by (dx, dy).
template <class S>
inline void PoliEn(S& s, double dx, double dy, std::initializer_list<Vertice> v,
                   std::optional<Color> borde, std::optional<Color> relleno) {
    std::vector<Vertice> vs(v);
    for (Vertice& p : vs) p = {p.X + dx, p.Y + dy};
    s.Poligono(vs, borde, relleno);
}

// A raised box: light top and left edges, dark bottom and right edges.
template <class S>
inline void Relieve(S& s, int x, int y, int ancho, int alto, Color claro, Color oscuro) {
    s.Linea(x, y, x + ancho - 1, y, claro);
    s.Linea(x, y, x, y + alto - 1, claro);
    s.Linea(x + ancho - 1, y, x + ancho - 1, y + alto, oscuro);
    s.Linea(x, y + alto - 1, x + ancho - 1, y + alto - 1, oscuro);
}

// Vertical gradient fill of a rectangle.
template <class S>
inline void Degradado(S& s, int x, int y, int ancho, int alto, Color arriba, Color abajo) {
    for (int i = 0; i < alto; ++i)
        s.RellenaRect(x, y + i, ancho, 1, Mezcla(arriba, abajo, alto > 1 ? static_cast<double>(i) / (alto - 1) : 0));
}

// Text centred on x.
template <class S>
inline void TextoCentrado(S& s, int cx, int y, std::string_view t, const Fuente& f, Color c) {
    s.Texto(cx - f.Ancho(t) / 2, y, t, f, c);
}

}  // namespace parchis::dibujo

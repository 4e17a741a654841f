// Small helpers of the raster tests: a surface as rows of characters, so an
// expected drawing can be written as a picture.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Superficie.h"

namespace parchis {

inline void PrintTo(const Rectangulo& r, std::ostream* os) {
    *os << "(" << r.X << ", " << r.Y << ", " << r.Ancho << " x " << r.Alto << ")";
}

}  // namespace parchis

namespace parchis::prueba {

constexpr Color Blanco = 0xFFFFFF;
constexpr Color Negro = 0x000000;
constexpr Color Rojo = 0xFF0000;
constexpr Color Azul = 0x0000FF;

// '.' white, '#' black, 'r' red, 'a' blue, 't' transparent, '?' anything else.
inline std::vector<std::string> Filas(const Superficie& s) {
    const std::map<Color, char> letras{{Blanco, '.'}, {Negro, '#'}, {Rojo, 'r'}, {Azul, 'a'}, {Transparente, 't'}};
    std::vector<std::string> r;
    for (int y = 0; y < s.Alto(); ++y) {
        std::string fila;
        for (int x = 0; x < s.Ancho(); ++x) {
            auto it = letras.find(s.Punto(x, y));
            fila += it == letras.end() ? '?' : it->second;
        }
        r.push_back(fila);
    }
    return r;
}

inline int Cuenta(const Superficie& s, Color c) {
    int n = 0;
    for (int y = 0; y < s.Alto(); ++y)
        for (int x = 0; x < s.Ancho(); ++x) n += s.Punto(x, y) == c;
    return n;
}

}  // namespace parchis::prueba

// The two direction boards of the settings window: a small board with the
// players' corners where the big board has them (Rojo top left, Azul top
// right, Verde bottom left, Amarillo bottom right) and arrows from each
// player to the next. "Directo" (step −1: Amarillo, Verde, Rojo, Azul) turns
// clockwise on the screen; "Inverso" (step +1) the other way.
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>
#include <optional>

#include "resources/Dibujo.h"
#include "resources/Imagenes.h"
#include "resources/LienzoEscalado.h"

namespace parchis {

using namespace dibujo;

namespace {

constexpr int Lado = 115;
constexpr double Centro = 57;

template <class S>
void Tablero(S& s) {
    // Frame with the board's lit and shaded edges, white playing area.
    s.Caja(0, 0, Lado - 1, Lado - 1, ColorSombra, ColorMarco);
    s.Linea(0, 0, Lado - 1, 0, ColorLuz);
    s.Linea(0, 0, 0, Lado - 1, ColorLuz);
    s.Caja(5, 5, Lado - 6, Lado - 6, ColorLuz, Blanco);
    // Corner boxes, each with its disc; the cross of lanes between them.
    struct Esquina { int X, Y; Color C; };
    constexpr int L = 38;
    const Esquina esquinas[] = {{6, 6, Rojo}, {Lado - 6 - L, 6, Azul}, {6, Lado - 6 - L, Verde},
                                {Lado - 6 - L, Lado - 6 - L, Amarillo}};
    for (const Esquina& e : esquinas) {
        s.Caja(e.X, e.Y, e.X + L - 1, e.Y + L - 1, Negro, e.C);
        s.Circulo(e.X + L / 2.0 - 0.5, e.Y + L / 2.0 - 0.5, 12, Negro, Blanco);
        s.Circulo(e.X + L / 2.0 - 0.5, e.Y + L / 2.0 - 0.5, 8, e.C == Azul ? Gris : Negro, e.C);
        s.Arco(e.X + L / 2.0 - 0.5, e.Y + L / 2.0 - 0.5, 7, 1.0, 3.5, GrisClaro);
    }
    // Lane lines on the arms.
    for (int k = 1; k < 3; ++k) {
        const int p = 6 + L + k * 9 + (k == 2 ? 1 : 0);
        s.Linea(p, 6, p, 6 + L, Negro);
        s.Linea(p, Lado - 6 - L, p, Lado - 6, Negro);
        s.Linea(6, p, 6 + L, p, Negro);
        s.Linea(Lado - 6 - L, p, Lado - 6, p, Negro);
    }
    for (int k = 1; k < 5; ++k) {
        const int d = k * 8;
        s.Linea(6 + L, 6 + d, Lado - 6 - L, 6 + d, GrisClaro);
        s.Linea(6 + L, Lado - 7 - d, Lado - 6 - L, Lado - 7 - d, GrisClaro);
        s.Linea(6 + d, 6 + L, 6 + d, Lado - 6 - L, GrisClaro);
        s.Linea(Lado - 7 - d, 6 + L, Lado - 7 - d, Lado - 6 - L, GrisClaro);
    }
    // The centre square with its four goal triangles.
    const double a = 6 + L, b = Lado - 6 - L - 1, m = Centro;
    Poli(s, {{a, a}, {b, a}, {m, m}}, Negro, Azul);
    Poli(s, {{b, a}, {b, b}, {m, m}}, Negro, Azul);
    Poli(s, {{a, b}, {b, b}, {m, m}}, Negro, Amarillo);
    Poli(s, {{a, a}, {a, b}, {m, m}}, Negro, Verde);
    Poli(s, {{a, a}, {b, a}, {m, m}}, Negro, Rojo);
    Poli(s, {{b, a}, {b, b}, {m, m}}, Negro, Azul);
}

// The pixels of the picture drawn k times larger, each with the design's
// coordinates of its middle (k = 1: the design's own pixels).
template <class F>
void CadaPunto(Superficie& s, int k, F&& punto) {
    for (int y = 0; y < Lado * k; ++y)
        for (int x = 0; x < Lado * k; ++x)
            if (const std::optional<Color> c = punto((x + 0.5) / k - 0.5, (y + 0.5) / k - 0.5)) s.PonPunto(x, y, *c);
}

Superficie& Pixeles(Superficie& s) { return s; }
Superficie& Pixeles(LienzoEscalado& l) { return l.s; }
int Multiplo(const Superficie&) { return 1; }
int Multiplo(const LienzoEscalado& l) { return l.K; }

// One thick arc of the turn, with its head at the end in the direction of
// play. Angles in radians on the screen (counter-clockwise, 0 to the right).
template <class S>
void Flecha(S& s, double desde, double hasta, bool horario) {
    constexpr double R = 38;
    const Color tinta = 0x101060, borde = Blanco;
    const double a0 = std::min(desde, hasta), a1 = std::max(desde, hasta);
    // The band: every pixel of the annular sector, with a white edge so it
    // stands out on the coloured corners and the lanes alike.
    CadaPunto(Pixeles(s), Multiplo(s), [&](double x, double y) -> std::optional<Color> {
        const double dx = x - Centro, dy = Centro - y, r = std::hypot(dx, dy);
        if (std::abs(r - R) > 3.6) return std::nullopt;  // off the band: no angle needed
        double a = std::atan2(dy, dx);
        if (a < a0 - 0.2) a += 2 * std::numbers::pi;
        if (a < a0 - 0.06 || a > a1 + 0.02) return std::nullopt;
        const bool dentro = a >= a0 && a <= a1 && std::abs(r - R) <= 2.4;
        return dentro ? tinta : borde;
    });
    // The head: a triangle tangent to the circle at the arc's end.
    const double fin = horario ? a0 : a1;
    const double sentido = horario ? -1 : 1;  // counter-clockwise angles grow
    const double px = Centro + R * std::cos(fin), py = Centro - R * std::sin(fin);
    // Tangent (screen coordinates) in the direction of travel.
    const double tx = -std::sin(fin) * sentido, ty = -std::cos(fin) * sentido;
    const double nx = std::cos(fin), ny = -std::sin(fin);
    auto v = [&](double along, double across) { return Vertice{px + along * tx + across * nx, py + along * ty + across * ny}; };
    s.Poligono(std::vector<Vertice>{v(9, 0), v(-1, 7.5), v(-1, -7.5)}, borde, tinta);
}

template <class S>
void TablaSentido(S& s, bool directo) {
    Tablero(s);
    // Four arcs, one from each corner to the next, across the arms.
    const double pi = std::numbers::pi;
    for (int k = 0; k < 4; ++k) {
        const double medio = k * pi / 2;  // the arm the arc crosses
        Flecha(s, medio - 0.45, medio + 0.45, directo);
    }
}

}  // namespace

Superficie DibujaTablaSentido(bool directo) {
    Superficie s(Lado, Lado, Blanco);
    TablaSentido(s, directo);
    return s;
}

Superficie TablaSentidoEscalada(bool directo, const Escala& e) {
    static std::mutex cerrojo;
    static std::map<std::pair<bool, double>, Superficie> hechas;
    std::lock_guard<std::mutex> cierre(cerrojo);
    auto it = hechas.find({directo, e.E});
    if (it == hechas.end()) {
        LienzoEscalado l(Lado, Lado, Blanco, MultiploDe(e.E));
        TablaSentido(l, directo);
        it = hechas.emplace(std::pair{directo, e.E}, l.Reduce({0, 0, Lado, Lado}, e(Lado), e(Lado))).first;
    }
    return it->second;
}

}  // namespace parchis

// Where everything lies on the board, in pixels of the main window's client
// area: the layout parameters derived once from the screen size, the corner
// boxes, the centre of every position and the hit box of a square. Pure
// arithmetic; drawing, animation and pointer handling all take positions
// from here.
#pragma once

#include <array>
#include <cmath>

namespace parchis {

// Nearest integer, an exact half going to the even neighbour. The board's
// last pixels depend on it, so never std::round (halves away from zero).
inline int Nearest(double v) { return static_cast<int>(std::nearbyint(v)); }
inline int Floor(double v) { return static_cast<int>(std::floor(v)); }

// Centre of a position on the board.
struct Posicion {
    int PosX = 0, PosY = 0;
};

// A square's hit box half sizes and the offsets of two pieces sharing it.
struct Medidas {
    int MedioAncho = 0, MedioAlto = 0, DesvioX = 0, DesvioY = 0;
};

// A position's hit box: centre and half sizes.
struct CajaToque {
    int PosX = 0, PosY = 0, MedioAncho = 0, MedioAlto = 0;
    // every bound inclusive; a negative half size contains no point
    bool Contiene(double x, double y) const {
        return PosX - MedioAncho <= x && x <= PosX + MedioAncho && PosY - MedioAlto <= y && y <= PosY + MedioAlto;
    }
};

struct Geometria {
    // The strip right of the board holds the move list, 150 pixels wide, with
    // 5 on either side (times the scale on a larger screen).
    static constexpr int AnchoFranjaMinimo = 160;
    // Controls below the board need a band as high as the command panel
    // lying on its side, with a margin above and below it (times the scale).
    static constexpr int AltoPanelTumbado = 122, MargenBanda = 10;

    // Layout parameters, set by Dispone.
    int AnchoPantalla = 0;
    int AltoPantalla = 0;
    // 1 narrower than 800, 2 exactly 800, 3 up to 1024; wider, the largest
    // k >= 3 with 21 (6k + 15) + 74 <= AltoPantalla. Where that board would
    // leave the strip narrower than AnchoFranjaMinimo (portrait and square
    // screens) or not fit the height, the board's side is the larger of two:
    // beside a strip (the smaller of the height and the width less the strip)
    // or above a band of controls (the smaller of the width and the height
    // less the band, ControlesAbajo); the class is the largest k >= 1 with
    // 21 (6k + 15) + 32 <= that side.
    int ClasePantalla = 0;
    bool ControlesAbajo = false;
    int AnchoCasilla = 0;    // c: short side of a track square, the step along the track
    int LargoCasilla = 0;    // u: long side of a track square, the width of a lane
    int DiametroFicha = 0;   // d
    int LadoCuadro = 0;      // side of a corner box, 3u
    int MargenTablero = 0;   // m: width of the frame
    int LadoTablero = 0;     // H: side of the whole board with its frame
    std::array<int, 5> CuadroX{};  // top-left corner of each player's corner box, 1..4
    std::array<int, 5> CuadroY{};
    // The board's line work past 1024 pixels wide: w = max(1, Nearest(H /
    // 768)) pixels for every black line, circle and bevel (1 up to 1024), and
    // the square numbers at the share of their square they have at 1024 x
    // 768: EscalaNumeros = c / 33 there, 1 up to 1024, scaling their points
    // (9 at class 3) and their offsets from the square's corner.
    int GrosorLinea = 1;
    double EscalaNumeros = 1;
    double PuntosNumeros = 0;

    Geometria() = default;
    Geometria(double anchoPantalla, double altoPantalla) { Dispone(anchoPantalla, altoPantalla); }

    // Layout parameters and corner boxes from the screen size. Screens
    // below 640 x 480 are refused by the program before any layout.
    void Dispone(double anchoPantalla, double altoPantalla);

    // Centre of a position: for square 0 slot `caja` (1..4) of the player's
    // waiting box, for a goal square slot `meta` (1..4) of that goal,
    // otherwise the square itself. A position that does not exist (a square
    // outside 0..100, square 0 of a player outside 1..4) gives {0, 0}; a goal
    // slot outside 1..4 gives the goal's centre on its lane, where slot 1 lies.
    Posicion PosicionCasilla(int casilla, int jugador, int caja, int meta) const;

    // Half sizes of the square's hit box and, for squares 1..100, the offsets
    // of two pieces sharing it. Square 0 (pieces never share a slot there)
    // has zero offsets; a square outside 0..100 gives all zeros.
    Medidas MedidasCasilla(int casilla) const;

    // MedidasCasilla and PosicionCasilla as one hit box: the test every
    // pointer handler writes out. A position that does not exist gives a box
    // that contains no point.
    CajaToque Toca(int casilla, int jugador, int caja, int meta) const;

    // Squares of the horizontal arms (including goals 84 and 100): their
    // long side is vertical.
    static bool EsHorizontal(int casilla);
};

}  // namespace parchis

// Where the main window's controls stand on a screen: in the strip right of
// the board, or in a band below it on portrait and square screens; and the
// area a window can open in without covering any of them. Pure arithmetic
// on the screen's size, shared by the main window, the placing of the other
// windows and the tests.
#pragma once

#include <algorithm>
#include <array>

#include "board/Geometria.h"
#include "platform/Escala.h"
#include "platform/Superficie.h"
#include "ui/Estilo.h"

namespace parchis {

// Every size and place of the main window's strip right of the board, as
// drawn for screens up to 1024 x 768; Escalada gives them for a larger one.
struct MedidasMesa {
    int LadoBoton = LadoBotonImagen;
    // The command panel Pic_Botones and its buttons' corners inside it.
    int AnchoPanel = 122, AltoPanel = 178, TopePanel = 27;
    std::array<std::array<int, 2>, 7> PosicionBoton{{{0, 0}, {5, 5}, {5, 62}, {5, 119}, {63, 5}, {63, 62}, {63, 119}}};
    // The recorder panel Pic_Grabadora.
    int AnchoGrabadora = 50, AltoGrabadora = 75, TopeGrabadora = 220;
    // The move list: its height for screens narrower than, as wide as and
    // wider than 800, kept this far above the bottom; its font and line pitch.
    int TopeLista = 304, AnchoLista = 150, MargenInferiorLista = 4;
    std::array<int, 3> AltosLista{180, 300, 460};
    double PuntosLista = 8.25;
    // The narrowest strip that holds the widest of these with a margin.
    int AnchoFranja = 160;

    int AltoLista(int anchoPantalla, int altoPantalla) const {
        // Past 1024 wide the list runs down to the screen's bottom.
        const int alto = anchoPantalla > 1024 ? altoPantalla : AltosLista[anchoPantalla < 800 ? 0 : anchoPantalla == 800 ? 1 : 2];
        // Kept on the screen: at 800 x 600 a list 300 pixels high would run 4 past its bottom.
        return std::min(alto, altoPantalla - TopeLista - MargenInferiorLista);
    }
    // Every length and place times the scale, each rounded once.
    MedidasMesa Escalada(const Escala& e) const;
    // The command panel on its side: buttons 1, 2, 3 along its top row.
    MedidasMesa Tumbada() const;
};
inline const MedidasMesa Franja{};

// The controls' rectangles on the main window's client area.
struct ControlesMesa {
    bool Abajo = false;  // below the board
    MedidasMesa Medidas;  // at the screen's scale; the panel lying when the band is low
    Rectangulo Panel, Grabadora, Lista;
    // Where the status line may write (empty: nowhere).
    Rectangulo Estado;
    // Below the board, the free area right of the controls and below the
    // status line (empty on a strip screen, or when nothing is left).
    Rectangulo Libre;
};

// The layout for a screen of that size. altoFilasEstado: the status line's
// height (CuadroEstado::AltoCaja for the screen's scale).
ControlesMesa DisponeControles(int anchoPantalla, int altoPantalla, int altoFilasEstado);
ControlesMesa DisponeControles(int anchoPantalla, int altoPantalla);

}  // namespace parchis

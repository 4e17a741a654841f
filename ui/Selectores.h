// The drawn controls the settings window and its rules panel share: the
// table of option texts, the two-state selectors (a switch, an embossed
// caption on a frame, a sunken field with the option's text) and the fonts.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/Colores.h"
#include "platform/Escala.h"
#include "platform/Superficie.h"
#include "platform/Texto.h"
#include "ui/Contexto.h"
#include "ui/PasoDiferido.h"

namespace parchis {

// The captions' blue and the texts' black; the greys are platform/Colores.h's.
constexpr Color AzulTitulo = 0x0000FF, NegroTexto = ColorNegro;

// Opciones: row r holds the text of value 1 in column 1 and of value 2 in
// column 2; every other cell is blank.
class TablaOpciones {
public:
    static constexpr int Filas = 11, Columnas = 3;
    // Blanks every cell, then puts the option texts.
    void Llena();
    // The text of value `valor` at row `fila`; blank outside the table.
    const std::string& operator()(int fila, int valor) const;

private:
    std::array<std::array<std::string, Columnas + 1>, Filas + 1> celdas_;
};

// The window's fonts at a scale, loaded once per scale for the whole process.
struct FuentesPersonal {
    explicit FuentesPersonal(const Escala& e = {})
        : Normal("Arial", e.Puntos(8.25)), Negrita("Arial", e.Puntos(8.25), true), Titulo("Arial", e.Puntos(11)),
          Grupo("Arial", e.Puntos(8)) {}
    Fuente Normal, Negrita, Titulo, Grupo;
};
const FuentesPersonal& Fuentes(const Escala& e = {});

// Text printed twice, white and then blue one pixel away (dx, dy), for the
// embossed captions; at a scale the places and the step are the layout's
// scaled, `f` the font at that scale.
void TextoGrabado(Superficie& s, int x, int y, const std::string& texto, const Fuente& f, int dx, int dy,
                  const Escala& e = {});

// A cell of Pic_BmpVario (a switch, the slider's track or knob) at the
// scale, made once per cell and scale for the whole process.
const Superficie& CeldaVarioEscalada(const Rectangulo& celda, const Escala& e);

// Where a selector stands, which row of the option table it shows, and its caption.
struct AnclaSelector {
    int X, Y, Fila;
    const char* Titulo;
};

// A selector of `ancho` x 33 at anchor (x, y) whose option field is
// `anchoCampo` x 20: 145 and 108 in the settings window, 280 and 243 in the
// rules panel.
struct FormaSelector {
    int Ancho, AnchoCampo;
    int AnchoBorrado() const { return AnchoCampo - 5; }  // the option text's area
};
constexpr FormaSelector SelectorPersonal{145, 108}, SelectorNormas{280, 243};

// Drawn at the scale `e`, (x, y) in the layout's pixels.
void DibujaSelector(Superficie& s, FormaSelector forma, int x, int y, const std::string& titulo,
                    const std::string& opcion, const Escala& e = {});

// The switch of the selector at (x, y): a rectangle of the layout, its edges included.
constexpr Rectangulo AreaInterruptor(int x, int y) { return {x + 4, y + 11, 29, 20}; }

// A click on a selector's switch: the value advances (1, 2, 1, ...) at
// once and `alCambiar` runs (the window hands its copy of the settings to
// the game, so the clips below already follow a new sound setting), the
// switch is shown pressed for a moment with clips 2 and 3 around the pause,
// and the new option text is printed; `despues` follows. The moment is the
// timed step `paso` of the window.
void PulsaSelector(Contexto& ctx, Superficie& s, FormaSelector forma, int x, int y, int& valor,
                   const std::function<void()>& alCambiar, int fila,
                   const TablaOpciones& opciones, PasoDiferido& paso, std::function<void()> despues = {},
                   const Escala& e = {});

// The value after `valor` in a row of the table.
int SiguienteValor(const TablaOpciones& opciones, int fila, int valor);

}  // namespace parchis

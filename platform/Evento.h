// The program's own input events. The SDL layer turns SDL's events into
// these; the windows and their tests see nothing else.
#pragma once

#include <string>

namespace parchis {

// Mouse buttons as the handlers number them.
constexpr int BotonIzquierdo = 1, BotonDerecho = 2, BotonCentral = 4;

// Keys that do not type a character but that windows react to.
enum class TeclaEspecial { Ninguna, F1, Izquierda, Derecha, Inicio, Fin, Suprimir };

enum class TipoEvento {
    Ninguno,
    Pulsa,      // a mouse button went down at (X, Y)
    Suelta,     // a mouse button went up at (X, Y)
    Mueve,      // the pointer moved to (X, Y); Boton holds the buttons down
    Tecla,      // a key press that types a character, or Enter (13), Escape (27), Backspace (8), Tab (9)
    Especial,   // one of TeclaEspecial
    Texto,      // text typed into a text field, UTF-8, possibly several characters
    Cierra,     // the window manager, a logout or a signal asks the program to end
    Expone,     // the screen's contents were lost and must be sent again
    Sale,       // the pointer left the screen
};

struct Evento {
    TipoEvento Tipo = TipoEvento::Ninguno;
    double X = 0, Y = 0;       // screen pixels
    int Boton = 0;             // BotonIzquierdo, BotonDerecho or BotonCentral
    int Mayusculas = 0;        // shift state, as the handlers' shift argument
    int Caracter = 0;          // Tecla: the character's code (Windows-1252 for letters with accents)
    TeclaEspecial Especial = TeclaEspecial::Ninguna;
    std::string Texto;         // Texto: UTF-8
};

}  // namespace parchis

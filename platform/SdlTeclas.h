// SDL key presses as the program's key events: what a key types, or which
// of the few non-typing keys the windows react to it is.
#pragma once

#include <SDL.h>

#include "platform/Evento.h"

namespace parchis {

// The handlers' shift argument: 1 shift, 2 control, 4 alt.
int MayusculasSdl(Uint16 modificadores);

// Fills `evento` with the Tecla or Especial event of a key press and returns
// true; false for keys that mean nothing to the program (modifiers alone,
// arrows up and down, function keys other than F1...). `textoSiguiente` is
// the text of an SDL_TEXTINPUT that came with the press, or null: when it is
// one Latin-1 character, that is the character typed.
bool TraduceTecla(const SDL_Keysym& tecla, const char* textoSiguiente, Evento& evento);

}  // namespace parchis

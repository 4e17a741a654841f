// The clips the game core plays, under the program's clip numbers: the
// numbers TocaSonido takes.
#pragma once

namespace parchis {

struct Sonidos {
    enum Numero : int {
        Turno = 5,        // a normal turn starts
        Paso = 11,        // each blink of the no-move picture
        Victoria = 14,    // the end-of-game music
        DadoRueda = 17,   // frames 1 and 3 of a die roll
        DadoRebota = 18,  // frame 5
        DadoSePara = 19,  // frame 7
    };
};

}  // namespace parchis

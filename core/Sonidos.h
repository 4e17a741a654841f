// The clips the game core plays, under the program's clip numbers: the
// numbers TocaSonido takes.
#pragma once

namespace parchis {

struct Sonidos {
    enum Numero : int {
        Turno = 5,            // a normal turn starts
        Ficha = 7,            // a piece is put down
        Paso = 11,            // each blink of the no-move picture
        Desliza = 13,         // a piece slides straight to its destination
        Victoria = 14,        // the end-of-game music
        Tutor = 15,           // a blink of the tutor's pointing hand
        TeclaGrabadora = 16,  // a recorder key
        DadoRueda = 17,       // frames 1 and 3 of a die roll
        DadoRebota = 18,      // frame 5
        DadoSePara = 19,      // frame 7
    };
};

}  // namespace parchis

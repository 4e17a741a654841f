// The nineteen sound clips, numbered 1 to 19, each a complete RIFF WAVE file
// of 8-bit unsigned mono PCM synthesized by the program. They are made once,
// on first use, and kept in memory for the whole run.
#pragma once

#include <cstdint>
#include <vector>

namespace parchis {

constexpr int NumClips = 19;

// The clips by what they mark. The numbers are the clips' own, the ones
// every function here and TocaSonido take, so they pass as plain ints.
struct Clip {
    enum Numero : int {
        Boton = 1,            // a command button is pressed
        InterruptorBaja = 2,  // a switch is clicked
        InterruptorSube = 3,  // the switch has changed
        Acepta = 4,           // Sí, a message's single button, closing a window
        Turno = 5,            // a normal turn starts
        Campanilla = 6,       // never played
        Ficha = 7,            // a piece is put down
        CajaMusica = 8,       // never played
        Burbuja = 9,          // never played
        Pagina = 10,          // a page of the history is turned
        Paso = 11,            // a blink of the no-move picture
        Rechaza = 12,         // No
        Desliza = 13,         // a piece slides straight to its destination
        Victoria = 14,        // the victory music
        Tutor = 15,           // a blink of the tutor's pointing hand
        TeclaGrabadora = 16,  // a recorder key
        DadoRueda = 17,       // frames 1 and 3 of a die roll
        DadoRebota = 18,      // frame 5
        DadoSePara = 19,      // frame 7
    };
};

struct FormatoClip {
    int Frecuencia;    // Hz
    int Centesimas;    // length in hundredths of a second
};

// Rate and length of clip n (1..19).
FormatoClip Formato(int n);
// Samples of clip n: rate × length, rounded.
int MuestrasClip(int n);

// The WAVE data of clip n; an empty buffer for any other n. Thread-safe.
const std::vector<std::uint8_t>& DatosClip(int n);

// The raw samples of clip n, freshly synthesized (for tests and tools).
std::vector<std::uint8_t> SintetizaClip(int n);

}  // namespace parchis

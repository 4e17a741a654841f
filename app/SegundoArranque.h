// A second start in a working folder whose program runs: it asks that
// program to bring its window forward and ends, opening no window and
// writing nothing. The running program listens for it while its window
// is up.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/LlamadaLocal.h"
#include "platform/SdlPantalla.h"

namespace parchis {

// What the second start sends and what the running program answers once
// its window is forward.
inline constexpr const char* PeticionAlFrente = "PARCHIS 1 AL FRENTE\n";
inline constexpr const char* RespuestaAlFrente = "PARCHIS 1 HECHO\n";
// How long the second start waits for that answer.
inline constexpr std::chrono::milliseconds EsperaAlFrente{1000};

// The second start: asks the program of `carpeta` to come forward; when it
// does not answer (an older program, or one that hangs) says so in one
// line on stderr. Returns the exit status, 0 either way.
int LlamaAlPrimero(const std::filesystem::path& carpeta);

// While it lives, the program of `carpeta` (the lock's holder) brings the
// window of `pantalla` forward whenever a second start asks, from the
// event wait of its one loop. Made after the screen, destroyed before it
// and before the lock is let go.
class AtiendeSegundos {
public:
    AtiendeSegundos(const std::filesystem::path& carpeta, PantallaSdl& pantalla);
    ~AtiendeSegundos();
    AtiendeSegundos(const AtiendeSegundos&) = delete;
    AtiendeSegundos& operator=(const AtiendeSegundos&) = delete;

private:
    PantallaSdl& pantalla_;
    std::unique_ptr<EscuchaLocal> escucha_;
};

}  // namespace parchis

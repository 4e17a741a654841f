// The program as a whole: the start-up sequence, the main window's life and
// the one loop that runs what its buttons ask for, and the end.
#pragma once

#include "files/CarpetaTrabajo.h"
#include "platform/Pantalla.h"

namespace parchis {

struct PeticionAnfitrion;

// Runs the program on that screen with that working folder, whose lock
// the caller holds; returns the exit status. With `anfitrion`, the game
// is also hosted for guests of other computers.
int Programa(Pantalla& pantalla, const EleccionCarpeta& eleccion, const PeticionAnfitrion* anfitrion = nullptr);

}  // namespace parchis

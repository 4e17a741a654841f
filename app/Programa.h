// The program as a whole: the start-up sequence, the main window's life and
// the one loop that runs what its buttons ask for, and the end.
#pragma once

#include "platform/Pantalla.h"

namespace parchis {

// Runs the program on that screen; returns the exit status.
int Programa(Pantalla& pantalla);

}  // namespace parchis

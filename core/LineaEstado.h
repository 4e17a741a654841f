// The status line: in the program's words, whose turn it is and what the
// game waits for, and what just happened. It only reads the game's state
// and what its task waits for; it decides nothing.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/Estado.h"
#include "core/Tarea.h"

namespace parchis {

// Two lines: what is awaited, and the last thing that happened (empty when
// nothing worth saying). Nothing (nullopt) where the wait says nothing new
// (a message, the events of a moment, the recorder's automatic steps): the
// line shown stays. `piensaMaestro`: a Maestro's search has shown the
// hourglass.
using LineasEstado = std::array<std::string, 2>;
std::optional<LineasEstado> LineaEstado(const ParGbl& e, const Espera& w, bool piensaMaestro);

// A player's name as the plates show it (without its spaces at both ends),
// or its colour when that leaves nothing.
std::string NombreEnEstado(const Ajustes& a, int jugador);

}  // namespace parchis

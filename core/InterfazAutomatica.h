// A headless interface that plays without a person: every message is
// answered with its first button (Sí), a wait for the roll ends at once and
// a wait for a person's move plays the suggested move, as the key does.
#pragma once

#include "core/Interfaz.h"

namespace parchis {

// Interfaz's own answers are those of a player who only rolls and plays
// the move choice's moves; the name says so where it is used.
class InterfazAutomatica : public Interfaz {};

}  // namespace parchis

// What start-up does with the settings file once it is read: the state goes
// into the game, the reader's messages to the game's interface in their
// order, and the move list is rebuilt from the records.
#pragma once

#include "core/Juego.h"
#include "files/Configuracion.h"

namespace parchis {

// Returns the reader's error number (ErrorCarga), 0 for none.
int CargaConfiguracion(Juego& j, ConfiguracionLeida leida);

}  // namespace parchis

// Temporary: the blocking forms of the windows (MensajeEspera and the like)
// run the desktop in a loop of their own until their window answered. They
// go once every caller takes the answer through its callback.
#pragma once

#include <functional>

#include "ui/Escritorio.h"

namespace parchis {

// Turns of the desktop until `hecho` is true; the end of the program closes
// the dialogs, whose callbacks then make it true.
inline void EsperaHasta(Escritorio& d, const std::function<bool()>& hecho) {
    while (!hecho()) d.Atiende(Escritorio::EsperaInactiva);
}

}  // namespace parchis

/*
 * A coroutine plays the turn loop's part in tests.
 */
#include "tests/ui/FixtureMesa.h"

namespace parchis::prueba {

// Loops without end; `ordenes` must outlive the coroutine.
Tarea<> EsperaOrdenes(std::vector<Orden>& ordenes, Espera::Tipo que) {
    while (true) ordenes.push_back(co_await Conductor::AguardaOrden{Espera{que, 1}});
}

}  // namespace parchis::prueba

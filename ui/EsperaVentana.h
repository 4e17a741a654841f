// A stepped procedure that opens a window and waits until it closes, while
// the program's loop goes on handling the window's input.
#pragma once

#include <functional>
#include <memory>

#include "core/Tarea.h"

namespace parchis {

// `abre` opens the window and is given what to do when it closes. The flag
// is shared: the window may close after the waiting task was dropped.
inline Tarea<> EsperaVentana(std::function<void(std::function<void()> alCerrar)> abre) {
    auto cerrada = std::make_shared<bool>(false);
    abre([cerrada] { *cerrada = true; });
    while (!*cerrada) co_await EsperaEntrada();
}

}  // namespace parchis

// A game run without a display.
#pragma once

#include <optional>
#include <utility>

#include "core/Juego.h"

namespace parchis {

// Runs `t` to its end, every wait answered at once through the game's
// Interfaz (its Mensaje, Pausa, AtiendeEventos and Ordena): how tests and
// tools play without a display.
void Corre(Juego& j, Tarea<> t);
template <class T>
T Corre(Juego& j, Tarea<T> t) {
    std::optional<T> r;
    Corre(j, [](Tarea<T> t, std::optional<T>& r) -> Tarea<> { r = co_await std::move(t); }(std::move(t), r));
    return std::move(*r);
}

}  // namespace parchis

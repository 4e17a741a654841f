// What every window of the program works with: the desktop, the game state,
// the sounds, the clock, and the game's task as the program's loop steps it.
#pragma once

#include <functional>

#include "core/Acciones.h"
#include "core/Estado.h"
#include "core/Permisos.h"
#include "core/Tarea.h"
#include "resources/Duraciones.h"
#include "resources/Sonido.h"
#include "ui/Escritorio.h"

namespace parchis {

struct Contexto {
    Escritorio& Pantalla;
    ParGbl& Estado;
    Sonido& Sonidos;
    Reloj& Tiempo = RelojPrograma();
    // What the game waits for and where its orders go; set by the program's
    // loop (none in a window shown on its own).
    Conductor* Partida = nullptr;
    // On a guest of another computer's game, the seats it plays (bit p for
    // seat p); none in a game of its own.
    unsigned AsientosInvitado = 0;
    // Where a guest's orders go instead of its own copy of the game: to the
    // host, whose answer the copy then plays. None in a game of its own.
    std::function<bool(const Orden&)> AlAnfitrion = {};
    // On a host, the seats its guests play now (bit p for seat p): the
    // board and the tutor are theirs at those seats' turns.
    unsigned AsientosRemotos = 0;
    // On a guest, the host rolls its seats by itself (its pause off).
    bool TiraElAnfitrion = false;

    // Clip 1..19 when the sound setting is on.
    void TocaSonido(int clip) { Sonidos.TocaSonido(clip, Estado.Config.Sonido); }

    // What the game waits for now: nothing without a game's loop.
    const Espera& Esperando() const {
        static const Espera nada{};
        return Partida ? Partida->Esperando() : nada;
    }
    // Gives the waiting game an order, when it fits now.
    bool Ordena(const Orden& o) {
        if (AlAnfitrion) return Partida && OrdenAdmitida(Estado, Partida->Esperando(), o) && AlAnfitrion(o);
        return Partida && DaOrden(*Partida, Estado, o);
    }
    bool Admite(const Orden& o) const { return OrdenAdmitida(Estado, Esperando(), o); }
    // The moment the table of what is allowed is read at.
    Momento Ahora() const {
        return {Estado, Esperando(), false, AsientosInvitado != 0, AsientosInvitado, AsientosRemotos, TiraElAnfitrion};
    }
};

}  // namespace parchis

// What a player does while the turn loop waits for it, as a value: the
// roll wait takes a roll, a displacement by hand or a recorder button; the
// wait for a person's move takes a piece or the tutor. Windows, keys and a
// headless player make orders; the loop's conductor hands them to the
// waiting task (core/Tarea.h), and OrdenAdmitida (core/Acciones.h) says which fit now.
#pragma once

#include "core/Estado.h"

namespace parchis {

struct Orden {
    enum class Tipo {
        Tira,       // roll the die
        Desplaza,   // Jugador's piece Ficha moved by hand from Desde to Hasta
        Grabadora,  // a recorder button (Boton)
        Juega,      // a person's move: Ficha, or 0 for the move choice's best move
        Tutor,      // the tutor points at the suggested piece
    };
    Tipo Que = Tipo::Tira;
    int Jugador = 0, Ficha = 0, Desde = 0, Hasta = 0;
    BotonGrabadora Boton = BotonGrabadora::Ninguno;

    static Orden Tirada() { return {}; }
    static Orden Desplazamiento(int jugador, int ficha, int desde, int hasta) {
        return {Tipo::Desplaza, jugador, ficha, desde, hasta};
    }
    static Orden DeGrabadora(BotonGrabadora b) { return {Tipo::Grabadora, 0, 0, 0, 0, b}; }
    static Orden Jugada(int ficha = 0) { return {Tipo::Juega, 0, ficha}; }
    static Orden DelTutor() { return {Tipo::Tutor}; }

    bool operator==(const Orden&) const = default;
};

}  // namespace parchis

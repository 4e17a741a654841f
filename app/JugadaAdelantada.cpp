#include "app/JugadaAdelantada.h"

#include <utility>

#include "files/Configuracion.h"

namespace parchis {

void JugadaAdelantada::SaleFicha(const ParGbl& e, int jugador, int desde) {
    // The record is whole before it is carried out; what the emitter would
    // send at its end, sent now. The recorder's steps are not moves.
    adelantada_ = 0;
    if (emisora_.Emite && !e.Grabadora.GrabadoraEncendida) {
        emisora_.Envia(red::JugadaHecha{e.Turno.NumJugada, LineaRegistro(e.Historial.Jugadas[e.Turno.NumJugada])});
        adelantada_ = e.Turno.NumJugada;
    }
    InterfazReenvio::SaleFicha(e, jugador, desde);
}

void JugadaAdelantada::JugadaEjecutada(const ParGbl& e) {
    if (adelantada_ == 0 || adelantada_ != e.Turno.NumJugada) return InterfazReenvio::JugadaEjecutada(e);
    adelantada_ = 0;
    // Sent already: the emitter passes it on to the window only.
    const bool emite = std::exchange(emisora_.Emite, false);
    InterfazReenvio::JugadaEjecutada(e);
    emisora_.Emite = emite;
}

}  // namespace parchis

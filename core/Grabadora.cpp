/*
 * Moves a game back and forth over its own records, with Turno.NumJugada as the cursor: the
 * records below it are played on the board, the one at it is next to replay. Switching on stores
 * the present in NumJugadaGrabadora and JugadorGrabadora, which bound the forward steps and name
 * the player to move there. AtiendeGrabadora turns a button into single steps, an automatic run, a
 * restore or a return, which rest on Retrocede and Avanza. Restaura goes on from an earlier
 * position, while VuelveAlPresente replays up to the stored present.
 */
#include "core/Grabadora.h"
#include "core/Ejecucion.h"

#include <utility>

namespace parchis {

namespace {

using B = BotonGrabadora;

void Enciende(Juego& j) {
    ParGbl& e = j.Estado;
    j.Ui.MuestraBotonGrabadora(B::EncenderApagar, true);
    j.Ui.SeleccionaLinea(e.Turno.NumJugada - 1);
    e.Grabadora.GrabadoraEncendida = true;
    e.Grabadora.NumJugadaGrabadora = e.Turno.NumJugada;
    e.Grabadora.JugadorGrabadora = e.Turno.JugadorActual;
    j.Ui.TocaSonido(Sonidos::TeclaGrabadora);
}

// Only drops the flag and the marks; the board stays where the cursor is, so the caller must first
// have put the game where it is to go on.
Tarea<> Apaga(Juego& j) {
    j.Estado.Grabadora.GrabadoraEncendida = false;
    j.Ui.SeleccionaLinea(-1);
    j.Ui.MuestraBotonGrabadora(B::EncenderApagar, false);
    j.Ui.TocaSonido(Sonidos::TeclaGrabadora);
    co_await Pausa(10);
    j.Ui.PunteroNormal();
}

Tarea<> Retrocede(Juego& j) {
    ParGbl& e = j.Estado;
    if (e.Turno.NumJugada < 2) co_return;
    // The cursor moves before the undo, since EjecutaJugada works on record NumJugada: from 8,
    // record 7 is taken back. Records start at 1, so below 2 there is nothing to undo.
    --e.Turno.NumJugada;
    co_await EjecutaJugada(j, ModoJugada::Atras);
    e.Turno.JugadorActual = e.Historial.Jugadas[e.Turno.NumJugada].Jugador;
    j.Ui.SeleccionaLinea(e.Turno.NumJugada - 1);
}

Tarea<> Avanza(Juego& j, bool animada = true) {
    ParGbl& e = j.Estado;
    if (e.Turno.NumJugada >= e.Grabadora.NumJugadaGrabadora) co_return;
    co_await EjecutaJugada(j, ModoJugada::Adelante, animada);
    ++e.Turno.NumJugada;
    // The present has no record to name its player. With the present at 8, replaying record 6
    // takes the player from record 7, but replaying record 7 takes JugadorGrabadora.
    e.Turno.JugadorActual = e.Turno.NumJugada < e.Grabadora.NumJugadaGrabadora ? e.Historial.Jugadas[e.Turno.NumJugada].Jugador : e.Grabadora.JugadorGrabadora;
    if (animada) j.Ui.SeleccionaLinea(e.Turno.NumJugada - 1);
}

// One move back or forward with the button shown pressed.
Tarea<> UnPaso(Juego& j, B b, bool atras) {
    j.Ui.MuestraBotonGrabadora(b, true);
    j.Ui.TocaSonido(Sonidos::TeclaGrabadora);
    if (atras) co_await Retrocede(j);
    else co_await Avanza(j);
    j.Ui.MuestraBotonGrabadora(b, false);
    j.Ui.TocaSonido(Sonidos::TeclaGrabadora);
}

// Steps on until the end, a second press of the button (its order at the
// look between two steps) or the end of the program.
Tarea<> Automatico(Juego& j, B b, bool atras) {
    ParGbl& e = j.Estado;
    j.Ui.MuestraBotonGrabadora(b, true);
    j.Ui.TocaSonido(Sonidos::TeclaGrabadora);
    while (atras ? e.Turno.NumJugada > 1 : e.Turno.NumJugada < e.Grabadora.NumJugadaGrabadora) {
        if (atras) co_await Retrocede(j);
        else co_await Avanza(j);
        co_await Pausa(5);
        const bool otra = (co_await MiraAutomatico(b)).has_value();
        j.Ui.OrdenGrabadora(e, b, otra);
        if (otra) break;
    }
    j.Ui.MuestraBotonGrabadora(b, false);
    j.Ui.TocaSonido(Sonidos::TeclaGrabadora);
}

Tarea<> Restaura(Juego& j) {
    ParGbl& e = j.Estado;
    if (e.Turno.NumJugada == e.Grabadora.NumJugadaGrabadora) {
        co_await PreguntaMensaje(
            Traduce("Tecla no activa"),
            Traduce("La tecla Restaurar no está activa, ya que la situación de la partida no se ha alterado. Esta tecla le "
            "permite restaurar la partida a una situación anterior una vez que se ha modificado el desarrollo de la "
            "misma mediante la teclas de Avance y Rebobinado."),
            5, 1);
        co_return;
    }
    j.Ui.MuestraBotonGrabadora(B::Restaurar, true);
    j.Ui.PunteroEspera();
    j.Ui.TocaSonido(Sonidos::TeclaGrabadora);
    co_await Pausa(8);
    // Back to the nearest record a game can go on from.
    while (e.Turno.NumJugada > 1 && !e.Historial.Jugadas[e.Turno.NumJugada].Reanudable) co_await Retrocede(j);
    const RegistroJugada& r = e.Historial.Jugadas[e.Turno.NumJugada];
    // Must precede the count of sixes below, which compares against this player. A JugadorTurno of
    // 0 keeps the player already set.
    if (r.JugadorTurno != 0) e.Turno.JugadorActual = r.JugadorTurno;
    j.Ui.RecortaLista(e.Turno.NumJugada);
    j.Ui.BorraDados();
    const RegistroJugada& previo = e.Historial.Jugadas[e.Turno.NumJugada - 1];
    // Two sixes stay only with the player who rolled them: after a record of player 3 with Seises
    // 2, player 3 keeps 2 and the die shows 6, while player 4 gets 0 and a 5. At record 1 this
    // reads the unused record 0.
    e.Turno.Seises = previo.Seises == 2 && previo.Jugador != e.Turno.JugadorActual ? 0 : previo.Seises;
    j.Ui.DibujaDado(e.Turno.JugadorActual, e.Turno.Seises != 0 ? 6 : 5);
    j.Ui.MuestraBotonGrabadora(B::Restaurar, false);
    j.Ui.TocaSonido(Sonidos::TeclaGrabadora);
    co_await Pausa(8);
    // Apaga rather than VuelveAlPresente, which would replay the moves just taken back.
    co_await Apaga(j);
}

}  // namespace

Tarea<> VuelveAlPresente(Juego& j, bool animada) {
    ParGbl& e = j.Estado;
    if (!e.Grabadora.GrabadoraEncendida) co_return;
    if (animada) {
        j.Ui.PunteroEspera();
        co_await Pausa(10);
    }
    while (e.Turno.NumJugada < e.Grabadora.NumJugadaGrabadora) co_await Avanza(j, animada);
    if (animada) co_await Apaga(j);
    else e.Grabadora.GrabadoraEncendida = false;
    e.Turno.JugadorActual = e.Grabadora.JugadorGrabadora;
}

// A recorder already on keeps its stored present. From 8 with n = 5, records 7, 6 and 5 are
// undone; an n at or above the cursor moves nothing, and one below 1 stops at 1.
void PonGrabadoraEn(Juego& j, int n) {
    ParGbl& e = j.Estado;
    if (!e.Grabadora.GrabadoraEncendida) {
        e.Grabadora.GrabadoraEncendida = true;
        e.Grabadora.NumJugadaGrabadora = e.Turno.NumJugada;
        e.Grabadora.JugadorGrabadora = e.Turno.JugadorActual;
        j.Ui.MuestraBotonGrabadora(B::EncenderApagar, true);
    }
    // Retrocede's steps, each at once.
    while (e.Turno.NumJugada > n && e.Turno.NumJugada >= 2) {
        --e.Turno.NumJugada;
        AplicaJugada(j, ModoJugada::Atras);
        e.Turno.JugadorActual = e.Historial.Jugadas[e.Turno.NumJugada].Jugador;
    }
    j.Ui.LlegaFicha(e);
    j.Ui.SeleccionaLinea(e.Turno.NumJugada - 1);
}

Tarea<> AtiendeGrabadora(Juego& j, BotonGrabadora b) {
    ParGbl& e = j.Estado;
    j.Ui.OrdenGrabadora(e, b, true);
    switch (b) {
        case B::EncenderApagar:
            if (e.Grabadora.GrabadoraEncendida) co_await VuelveAlPresente(j);
            else Enciende(j);
            break;
        case B::Retroceder: co_await UnPaso(j, b, true); break;
        case B::Avanzar: co_await UnPaso(j, b, false); break;
        case B::RetrocesoAutomatico: co_await Automatico(j, b, true); break;
        case B::AvanceAutomatico: co_await Automatico(j, b, false); break;
        case B::Restaurar: co_await Restaura(j); break;
        case B::Ninguno: break;
    }
}

}  // namespace parchis

// The parts of starting a game that belong to the game itself; the main
// window draws around them.
#include "core/Bucle.h"
#include "core/Comienzo.h"
#include "core/Juego.h"
#include "core/Registro.h"
#include "core/Sorteo.h"
#include "core/Turnos.h"

namespace parchis {

void PreparaPartida(Juego& j) {
    ParGbl& e = j.Estado;
    // The first pass of the turn loop has to hand the turn on and throw the die, which these two
    // flags decide.
    e.Turno.RepiteTurno = false;
    e.Turno.TiraDado = true;
    e.Turno.Captura = 0;
    e.Grabadora.GrabadoraEncendida = false;
    j.Ui.LimpiaLista(Traduce(CabeceraPartidaNueva.c_str()));
    VaciaTablero(e.Tablero);
}

Tarea<> EmpiezaPartida(Juego& j) {
    // Set before the draw, since the turn loop ends at its first pass when this is false.
    j.Estado.Turno.PartidaEnCurso = true;
    co_await Sorteo(j);
    co_await JuegaTrasSorteo(j);
}

Tarea<> JuegaTrasSorteo(Juego& j) {
    ParGbl& e = j.Estado;
    co_await PreguntaMensaje(Traduce("Sorteo del jugador que comienza"),
                             Formato(Traduce("Sale %s."), SinEspacios(e.Config.NombreJugador[e.Turno.JugadorActual]).c_str()), 1, 1);
    j.Ui.BorraDados();
    // ComienzaPasada moves on to the next player, so the turn steps back after the announcement
    // for the drawn player to start.
    JugadorAnterior(e.Turno, e.Config);
    e.Turno.NumJugada = 0;
    e.Historial.Jugadas.assign(CrecimientoJugadas + 1, RegistroJugada{});
    j.Ui.EmpiezaJuego();
    co_await Pausa(15);
    co_await BuclePartida(j);
}

}  // namespace parchis

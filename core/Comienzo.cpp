// The parts of starting a game that belong to the game itself; the main
// window draws around them.
#include "core/Juego.h"

namespace parchis {

void PreparaPartida(Juego& j) {
    ParGbl& e = j.Estado;
    e.RepiteTurno = false;
    e.TiraDado = true;
    e.EsperaJugada = false;
    e.Captura = 0;
    e.GrabadoraEncendida = false;
    e.DetenerEnTirada = false;
    j.Ui.LimpiaLista("Inicio de la partida");
    VaciaTablero(e);
}

void EmpiezaPartida(Juego& j) {
    j.Estado.PartidaEnCurso = true;
    Sorteo(j);
    JuegaTrasSorteo(j);
}

void JuegaTrasSorteo(Juego& j) {
    ParGbl& e = j.Estado;
    j.Ui.Mensaje("Sorteo del jugador que comienza", "Sale " + SinEspacios(e.Config.NombreJugador[e.JugadorActual]) + ".",
                 1, 1);
    j.Ui.BorraDados();
    JugadorAnterior(e);
    e.NumJugada = 0;
    e.Jugadas.assign(CrecimientoJugadas + 1, RegistroJugada{});
    j.Ui.EmpiezaJuego();
    j.Ui.Pausa(15);
    BuclePartida(j);
}

std::string SinEspacios(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

}  // namespace parchis

// The move log: one record per move and its line in the move list.
#include <cstdio>

#include "core/Juego.h"
#include "core/Registro.h"

namespace parchis {

// Fills the slot at NumJugada without advancing it, so that number and the turn's move fields must
// be set before the call. The displacement and double-exit blocks come after the plain copies
// because they replace some of them.
void RegistraJugada(Juego& j, int turnoDesplazado) {
    ParGbl& e = j.Estado;
    RegistroJugada& r = e.Historial.Jugadas[e.Turno.NumJugada];
    r.Jugador = e.Turno.JugadorActual;
    r.JugadorTurno = 0;
    if (e.Turno.Captura != 0) {  // the record that sends a captured piece home
        r.Jugador = e.Turno.DuenoCapturada;
        r.JugadorTurno = e.Turno.JugadorActual;
    }
    r.Dado = e.Turno.Dado;
    r.Cuenta = e.Turno.Cuenta;
    r.Ficha = e.Turno.FichaJugada;
    r.Desde = e.Turno.CasillaOrigen;
    r.Hasta = e.Turno.CasillaDestino;
    // A third six in a row is stored as 0; one or two are stored as they are.
    r.Seises = e.Turno.Seises == 3 ? 0 : e.Turno.Seises;
    r.Manual = false;
    r.Captura = e.Turno.Captura;
    // Reads the turn's Seises, not the record's, so a third six still gives false although it was
    // stored as 0.
    r.Reanudable = !(e.Turno.Captura != 0 || e.Turno.JugadaExtra == 2 || e.Turno.Cuenta == 10 || e.Turno.Cuenta == 20 || e.Turno.Seises > 1);
    if (turnoDesplazado != 0) {
        r.JugadorTurno = turnoDesplazado;
        r.Dado = 0;
        r.Cuenta = 0;
        r.Manual = true;
    }
    if (e.Turno.JugadaExtra == 2 && e.Turno.Captura == 0) {  // second piece of a double exit
        r.Dado = 5;
        r.Cuenta = 5;
    }
    // Last, because the line's text is made from the finished record.
    AnotaJugada(j, e.Turno.NumJugada);
}

std::string LineaJugada(const RegistroJugada& r, int n) {
    // Tested first: a displacement by hand also fills Ficha and Hasta, and would otherwise read as
    // an ordinary move.
    if (r.Manual) return Formato(Traduce("%3d Despl. manual"), n);
    const char* nombre = (r.Jugador >= 1 && r.Jugador <= 4) ? TraduceEn("corto", NombreCorto[r.Jugador]) : "";
    if (r.Ficha == 0) return Formato(Traduce("%3d %s pasa"), n, nombre);
    if (r.Hasta == 0) return Formato(Traduce("%3d %s a espera"), n, nombre);
    return Formato(Traduce("%3d %s cuenta %d"), n, nombre, r.Cuenta);
}

void AnotaJugada(Juego& j, int n) {
    if (j.Ui.ConLista()) j.Ui.AnotaLinea(n, LineaJugada(j.Estado.Historial.Jugadas[n], n));
}

void RehaceListaJugadas(Juego& j, const std::string& cabecera) {
    j.Ui.LimpiaLista(Traduce(cabecera.c_str()));
    if (j.Estado.Turno.PartidaEnCurso)
        for (int i = 1; i <= j.Estado.Turno.NumJugada; ++i) AnotaJugada(j, i);
}

}  // namespace parchis

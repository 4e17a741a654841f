/*
 * Decides whether an order fits the running game and the wait it would answer, and passes on to
 * the conductor only those that do. No piece moves here: the turn loop takes the order once it
 * resumes, and for a piece to play calls TomaJugada, which fills in the move to be recorded and
 * carried out.
 */
#include "core/Acciones.h"

#include "core/Permisos.h"

namespace parchis {

namespace {

bool EnRango(int v, int minimo, int maximo) { return v >= minimo && v <= maximo; }

}  // namespace

bool OrdenAdmitida(const ParGbl& e, const Espera& w, const Orden& o) {
    using T = Orden::Tipo;
    if (!e.Turno.PartidaEnCurso || !AdmiteOrden(w, o)) return false;
    const Momento m{e, w};
    switch (o.Que) {
        case T::Tira: return PermisoTablero(m, AccionTablero::Tirar).Actua;
        case T::Desplaza:
            // The ranges come first because Jugador and Ficha index the board; an order whose
            // Desde no longer matches the piece's square is refused as outdated.
            return PermisoTablero(m, AccionTablero::Desplazar).Actua && EnRango(o.Jugador, 1, NumJugadores) &&
                   EnRango(o.Ficha, 1, NumFichas) && e.Tablero.PosicionFicha[o.Jugador][o.Ficha] == o.Desde &&
                   EnRango(o.Hasta, 0, NumCasillas) && o.Hasta != o.Desde;
        case T::Grabadora: return PermisoGrabadora(m, o.Boton).Actua;
        case T::Juega:
            return PermisoTablero(m, AccionTablero::Jugar).Actua &&
                   (o.Ficha == 0 || (EnRango(o.Ficha, 1, NumFichas) && e.Turno.Elegida.FichaMovible[o.Ficha]));
        case T::Tutor: return true;
    }
    return false;
}

bool DaOrden(Conductor& c, const ParGbl& e, const Orden& o) { return OrdenAdmitida(e, c.Esperando(), o) && c.Ordena(o); }

void TomaJugada(ParGbl& e, int ficha) {
    if (ficha == 0) {
        e.Turno.FichaJugada = e.Turno.Elegida.Ficha;
        e.Turno.CasillaOrigen = e.Turno.Elegida.Origen;
        e.Turno.CasillaDestino = e.Turno.Elegida.Destino;
        return;
    }
    const int J = e.Turno.JugadorActual;
    const int s = e.Tablero.PosicionFicha[J][ficha];
    e.Turno.FichaJugada = ficha;
    e.Turno.CasillaOrigen = s;
    // A piece in its box (0) has no square to advance from, so it enters at the exit square
    // whatever the count.
    e.Turno.CasillaDestino = s != 0 ? Avanza(s, e.Turno.Cuenta, J) : CasillaSalida[J];
}

void AbandonaPartida(ParGbl& e) { e.Turno.PartidaEnCurso = false; }

void CambiaAjustes(ParGbl& e, const Ajustes& nuevos) {
    e.Config = nuevos;
    e.AplicaAjustes();
}

}  // namespace parchis

#include "core/Acciones.h"

namespace parchis {

namespace {

bool BotonAdmitido(const ParGbl& e, BotonGrabadora b) {
    using B = BotonGrabadora;
    const bool on = e.Grabadora.GrabadoraEncendida;
    switch (b) {
        case B::EncenderApagar: return on || e.Turno.NumJugada > 1;
        case B::Retroceder: return on && e.Turno.NumJugada >= 2;
        case B::Avanzar: return on && e.Turno.NumJugada < e.Grabadora.NumJugadaGrabadora;
        case B::RetrocesoAutomatico:
        case B::AvanceAutomatico:
        case B::Restaurar: return on;
        case B::Ninguno: return false;
    }
    return false;
}

bool EnRango(int v, int minimo, int maximo) { return v >= minimo && v <= maximo; }

}  // namespace

bool OrdenAdmitida(const ParGbl& e, const Espera& w, const Orden& o) {
    using T = Orden::Tipo;
    if (!e.Turno.PartidaEnCurso || !AdmiteOrden(w, o)) return false;
    switch (o.Que) {
        case T::Tira: return !e.Grabadora.GrabadoraEncendida;
        case T::Desplaza:
            return !e.Grabadora.GrabadoraEncendida && EnRango(o.Jugador, 1, NumJugadores) && EnRango(o.Ficha, 1, NumFichas) &&
                   e.Tablero.PosicionFicha[o.Jugador][o.Ficha] == o.Desde && EnRango(o.Hasta, 0, NumCasillas) &&
                   o.Hasta != o.Desde;
        // An automatic mode's button, pressed again while it runs, stops it.
        case T::Grabadora: return w.Que == Espera::Tipo::Automatico || BotonAdmitido(e, o.Boton);
        case T::Juega: return o.Ficha == 0 || (EnRango(o.Ficha, 1, NumFichas) && e.Turno.Elegida.FichaMovible[o.Ficha]);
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
    e.Turno.CasillaDestino = s != 0 ? Avanza(s, e.Turno.Cuenta, J) : CasillaSalida[J];
}

void AbandonaPartida(ParGbl& e) { e.Turno.PartidaEnCurso = false; }

void CambianAjustes(ParGbl& e) { e.AplicaAjustes(); }

}  // namespace parchis

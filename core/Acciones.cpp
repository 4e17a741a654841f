/*
 * Answers requests by setting flags and move variables in the shared ParGbl; no piece is moved
 * here. Rolling, displacing and recording need EsperaDado, while choosing a move and asking the
 * tutor need EsperaJugada. A displacement runs in order: mode on, piece lifted, piece dropped,
 * with ModoDesplazamiento giving way to DesplazamientoManual while the piece is held.
 */
#include "core/Acciones.h"

namespace parchis {

bool PideTirada(ParGbl& e) {
    if (!e.EsperaDado || e.ModoDesplazamiento || e.DesplazamientoManual) return false;
    e.EsperaDado = false;
    return true;
}

bool JuegaFicha(ParGbl& e, int ficha) {
    if (!e.EsperaJugada || ficha < 1 || ficha > NumFichas || !e.Elegida.FichaMovible[ficha]) return false;
    const int J = e.JugadorActual;
    const int s = e.PosicionFicha[J][ficha];
    e.FichaJugada = ficha;
    e.CasillaOrigen = s;
    // A piece on square 0 isn't advanced by Cuenta: its destination is the player's exit square.
    e.CasillaDestino = s != 0 ? Avanza(s, e.Cuenta, J) : CasillaSalida[J];
    e.EsperaJugada = false;
    return true;
}

bool JuegaElegida(ParGbl& e) {
    if (!e.EsperaJugada) return false;
    e.FichaJugada = e.Elegida.Ficha;
    e.CasillaOrigen = e.Elegida.Origen;
    e.CasillaDestino = e.Elegida.Destino;
    e.EsperaJugada = false;
    return true;
}

bool CambiaModoDesplazamiento(ParGbl& e) {
    if (!e.EsperaDado) return false;
    if (e.ModoDesplazamiento) {
        e.ModoDesplazamiento = false;
        e.DesplazamientoManual = false;
        e.JugadorActual = e.JugadorDesplazado;
    } else {
        e.ModoDesplazamiento = true;
        // Kept because LevantaFicha overwrites JugadorActual with the lifted piece's owner.
        e.JugadorDesplazado = e.JugadorActual;
    }
    return true;
}

bool LevantaFicha(ParGbl& e, int jugador, int ficha, int casilla) {
    if (!e.EsperaDado || !e.ModoDesplazamiento) return false;
    e.JugadorActual = jugador;
    e.FichaJugada = ficha;
    e.CasillaOrigen = casilla;
    e.ModoDesplazamiento = false;
    e.DesplazamientoManual = true;
    return true;
}

bool SueltaFicha(ParGbl& e, int destino) {
    if (!e.DesplazamientoManual) return false;
    // Returns false although the state changes: the piece is released and the mode is on again,
    // ready for another lift.
    if (destino == e.CasillaOrigen) {
        DevuelveFicha(e);
        return false;
    }
    e.CasillaDestino = destino;
    // Ends the roll wait while DesplazamientoManual stays set, which tells this move from a rolled
    // one.
    e.EsperaDado = false;
    return true;
}

void DevuelveFicha(ParGbl& e) {
    e.ModoDesplazamiento = true;
    e.DesplazamientoManual = false;
}

bool PulsaGrabadora(ParGbl& e, BotonGrabadora b) {
    using B = BotonGrabadora;
    const bool on = e.GrabadoraEncendida, automatico = e.RetrocesoAuto || e.AvanceAuto;
    // The automatic modes run inside the roll wait's request: their second
    // press is the only one taken meanwhile.
    if (b == B::RetrocesoAutomatico && e.RetrocesoAuto) return !(e.RetrocesoAuto = false);
    // The assignment yields false, so the negation stops the mode and reports the press as taken.
    if (b == B::AvanceAutomatico && e.AvanceAuto) return !(e.AvanceAuto = false);
    // One request at a time: a pending one blocks further presses until PeticionGrabadora is
    // Ninguno again.
    if (!e.EsperaDado || !e.PartidaEnCurso || automatico || e.PeticionGrabadora != B::Ninguno) return false;
    bool vale = false;
    switch (b) {
        case B::EncenderApagar: vale = on || e.NumJugada > 1; break;
        case B::Retroceder: vale = on && e.NumJugada >= 2; break;
        // With NumJugada and NumJugadaGrabadora both 5 there is nothing ahead, so the press is
        // refused; at 4 it is taken.
        case B::Avanzar: vale = on && e.NumJugada < e.NumJugadaGrabadora; break;
        case B::RetrocesoAutomatico:
        case B::AvanceAutomatico:
        case B::Restaurar: vale = on; break;
        case B::Ninguno: break;
    }
    if (vale) e.PeticionGrabadora = b;
    return vale;
}

bool PideTutor(ParGbl& e) {
    if (!e.EsperaJugada || !e.PartidaEnCurso) return false;
    // EsperaJugada stays set, so the player still has to choose a move.
    e.PeticionTutor = true;
    return true;
}

void DetenEnLaProximaTirada(ParGbl& e) { e.DetenerEnTirada = true; }

void AbandonaPartida(ParGbl& e) { e.PartidaEnCurso = false; }

void CambianAjustes(ParGbl& e) { e.AplicaAjustes(); }

}  // namespace parchis

#include "net/Emision.h"

#include "core/Directo.h"
#include "core/Grabadora.h"
#include "core/Registro.h"
#include "core/Traduccion.h"
#include "files/Configuracion.h"
#include "files/Windows1252.h"

namespace parchis::red {

PartidaEntera FotoPartida(const ParGbl& e, bool comenzada) {
    if (!e.Grabadora.GrabadoraEncendida) return PartidaEntera{DeWindows1252(TextoPartidaEnJuego(e)), false, 0, comenzada};
    // The recorder shows an earlier record: the game is sent at its present,
    // with every record, and the copy steps back to where the recorder is.
    ParGbl presente = e;
    Interfaz nada;
    Aleatorio azar(0);
    Juego j{presente, nada, azar};
    Corre(j, VuelveAlPresente(j, false));
    return PartidaEntera{DeWindows1252(TextoPartidaEnJuego(presente)), true, e.Turno.NumJugada, comenzada};
}

std::vector<Mensaje> PartidaParaUnirse(const ParGbl& e, const Espera& w, const std::vector<int>& caras,
                                       bool comenzada) {
    if (!e.Turno.PartidaEnCurso) return {};
    if (w.Que == Espera::Tipo::Tirada) return {FotoPartida(e, comenzada)};
    const bool trasTirada = w.Que == Espera::Tipo::Jugada && e.Turno.TiraDado && e.Turno.JugadaExtra == 0 &&
                            e.Turno.Captura == 0 && e.Turno.Dado >= 1;
    if (!trasTirada) return {};
    return {FotoPartida(e, comenzada),
            Tirada{e.Turno.JugadorActual, e.Turno.Dado, CarasParaEnviar(e.Turno.Dado, caras)}};
}

std::vector<Mensaje> PartidaParaUnirse(const ParGbl& e, const Espera& w, const InterfazEmisora& emisora) {
    return PartidaParaUnirse(e, w, emisora.UltimasCaras(), emisora.Comenzada());
}

void InterfazEmisora::EmpiezaJuego() {
    Emite = true;
    PartidaNueva = true;
    InterfazReenvio::EmpiezaJuego();
}

void InterfazEmisora::LimpiaLista(const std::string& cabecera) {
    // Cleared at a new game's start and when a game is read: what comes
    // until its turn loop (the draw, its messages) is not the guests' game.
    Emite = false;
    comenzada_ = cabecera == Traduce(CabeceraPartidaNueva.c_str());
    InterfazReenvio::LimpiaLista(cabecera);
}

void InterfazEmisora::MuestraBotonGrabadora(BotonGrabadora b, bool iluminado) {
    // Lit only when the restore goes ahead; the records after it are gone,
    // so the guests rebuild the game from where it stands.
    if (b == BotonGrabadora::Restaurar && iluminado) PartidaNueva = true;
    InterfazReenvio::MuestraBotonGrabadora(b, iluminado);
}

void InterfazEmisora::OrdenGrabadora(const ParGbl& e, BotonGrabadora b, bool pulsado) {
    InterfazReenvio::OrdenGrabadora(e, b, pulsado);
    const bool on = e.Grabadora.GrabadoraEncendida;
    if (Emite) envia_(CambioGrabadora{b, pulsado, on, on ? e.Grabadora.NumJugadaGrabadora : 0, e.Turno.NumJugada});
}

void InterfazEmisora::CarasTirada(int jugador, const std::array<int, CarasPorTirada>& caras) {
    InterfazReenvio::CarasTirada(jugador, caras);
    caras_.assign(caras.begin(), caras.end());
}

void InterfazEmisora::Tirada(int jugador, int cara) {
    InterfazReenvio::Tirada(jugador, cara);
    if (Emite) envia_(red::Tirada{jugador, cara, CarasParaEnviar(cara, caras_)});
}

void InterfazEmisora::JugadaEjecutada(const ParGbl& e) {
    InterfazReenvio::JugadaEjecutada(e);
    // The recorder's steps are not moves: its changes go as CambioGrabadora.
    if (Emite && !e.Grabadora.GrabadoraEncendida)
        envia_(JugadaHecha{e.Turno.NumJugada, LineaRegistro(e.Historial.Jugadas[e.Turno.NumJugada])});
}

bool InterfazEmisora::Mensaje(const std::string& t, const std::string& x, int l, int b) {
    const bool si = InterfazReenvio::Mensaje(t, x, l, b);
    if (Emite) {
        envia_(Aviso{t, x, l, b});
        envia_(AvisoContestado{b == 2 ? (si ? Respuesta::Si : Respuesta::No) : Respuesta::Aceptar});
    }
    return si;
}

}  // namespace parchis::red

#include "net/Comprobacion.h"

#include <algorithm>

#include "core/Acciones.h"
#include "core/Permisos.h"

namespace parchis::red {

namespace {

bool Tiene(const std::vector<int>& asientos, int jugador) {
    return std::find(asientos.begin(), asientos.end(), jugador) != asientos.end();
}

// A message the task waits on that a guest may answer: a notice of its
// own turn. Questions (two buttons) decide for the whole game: the host's.
Motivo CompruebaRespuesta(const Situacion& s, const std::vector<int>& asientos, const OrdenRemota& o) {
    const Espera& w = s.Esperando;
    if (o.NumJugada != s.Estado.Turno.NumJugada) return Motivo::EsperaPasada;
    if (w.Que != Espera::Tipo::Mensaje || w.Mensaje == nullptr || !s.Estado.Turno.PartidaEnCurso)
        return Motivo::FueraDeTurno;
    if (w.Mensaje->Botones != 1) return Motivo::SoloAnfitrion;
    if (!Tiene(asientos, s.Estado.Turno.JugadorActual)) return Motivo::FueraDeTurno;
    return o.Contesta == Respuesta::Aceptar ? Motivo::Ninguno : Motivo::FueraDeTurno;
}

}  // namespace

Motivo CompruebaOrden(const Situacion& s, const std::vector<int>& asientos, const OrdenRemota& o) {
    using T = OrdenRemota::Tipo;
    if (o.Que == T::Sale) return Motivo::Ninguno;
    if (o.Que == T::Responde) return CompruebaRespuesta(s, asientos, o);
    const ParGbl& e = s.Estado;
    if (!Tiene(asientos, o.Jugador)) return Motivo::AsientoAjeno;
    // Given at another record than the game's: the game has gone on (a move
    // the host played by itself, the recorder, a seat taken over) since.
    if (o.NumJugada != e.Turno.NumJugada) return Motivo::EsperaPasada;
    // The seat's own wait: its turn, and played by a person (a seat the
    // computer took over is not waited for).
    if (!e.Turno.PartidaEnCurso || o.Jugador != e.Turno.JugadorActual || e.Config.TipoJugador[o.Jugador] != Persona ||
        e.Config.EstadoJugador[o.Jugador] != Activo)
        return Motivo::FueraDeTurno;
    const std::optional<Orden> orden = OrdenDelJuego(o);
    if (!orden || !AdmiteOrden(s.Esperando, *orden)) return Motivo::FueraDeTurno;
    const Momento m{e, s.Esperando, s.VentanaEncima};
    if (!PartidaSigue(m)) return Motivo::FueraDeTurno;
    if (OrdenAdmitida(e, s.Esperando, *orden)) return Motivo::Ninguno;
    // It fits the wait but not the board: a piece that cannot go there.
    const AccionTablero accion = orden->Que == Orden::Tipo::Juega      ? AccionTablero::Jugar
                                 : orden->Que == Orden::Tipo::Desplaza ? AccionTablero::Desplazar
                                                                       : AccionTablero::Tirar;
    if (orden->Que != Orden::Tipo::Tira && orden->Que != Orden::Tipo::Tutor && PermisoTablero(m, accion).Actua)
        return Motivo::JugadaIlegal;
    return Motivo::FueraDeTurno;
}

}  // namespace parchis::red

#include "core/Permisos.h"

namespace parchis {

namespace {

constexpr Negativa SalirConGrabadora{SinTraducir("Salir del programa"), SinTraducir("Antes de abandonar el programa debe apagar la Grabadora de jugadas."),
                                     2};
constexpr Negativa NingunActivo{SinTraducir("Datos incorrectos"),
                                SinTraducir("No puede jugar si deja desactivados los 4 jugadores. Active al menos 1 jugador."), 2};
constexpr Negativa SentidoEnPartida{SinTraducir("Selección improcedente"),
                                    SinTraducir("No se puede cambiar el Sentido del juego una vez que ha comenzado la partida. "
                                    "Cuando finalice esta partida, podrá realizar dicho cambio."),
                                    3};
constexpr Negativa EstadoEnPartida{SinTraducir("Selección improcedente"),
                                   SinTraducir("No se puede activar  o  desactivar a un jugador durante el desarrollo  de  una  "
                                   "partida.  Cuando  finalice  esta  partida, podrá realizar dicho cambio."),
                                   3};
// The game of a guest is the host's: what changes it as a whole is the host's to do.
constexpr Negativa SoloAnfitrion{SinTraducir("Partida de otro ordenador"),
                                 SinTraducir("Esta partida es del anfitrión: solo él puede comenzar una partida nueva, "
                                 "cambiar la configuración o usar la Grabadora de jugadas."),
                                 3};

constexpr Permiso Si{true, true};
constexpr Permiso No{};
Permiso Rehusa(const Negativa& n) { return {false, true, &n}; }
Permiso SiNo(bool s) { return s ? Si : No; }

bool HayActivo(const Ajustes& a) {
    for (int p = 1; p <= NumJugadores; ++p)
        if (a.EstadoJugador[p] == Activo) return true;
    return false;
}

// The roll wait of a player, the recorder off: the board takes the roll and
// the hand.
bool TiradaAbierta(const Momento& m) {
    const Espera& w = m.Esperando;
    return m.Estado.Turno.PartidaEnCurso && w.Que == Espera::Tipo::Tirada && w.Unidades != 0 &&
           !m.Estado.Grabadora.GrabadoraEncendida;
}

// The player to move is one this program plays: every seat, unless it is
// a guest, or one a guest of this host plays in the game in progress (with
// no game, the last player's seat is nobody's turn).
bool TurnoPropio(const Momento& m) {
    const int j = m.Estado.Turno.JugadorActual;
    if (m.Estado.Turno.PartidaEnCurso && j >= 1 && j <= NumJugadores && (m.AsientosRemotos >> j & 1u) != 0)
        return false;
    return !m.Invitado || (j >= 1 && j <= NumJugadores && (m.AsientosPropios >> j & 1u) != 0);
}

}  // namespace

Permiso PermisoComando(const Momento& m, Comando c) {
    const ParGbl& e = m.Estado;
    if (m.Invitado) {
        // A guest leaves whenever it wants; the recorder it sees is the host's.
        if (c == Comando::NuevaPartida || c == Comando::Personal) return Rehusa(SoloAnfitrion);
        if (c == Comando::Salir) return Si;
    }
    switch (c) {
        case Comando::Ayuda:
        case Comando::Historico: return Si;
        case Comando::NuevaPartida: return HayActivo(e.Config) ? Si : Rehusa(NingunActivo);
        case Comando::Personal:
            return SiNo(!e.Grabadora.GrabadoraEncendida && m.Esperando.Que != Espera::Tipo::Jugada);
        case Comando::Tutor:
            return SiNo(e.Turno.PartidaEnCurso && m.Esperando.Que == Espera::Tipo::Jugada &&
                        e.Config.TipoJugador[e.Turno.JugadorActual] == Persona && TurnoPropio(m));
        case Comando::Salir: return e.Grabadora.GrabadoraEncendida ? Rehusa(SalirConGrabadora) : Si;
    }
    return No;
}

// The hand shows where a press changes something; a press acts wherever
// the button has a meaning at the roll wait (Restaurar at the present
// answers with its own message, an automatic mode at its end just lights
// and goes out).
Permiso PermisoGrabadora(const Momento& m, BotonGrabadora b) {
    using B = BotonGrabadora;
    const ParGbl& e = m.Estado;
    const Espera& w = m.Esperando;
    // No hand: nothing of the recorder is the guest's, but a press says why.
    if (m.Invitado) return b == B::Ninguno ? No : Permiso{false, false, &SoloAnfitrion};
    const bool on = e.Grabadora.GrabadoraEncendida;
    const int n = e.Turno.NumJugada, presente = e.Grabadora.NumJugadaGrabadora;
    // While an automatic mode runs, only its own button acts: it stops it.
    if (w.Que == Espera::Tipo::Automatico) return SiNo(b != B::Ninguno && static_cast<int>(b) == w.Unidades);
    bool actua = false, mano = false;
    switch (b) {
        case B::EncenderApagar:
            actua = on || n > 1;
            mano = w.Que == Espera::Tipo::Tirada && w.Unidades != 0;
            break;
        case B::Retroceder: actua = mano = on && n > 1; break;
        case B::Avanzar: actua = mano = on && n < presente; break;
        case B::RetrocesoAutomatico:
            actua = on;
            mano = on && n >= 2;
            break;
        case B::AvanceAutomatico:
            actua = on;
            mano = on && n < presente;
            break;
        case B::Restaurar:
            actua = on;
            mano = on && n != presente;
            break;
        case B::Ninguno: break;
    }
    const bool tirada = e.Turno.PartidaEnCurso && w.Que == Espera::Tipo::Tirada && w.Unidades != 0;
    return {actua && tirada, mano};
}

Permiso PermisoTablero(const Momento& m, AccionTablero a) {
    const ParGbl& e = m.Estado;
    // A guest plays only its own seats' turns; the others' are played elsewhere.
    if (!TurnoPropio(m)) return No;
    switch (a) {
        case AccionTablero::Tirar:
        case AccionTablero::Desplazar: return SiNo(TiradaAbierta(m) && !m.TiraElAnfitrion);
        case AccionTablero::Jugar:
            return SiNo(e.Turno.PartidaEnCurso && m.Esperando.Que == Espera::Tipo::Jugada &&
                        !e.Grabadora.GrabadoraEncendida);
        case AccionTablero::Teclas: return SiNo(!e.Grabadora.GrabadoraEncendida);
    }
    return No;
}

Permiso PermisoAjuste(const Momento& m, const Ajustes& copia, ControlAjuste c, int jugador) {
    const bool enPartida = m.Estado.Turno.PartidaEnCurso;
    const bool activo = jugador >= 1 && jugador <= NumJugadores && copia.EstadoJugador[jugador] == Activo;
    switch (c) {
        case ControlAjuste::Tipo:
        case ControlAjuste::Nivel: return SiNo(activo);
        case ControlAjuste::Nombre: return {true, false};
        case ControlAjuste::EstadoJugador: return enPartida ? Rehusa(EstadoEnPartida) : Si;
        case ControlAjuste::Sentido: return enPartida ? Rehusa(SentidoEnPartida) : Si;
        case ControlAjuste::Pausa:
        case ControlAjuste::Tutor:
        case ControlAjuste::Sonido:
        case ControlAjuste::Informacion:
        case ControlAjuste::Velocidad:
        case ControlAjuste::Normas: return Si;
    }
    return No;
}

Permiso PermisoAceptarAjustes(const Ajustes& copia) { return HayActivo(copia) ? Si : Rehusa(NingunActivo); }

bool PartidaSigue(const Momento& m) { return !m.VentanaEncima; }

bool PartidaAplazable(const EstadoTurno& t) { return t.PartidaEnCurso && t.NumJugada >= 2; }

}  // namespace parchis

// The main window's command buttons: their table of rows, and the handlers
// the program runs for their commands.
#include "ui/BotonesMando.h"

#include <array>

#include "core/Acciones.h"
#include "resources/Clips.h"
#include "resources/Imagenes.h"
#include "ui/Estilo.h"
#include "ui/Mensajes.h"
#include "ui/VentanaMesa.h"

namespace parchis {

// Makes one row per command, placed by the measures in MedidasFranja. The handlers in a row hold a
// reference to `mesa`, so the rows must not outlive the window.
std::vector<FilaBoton> FilasMando(VentanaMesa& mesa) {
    struct Fila {
        Comando Orden;
        const char* Ayuda;
        bool (VentanaMesa::*Disponible)() const;  // null: always
    };
    // Sized by NumComandos: too many rows do not compile, but a missing one would be filled with
    // zeros and a null hint.
    static constexpr std::array<Fila, NumComandos> filas{{
        {Comando::Ayuda, " Ayuda de la aplicación ", nullptr},
        {Comando::NuevaPartida, " Comenzar nueva partida ", nullptr},
        {Comando::Personal, " Personalizar la aplicación ", &VentanaMesa::PersonalDisponible},
        {Comando::Historico, " Histórico de partidas ", nullptr},
        {Comando::Tutor, " Tutor de juego ", &VentanaMesa::TutorDisponible},
        {Comando::Salir, " Salir de la aplicación ", nullptr},
    }};
    std::vector<FilaBoton> r;
    for (const Fila& f : filas) {
        const int i = NumeroDe(f.Orden);
        const MedidasMesa& m = mesa.MedidasFranja;
        const auto& pos = m.PosicionBoton[static_cast<std::size_t>(i)];
        FilaBoton b;
        b.Nombre = "Pic_Boton(" + std::to_string(i) + ")";
        b.Zona = {pos[0], pos[1], m.LadoBoton, m.LadoBoton};
        b.Ayuda = f.Ayuda;
        b.Tema = VentanaMesa::TemaBotones;
        // Left empty for a command with no condition. The member pointer is copied into the
        // handler, which asks the window again at each call, so the answer follows the state of
        // the game.
        if (f.Disponible) b.Disponible = [&mesa, d = f.Disponible] { return (mesa.*d)(); };
        // AlComando is looked up when the button is used, not when the row is made, so it may be
        // set after the rows are built; until then the button does nothing.
        b.Accion = [&mesa, c = f.Orden] {
            if (mesa.AlComando) mesa.AlComando(c);
        };
        b.Dibuja = [i, &e = mesa.Ctx().Pantalla.EscalaPantalla()](Superficie& s, bool pulsado) {
            DibujaBotonImagen(s, CeldaBoton(i), pulsado, e);
        };
        r.push_back(std::move(b));
    }
    return r;
}

int VentanaMesa::BotonEn(double x, double y) const { return botones_.BotonEn(x, y) + 1; }

// Needs both a person at the seat whose turn it is and a game that would take the tutor's order at
// its present wait.
bool VentanaMesa::TutorDisponible() const {
    const ParGbl& e = ctx_.Estado;
    return e.Config.TipoJugador[e.Turno.JugadorActual] == Persona && ctx_.Admite(Orden::DelTutor());
}

// Closed while the recorder is on and while the game waits for a move.
bool VentanaMesa::PersonalDisponible() const {
    const ParGbl& e = ctx_.Estado;
    return !e.Grabadora.GrabadoraEncendida && ctx_.Esperando().Que != Espera::Tipo::Jugada;
}

void VentanaMesa::MueveSobreBoton() { UltimoPunteroX = 999; }

// A command's window opens on top and holds the game until it closes; the
// button is drawn up again then.
void VentanaMesa::EjecutaComando(Comando c) {
    ParGbl& e = ctx_.Estado;
    const int i = NumeroDe(c);
    // Captures `i` by value because the windows below keep this handler and run it after
    // EjecutaComando has returned.
    auto suelta = [this, i] { MuestraPulsado(i, false); };
    switch (c) {
        case Comando::Ayuda:
            MuestraPulsado(i, true);
            // Help takes no closing handler, so the button is drawn up as soon as the call
            // returns, or at once when no help is connected.
            if (AbreAyuda) AbreAyuda(0);
            suelta();
            break;
        case Comando::NuevaPartida: BotonNuevaPartida(); break;
        case Comando::Personal:
            // Tested before the button or the pointer changes, so leaving here has nothing to
            // undo.
            if (!PersonalDisponible()) return;
            MuestraPulsado(i, true);
            ctx_.Pantalla.PonPunteroAplicacion(PunteroSistema::Espera);
            // With no window to open, nobody would run the closing handler; the button and the
            // pointer are put back here instead.
            if (!AbrePersonal) {
                suelta();
                ctx_.Pantalla.PunteroNormal();
                return;
            }
            AbrePersonal([this, suelta] {
                suelta();
                ctx_.Pantalla.PunteroNormal();
                EstadoCursor = EstadoPuntero::Normal;
            });
            break;
        case Comando::Historico:
            MuestraPulsado(i, true);
            ctx_.Pantalla.PonPunteroAplicacion(PunteroSistema::Espera);
            if (AbreHistorico) {
                AbreHistorico(suelta);
            } else {
                ctx_.Pantalla.PunteroNormal();
                suelta();
            }
            break;
        case Comando::Tutor:
            // The move wait shows the hand, then draws the button up (FinTutor).
            if (!TutorDisponible() || !ctx_.Ordena(Orden::DelTutor())) return;
            // Drawn down only once the game has accepted the order; a refused one would leave the
            // button down with nothing to release it.
            MuestraPulsado(i, true);
            break;
        case Comando::Salir:
            // The recorder has to be off first. The refusal comes before the pointer and the
            // button change, so both stay as they were.
            if (e.Grabadora.GrabadoraEncendida) {
                Mensaje(ctx_, "Salir del programa", "Antes de abandonar el programa debe apagar la Grabadora de jugadas.", 2, 1);
                return;
            }
            ctx_.Pantalla.PonPunteroAplicacion(PunteroSistema::Espera);
            MuestraPulsado(i, true);
            ConfirmaSalida(ctx_, [this, suelta](bool si) {
                // The settings are written and the program ends at the next safe point.
                if (si) {
                    ctx_.Pantalla.PideSalida();
                    return;
                }
                // The answer was no: the wait pointer and the pressed button set before the
                // question are both undone.
                suelta();
                ctx_.Pantalla.PunteroNormal();
            });
            break;
    }
}

// The button goes down first, so each way out has to draw it up: the closing of the message, a no
// to the question, or FinNuevaPartida after a yes.
void VentanaMesa::BotonNuevaPartida() {
    ParGbl& e = ctx_.Estado;
    const int i = NumeroDe(Comando::NuevaPartida);
    MuestraPulsado(i, true);
    bool alguno = false;
    // Seats count from 1. A single active seat is enough, whoever plays it.
    for (int p = 1; p <= NumJugadores; ++p) alguno = alguno || e.Config.EstadoJugador[p] == Activo;
    if (!alguno) {
        // Only a settings file can leave everybody out; the draw would have nobody to roll.
        Mensaje(ctx_, "Datos incorrectos", "No puede jugar si deja desactivados los 4 jugadores. Active al menos 1 jugador.",
                2, 1, [this, i](bool) { MuestraPulsado(i, false); });
        return;
    }
    ConfirmaNuevaPartida(ctx_, [this, i](bool si) {
        if (!si) {
            MuestraPulsado(i, false);
            return;
        }
        // The running game ends at its next look at the input; the new one
        // starts after it, and draws the button up when it ends (FinNuevaPartida).
        ctx_.Pantalla.PonPunteroAplicacion(PunteroSistema::Espera);
        // Only marks the running game as abandoned and leaves the request in Pendiente; nothing is
        // started inside this handler, which may run while that game is still in progress.
        AbandonaPartida(ctx_.Estado);
        Pendiente = Pedido::NuevaPartida;
    });
}

// Undoes what a confirmed new game left set: the wait pointer and the pressed button.
void VentanaMesa::FinNuevaPartida() {
    ctx_.Pantalla.PunteroNormal();
    EstadoCursor = EstadoPuntero::Normal;
    MuestraPulsado(NumeroDe(Comando::NuevaPartida), false);
}

// The state is stored before drawing because DibuBot receives only the number of the button. The
// click sounds on the way down, not on release.
void VentanaMesa::MuestraPulsado(int i, bool abajo) {
    EstadoBoton[static_cast<std::size_t>(i)] = abajo;
    if (abajo) ctx_.TocaSonido(Clip::Boton);
    DibuBot(i);
    ctx_.Pantalla.Presenta();
}

}  // namespace parchis

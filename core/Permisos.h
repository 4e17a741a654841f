// What may be done at this moment, and why not: every command button,
// recorder button, board action and settings control has its row here, so
// each rule is written once. The windows draw, point and refuse from it;
// OrdenAdmitida (core/Acciones.h) builds on it.
#pragma once

#include "core/Estado.h"
#include "core/Orden.h"
#include "core/Tarea.h"

namespace parchis {

// The main window's six command buttons, in their order.
enum class Comando { Ayuda = 1, NuevaPartida, Personal, Historico, Tutor, Salir };
constexpr int NumComandos = 6;
constexpr int NumeroDe(Comando c) { return static_cast<int>(c); }

// A refusal that answers with a message dialog (button set 1).
struct Negativa {
    const char* Titulo;
    const char* Texto;
    int Lineas;
};

struct Permiso {
    bool Actua = false;                // a press carries it out
    bool Mano = false;                 // the pointing hand shows over it
    const Negativa* Motivo = nullptr;  // what a press that does not act answers; none: silence

    bool operator==(const Permiso&) const = default;
};

// The moment the table is read at: the game, what its task waits for,
// whether a window opened by a button stands over the main one, and, on a
// guest of another computer's game, the seats it plays (bit p for seat p).
struct Momento {
    const ParGbl& Estado;
    const Espera& Esperando;
    bool VentanaEncima = false;
    bool Invitado = false;
    unsigned AsientosPropios = 0;
    // On a host, the seats its guests play now (bit p for seat p).
    unsigned AsientosRemotos = 0;
    // On a guest, the host rolls by itself (its pause off): a roll is
    // never this program's to click.
    bool TiraElAnfitrion = false;
};

// What a player does on the board.
enum class AccionTablero {
    Tirar,      // the click or key that rolls
    Desplazar,  // the hand opened, a piece lifted or put down by hand
    Jugar,      // a click on a piece of a person's move (which pieces: FichaMovible)
    Teclas,     // any other key than the minimising ones
};

// The settings window's controls; the player's own ones take the player.
enum class ControlAjuste { Nombre, Tipo, Nivel, EstadoJugador, Pausa, Tutor, Sentido, Sonido, Informacion, Velocidad, Normas };

Permiso PermisoComando(const Momento& m, Comando c);
Permiso PermisoGrabadora(const Momento& m, BotonGrabadora b);
Permiso PermisoTablero(const Momento& m, AccionTablero a);
// `copia` is the settings as the window shows them, not yet applied.
Permiso PermisoAjuste(const Momento& m, const Ajustes& copia, ControlAjuste c, int jugador = 0);
// Closing the settings window with `copia`.
Permiso PermisoAceptarAjustes(const Ajustes& copia);
// Whether the game's task may run on: a window opened by a button holds it
// until it closes (the task's own message dialog does not).
bool PartidaSigue(const Momento& m);

// A game in progress with at least one completed move is kept to go on
// with later; below that, leaving abandons it.
bool PartidaAplazable(const EstadoTurno& t);

}  // namespace parchis

// The options shared by `partida` and `torneo`: levels, active players,
// rule options and direction, applied to a fresh game state, and the
// Maestro's budget.
#pragma once

#include <set>
#include <string>

#include "core/Estado.h"
#include "core/Maestro.h"
#include "tools/Argumentos.h"

namespace parchis::util {

inline const std::set<std::string> OpcionesDeJuego{"--niveles", "--activos", "--normas", "--sentido",
                                                   "--maestro-partidas", "--maestro-segundos", "--maestro-hilos",
                                                   "--maestro-horizonte"};

// The help lines of those options.
inline constexpr const char* AyudaOpcionesDeJuego =
    "  --niveles A,B,C,D  el nivel de cada jugador, de 0 a 100, o maestro (50)\n"
    "  --activos 1111     qué jugadores juegan, una cifra 0 o 1 por jugador (1111)\n"
    "  --normas A,B,C,D   las normas SALIDA, CINCOCONCUATRO, CINCOOBLIGATORIO y\n"
    "                     SEISFUERA, cada una 1 o 2 (1,1,1,2)\n"
    "  --sentido 1|2      el sentido del juego (2)\n";
inline constexpr const char* AyudaPresupuestoMaestro =
    "  --maestro-partidas N  partidas que piensa el Maestro por jugada candidata (2000)\n"
    "  --maestro-segundos S  el límite de tiempo de una decisión, de 0 a 3600 (sin límite)\n"
    "  --maestro-hilos T     los hilos del Maestro, de 1 a 1024 (1)\n"
    "  --maestro-horizonte H las jugadas de cada partida que piensa antes de valorar\n"
    "                        la posición, de 0 (hasta el final) a 1000 (20)\n";

// The word that stands for a Maestro player in --niveles.
inline const std::string NivelMaestro = "maestro";

// Reads the game options into `a` (defaults where absent). A level may be
// `maestro`: that player is a Maestro at level 100 (its whole budget).
void LeeOpcionesDeJuego(const Argumentos& args, Ajustes& a);

// The Maestro's budget from the command line. Without --maestro-segundos
// there is no time cap, so that a run replays exactly on any machine; one
// thread a game unless --maestro-hilos says otherwise.
PresupuestoMaestro LeePresupuestoMaestro(const Argumentos& args);

// Game `g` of a run that measures one player against three rivals: the
// player's seat turns with the game (1 + g mod 4), is a person's, so that
// the caller chooses its moves, at `nivel`; the rivals at `rivales`; no
// pause between moves.
inline ParGbl PartidaContraRivales(long long g, int nivel, int rivales) {
    const int asiento = 1 + static_cast<int>(g % 4);
    ParGbl e;
    for (int p = 1; p <= NumJugadores; ++p) e.Config.NivelJugador[p] = rivales;
    e.Config.NivelJugador[asiento] = nivel;
    e.Config.TipoJugador[asiento] = Persona;
    e.Config.PausaEntreJugadas = Apagado;
    e.AplicaAjustes();
    return e;
}

// A 64-bit seed for game `i` of a run seeded with `semilla`.
uint64_t SemillaPartida(uint64_t semilla, uint64_t i);

}  // namespace parchis::util

// The draw for the first player.
#include "core/Juego.h"
#include "core/Sorteo.h"
#include "core/Turnos.h"

namespace parchis {

// Each round rolls for the players still in and keeps those with the highest face. With 4, 6, 6,
// 2, players 1 and 4 drop out and 2 and 3 roll again.
Tarea<> Sorteo(Juego& j) {
    ParGbl& e = j.Estado;
    std::array<bool, 5> enSorteo{};
    bool alguno = false;
    for (int p = 1; p <= NumJugadores; ++p) alguno |= enSorteo[p] = e.Config.EstadoJugador[p] == Activo;
    if (!alguno) co_return;  // nobody to roll: the caller refuses to start such a game

    while (true) {
        co_await Pausa(90);
        // Zeroed every round: whoever does not roll stays at 0, below any die face, and can
        // neither lead nor tie.
        std::array<int, 5> cara{};
        for (int p = 1; p <= NumJugadores; ++p) {
            e.Turno.JugadorActual = p;
            if (!enSorteo[p]) continue;
            cara[p] = e.Turno.Dado = co_await LanzaDado(j);
            co_await Pausa(100);
        }
        int mejor = 0;
        for (int p = 1; p <= NumJugadores; ++p)
            if (cara[p] > mejor) {
                mejor = cara[p];
                // The rolling loop leaves JugadorActual at the last seat, so the leader is set
                // here again.
                e.Turno.JugadorActual = p;
            }
        int empatados = 0;
        for (int p = 1; p <= NumJugadores; ++p) {
            if (cara[p] < mejor) enSorteo[p] = false;
            empatados += cara[p] == mejor;
        }
        if (empatados == 1) co_return;
        co_await PreguntaMensaje(Traduce("Sorteo del jugador que comienza"), Traduce("Hay empate y se va a desempatar"), 1, 1);
        j.Ui.BorraDados();
    }
}

}  // namespace parchis

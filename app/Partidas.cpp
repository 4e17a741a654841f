/*
 * Plays the opening of a game on the main window as coroutines that pause between pieces, so the
 * loop keeps running meanwhile. A new game is prepared, shown and offered for the draw again and
 * again until the player accepts or the program is ending. A postponed game is only drawn from the
 * state already read, and the caller must then run its turns.
 */
#include "app/Partidas.h"

#include "core/Comienzo.h"
#include "resources/Clips.h"
#include "ui/EsperaVentana.h"

namespace parchis {

namespace {

// One piece drawn at a box or goal slot, with its click.
Tarea<> PonFicha(VentanaMesa& mesa, int casilla, int p, int caja, int meta) {
    // Draws without touching the game state. Callers give either caja or meta and leave the other
    // 0.
    const Posicion q = mesa.G().PosicionCasilla(casilla, p, caja, meta);
    mesa.Tablero().DibujaFicha(q.PosX, q.PosY, p);
    mesa.Ctx().TocaSonido(Clip::Ficha);
    co_await Pausa(15);
}

}  // namespace

Tarea<> ComienzaPartida(VentanaMesa& mesa, Juego& j) {
    Contexto& ctx = mesa.Ctx();
    ParGbl& e = j.Estado;
    while (!ctx.Pantalla.SalidaPedida()) {
        // Repeated on each pass, so settings changed after Cancelar count: a seat no longer Activo
        // gets no pieces.
        PreparaPartida(j);
        mesa.Tablero().Limpia();
        mesa.PanelGrabadoraApagado();
        mesa.DibujaNombres();
        for (int p = 1; p <= NumJugadores; ++p) {
            if (e.Config.EstadoJugador[p] != Activo) continue;
            for (int k = 1; k <= NumFichas; ++k) co_await PonFicha(mesa, 0, p, k, 0);
            co_await Pausa(30);
        }
        if (co_await PreguntaMensaje(
                Traduce("Comienza la Partida"),
                // Translators: %s is a forced line break.
                Formato(Traduce("Se va a tirar el dado para elegir el jugador que comienza la partida. Pulse Aceptar para "
                "comenzar el sorteo o  Cancelar%s"
                    "si desea cambiar algún parámetro  antes  de  comenzar  la partida."), FinLinea.c_str()),
                4, 2) == Respuesta::Si) {
            co_await EmpiezaPartida(j);
            co_return;
        }
        // An end asked for during the question also comes back as something other than Si; without
        // this check the settings window would open while the program ends.
        if (ctx.Pantalla.SalidaPedida()) co_return;
        // Cancelar: the settings window as button 3 opens it, then the start again.
        mesa.MuestraPulsado(3, true);
        // Suspends until the window calls back on closing; the loop then clears the board and
        // places the pieces anew.
        if (mesa.AbrePersonal) co_await EsperaVentana(mesa.AbrePersonal);
        mesa.MuestraPulsado(3, false);
    }
}

Tarea<> ColocaPartidaAplazada(VentanaMesa& mesa, Juego& j) {
    Contexto& ctx = mesa.Ctx();
    ParGbl& e = j.Estado;
    co_await PreguntaMensaje(Traduce("Continuar la partida anterior"),
                             Traduce("Continua el desarrollo de la partida que no finalizó en la sesión anterior."), 2, 1);
    co_await Pausa(40);
    for (int p = 1; p <= NumJugadores; ++p) {
        // With 2 pieces waiting, boxes 1 and 2 are filled and the pauses add up to 15 + 15 + 30 =
        // 60; a player with none costs no pause.
        if (e.Config.EstadoJugador[p] != Activo || e.Tablero.FichasEnEspera[p] < 1) continue;
        for (int k = 1; k <= e.Tablero.FichasEnEspera[p]; ++k) co_await PonFicha(mesa, 0, p, k, 0);
        co_await Pausa(30);
    }
    for (int s = 1; s <= NumCasillas; ++s) {
        mesa.Tablero().DibujaCasilla(e.Tablero, s);
        // Empty squares are drawn too, but without delay; an occupied one gives a single click,
        // however many pieces it holds.
        if (e.Tablero.Casilla[s][1] != 0) {
            co_await Pausa(15);
            ctx.TocaSonido(Clip::Ficha);
        }
    }
    // Goal slots fill from 1 up to the count, so a count of 0 draws nothing.
    for (int p = 1; p <= NumJugadores; ++p)
        for (int k = 1; k <= e.Tablero.FichasEnMeta[p]; ++k) co_await PonFicha(mesa, CasillaMeta[p], p, 0, k);
    mesa.MuestraPanelYLista(true);
    co_await Pausa(30);
}

}  // namespace parchis

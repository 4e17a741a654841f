/*
 * Brings a game onto the board and hands it to the turn loop. A new game is prepared, shown and
 * confirmed in a loop that starts over after each visit to the settings; a postponed one is drawn
 * from the state as it stands, without preparing it again. Pieces in boxes and goals both go
 * through PonFicha, which paces them with a sound and a short pause.
 */
#include "ui/Partidas.h"

#include "ui/Mensajes.h"

namespace parchis {

namespace {

// One piece drawn at a box or goal slot, with its click.
void PonFicha(VentanaMesa& mesa, int casilla, int p, int caja, int meta) {
    Contexto& ctx = mesa.Ctx();
    // A box is asked for as square 0 with its slot in `caja`, a goal place as the player's goal
    // square with its slot in `meta`; the unused slot is 0.
    const Posicion q = mesa.G().PosicionCasilla(casilla, p, caja, meta);
    mesa.Tablero().DibujaFicha(q.PosX, q.PosY, p);
    ctx.TocaSonido(7);
    ctx.Pausa(15);
}

}  // namespace

void ComienzaPartida(VentanaMesa& mesa, Juego& j) {
    Contexto& ctx = mesa.Ctx();
    ParGbl& e = j.Estado;
    while (!ctx.Pantalla.SalidaPedida()) {
        // Repeated on every round because the settings may have changed which players are active,
        // and with them the pieces to show.
        PreparaPartida(j);
        mesa.Tablero().Limpia();
        mesa.PanelGrabadoraApagado();
        mesa.DibujaNombres();
        for (int p = 1; p <= NumJugadores; ++p) {
            if (e.Config.EstadoJugador[p] != Activo) continue;
            for (int k = 1; k <= NumFichas; ++k) PonFicha(mesa, 0, p, k, 0);
            ctx.Pausa(30);
        }
        if (MensajeEspera(ctx, "Comienza la Partida",
                    "Se va a tirar el dado para elegir el jugador que comienza la partida. Pulse Aceptar para "
                    "comenzar el sorteo o  Cancelar" +
                        FinLinea + "si desea cambiar algún parámetro  antes  de  comenzar  la partida.",
                    4, 2)) {
            EmpiezaPartida(j);
            return;
        }
        if (ctx.Pantalla.SalidaPedida()) return;
        // Cancelar: the settings window as button 3 opens it, then the start again.
        mesa.MuestraPulsado(3, true);
        if (mesa.AbrePersonal) mesa.AbrePersonal();
        mesa.MuestraPulsado(3, false);
    }
}

void ContinuaPartida(VentanaMesa& mesa, Juego& j) {
    Contexto& ctx = mesa.Ctx();
    ParGbl& e = j.Estado;
    MensajeEspera(ctx, "Continuar la partida anterior",
            "Continua el desarrollo de la partida que no finalizó en la sesión anterior.", 2, 1);
    ctx.Pausa(40);
    for (int p = 1; p <= NumJugadores; ++p) {
        // A player with nobody waiting is skipped whole, pause included; one with 3 waiting fills
        // slots 1 to 3.
        if (e.Config.EstadoJugador[p] != Activo || e.FichasEnEspera[p] < 1) continue;
        for (int k = 1; k <= e.FichasEnEspera[p]; ++k) PonFicha(mesa, 0, p, k, 0);
        ctx.Pausa(30);
    }
    for (int s = 1; s <= NumCasillas; ++s) {
        mesa.Tablero().DibujaCasilla(e, s);
        // All squares are redrawn, but the empty ones cost no pause or sound.
        if (e.Casilla[s][1] != 0) {
            ctx.Pausa(15);
            ctx.TocaSonido(7);
        }
    }
    for (int p = 1; p <= NumJugadores; ++p)
        for (int k = 1; k <= e.FichasEnMeta[p]; ++k) PonFicha(mesa, CasillaMeta[p], p, 0, k);
    mesa.MuestraPanelYLista(true);
    ctx.Pausa(30);
    BuclePartida(j);
}

}  // namespace parchis

/*
 * Turns a button's command into a window, an order to the running game or a request to end, and
 * keeps the button's drawing and the pointer in step with it. Ejecuta returns while a window it
 * opened may still be up; the rest of the work sits in the callback passed along. A confirmed new
 * game only raises nuevaPedida_, which the program's loop reads and clears before it starts the
 * game and finally calls FinNuevaPartida.
 */
#include "app/Mandos.h"

#include <utility>

#include "core/Acciones.h"
#include "ui/Mensajes.h"

namespace parchis {

void Mandos::Ejecuta(Comando c) {
    const int i = NumeroDe(c);
    // Captures by value, because the callbacks that hold a copy run after this call has ended.
    auto suelta = [this, i] { mesa_.MuestraPulsado(i, false); };
    switch (c) {
        case Comando::Ayuda:
            mesa_.MuestraPulsado(i, true);
            if (mesa_.AbreAyuda) mesa_.AbreAyuda(0);
            suelta();
            break;
        case Comando::NuevaPartida: NuevaPartida(); break;
        case Comando::Personal:
            // Asked before anything is drawn, so a refusal leaves no button or pointer to restore.
            if (!mesa_.Permite(c)) return;
            mesa_.MuestraPulsado(i, true);
            ctx_.Pantalla.PonPunteroAplicacion(PunteroSistema::Espera);
            // With no window there is no closing callback, so the button and the pointer are put
            // back here.
            if (!mesa_.AbrePersonal) {
                suelta();
                ctx_.Pantalla.PunteroNormal();
                return;
            }
            mesa_.AbrePersonal([this, suelta] {
                suelta();
                ctx_.Pantalla.PunteroNormal();
                mesa_.EstadoCursor = EstadoPuntero::Normal;
            });
            break;
        case Comando::Historico:
            mesa_.MuestraPulsado(i, true);
            ctx_.Pantalla.PonPunteroAplicacion(PunteroSistema::Espera);
            if (mesa_.AbreHistorico) {
                mesa_.AbreHistorico(suelta);
            } else {
                ctx_.Pantalla.PunteroNormal();
                suelta();
            }
            break;
        case Comando::Tutor:
            // The move wait shows the hand, then draws the button up (FinTutor).
            if (!mesa_.Permite(c) || !ctx_.Ordena(Orden::DelTutor())) return;
            mesa_.MuestraPulsado(i, true);
            break;
        case Comando::Salir:
            if (!mesa_.Permite(c)) return;
            ctx_.Pantalla.PonPunteroAplicacion(PunteroSistema::Espera);
            mesa_.MuestraPulsado(i, true);
            ConfirmaSalida(ctx_, [this, suelta](bool si) {
                // The settings are written and the program ends at the next safe point.
                if (si) {
                    // The button stays down and the wait pointer stays on; only a refused exit
                    // restores them.
                    ctx_.Pantalla.PideSalida();
                    return;
                }
                suelta();
                ctx_.Pantalla.PunteroNormal();
            });
            break;
    }
}

void Mandos::NuevaPartida() {
    const int i = NumeroDe(Comando::NuevaPartida);
    // Drawn down before Permite is asked, unlike the other commands, hence the callback there that
    // draws it up.
    mesa_.MuestraPulsado(i, true);
    // Only a settings file can leave everybody out; the draw would have nobody to roll.
    if (!mesa_.Permite(Comando::NuevaPartida, [this, i] { mesa_.MuestraPulsado(i, false); })) return;
    ConfirmaNuevaPartida(ctx_, [this, i](bool si) {
        if (!si) {
            mesa_.MuestraPulsado(i, false);
            return;
        }
        // The running game ends at its next look at the input.
        ctx_.Pantalla.PonPunteroAplicacion(PunteroSistema::Espera);
        AbandonaPartida(ctx_.Estado);
        nuevaPedida_ = true;
    });
}

// Undoes what a confirmed request left on the screen; it runs once ComienzaPartida has returned,
// even if that was because the program is ending.
void Mandos::FinNuevaPartida() {
    ctx_.Pantalla.PunteroNormal();
    mesa_.EstadoCursor = EstadoPuntero::Normal;
    mesa_.MuestraPulsado(NumeroDe(Comando::NuevaPartida), false);
}

}  // namespace parchis

// The recorder panel Pic_Grabadora: the view of the core's recorder. Its six
// picture buttons are a table of click and pointer areas, the panel's parts;
// a press asks the game for the button's action, which the turn loop's roll
// wait carries out.
#pragma once

#include "core/Estado.h"
#include "platform/Evento.h"
#include "ui/Contexto.h"
#include "ui/Ventana.h"

namespace parchis {

class PanelGrabadora {
public:
    // The six buttons become the panel's parts (Control::Zonas): the
    // desktop takes their presses, pointer and tooltips.
    PanelGrabadora(Contexto& ctx, Control& panel);

    // The buttons' tooltips on or off, as InformacionBotones says.
    void PonAyudas(bool con);

    // A button lit or back to normal; the panel's idle look, every button normal.
    void DibujaBoton(BotonGrabadora b, bool iluminado);
    void DibujaApagado();

private:
    Contexto& ctx_;
    Control& panel_;
};

}  // namespace parchis

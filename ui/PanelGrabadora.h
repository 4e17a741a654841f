// The recorder panel Pic_Grabadora: the view of the core's recorder. Its six
// picture buttons are a table of click and pointer areas; a press asks the
// game for the button's action, which the turn loop's roll wait carries out.
#pragma once

#include "core/Estado.h"
#include "platform/Evento.h"
#include "ui/Contexto.h"
#include "ui/Ventana.h"

namespace parchis {

class PanelGrabadora {
public:
    PanelGrabadora(Contexto& ctx, Control& panel);

    // Panel events, in the panel's own coordinates.
    void Pulsa(double x, double y);
    void Mueve(double x, double y);

    // The button under (x, y): by its click area, or its pointer area.
    BotonGrabadora BotonEn(double x, double y, bool areaPuntero) const;

    // A button lit or back to normal; the panel's idle look, every button normal.
    void DibujaBoton(BotonGrabadora b, bool iluminado);
    void DibujaApagado();

private:
    Contexto& ctx_;
    Control& panel_;
    int activoMostrado_ = -1;  // undefined: the next move sets the pointer
};

}  // namespace parchis

/*
 * Sets a window on a surface of its own or a borrowed one, and searches its controls from last
 * drawn to first, so the topmost wins.
 */
#include "ui/Ventana.h"

namespace parchis {

Ventana::Ventana(int ancho, int alto, Color fondo)
    : propia_(std::make_unique<Superficie>(ancho, alto, fondo)), sup_(propia_.get()) {
    sup_->PonColorFondo(fondo);
}

Ventana::Ventana(Superficie& superficie) : sup_(&superficie) {}

Control* Ventana::ControlEn(double x, double y) const {
    for (auto it = Controles.rbegin(); it != Controles.rend(); ++it)
        if ((*it)->Activo && (*it)->Contiene(x, y)) return *it;
    return nullptr;
}

}  // namespace parchis

/*
 * Turns each row into a control at the same index, so one number names both a row and its button.
 * The rows are kept as the source of places, tooltips and drawing, and later calls read them again
 * to update the controls.
 */
#include "ui/TablaBotones.h"

namespace parchis {

TablaBotones::TablaBotones(std::vector<FilaBoton> filas, Disparo modo, PunteroControl puntero, PunteroControl rechazo)
    : filas_(std::move(filas)) {
    botones_.reserve(filas_.size());
    for (const FilaBoton& f : filas_) {
        Control c(f.Nombre, f.Zona.Ancho, f.Zona.Alto, GrisFondo);
        c.X = f.Zona.X, c.Y = f.Zona.Y;
        c.Ayuda = f.Ayuda;
        c.Tema = f.Tema;
        c.Disponible = f.Disponible;
        // A control counts as a button only while AlPulsar is set, so a row without an action gets
        // one that does nothing.
        c.AlPulsar = f.Accion ? f.Accion : [] {};
        c.Modo = modo;
        c.Puntero = puntero;
        c.PunteroRechazo = rechazo;
        botones_.push_back(std::move(c));
    }
    for (int i = 0; i < Cuenta(); ++i) Dibuja(i, false);
}

void TablaBotones::Agrega(std::vector<Control*>& controles) {
    for (Control& c : botones_) controles.push_back(&c);
}

void TablaBotones::Coloca(int x, int y) {
    for (int i = 0; i < Cuenta(); ++i) {
        Boton(i).X = x + Fila(i).Zona.X;
        Boton(i).Y = y + Fila(i).Zona.Y;
    }
}

void TablaBotones::Dibuja(int i, bool pulsado) {
    if (Fila(i).Dibuja) Fila(i).Dibuja(Boton(i).Sup, pulsado);
}

void TablaBotones::PonAyudas(bool visibles) {
    for (int i = 0; i < Cuenta(); ++i) Boton(i).Ayuda = visibles ? Fila(i).Ayuda : "";
}

int TablaBotones::BotonEn(double x, double y) const {
    for (int i = 0; i < Cuenta(); ++i)
        if (Boton(i).Contiene(x, y)) return i;
    return -1;
}

}  // namespace parchis

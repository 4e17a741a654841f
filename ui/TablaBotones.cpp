/*
 * Builds controls from button rows and keeps both lists in step, so index i means the same button
 * in each. Places and tooltips are recomputed from the rows, so Coloca and PonAyudas can be
 * repeated without drift.
 */
#include "ui/TablaBotones.h"

namespace parchis {

Control BotonDe(const FilaBoton& f, Disparo modo, PunteroControl puntero, PunteroControl rechazo) {
    Control c(f.Nombre, f.Zona.Ancho, f.Zona.Alto, f.Fondo);
    c.X = f.Zona.X, c.Y = f.Zona.Y;
    c.Visible = f.Visible;
    c.Ayuda = f.Ayuda;
    c.Tema = f.Tema;
    c.Disponible = f.Disponible;
    // An empty action still becomes a callable, so EsBoton holds and the desktop keeps the presses
    // from the window.
    c.AlPulsar = f.Accion ? f.Accion : [] {};
    c.AlMostrarPulsado = f.AlMostrarPulsado;
    c.Modo = modo;
    c.Puntero = puntero;
    c.PunteroRechazo = rechazo;
    if (f.Dibuja) f.Dibuja(c.Sup, false);
    return c;
}

TablaBotones::TablaBotones(std::vector<FilaBoton> filas, Disparo modo, PunteroControl puntero, PunteroControl rechazo)
    : filas_(std::move(filas)) {
    botones_.reserve(filas_.size());
    for (const FilaBoton& f : filas_) botones_.push_back(BotonDe(f, modo, puntero, rechazo));
}

// The window receives pointers into this table, which must outlive their use.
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

}  // namespace parchis

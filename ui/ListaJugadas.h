// The move list Lis_Grabadora: a list box of fixed-pitch lines with a
// vertical scroll bar when they do not fit, the newest line kept in view
// and one line that can be shown selected.
#pragma once

#include <string>
#include <vector>

#include "platform/Escala.h"
#include "platform/Evento.h"
#include "platform/Texto.h"
#include "ui/Ventana.h"

namespace parchis {

class ListaJugadas {
public:
    // The list drawn for a scale: its font in points, its frame and scroll bar.
    explicit ListaJugadas(double puntos = 8.25, const Escala& e = {});
    ListaJugadas(const ListaJugadas&) = delete;  // its parts act on this object
    ListaJugadas& operator=(const ListaJugadas&) = delete;

    // The list box's control, placed and sized by the main window.
    Control& Caja() { return caja_; }
    void Dimensiona(int x, int y, int ancho, int alto);

    void Limpia();
    void Agrega(const std::string& linea);
    // Cuts the list back to its first `n` lines.
    void Recorta(int n);
    int Cuenta() const { return static_cast<int>(lineas_.size()); }
    const std::string& Linea(int i) const { return lineas_[i]; }
    // The line shown highlighted (-1: none); it is brought into view.
    void Selecciona(int i);
    int Seleccionada() const { return seleccion_; }
    int Primera() const { return primera_; }
    int Visibles() const;
    bool ConBarra() const;

    // The scroll bar's arrows and track are the box's parts (Control::Zonas).

    static constexpr Color ColorTexto = 0x0000C0;
    static constexpr int AnchoBarra = 17;

private:
    void Dibuja();
    void Desplaza(int primera);
    void ColocaBarra();
    // The scroll bar's thumb, as drawn and as the track's presses compare with.
    Rectangulo Pulgar() const;

    Control caja_;
    Fuente fuente_;
    const int borde_, barra_, sangria_;  // the sunken frame, the scroll bar, the text's indent
    std::vector<std::string> lineas_;
    int primera_ = 0;
    int seleccion_ = -1;
};

}  // namespace parchis

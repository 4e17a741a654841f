// The picture buttons of every window are declared as rows (name, place,
// tooltip, help topic, whether it acts now, what it does, how it is drawn)
// and made into controls of the widget layer by BotonDe; a table of them is
// a window's set of buttons, as the main window's six. A new button is one
// more row.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Superficie.h"
#include "ui/Ventana.h"

namespace parchis {

struct FilaBoton {
    std::string Nombre;   // the control's name, for tests
    Rectangulo Zona;      // from the table's origin (Coloca)
    std::string Ayuda;    // tooltip, shown while the table's tooltips are on
    int Tema = 0;         // help topic once it was pressed last
    std::function<bool()> Disponible;  // empty: always
    std::function<void()> Accion;
    std::function<void(Superficie& s, bool pulsado)> Dibuja;
    // The pressed look while it is held and when it comes up; empty: none.
    std::function<void(bool abajo)> AlMostrarPulsado;
    Color Fondo = GrisFondo;
    bool Visible = true;
};

// The button a row declares, drawn up, acting as `modo` says and wearing
// `puntero`, or `rechazo` while its row refuses it.
Control BotonDe(const FilaBoton& f, Disparo modo, PunteroControl puntero = {},
                PunteroControl rechazo = {nullptr, PunteroSistema::Prohibido});

class TablaBotones {
public:
    // Every button acts as `modo` says and wears `puntero`, or `rechazo`
    // while its row refuses it.
    TablaBotones(std::vector<FilaBoton> filas, Disparo modo, PunteroControl puntero = {},
                 PunteroControl rechazo = {nullptr, PunteroSistema::Prohibido});
    TablaBotones(const TablaBotones&) = delete;
    TablaBotones& operator=(const TablaBotones&) = delete;

    int Cuenta() const { return static_cast<int>(botones_.size()); }
    Control& Boton(int i) { return botones_[static_cast<std::size_t>(i)]; }
    const Control& Boton(int i) const { return botones_[static_cast<std::size_t>(i)]; }
    const FilaBoton& Fila(int i) const { return filas_[static_cast<std::size_t>(i)]; }

    // Appends the buttons, in row order, to a window's controls.
    void Agrega(std::vector<Control*>& controles);
    // Places the table's origin at (x, y) of the window's client area.
    void Coloca(int x, int y);
    // Draws button i up or pressed.
    void Dibuja(int i, bool pulsado);
    // The rows' tooltips on or off (the InformacionBotones setting).
    void PonAyudas(bool visibles);

private:
    std::vector<FilaBoton> filas_;
    std::vector<Control> botones_;  // never resized: the window keeps pointers to them
};

}  // namespace parchis

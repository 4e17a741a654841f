// The desktop: the stack of the program's windows on the one screen. The
// bottom window is the main window; the top one is modal and receives all
// input. It composes the stack into the screen's picture and sends only the
// rectangles that changed, shows the pointer (the application's override,
// else the own pointer of what lies under it) and the tooltips, and pumps
// events.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Pantalla.h"
#include "platform/Texto.h"
#include "resources/Pausa.h"
#include "ui/Ventana.h"

namespace parchis {

class Escritorio {
public:
    explicit Escritorio(Pantalla& pantalla, Reloj& reloj = RelojPrograma());

    Pantalla& Salida() { return pantalla_; }
    int Ancho() const { return pantalla_.Ancho(); }
    int Alto() const { return pantalla_.Alto(); }

    // Puts a window on top of the stack, or takes it off.
    void Abre(Ventana& v);
    void Cierra(Ventana& v);
    Ventana* Cima() const { return pila_.empty() ? nullptr : pila_.back(); }

    // Shows `v` modally: on top, events pumped until it sets Cerrada or the
    // end of the program is asked for; then it is taken off and the window
    // under it is activated.
    void Modal(Ventana& v);

    // Sends what changed since the last call to the screen.
    void Presenta();

    // Waits up to `milisegundos` for events and handles every one that came
    // (0: only those pending), then presents. The top window's Tic runs
    // meanwhile at the instants it asks for.
    void Atiende(int milisegundos);

    // The application-wide pointer (the screen's MousePointer): while set it
    // overrides every control's own pointer.
    void PonPunteroAplicacion(const Puntero& p);
    void PonPunteroAplicacion(PunteroSistema p);
    // Back to the default: the controls' own pointers show again.
    void PunteroNormal();

    // The end of the program was asked for (button 6, the window manager, a
    // signal). Modal windows close; the program ends at its next safe point.
    bool SalidaPedida() const { return salida_; }
    void PideSalida() { salida_ = true; }

    // Where the pointer last was, in screen pixels.
    double RatonX() const { return ratonX_; }
    double RatonY() const { return ratonY_; }

    // How long a wait with nothing to do blocks before it looks again; input
    // ends it at once, so this only sets how often an idle program wakes.
    static constexpr int EsperaInactiva = 250;  // ms

    // The tooltip after the pointer rests this long on a control that has one.
    static constexpr int EsperaAyuda = 600;  // ms
    // Whether a tooltip is shown now, and its text (for tests).
    const std::string& AyudaVisible() const { return textoAyuda_; }

private:
    void Despacha(const Evento& e);
    void ActualizaPuntero();
    void Invalida(const Rectangulo& r);
    void Compone(const Rectangulo& r);
    void MuestraAyuda();
    void QuitaAyuda();
    Control* ControlBajoRaton() const;

    struct Huella {  // what a window or control looked like when last presented
        const void* Quien;
        Rectangulo Zona;
        bool Visible;
    };

    Pantalla& pantalla_;
    Reloj& reloj_;
    std::vector<Ventana*> pila_;
    Superficie imagen_;
    std::vector<Rectangulo> sucias_;
    std::vector<Huella> huellas_;
    bool salida_ = false;

    std::optional<PunteroControl> punteroAplicacion_;
    PunteroControl punteroMostrado_{nullptr, PunteroSistema::Espera};  // forces the first update

    double ratonX_ = -1, ratonY_ = -1;
    Instante ultimoMovimiento_{};
    bool ayudaPendiente_ = false;
    std::string textoAyuda_;
    Rectangulo zonaAyuda_{};
    Superficie cajaAyuda_;
    std::optional<Fuente> fuenteAyuda_;
};

}  // namespace parchis

// A window of the program: a drawing surface with a place on the screen and
// the controls that stand on it (picture areas, buttons, images, the list
// box), each a surface of its own drawn over the window's. The desktop
// (Escritorio) keeps the windows in a stack, composes them and sends input
// to the top one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Evento.h"
#include "platform/Pantalla.h"
#include "platform/Superficie.h"
#include "resources/Pausa.h"
#include "resources/Punteros.h"

namespace parchis {

// The pointer a control wears: a picture of the program's, or one of the
// platform's (the arrow, meaning "none of its own", or the no-entry sign).
struct PunteroControl {
    const Puntero* Imagen = nullptr;
    PunteroSistema Sistema = PunteroSistema::Flecha;
    bool operator==(const PunteroControl&) const = default;
};

struct Control {
    Control() = default;
    Control(std::string nombre, int ancho, int alto, Color fondo = 0xC0C0C0)
        : Nombre(std::move(nombre)), Sup(ancho, alto, fondo) {
        Sup.PonColorFondo(fondo);
    }
    std::string Nombre;          // as the window names it, for tests
    Superficie Sup;              // its pixels
    int X = 0, Y = 0;            // top-left corner in the window's client area
    bool Visible = true;
    bool ConTransparencia = false;  // `Transparente` pixels show what lies under (the Ima_ images)
    bool Activo = true;             // takes the pointer: hit tests and its own pointer
    std::string Ayuda;              // tooltip; empty for none
    PunteroControl Puntero;         // its own pointer, shown while the application's is the default

    bool Contiene(double x, double y) const {
        return Visible && x >= X && y >= Y && x < X + Sup.Ancho() && y < Y + Sup.Alto();
    }
};

class Ventana {
public:
    // A window with a surface of its own.
    Ventana(int ancho, int alto, Color fondo);
    // A window drawing on a surface owned elsewhere (the main window's board).
    explicit Ventana(Superficie& superficie);
    virtual ~Ventana() = default;
    Ventana(const Ventana&) = delete;
    Ventana& operator=(const Ventana&) = delete;

    Superficie& Sup() { return *sup_; }
    const Superficie& Sup() const { return *sup_; }
    int Ancho() const { return sup_->Ancho(); }
    int Alto() const { return sup_->Alto(); }

    int X = 0, Y = 0;  // on the screen
    // Drawn over the surface in this order; the window does not own them.
    std::vector<Control*> Controles;

    // Centres the window on a screen of that size.
    void Centra(int anchoPantalla, int altoPantalla) {
        X = (anchoPantalla - Ancho()) / 2;
        Y = (altoPantalla - Alto()) / 2;
    }

    // The topmost visible, active control under (x, y) of the client area.
    Control* ControlEn(double x, double y) const;

    // Input, in client-area coordinates.
    virtual void Atiende(const Evento& evento) { (void)evento; }
    // Called when the window becomes the top of the stack again (a modal
    // window above it closed), and when it is first shown.
    virtual void Activa() {}
    // The window's own pointer where no control has one.
    virtual PunteroControl PunteroPropio() const { return {}; }
    // Time passing while the window is on top (a caret's blink): called by
    // the desktop's waits, which wake for the instant it returns; none: no
    // wake-up wanted.
    virtual std::optional<Instante> Tic(Instante ahora) {
        (void)ahora;
        return std::nullopt;
    }

    // A modal window ends its modal loop by setting this.
    bool Cerrada = false;

private:
    std::unique_ptr<Superficie> propia_;
    Superficie* sup_;
};

}  // namespace parchis

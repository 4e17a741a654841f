// A window of the program: a drawing surface with a place on the screen and
// the controls that stand on it (picture areas, buttons, images, the list
// box), each a surface of its own drawn over the window's. The desktop
// (Escritorio) keeps the windows in a stack, composes them and sends input
// to the top one.
//
// A control that has a click (`AlPulsar`) is a button of the widget layer:
// the desktop turns its press and release into the click, asks whether it
// may act now, shows its pointer and tooltip and sends F1 to its help topic;
// the window never sees those presses. Every other input goes to the window.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Permisos.h"
#include "platform/Colores.h"
#include "platform/Escala.h"
#include "platform/Evento.h"
#include "platform/Pantalla.h"
#include "platform/Superficie.h"
#include "resources/Duraciones.h"
#include "resources/Punteros.h"

namespace parchis {

// The pointer a control wears: a picture of the program's, or one of the
// platform's (the arrow, meaning "none of its own", or the no-entry sign).
struct PunteroControl {
    const Puntero* Imagen = nullptr;
    PunteroSistema Sistema = PunteroSistema::Flecha;
    bool operator==(const PunteroControl&) const = default;
};

// When a button's click happens.
enum class Disparo {
    ClicIzquierdo,  // pressed and released on it with the left button
    Clic,           // pressed and released on it with any button
    Pulsacion,      // as soon as any button goes down on it
};

// A part that its owner draws on a control's surface or on the window's own
// and that acts on its own, as the recorder's six buttons and the settings'
// selectors do: its click and pointer areas in the layout's pixels (the
// desktop scales them; the edges belong to it), its tooltip, whether a press
// acts now and shows the hand, and its action, run as soon as a button goes
// down on it. A press that does not act answers with its refusal's message
// through AlRehusar, where the part has one.
struct Zona {
    Rectangulo Clic, Puntero;
    std::string Ayuda;  // empty for none
    std::function<Permiso()> Permite;
    std::function<void()> AlPulsar;
    std::function<void(const Negativa&)> AlRehusar;
    PunteroControl Mano;  // worn where the press acts
    // The areas are in the owner's own pixels, not the layout's: for a part
    // of a control whose size follows the screen (the move list's scroll bar).
    bool EnPixeles = false;

    bool Contiene(const Rectangulo& r, double x, double y, const Escala& e) const {
        if (EnPixeles) return r.X <= x && x <= r.X + r.Ancho && r.Y <= y && y <= r.Y + r.Alto;
        return e(r.X) <= x && x <= e(r.X) + e(r.Ancho) && e(r.Y) <= y && y <= e(r.Y) + e(r.Alto);
    }
};

// The first of `zonas` at (x, y), by the parts' click or pointer areas.
inline const Zona* ZonaEn(const std::vector<Zona>& zonas, double x, double y, bool puntero, const Escala& e) {
    for (const Zona& z : zonas)
        if (z.Contiene(puntero ? z.Puntero : z.Clic, x, y, e)) return &z;
    return nullptr;
}

struct Control {
    Control() = default;
    Control(std::string nombre, int ancho, int alto, Color fondo = GrisFondo)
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
    int Tema = 0;                   // help topic for F1 once it was pressed last; 0: the window's

    // The widget part; a control without a click leaves its input to the window.
    std::function<void()> AlPulsar;
    Disparo Modo = Disparo::ClicIzquierdo;
    // Whether the click acts now; empty: always. Refused clicks are silent.
    std::function<bool()> Disponible;
    // The pointer worn while the click is refused.
    PunteroControl PunteroRechazo{nullptr, PunteroSistema::Prohibido};
    // The pressed look while a button is held (true) and when it comes up
    // (false); the click, if any, follows the latter.
    std::function<void(bool abajo)> AlMostrarPulsado;
    // Its own parts, in the control's coordinates; the desktop takes their
    // presses, pointer and tooltip.
    std::vector<Zona> Zonas;

    bool EsBoton() const { return static_cast<bool>(AlPulsar); }
    bool DisponibleAhora() const { return !Disponible || Disponible(); }
    // The pointer it wears now.
    PunteroControl PunteroAhora() const { return DisponibleAhora() ? Puntero : PunteroRechazo; }

    bool Contiene(double x, double y) const {
        return Visible && x >= X && y >= Y && x < X + Sup.Ancho() && y < Y + Sup.Alto();
    }
    // Its part at (x, y) of its own surface, by the part's click or pointer area.
    const Zona* ZonaEn(double x, double y, bool puntero, const Escala& e) const {
        return parchis::ZonaEn(Zonas, x, y, puntero, e);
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
    // The parts drawn on the window's own surface, in its client area; the
    // desktop takes their presses, pointer and tooltip where no control lies.
    std::vector<Zona> Zonas;

    // Input, in client-area coordinates.
    virtual void Atiende(const Evento& evento) { (void)evento; }
    // Called when the window is put on the stack and when it becomes the top
    // of the stack again (a window above it closed).
    virtual void Activa() {}
    // The window's own pointer where no control has one.
    virtual PunteroControl PunteroPropio() const { return {}; }
    // Time passing while the window is on top (a caret's blink, a pressed
    // look held for a moment, the splash's frames): called by the desktop's
    // waits, which wake for the instant it returns; none: no wake-up wanted.
    virtual std::optional<Instante> Tic(Instante ahora) {
        (void)ahora;
        return std::nullopt;
    }

    // The window ends itself: the desktop takes it off after the event or
    // step that asked for it, activates the window under it and runs the
    // callback it was opened with.
    void Cierra() { Cerrada = true; }
    bool Cerrada = false;
    // A dialog: the desktop also takes it off when the end of the program is
    // asked for (then Cerrada stays false).
    bool SeCierraAlSalir = false;

    // F1: the topic of the control pressed last (TemaFoco, kept by the
    // desktop), else the window's own; asked of AbreAyuda. A window without
    // AbreAyuda gets F1 as any other key.
    int Tema = 0;
    int TemaFoco = 0;
    std::function<void(int tema)> AbreAyuda;

private:
    std::unique_ptr<Superficie> propia_;
    Superficie* sup_;
};

}  // namespace parchis

// The desktop: the stack of the program's windows on the one screen. The
// bottom window is the main window; the top one receives all input. A
// window is pushed and gives its result back through the callback it was
// opened with once it ends itself; nothing here waits for a window. The
// desktop composes the stack into the screen's picture and sends only the
// rectangles that changed, turns presses and releases on buttons into
// clicks, sends F1 to the topic of the control pressed last, shows the
// pointer (the application's override, else the own pointer of what lies
// under it) and the tooltips. Atiende is the body of the program's loop.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Escala.h"
#include "platform/Pantalla.h"
#include "platform/Texto.h"
#include "resources/Duraciones.h"
#include "ui/Ventana.h"

namespace parchis {

class Escritorio {
public:
    explicit Escritorio(Pantalla& pantalla, Reloj& reloj = RelojPrograma());

    Pantalla& Salida() { return pantalla_; }
    int Ancho() const { return pantalla_.Ancho(); }
    int Alto() const { return pantalla_.Alto(); }
    // How much larger than at 1024 x 768 every window is drawn on this screen.
    const Escala& EscalaPantalla() const { return escala_; }

    // Puts a window on top of the stack and activates it. When it ends itself
    // (Ventana::Cierra) or, for a dialog, the end of the program is asked
    // for, it is taken off, the window under it is activated and `alCerrar`
    // runs. The first form leaves the window to its owner, which keeps it
    // alive while it is open; the second owns it and destroys it after
    // `alCerrar`.
    void Abre(Ventana& v, std::function<void()> alCerrar = {});
    Ventana& Abre(std::unique_ptr<Ventana> v, std::function<void()> alCerrar = {});
    // Takes a window off at once, as if it had ended itself.
    void Cierra(Ventana& v);
    Ventana* Cima() const { return pila_.empty() ? nullptr : pila_.back().V; }
    bool EstaAbierta(const Ventana& v) const;

    // Sends what changed since the last call to the screen. The program's
    // loop does, in Atiende and before a pause or an animation frame, and so
    // does the stack when a window comes or goes; the windows and the game
    // only draw.
    void Presenta();

    // One turn of the program's loop: waits up to `milisegundos` (or until
    // `hasta`) for events and handles every one that came (0: only those
    // pending), then presents; the top window's Tic runs meanwhile at the
    // instants it asks for. It returns early once events were handled, a
    // window closed or the top window's timed steps are over: the caller
    // then looks at the game before it waits again.
    void Atiende(int milisegundos);
    void Atiende(Instante hasta);

    // Waits `d` handling no input, as a pause or an animation frame does:
    // what comes is kept, in order, for the next Atiende. Only the end of
    // the program (the window's close, a signal) is seen at once, and it
    // ends the wait.
    void Retiene(Duracion d);

    // An event in screen coordinates, as if it had just come from the screen.
    void Despacha(const Evento& e);

    // The application-wide pointer (the screen's MousePointer): while set it
    // overrides every control's own pointer.
    void PonPunteroAplicacion(const Puntero& p);
    void PonPunteroAplicacion(PunteroSistema p);
    // Back to the default: the controls' own pointers show again.
    void PunteroNormal();

    // The end of the program was asked for (button 6, the window manager, a
    // signal). Dialogs close; the program ends at its next safe point.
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
    struct Abierta {
        Ventana* V;
        std::unique_ptr<Ventana> Propia;  // null: owned elsewhere
        std::function<void()> AlCerrar;
    };

    // The next event: first those a pause kept, then the screen's.
    bool SiguienteEvento(Evento& e, int milisegundos);
    bool AtiendeBoton(Ventana& v, const Evento& local);
    std::optional<Instante> Paso();
    void RetiraCerradas();
    void Retira(std::size_t i);
    void ActualizaPuntero();
    void Invalida(const Rectangulo& r);
    // The rectangle `r` of the screen (within one band) composed into
    // trozo_, whose row 0 is the screen's row `arriba`.
    void Compone(const Rectangulo& r, int arriba);
    void MuestraAyuda();
    // How far the shown pointer's picture reaches above and below its hot spot.
    std::pair<int, int> AlturaPuntero() const;
    void QuitaAyuda();
    Control* ControlBajoRaton() const;
    // The part at (x, y) of the window's client area, by its click or its
    // pointer area: one of the control `c` there, or with none the window's
    // own; the one under the mouse, by its pointer area.
    const Zona* ZonaEn(const Ventana& v, const Control* c, double x, double y, bool puntero) const;
    const Zona* ZonaBajoRaton(const Ventana& v, const Control* c) const;
    void PulsaZona(const Zona& z);
    // The pointer worn where the mouse is (over `c`, or the window's own
    // parts with none), and the tooltip there.
    PunteroControl PunteroDe(const Ventana& v, const Control* c) const;
    std::string AyudaBajoRaton() const;

    struct Huella {  // what a window or control looked like when last presented
        const void* Quien;
        Rectangulo Zona;
        bool Visible;
    };

    Pantalla& pantalla_;
    Reloj& reloj_;
    const Escala escala_;
    std::vector<Abierta> pila_;
    std::deque<Evento> retenidos_;  // input that came during a pause
    // Owned windows taken off, destroyed when no handler can be running in them.
    std::vector<std::unique_ptr<Ventana>> retiradas_;
    bool cerroAlguna_ = false;
    // The button the left (or any) button went down on, and its window.
    Control* pulsado_ = nullptr;
    Ventana* ventanaPulsada_ = nullptr;
    // One band of the screen's width: changed rectangles are composed a band
    // at a time and handed to the screen, which keeps the whole picture.
    Superficie trozo_;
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

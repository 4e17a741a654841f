// The screen on SDL2: one desktop-fullscreen window on display 0, drawn
// through its window surface (on X11 without a GPU: the framebuffer
// acceleration hint is off; on Wayland SDL emulates the surface), with
// SDL's events turned into the program's own, the pointers, and SIGTERM,
// SIGHUP and SIGINT turned into one Cierra event each.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/Pantalla.h"
#include "platform/SdlCursor.h"

struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;
union SDL_Event;

namespace parchis {

// No display to open (no X server or Wayland compositor, SDL cannot start). what()
// is the one line main prints before it exits; Detalle() is SDL's own reason.
class ErrorPantalla : public std::runtime_error {
public:
    explicit ErrorPantalla(std::string detalle);
    const std::string& Detalle() const { return detalle_; }

private:
    std::string detalle_;
};

// SDL's video started on the display, before any window: enough to know
// that there is one and how large display 0 is. Throws ErrorPantalla when
// there is no display.
class VideoSdl {
public:
    VideoSdl();
    ~VideoSdl();
    VideoSdl(const VideoSdl&) = delete;
    VideoSdl& operator=(const VideoSdl&) = delete;

    int Ancho() const { return limites_[2]; }
    int Alto() const { return limites_[3]; }
    // Display 0's bounds: x, y, width, height.
    const int* Limites() const { return limites_; }

private:
    int limites_[4] = {0, 0, 0, 0};
};

class PantallaSdl final : public Pantalla {
public:
    // Opens the window with `icono` (XRGB with Transparente pixels; empty:
    // no icon) on `video`, which outlives it, or on a video of its own.
    // Throws ErrorPantalla when there is no display.
    PantallaSdl(const VideoSdl& video, const Superficie& icono);
    explicit PantallaSdl(const Superficie& icono);
    ~PantallaSdl() override;
    PantallaSdl(const PantallaSdl&) = delete;
    PantallaSdl& operator=(const PantallaSdl&) = delete;

    int Ancho() const override { return ancho_; }
    int Alto() const override { return alto_; }

    void Pon(const Superficie& fuente, int fx, int fy, int ancho, int alto, int x, int y) override;
    void Envia(std::span<const Rectangulo> zonas) override;
    bool Negra() const override { return negra_; }

    // Key presses: letters (shift and caps lock give capitals), digits,
    // space, punctuation and the layout's Latin-1 keys come as Tecla with the
    // character's Latin-1 code, as do Enter (13), Escape (27), Backspace (8)
    // and Tab (9); F1, Left, Right, Home, End and Delete as Especial; other
    // keys not at all. While text input is on, a key that types is followed
    // by its Texto event, and its Tecla carries the character that Texto
    // holds (so shift + 1 gives "!" on the layout that has it).
    bool EsperaEvento(Evento& evento, int milisegundos) override;

    void PonPuntero(const std::string& clave, const Superficie& imagen, int x, int y) override;
    void PonPuntero(PunteroSistema puntero) override;
    void EntradaTexto(bool activa) override;
    void Minimiza() override;
    void AlFrente() override;

    // Wakes the thread that waits in EsperaEvento, from any thread; there
    // AlDespertar runs, and the wait goes on. Safe from the moment the
    // screen is made until it is destroyed.
    void Despierta();
    std::function<void()> AlDespertar;
    // Runs after AlDespertar on each wake; when it returns true the wait
    // ends with an event of no kind (TipoEvento::Ninguno), so that the loop
    // looks at the game again (a guest's order to hand on).
    std::function<bool()> TrasDespertar;

    SDL_Window* VentanaSdl() const { return ventana_; }

private:
    void Abre(const VideoSdl& video, const Superficie& icono);
    bool Traduce(const SDL_Event& sdl, Evento& evento);
    void RecuperaSuperficie();

    std::unique_ptr<VideoSdl> videoPropio_;
    std::uint32_t tipoDespierta_ = 0;  // SDL's event type for Despierta

    SDL_Window* ventana_ = nullptr;
    SDL_Surface* superficie_ = nullptr;  // the window's; SDL owns it
    // Touches every page of a new window surface while the program builds
    // its first window: a full-screen surface is tens of megabytes of fresh
    // memory, and faulting it in is most of the first frame's cost.
    std::thread prepara_;
    void EsperaPreparada();
    int ancho_ = 0, alto_ = 0;
    bool textoActivo_ = false;
    bool exponePendiente_ = false;
    bool negra_ = false;  // the window shows its black ground and nothing was sent yet
    std::vector<SDL_Rect> rectangulos_;
    std::optional<CursoresSdl> cursores_;  // freed before the window goes
};

// Copies the rectangle `zona` of `origen` to (x, y) of `destino`,
// converting to its pixel format, both clipped; returns the rectangle of
// `destino` written (width or height 0 when nothing).
Rectangulo CopiaEnSuperficieSdl(const Superficie& origen, Rectangulo zona, SDL_Surface* destino, int x, int y);
// To the same place.
inline Rectangulo CopiaEnSuperficieSdl(const Superficie& origen, Rectangulo zona, SDL_Surface* destino) {
    return CopiaEnSuperficieSdl(origen, zona, destino, zona.X, zona.Y);
}

}  // namespace parchis

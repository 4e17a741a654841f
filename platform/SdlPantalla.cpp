#include "platform/SdlPantalla.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstring>

#include "platform/Idioma.h"
#include "platform/SdlTeclas.h"

#ifdef PARCHIS_CON_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

namespace parchis {
namespace {

// Set by the handlers; EsperaEvento turns it into one Cierra.
volatile std::sig_atomic_t senalRecibida = 0;

void AnotaSenal(int) { senalRecibida = 1; }

constexpr int Senales[] = {SIGTERM, SIGHUP, SIGINT};
struct sigaction anteriores[std::size(Senales)];

void InstalaSenales() {
    struct sigaction accion {};
    accion.sa_handler = AnotaSenal;
    sigemptyset(&accion.sa_mask);
    // Restarted so that file writes elsewhere never see EINTR; the event
    // wait returns anyway, and is sliced besides.
    accion.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(Senales); ++i) sigaction(Senales[i], &accion, &anteriores[i]);
}

void RestauraSenales() {
    for (std::size_t i = 0; i < std::size(Senales); ++i) sigaction(Senales[i], &anteriores[i], nullptr);
}

int BotonDe(Uint8 boton) {
    switch (boton) {
        case SDL_BUTTON_LEFT: return BotonIzquierdo;
        case SDL_BUTTON_RIGHT: return BotonDerecho;
        case SDL_BUTTON_MIDDLE: return BotonCentral;
        default: return 0;
    }
}

int BotonesDe(Uint32 estado) {
    return ((estado & SDL_BUTTON_LMASK) ? BotonIzquierdo : 0) | ((estado & SDL_BUTTON_RMASK) ? BotonDerecho : 0) |
           ((estado & SDL_BUTTON_MMASK) ? BotonCentral : 0);
}

// Sets the X window's background to black; false elsewhere (another
// video driver, no Xlib in the build).
bool PonFondoNegro(SDL_Window* ventana) {
#ifdef PARCHIS_CON_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(ventana, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* pantalla = info.info.x11.display;
    XSetWindowBackground(pantalla, info.info.x11.window, BlackPixel(pantalla, DefaultScreen(pantalla)));
    return true;
#else
    (void)ventana;
    return false;
#endif
}

// A longer wait is cut into slices this long, so that a signal is seen
// even by a driver whose wait a signal does not interrupt.
constexpr int TrozoEspera = 250;  // ms

}  // namespace

ErrorPantalla::ErrorPantalla(std::string detalle)
    : std::runtime_error(TraduceTexto("parchis: no se puede abrir la pantalla (¿falta la variable DISPLAY o WAYLAND_DISPLAY?)")),
      detalle_(std::move(detalle)) {}

namespace {

// Drivers that show a window surface by themselves. Elsewhere (Wayland)
// SDL can only emulate one through a renderer.
bool SuperficiePropia(const char* driver) {
    return driver && (SDL_strcmp(driver, "x11") == 0 || SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

}  // namespace

VideoSdl::VideoSdl() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Closing the window is reported once, as its own close event.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The help's browser taking the focus leaves the board where it is.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // A fullscreen window has no frame to decorate: libdecor and its
    // plugins are not worth loading on Wayland.
    SDL_SetHint(SDL_HINT_VIDEO_WAYLAND_ALLOW_LIBDECOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw ErrorPantalla(SDL_GetError());
    const char* driver = SDL_GetCurrentVideoDriver();
    // Without a display SDL falls back on drivers that show nothing, and the
    // game would run unseen. Those are only taken when asked for by name.
    if (!SDL_getenv("SDL_VIDEODRIVER") && driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw ErrorPantalla(std::string("solo hay el controlador de vídeo ") + driver);
    }
    // All drawing is our own: where the driver has a surface of its own,
    // this keeps SDL from loading an OpenGL stack just to show one. Read
    // when the window's surface is first asked for.
    if (SuperficiePropia(driver)) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Rect limites;
    if (SDL_GetDisplayBounds(0, &limites) != 0) {
        std::string detalle = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw ErrorPantalla(std::move(detalle));
    }
    limites_[0] = limites.x, limites_[1] = limites.y, limites_[2] = limites.w, limites_[3] = limites.h;
}

VideoSdl::~VideoSdl() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

PantallaSdl::PantallaSdl(const Superficie& icono) : videoPropio_(std::make_unique<VideoSdl>()) { Abre(*videoPropio_, icono); }

PantallaSdl::PantallaSdl(const VideoSdl& video, const Superficie& icono) { Abre(video, icono); }

void PantallaSdl::Abre(const VideoSdl& video, const Superficie& icono) {
    tipoDespierta_ = SDL_RegisterEvents(1);
    // Desktop fullscreen is asked of the window manager or compositor; a
    // window only the screen's size is placed as any other. Not also
    // borderless: weston's XWayland window manager takes a borderless window
    // of the output's size for an old-style fullscreen one and ends up
    // placing it as an ordinary window, below its panel.
    const int* limites = video.Limites();
    ventana_ = SDL_CreateWindow("Parchís", limites[0], limites[1], limites[2], limites[3],
                                SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_HIDDEN);
    if (ventana_) {
        // On X the window's ground is black, so the server paints it at once
        // when it is mapped and wherever it is uncovered; the first frame
        // then sends only what is drawn on it.
        negra_ = PonFondoNegro(ventana_);
        // From the moment the window shows, an end asked for by a signal is
        // an end of the program's own, never the default one that kills it.
        InstalaSenales();
        SDL_ShowWindow(ventana_);
        superficie_ = SDL_GetWindowSurface(ventana_);
    }
    if (!superficie_) {
        std::string detalle = SDL_GetError();
        if (ventana_) {
            RestauraSenales();
            SDL_DestroyWindow(ventana_);
        }
        throw ErrorPantalla(std::move(detalle));
    }
    ancho_ = limites[2];
    alto_ = limites[3];

    if (icono.Ancho() > 0 && icono.Alto() > 0) {
        std::vector<std::uint32_t> argb = icono.Argb();
        if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), icono.Ancho(), icono.Alto(), 32,
                                                                icono.Ancho() * 4, SDL_PIXELFORMAT_ARGB8888)) {
            SDL_SetWindowIcon(ventana_, s);
            SDL_FreeSurface(s);
        }
    }
    // SDL starts with text input on; only a text field with the focus wants it.
    SDL_StopTextInput();
    cursores_.emplace();
    if (superficie_->pixels)
        prepara_ = std::thread([datos = superficie_->pixels, bytes = static_cast<std::size_t>(superficie_->pitch) * superficie_->h] {
            std::memset(datos, 0, bytes);
        });
}

PantallaSdl::~PantallaSdl() {
    EsperaPreparada();
    RestauraSenales();
    cursores_.reset();
    SDL_DestroyWindow(ventana_);
}

void PantallaSdl::EsperaPreparada() {
    if (prepara_.joinable()) prepara_.join();
}

void PantallaSdl::RecuperaSuperficie() {
    EsperaPreparada();
    superficie_ = SDL_GetWindowSurface(ventana_);
}

Rectangulo CopiaEnSuperficieSdl(const Superficie& origen, Rectangulo zona, SDL_Surface* destino, int x, int y) {
    if (!destino || !destino->pixels) return {};
    // The source rectangle clipped to the source, then its image clipped to
    // the target, in 64 bits so that no sum overflows.
    std::int64_t fx0 = zona.X, fy0 = zona.Y;
    std::int64_t fx1 = fx0 + std::max(zona.Ancho, 0), fy1 = fy0 + std::max(zona.Alto, 0);
    const std::int64_t dx = std::int64_t{x} - zona.X, dy = std::int64_t{y} - zona.Y;
    fx0 = std::max<std::int64_t>({fx0, 0, -dx});
    fy0 = std::max<std::int64_t>({fy0, 0, -dy});
    fx1 = std::min<std::int64_t>({fx1, origen.Ancho(), destino->w - dx});
    fy1 = std::min<std::int64_t>({fy1, origen.Alto(), destino->h - dy});
    if (fx1 <= fx0 || fy1 <= fy0) return {};
    const int ancho = static_cast<int>(fx1 - fx0), alto = static_cast<int>(fy1 - fy0);
    const Rectangulo r{static_cast<int>(fx0 + dx), static_cast<int>(fy0 + dy), ancho, alto};

    const bool bloquea = SDL_MUSTLOCK(destino);
    if (bloquea && SDL_LockSurface(destino) != 0) return {};
    const Color* fuente = origen.Fila(static_cast<int>(fy0)) + fx0;
    auto* dato = static_cast<std::uint8_t*>(destino->pixels) + static_cast<std::ptrdiff_t>(r.Y) * destino->pitch +
                 static_cast<std::ptrdiff_t>(r.X) * destino->format->BytesPerPixel;
    if (destino->format->format == SDL_PIXELFORMAT_RGB888) {
        // The raster's own layout: rows straight across.
        for (int f = 0; f < alto; ++f)
            std::memcpy(dato + static_cast<std::ptrdiff_t>(f) * destino->pitch, fuente + static_cast<std::ptrdiff_t>(f) * origen.Ancho(),
                        static_cast<std::size_t>(ancho) * 4);
    } else {
        SDL_ConvertPixels(ancho, alto, SDL_PIXELFORMAT_RGB888, fuente, origen.Ancho() * 4, destino->format->format, dato,
                          destino->pitch);
    }
    if (bloquea) SDL_UnlockSurface(destino);
    return r;
}

void PantallaSdl::Pon(const Superficie& fuente, int fx, int fy, int ancho, int alto, int x, int y) {
    if (!superficie_) RecuperaSuperficie();
    EsperaPreparada();
    CopiaEnSuperficieSdl(fuente, {fx, fy, ancho, alto}, superficie_, x, y);
}

void PantallaSdl::Envia(std::span<const Rectangulo> zonas) {
    negra_ = false;
    if (!superficie_) return;
    rectangulos_.clear();
    for (const Rectangulo& z : zonas)
        if (const Rectangulo r = Interseccion(z, {0, 0, superficie_->w, superficie_->h}); r.Ancho > 0)
            rectangulos_.push_back(SDL_Rect{r.X, r.Y, r.Ancho, r.Alto});
    if (rectangulos_.empty()) return;
    if (SDL_UpdateWindowSurfaceRects(ventana_, rectangulos_.data(), static_cast<int>(rectangulos_.size())) != 0) {
        // The surface went away under us (a resize not yet seen as an
        // event): fetch a new one and have everything sent again.
        superficie_ = nullptr;
        exponePendiente_ = true;
    }
}

bool PantallaSdl::EsperaEvento(Evento& evento, int milisegundos) {
    const Uint64 fin = SDL_GetTicks64() + static_cast<Uint64>(std::max(0, milisegundos));
    SDL_Event sdl;
    while (true) {
        if (senalRecibida) {
            senalRecibida = 0;
            evento = Evento{};
            evento.Tipo = TipoEvento::Cierra;
            return true;
        }
        if (exponePendiente_) {
            exponePendiente_ = false;
            evento = Evento{};
            evento.Tipo = TipoEvento::Expone;
            return true;
        }
        const Uint64 ahora = SDL_GetTicks64();
        const int trozo = ahora >= fin ? 0 : static_cast<int>(std::min<Uint64>(fin - ahora, TrozoEspera));
        const bool hay = trozo > 0 ? SDL_WaitEventTimeout(&sdl, trozo) != 0 : SDL_PollEvent(&sdl) != 0;
        if (hay) {
            if (Traduce(sdl, evento)) return true;
        } else if (trozo == 0) {
            return false;
        }
    }
}

bool PantallaSdl::Traduce(const SDL_Event& sdl, Evento& evento) {
    evento = Evento{};
    if (tipoDespierta_ != static_cast<std::uint32_t>(-1) && sdl.type == tipoDespierta_) {
        if (AlDespertar) AlDespertar();
        return TrasDespertar && TrasDespertar();
    }
    using T = TipoEvento;
    switch (sdl.type) {
        case SDL_QUIT: evento.Tipo = T::Cierra; return true;
        case SDL_WINDOWEVENT:
            switch (sdl.window.event) {
                case SDL_WINDOWEVENT_CLOSE: evento.Tipo = T::Cierra; return true;
                case SDL_WINDOWEVENT_LEAVE: evento.Tipo = T::Sale; return true;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_EXPOSED:
                    RecuperaSuperficie();
                    evento.Tipo = T::Expone;
                    return true;
                default: return false;
            }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            evento.Boton = BotonDe(sdl.button.button);
            if (evento.Boton == 0) return false;
            evento.Tipo = sdl.type == SDL_MOUSEBUTTONDOWN ? T::Pulsa : T::Suelta;
            evento.X = sdl.button.x;
            evento.Y = sdl.button.y;
            evento.Mayusculas = MayusculasSdl(static_cast<Uint16>(SDL_GetModState()));
            return true;
        case SDL_MOUSEMOTION:
            evento.Tipo = T::Mueve;
            evento.X = sdl.motion.x;
            evento.Y = sdl.motion.y;
            evento.Boton = BotonesDe(sdl.motion.state);
            evento.Mayusculas = MayusculasSdl(static_cast<Uint16>(SDL_GetModState()));
            return true;
        case SDL_KEYDOWN: {
            // SDL queues a key's text right behind its press.
            SDL_Event siguiente;
            const char* texto = nullptr;
            if (textoActivo_ && SDL_PeepEvents(&siguiente, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
                siguiente.type == SDL_TEXTINPUT)
                texto = siguiente.text.text;
            return TraduceTecla(sdl.key.keysym, texto, evento);
        }
        case SDL_TEXTINPUT:
            if (sdl.text.text[0] == '\0') return false;
            evento.Tipo = T::Texto;
            evento.Texto = sdl.text.text;
            return true;
        default: return false;
    }
}

void PantallaSdl::PonPuntero(const std::string& clave, const Superficie& imagen, int x, int y) {
    if (SDL_Cursor* c = cursores_->Cursor(clave, imagen, x, y)) SDL_SetCursor(c);
}

void PantallaSdl::PonPuntero(PunteroSistema puntero) {
    SDL_Cursor* c = puntero == PunteroSistema::Espera      ? cursores_->Espera()
                    : puntero == PunteroSistema::Prohibido ? cursores_->Prohibido()
                                                           : SDL_GetDefaultCursor();
    if (c) SDL_SetCursor(c);
}

void PantallaSdl::EntradaTexto(bool activa) {
    textoActivo_ = activa;
    if (activa) SDL_StartTextInput();
    else SDL_StopTextInput();
}

void PantallaSdl::Minimiza() { SDL_MinimizeWindow(ventana_); }

void PantallaSdl::AlFrente() {
    // Minimised (on X the window manager unmapped it): restoring maps it
    // again; then it goes above the other windows and asks for the focus.
    if (SDL_GetWindowFlags(ventana_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(ventana_);
    if (SDL_GetWindowFlags(ventana_) & SDL_WINDOW_HIDDEN) SDL_ShowWindow(ventana_);
    SDL_RaiseWindow(ventana_);
}

void PantallaSdl::Despierta() {
    if (tipoDespierta_ == static_cast<std::uint32_t>(-1)) return;
    SDL_Event e{};
    e.type = tipoDespierta_;
    SDL_PushEvent(&e);
}

}  // namespace parchis

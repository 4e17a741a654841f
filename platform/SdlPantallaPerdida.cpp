#include "platform/SdlPantallaPerdida.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#ifdef PARCHIS_CON_X11
#include <X11/Xlib.h>

#include "platform/Idioma.h"
#endif

namespace parchis {

namespace {

std::function<void()>& Gancho() {
    static std::function<void()> gancho;
    return gancho;
}

#ifdef PARCHIS_CON_X11
int ConexionRota(Display*) {
    static bool dentro = false;
    if (!dentro) {
        dentro = true;
        std::fputs(TraduceTexto("parchis: se ha perdido la conexión con la pantalla\n"), stderr);
        if (Gancho()) Gancho()();
    }
    // Nothing may run after this: no destructor, no exit handler would find
    // the display, and the process is not in a state to clean up.
    std::_Exit(1);
}
#endif

}  // namespace

void AlPerderPantalla(std::function<void()> gancho) { Gancho() = std::move(gancho); }

void VigilaPantalla(SDL_Window* ventana) {
#ifdef PARCHIS_CON_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (ventana && SDL_GetWindowWMInfo(ventana, &info) && info.subsystem == SDL_SYSWM_X11)
        XSetIOErrorHandler(ConexionRota);
#else
    (void)ventana;
#endif
}

}  // namespace parchis

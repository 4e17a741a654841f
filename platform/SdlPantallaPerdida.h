// The display going away under the program: the X server ended, a session
// was closed that way, a remote display broke. Xlib then calls its I/O
// error handler, which must not return; here it runs the program's hook
// (to keep the game) and ends the process with status 1. Other video
// drivers get nothing.
#pragma once

#include <functional>

struct SDL_Window;

namespace parchis {

// What to do before the end; an empty function removes it. Runs at most once,
// on the thread that was talking to the display.
void AlPerderPantalla(std::function<void()> gancho);

// Installs the handler when `ventana` is shown through X11 (after SDL has
// opened it, so that the handler is ours and not SDL's).
void VigilaPantalla(SDL_Window* ventana);

}  // namespace parchis

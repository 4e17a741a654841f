// SDL colour cursors made from the program's pointers, each built once and
// kept until the set is destroyed (after the window that shows them).
#pragma once

#include <map>
#include <string>

#include "resources/Punteros.h"

struct SDL_Cursor;

namespace parchis {

class CursoresSdl {
public:
    CursoresSdl() = default;
    ~CursoresSdl();
    CursoresSdl(const CursoresSdl&) = delete;
    CursoresSdl& operator=(const CursoresSdl&) = delete;

    // The cursor for the pointer, with its hot spot; nullptr when SDL
    // cannot make one (no video), which the caller treats as "no change".
    SDL_Cursor* Cursor(const Puntero& puntero);
    // The platform's hourglass and no-entry sign.
    SDL_Cursor* Espera();
    SDL_Cursor* Prohibido();

private:
    std::map<std::string, SDL_Cursor*> cursores_;
    SDL_Cursor* espera_ = nullptr;
    SDL_Cursor* prohibido_ = nullptr;
};

}  // namespace parchis

// SDL colour cursors made from pictures, each built once per name and kept
// until the set is destroyed (after the window that shows them).
#pragma once

#include <map>
#include <string>

#include "platform/Superficie.h"

struct SDL_Cursor;

namespace parchis {

class CursoresSdl {
public:
    CursoresSdl() = default;
    ~CursoresSdl();
    CursoresSdl(const CursoresSdl&) = delete;
    CursoresSdl& operator=(const CursoresSdl&) = delete;

    // The cursor named `nombre`: the picture (`Transparente` around the
    // shape) with its hot spot at (x, y), made on the first call for that
    // name; later calls return it whatever picture they pass. nullptr when
    // SDL cannot make one (no video), which the caller treats as "no change".
    SDL_Cursor* Cursor(const std::string& nombre, const Superficie& imagen, int x, int y);
    // The platform's hourglass and no-entry sign.
    SDL_Cursor* Espera();
    SDL_Cursor* Prohibido();

private:
    std::map<std::string, SDL_Cursor*> cursores_;
    SDL_Cursor* espera_ = nullptr;
    SDL_Cursor* prohibido_ = nullptr;
};

}  // namespace parchis

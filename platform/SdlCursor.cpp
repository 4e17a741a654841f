/*
 * Builds SDL cursors on first request and hands out the same pointer afterwards; the set keeps
 * ownership, so callers must not free what they get.
 */
#include "platform/SdlCursor.h"

#include <SDL.h>

#include <vector>

namespace parchis {

CursoresSdl::~CursoresSdl() {
    for (auto& [nombre, cursor] : cursores_)
        if (cursor) SDL_FreeCursor(cursor);
    if (espera_) SDL_FreeCursor(espera_);
    if (prohibido_) SDL_FreeCursor(prohibido_);
}

SDL_Cursor* CursoresSdl::Cursor(const std::string& nombre, const Superficie& imagen, int x, int y) {
    auto it = cursores_.find(nombre);
    if (it != cursores_.end()) return it->second;
    // The SDL surface borrows these pixels instead of copying them, so the vector must outlive it;
    // rows are packed, 32 pixels making a pitch of 128 bytes.
    std::vector<std::uint32_t> argb = imagen.Argb();
    SDL_Surface* superficie = SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), imagen.Ancho(), imagen.Alto(), 32,
                                                                 imagen.Ancho() * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Cursor* cursor = nullptr;
    if (superficie) {
        cursor = SDL_CreateColorCursor(superficie, x, y);
        SDL_FreeSurface(superficie);
    }
    // A failure is not stored, so the next call for that name tries again.
    if (cursor) cursores_[nombre] = cursor;
    return cursor;
}

SDL_Cursor* CursoresSdl::Espera() {
    if (!espera_) espera_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    return espera_;
}

SDL_Cursor* CursoresSdl::Prohibido() {
    if (!prohibido_) prohibido_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_NO);
    return prohibido_;
}

}  // namespace parchis

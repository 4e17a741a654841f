#include "platform/SdlSonido.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/ControladoresAudio.h"

namespace parchis {

namespace {
constexpr int FrecuenciaDispositivo = 22050;
constexpr int Canal = 0;
}  // namespace

SalidaSdl::SalidaSdl() {
    const char* pedido = SDL_getenv("SDL_AUDIODRIVER");
    const bool porNombre = pedido && *pedido;
    for (const std::string& nombre : ControladoresAudio(EntornoSonidoReal())) {
        // The hint names the one driver SDL may start; the user's variable
        // already does.
        if (!porNombre) SDL_SetHint(SDL_HINT_AUDIODRIVER, nombre.c_str());
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) continue;
        if (Mix_OpenAudio(FrecuenciaDispositivo, AUDIO_S16SYS, 1, 512) == 0) {
            sdl_ = abierta_ = true;
            Mix_AllocateChannels(1);
            return;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

SalidaSdl::~SalidaSdl() {
    if (abierta_) {
        Mix_HaltChannel(-1);
        if (trozo_) Mix_FreeChunk(trozo_);
        Mix_CloseAudio();
    }
    if (sdl_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SalidaSdl::Toca(int clip, const std::vector<std::uint8_t>& wave) {
    if (!abierta_) return;
    // The newest clip wins: stop the one sounding before its data go.
    Mix_HaltChannel(Canal);
    if (trozo_) {
        Mix_FreeChunk(trozo_);
        trozo_ = nullptr;
        clip_ = 0;
    }
    SDL_RWops* flujo = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
    if (!flujo) return;
    trozo_ = Mix_LoadWAV_RW(flujo, 1);
    if (!trozo_) return;
    if (Mix_PlayChannelTimed(Canal, trozo_, 0, -1) == Canal) clip_ = clip;
}

int SalidaSdl::Sonando() const {
    if (!abierta_ || !trozo_) return 0;
    return Mix_Playing(Canal) && Mix_GetChunk(Canal) == trozo_ ? clip_ : 0;
}

std::unique_ptr<SalidaSonido> AbreSalidaSonido() {
    auto sdl = std::make_unique<SalidaSdl>();
    if (sdl->Abierta()) return sdl;
    return std::make_unique<SalidaMuda>();
}

}  // namespace parchis

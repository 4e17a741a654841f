#include "platform/SdlSonido.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <optional>
#include <type_traits>

#include "platform/ControladoresAudio.h"

namespace parchis {

// The SDL2_mixer functions the player calls, found in the library at run time.
struct Mezclador {
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_GetChunk) GetChunk = nullptr;
};

namespace {
constexpr int FrecuenciaDispositivo = 22050;
constexpr int Canal = 0;

// SDL2_mixer is loaded when the device is first opened, not with the
// program: it brings some sixty libraries of its own (decoders, a
// synthesiser, sound servers), and loading them all would come before the
// first frame. Its soname is that of every SDL2_mixer 2.x.
constexpr const char* BibliotecaMezclador = "libSDL2_mixer-2.0.so.0";

// The library's functions, or none when it cannot be loaded (then the
// program is silent). Loaded once and kept for the process.
const Mezclador* CargaMezclador() {
    static const std::optional<Mezclador> mezclador = []() -> std::optional<Mezclador> {
        void* objeto = SDL_LoadObject(BibliotecaMezclador);
        if (!objeto) return std::nullopt;
        Mezclador m;
        bool completo = true;
        const auto carga = [&](auto& funcion, const char* nombre) {
            funcion = reinterpret_cast<std::remove_reference_t<decltype(funcion)>>(SDL_LoadFunction(objeto, nombre));
            completo = completo && funcion;
        };
        carga(m.OpenAudio, "Mix_OpenAudio");
        carga(m.AllocateChannels, "Mix_AllocateChannels");
        carga(m.HaltChannel, "Mix_HaltChannel");
        carga(m.FreeChunk, "Mix_FreeChunk");
        carga(m.CloseAudio, "Mix_CloseAudio");
        carga(m.LoadWAV_RW, "Mix_LoadWAV_RW");
        carga(m.PlayChannelTimed, "Mix_PlayChannelTimed");
        carga(m.Playing, "Mix_Playing");
        carga(m.GetChunk, "Mix_GetChunk");
        if (!completo) {
            SDL_UnloadObject(objeto);
            return std::nullopt;
        }
        return m;
    }();
    return mezclador ? &*mezclador : nullptr;
}
}  // namespace

SalidaSdl::SalidaSdl() : mix_(CargaMezclador()) {
    if (!mix_) return;
    const char* pedido = SDL_getenv("SDL_AUDIODRIVER");
    const bool porNombre = pedido && *pedido;
    const char* carpetaPipewire = SDL_getenv("PIPEWIRE_RUNTIME_DIR");
    const bool pipewire =
        !porNombre && HayServidorPipewire(SDL_getenv("PIPEWIRE_REMOTE"), carpetaPipewire ? carpetaPipewire : SDL_getenv("XDG_RUNTIME_DIR"));
    for (const std::string& nombre : ControladoresAudio(pedido, pipewire, !porNombre && HayReproduccionAlsa())) {
        // The hint names the one driver SDL may start; the user's variable
        // already does.
        if (!porNombre) SDL_SetHint(SDL_HINT_AUDIODRIVER, nombre.c_str());
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) continue;
        if (mix_->OpenAudio(FrecuenciaDispositivo, AUDIO_S16SYS, 1, 512) == 0) {
            sdl_ = abierta_ = true;
            mix_->AllocateChannels(1);
            return;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

SalidaSdl::~SalidaSdl() {
    if (abierta_) {
        mix_->HaltChannel(-1);
        if (trozo_) mix_->FreeChunk(trozo_);
        mix_->CloseAudio();
    }
    if (sdl_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SalidaSdl::Toca(int clip, const std::vector<std::uint8_t>& wave) {
    if (!abierta_) return;
    // The newest clip wins: stop the one sounding before its data go.
    mix_->HaltChannel(Canal);
    if (trozo_) {
        mix_->FreeChunk(trozo_);
        trozo_ = nullptr;
        clip_ = 0;
    }
    SDL_RWops* flujo = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
    if (!flujo) return;
    trozo_ = mix_->LoadWAV_RW(flujo, 1);
    if (!trozo_) return;
    if (mix_->PlayChannelTimed(Canal, trozo_, 0, -1) == Canal) clip_ = clip;
}

int SalidaSdl::Sonando() const {
    if (!abierta_ || !trozo_) return 0;
    return mix_->Playing(Canal) && mix_->GetChunk(Canal) == trozo_ ? clip_ : 0;
}

std::unique_ptr<SalidaSonido> AbreSalidaSonido() {
    auto sdl = std::make_unique<SalidaSdl>();
    if (sdl->Abierta()) return sdl;
    return std::make_unique<SalidaMuda>();
}

}  // namespace parchis

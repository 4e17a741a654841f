// The clip player on SDL2_mixer: one mixing channel, so a new clip halts the
// one sounding; the device is opened at 22050 Hz. Without an audio device
// (a server, CI) it stays silent, never an error.
#pragma once

#include <memory>

#include "platform/SalidaSonido.h"

struct Mix_Chunk;

namespace parchis {

class SalidaSdl final : public SalidaSonido {
public:
    SalidaSdl();
    ~SalidaSdl() override;
    SalidaSdl(const SalidaSdl&) = delete;
    SalidaSdl& operator=(const SalidaSdl&) = delete;

    void Toca(int clip, const std::vector<std::uint8_t>& wave) override;
    int Sonando() const override;
    // Whether a device could be opened.
    bool Abierta() const { return abierta_; }

private:
    bool sdl_ = false;
    bool abierta_ = false;
    Mix_Chunk* trozo_ = nullptr;
    int clip_ = 0;
};

// The program's player: SDL2_mixer, silent when there is no device.
std::unique_ptr<SalidaSonido> AbreSalidaSonido();

}  // namespace parchis

// TocaSonido: plays one clip from memory in the background, one at a time.
// The playing itself is a back end (SDL2_mixer in the program, a recorder of
// calls in tests); this layer decides what is played and keeps the clip's
// data alive while it sounds.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace parchis {

// Something that plays WAVE data on one channel. `Toca` halts whatever is
// sounding and starts the new clip; failures are silent.
class SalidaSonido {
public:
    virtual ~SalidaSonido() = default;
    virtual void Toca(int clip, const std::vector<std::uint8_t>& wave) = 0;
    // The clip sounding now, 0 when none.
    virtual int Sonando() const = 0;
};

// A back end that plays nothing (no audio device).
class SalidaMuda final : public SalidaSonido {
public:
    void Toca(int, const std::vector<std::uint8_t>&) override {}
    int Sonando() const override { return 0; }
};

class Sonido {
public:
    // `atiendeEventos` lets the interface handle pending events once after a
    // clip starts; it may be empty.
    Sonido(std::unique_ptr<SalidaSonido> salida, std::function<void()> atiendeEventos = {});

    // Clip n (1..19) when `ajusteSonido` (the setting `Sonido`) is 1; any
    // other setting plays nothing and changes nothing. An unknown clip
    // number is not heard.
    void TocaSonido(int n, int ajusteSonido);

    // The clip last started (SonidoActual), 0 before the first.
    int SonidoActual() const { return actual_; }
    const SalidaSonido& Salida() const { return *salida_; }

private:
    std::unique_ptr<SalidaSonido> salida_;
    std::function<void()> atiendeEventos_;
    int actual_ = 0;
};

}  // namespace parchis

// TocaSonido: plays one clip from memory in the background, one at a time.
// The playing itself is a back end (SDL2_mixer in the program, a recorder of
// calls in tests); this layer decides what is played and keeps the clip's
// data alive while it sounds.
#pragma once

#include <memory>

#include "platform/SalidaSonido.h"

namespace parchis {

class Sonido {
public:
    // Starting a clip never waits and never handles events.
    explicit Sonido(std::unique_ptr<SalidaSonido> salida);

    // Clip n (1..19) when `ajusteSonido` (the setting `Sonido`) is 1; any
    // other setting plays nothing and changes nothing. An unknown clip
    // number is not heard.
    void TocaSonido(int n, int ajusteSonido);

    // The clip last started (SonidoActual), 0 before the first.
    int SonidoActual() const { return actual_; }
    const SalidaSonido& Salida() const { return *salida_; }
    // A back end opened later takes over (the program opens its audio
    // device once the splash shows, not before).
    void CambiaSalida(std::unique_ptr<SalidaSonido> salida) {
        salida_ = salida ? std::move(salida) : std::make_unique<SalidaMuda>();
    }

private:
    std::unique_ptr<SalidaSonido> salida_;
    int actual_ = 0;
};

}  // namespace parchis

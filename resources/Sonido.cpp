/*
 * Looks up a clip's bytes and hands them to an output that is never null, since SalidaMuda
 * replaces a missing one.
 */
#include "resources/Sonido.h"

#include <utility>

#include "resources/Clips.h"

namespace parchis {

Sonido::Sonido(std::unique_ptr<SalidaSonido> salida)
    : salida_(salida ? std::move(salida) : std::make_unique<SalidaMuda>()) {}

void Sonido::TocaSonido(int n, int ajusteSonido) {
    if (ajusteSonido != 1) return;  // the setting is 1 (on) or 2 (off)
    const std::vector<std::uint8_t>& wave = DatosClip(n);
    // Empty data leaves actual_ and the output untouched.
    if (!wave.empty()) {
        actual_ = n;
        salida_->Toca(n, wave);
    }
}

}  // namespace parchis

#include "resources/Sonido.h"

#include <utility>

#include "resources/Clips.h"

namespace parchis {

Sonido::Sonido(std::unique_ptr<SalidaSonido> salida, std::function<void()> atiendeEventos)
    : salida_(salida ? std::move(salida) : std::make_unique<SalidaMuda>()),
      atiendeEventos_(std::move(atiendeEventos)) {}

void Sonido::TocaSonido(int n, int ajusteSonido) {
    if (ajusteSonido != 1) return;
    const std::vector<std::uint8_t>& wave = DatosClip(n);
    if (!wave.empty()) {
        actual_ = n;
        salida_->Toca(n, wave);
    }
    if (atiendeEventos_) atiendeEventos_();
}

}  // namespace parchis

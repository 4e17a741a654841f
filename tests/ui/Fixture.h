// What a window test needs: a scripted screen on a clock that moves only
// when waited on, the desktop, a fresh game state, sounds that are recorded
// instead of played, and the context the windows take.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/Directo.h"
#include "core/Estado.h"
#include "resources/Sonido.h"
#include "tests/ui/PantallaPrueba.h"
#include "ui/Contexto.h"
#include "ui/Escritorio.h"

namespace parchis::prueba {

class RelojPrueba : public Reloj {
public:
    Instante Ahora() const override { return t; }
    void DuermeHasta(Instante fin) override {
        if (fin > t) t = fin;
    }
    Instante t{};
};

// Keeps the clips asked for, in order.
class SalidaGrabada final : public SalidaSonido {
public:
    void Toca(int clip, const std::vector<std::uint8_t>&) override { Clips.push_back(clip); }
    int Sonando() const override { return Clips.empty() ? 0 : Clips.back(); }
    std::vector<int> Clips;
};

// Turns of the desktop, as the program's loop takes them, until `hecho`; a
// script that never gets there ends the program instead of hanging.
inline void Corre(Escritorio& d, const std::function<bool()>& hecho) {
    for (int n = 0; !hecho(); ++n) {
        if (n == 100000) {
            ADD_FAILURE() << "the desktop never got there";
            d.PideSalida();
        }
        if (n > 100010) return;
        d.Atiende(Escritorio::EsperaInactiva);
    }
}

struct Fixture {
    explicit Fixture(int ancho = 800, int alto = 600) : Monitor(ancho, alto) { Monitor.RelojSimulado = &Tiempo; }

    // The clips played so far.
    const std::vector<int>& Clips() const { return Salida.Clips; }

    RelojPrueba Tiempo;
    PantallaPrueba Monitor;
    Escritorio Ventanas{Monitor, Tiempo};
    ParGbl Estado;

private:
    std::unique_ptr<SalidaGrabada> salida_ = std::make_unique<SalidaGrabada>();

public:
    SalidaGrabada& Salida = *salida_;
    Sonido Sonidos{std::move(salida_)};
    Contexto Ctx{Ventanas, Estado, Sonidos, Tiempo};
};

}  // namespace parchis::prueba

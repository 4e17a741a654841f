// Pacing: how long a pause of hundredths of a second lasts at a game speed,
// and how long the move animation's fine delay; the program's loop waits
// them on a clock that never jumps back, so a pause across midnight or a
// change of the system time lasts exactly its duration.
#pragma once

#include <chrono>

namespace parchis {

using Duracion = std::chrono::steady_clock::duration;
using Instante = std::chrono::steady_clock::time_point;

// The clock the waits read. The real one is std::chrono::steady_clock;
// tests inject their own.
class Reloj {
public:
    virtual ~Reloj() = default;
    virtual Instante Ahora() const = 0;
    // Sleeps until about `fin`; may wake early.
    virtual void DuermeHasta(Instante fin) = 0;
};

class RelojReal final : public Reloj {
public:
    Instante Ahora() const override { return std::chrono::steady_clock::now(); }
    void DuermeHasta(Instante fin) override;
};

// The program's clock.
Reloj& RelojPrograma();

// (100 − velocidad) / 100 × n / 100 seconds; zero for n ≤ 0 or speed ≥ 100.
Duracion DuracionPausa(int n, int velocidad);
// 0.15 ms per unit at speed 50, proportional to 100 − velocidad.
Duracion DuracionRetardo(int unidades, int velocidad);

}  // namespace parchis

/*
 * Turns counts and a game speed into steady-clock durations, rounding both kinds through one
 * helper, and supplies the shared clock for waiting them out.
 */
#include "resources/Duraciones.h"

#include <algorithm>
#include <thread>

namespace parchis {

namespace {

// Seconds as a clock duration, to the nearest tick.
Duracion DeSegundos(double segundos) {
    // A negative count ends here as zero, so no duration is negative.
    if (!(segundos > 0.0)) return Duracion::zero();
    return std::chrono::round<Duracion>(std::chrono::duration<double>(segundos));
}

}  // namespace

void RelojReal::DuermeHasta(Instante fin) { std::this_thread::sleep_until(fin); }

Reloj& RelojPrograma() {
    static RelojReal reloj;
    return reloj;
}

Duracion DuracionPausa(int n, int velocidad) {
    // Out-of-range speeds count as the nearer limit; at speed 60, n = 50 gives 0.4 × 50 / 100 =
    // 0.2 s.
    const int lentitud = 100 - std::clamp(velocidad, 0, 100);
    return DeSegundos(lentitud / 100.0 * n / 100.0);
}

Duracion DuracionRetardo(int unidades, int velocidad) {
    const int lentitud = 100 - std::clamp(velocidad, 0, 100);
    // At speed 0, 100 units last 0.015 × 100 / 50 = 0.03 s.
    return DeSegundos(unidades * 0.00015 * lentitud / 50.0);
}

}  // namespace parchis

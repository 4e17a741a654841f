// Template members of sintesis::Pista (included from Sintesis.h).
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace parchis::sintesis {

template <typename F>
void Pista::RuidoFiltrado(double t0, double t1, double hz0, double hz1, double q, double nivel, F envolvente,
                          Ruido& ruido) {
    const int i0 = std::max(0, Indice(t0));
    const int i1 = std::min(Muestras(), Indice(t1));
    // An empty span would also make the divisor in fase zero.
    if (i1 <= i0) return;
    Filtro filtro;
    const double amortiguamiento = 1.0 / q;
    for (int i = i0; i < i1; ++i) {
        const double fase = static_cast<double>(i - i0) / (i1 - i0);
        // Equal steps of fase give equal pitch ratios: from 500 to 2000 Hz the midpoint is 1000,
        // not 1250. Both ends must be above zero.
        const double hz = hz0 * std::pow(hz1 / hz0, fase);
        const double f = std::min(1.2, 2.0 * std::sin(std::numbers::pi * hz / frecuencia_));
        (*this)[i] += nivel * envolvente(fase) * filtro.Paso(ruido.Siguiente(), f, amortiguamiento);
    }
}

template <typename F>
void Pista::Glissando(double t0, double t1, double hz0, double hz1, double nivel, F envolvente) {
    const int i0 = std::max(0, Indice(t0));
    const int i1 = std::min(Muestras(), Indice(t1));
    if (i1 <= i0) return;
    double fase = 0.0;
    for (int i = i0; i < i1; ++i) {
        const double p = static_cast<double>(i - i0) / (i1 - i0);
        const double hz = hz0 * std::pow(hz1 / hz0, p);
        // The phase is accumulated from the current pitch, so the sine stays continuous during the
        // glide. Adding before use means the first sample is already one step past zero.
        fase += 2.0 * std::numbers::pi * hz / frecuencia_;
        (*this)[i] += nivel * envolvente(p) * std::sin(fase);
    }
}

}  // namespace parchis::sintesis

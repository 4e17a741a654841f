/*
 * Mixes tones and clicks into one sample buffer, reshapes it as a whole and turns it into 8-bit
 * bytes. The sound builders add to what is already there, so they may overlap, and they cut off
 * whatever falls past the end of the buffer. The filters, scaling and fades rewrite the samples in
 * place, so they belong after the mixing, with Normaliza after the filters because these change
 * the peak. A Ruido passed in moves on with each draw, so the order of calls sharing it affects
 * the samples.
 */
#include "resources/Sintesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace parchis::sintesis {

namespace {
constexpr double DosPi = 2.0 * std::numbers::pi;
}

double Ruido::Siguiente() {
    // Zero would map to itself forever; the constructor excludes it and these steps never reach it
    // from another state.
    estado_ ^= estado_ << 13;
    estado_ ^= estado_ >> 17;
    estado_ ^= estado_ << 5;
    return static_cast<double>(estado_) / 2147483648.0 - 1.0;
}

void Pista::Golpe(double t, double hz, double nivel, double caida, const std::vector<Parcial>& parciales,
                  double ataque) {
    const int i0 = std::max(0, Indice(t));
    for (const Parcial& p : parciales) {
        const double f = hz * p.Razon;
        if (f >= frecuencia_ / 2.0) continue;  // above Nyquist: would alias
        // Higher partials die away faster, as in struck bars and bells.
        const double tau = caida / std::sqrt(p.Razon);
        // After 9 time constants the level is down to about 0.0001. A start beyond the buffer
        // gives a length of zero or less, so nothing is written.
        const int largo = std::min(Muestras() - i0, static_cast<int>(tau * 9.0 * frecuencia_) + 1);
        // Damped sine by recurrence: a rotation and a decay per sample.
        const double w = DosPi * f / frecuencia_;
        const double giroC = std::cos(w), giroS = std::sin(w), caidaMuestra = std::exp(-1.0 / (tau * frecuencia_));
        const int muestrasAtaque = static_cast<int>(ataque * frecuencia_);
        double c = 1.0, sn = 0.0, amplitud = nivel * p.Nivel;
        for (int k = 0; k < largo; ++k) {
            const double subida = k < muestrasAtaque ? static_cast<double>(k) / muestrasAtaque : 1.0;
            (*this)[i0 + k] += amplitud * subida * sn;
            // The old c is still needed for sn on the next line, hence the temporary.
            const double c2 = c * giroC - sn * giroS;
            sn = sn * giroC + c * giroS;
            c = c2;
            amplitud *= caidaMuestra;
        }
    }
}

void Pista::Marimba(double t, double hz, double nivel, double caida) {
    Golpe(t, hz, nivel, caida, {{1.0, 1.0}, {3.93, 0.28}, {9.2, 0.08}}, 0.0015);
}

void Pista::Campana(double t, double hz, double nivel, double caida) {
    Golpe(t, hz, nivel, caida, {{1.0, 1.0}, {2.0, 0.45}, {2.76, 0.3}, {4.07, 0.14}, {5.4, 0.06}}, 0.001);
}

void Pista::Nota(double t, double hz, double dura, double nivel, const std::vector<Parcial>& armonicos,
                 double vibrato) {
    const int i0 = std::max(0, Indice(t));
    const int i1 = std::min(Muestras(), Indice(t + dura));
    // Short notes shrink both ramps so that they fit: with dura 0.08 the attack is 0.02 s and the
    // release about 0.027 s.
    const double ataque = std::min(0.025, dura / 4), suelta = std::min(0.06, dura / 3);
    double fase = 0.0;
    for (int i = i0; i < i1; ++i) {
        const double tt = static_cast<double>(i - i0) / frecuencia_;
        const double resto = dura - tt;
        double env = std::min({1.0, tt / ataque, resto / suelta});
        env *= 0.75 + 0.25 * std::exp(-tt / 0.08);  // a little accent at the start
        const double f = hz * (1.0 + vibrato * std::sin(DosPi * 5.5 * tt) * std::min(1.0, tt / 0.15));
        // Summing the phase keeps the wave continuous while vibrato moves the pitch; sin(f * tt)
        // would jump.
        fase += DosPi * f / frecuencia_;
        double x = 0.0;
        for (const Parcial& p : armonicos)
            if (hz * p.Razon < frecuencia_ / 2.0) x += p.Nivel * std::sin(fase * p.Razon);
        (*this)[i] += nivel * env * x;
    }
}

void Pista::Chasquido(double t, double hz, double q, double nivel, double caida, Ruido& ruido) {
    const int i0 = std::max(0, Indice(t));
    const int largo = std::min(Muestras() - i0, static_cast<int>(caida * 8.0 * frecuencia_) + 1);
    Filtro filtro;
    // The cap of 1.2 is reached at about 0.2 of the sample rate, so a higher hz no longer raises
    // the resonance.
    const double f = std::min(1.2, 2.0 * std::sin(std::numbers::pi * std::min(hz, frecuencia_ * 0.45) / frecuencia_));
    const int excitacion = std::max(2, frecuencia_ / 1500);  // well under a millisecond of noise
    for (int k = 0; k < largo; ++k) {
        const double entrada = k < excitacion ? ruido.Siguiente() : 0.0;
        const double tt = static_cast<double>(k) / frecuencia_;
        (*this)[i0 + k] += nivel * std::exp(-tt / caida) * filtro.Paso(entrada * 4.0, f, 1.0 / q);
    }
}

void Pista::PasoBajo(double hz) {
    const double a = 1.0 - std::exp(-DosPi * hz / frecuencia_);
    double y = 0.0;
    for (double& x : s_) x = y += a * (x - y);
}

void Pista::QuitaContinua() {
    // One-pole high-pass at about 20 Hz.
    const double r = 1.0 - DosPi * 20.0 / frecuencia_;
    double xAnterior = 0.0, y = 0.0;
    for (double& x : s_) {
        // A constant input cancels in the difference, leaving only its first step, which fades by
        // r per sample.
        y = x - xAnterior + r * y;
        xAnterior = x;
        x = y;
    }
}

void Pista::Normaliza(double pico) {
    double maximo = 0.0;
    for (double x : s_) maximo = std::max(maximo, std::abs(x));
    // An all-zero clip stays as it is, avoiding a division by zero.
    if (maximo > 0.0)
        for (double& x : s_) x *= pico / maximo;
}

void Pista::Bordes(double segundos) {
    // Half the clip at most, so the two fades never overlap; clips of zero or one sample are left
    // unchanged.
    const int n = std::min(Muestras() / 2, std::max(1, static_cast<int>(segundos * frecuencia_)));
    for (int k = 0; k < n; ++k) {
        const double g = static_cast<double>(k) / n;
        s_[static_cast<std::size_t>(k)] *= g;
        s_[s_.size() - 1 - static_cast<std::size_t>(k)] *= g;
    }
}

std::vector<std::uint8_t> Pista::Pcm(Ruido& ruido) const {
    std::vector<std::uint8_t> pcm(s_.size());
    for (std::size_t i = 0; i < s_.size(); ++i) {
        const double x = std::clamp(s_[i], -1.0, 1.0) * 127.0;
        // Dither only where there is sound, so silence stays exactly 0x80.
        const double d = std::abs(x) > 0.5 ? (ruido.Uniforme() - ruido.Uniforme()) * 0.5 : 0.0;
        // Full scale maps to 1 and 255, symmetric about 128; byte 0 is never produced.
        pcm[i] = static_cast<std::uint8_t>(std::clamp(std::lround(128.0 + x + d), 1L, 255L));
    }
    return pcm;
}

}  // namespace parchis::sintesis

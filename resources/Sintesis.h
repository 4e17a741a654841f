// Small synthesis kit for the clips: a buffer of float samples in [-1, 1]
// at one rate, seeded noise, and the few shapes the clips are made of
// (struck bars and bells, clicks, filtered noise). Deterministic: the same
// calls give the same samples on every machine.
#pragma once

#include <cstdint>
#include <vector>

namespace parchis::sintesis {

// xorshift32: fixed, portable noise.
class Ruido {
public:
    explicit Ruido(std::uint32_t semilla) : estado_(semilla ? semilla : 0x9E3779B9u) {}
    // Uniform in [-1, 1).
    double Siguiente();
    // Uniform in [0, 1).
    double Uniforme() { return (Siguiente() + 1.0) / 2.0; }

private:
    std::uint32_t estado_;
};

class Pista {
public:
    Pista(int frecuencia, int muestras) : frecuencia_(frecuencia), s_(static_cast<std::size_t>(muestras), 0.0) {}

    int Frecuencia() const { return frecuencia_; }
    int Muestras() const { return static_cast<int>(s_.size()); }
    double Segundos() const { return static_cast<double>(s_.size()) / frecuencia_; }
    double& operator[](int i) { return s_[static_cast<std::size_t>(i)]; }
    double operator[](int i) const { return s_[static_cast<std::size_t>(i)]; }
    int Indice(double t) const { return static_cast<int>(t * frecuencia_); }

    // A struck tone at `t` seconds: partials at `hz` × ratio with their own
    // levels, an attack of `ataque` s and exponential decays whose time
    // constant is `caida` s for the fundamental and shorter for higher
    // partials (as in a bar or a bell). Mixed in at `nivel`.
    struct Parcial {
        double Razon;
        double Nivel;
    };
    void Golpe(double t, double hz, double nivel, double caida, const std::vector<Parcial>& parciales,
               double ataque = 0.002);
    // A marimba-like note (wooden bar): fundamental, 4th and 10th partials.
    void Marimba(double t, double hz, double nivel, double caida = 0.18);
    // A bell-like chime: slightly inharmonic partials, long ring.
    void Campana(double t, double hz, double nivel, double caida = 0.25);
    // A sustained note with a soft attack and release, a few harmonics and
    // a slight vibrato (brass or reed), lasting `dura` s.
    void Nota(double t, double hz, double dura, double nivel, const std::vector<Parcial>& armonicos,
              double vibrato = 0.0);
    // A click: a few ms of noise through a resonance at `hz` with quality
    // `q`, decaying with time constant `caida`.
    void Chasquido(double t, double hz, double q, double nivel, double caida, Ruido& ruido);
    // Noise through a band-pass whose centre moves from `hz0` to `hz1`,
    // shaped by `envolvente(fase 0..1)`, over [t0, t1).
    template <typename F>
    void RuidoFiltrado(double t0, double t1, double hz0, double hz1, double q, double nivel, F envolvente,
                       Ruido& ruido);
    // A sine whose pitch glides exponentially from hz0 to hz1 over [t0, t1),
    // shaped by `envolvente(fase)`.
    template <typename F>
    void Glissando(double t0, double t1, double hz0, double hz1, double nivel, F envolvente);

    // Gentle one-pole low-pass over the whole clip (corner `hz`).
    void PasoBajo(double hz);
    // Removes any offset so the clip rests on silence.
    void QuitaContinua();
    // Scales so the loudest sample reaches `pico`.
    void Normaliza(double pico);
    // Short fades at both ends so the clip starts and stops on silence.
    void Bordes(double segundos);

    // 8-bit unsigned PCM with a little triangular dither; silence is 0x80.
    std::vector<std::uint8_t> Pcm(Ruido& ruido) const;

private:
    // Band-pass state-variable filter step.
    struct Filtro {
        double Bajo = 0, Banda = 0;
        double Paso(double x, double f, double q) {
            const double alto = x - Bajo - q * Banda;
            Banda += f * alto;
            Bajo += f * Banda;
            return Banda;
        }
    };

    int frecuencia_;
    std::vector<double> s_;
};

}  // namespace parchis::sintesis

#include "resources/SintesisPlantillas.h"

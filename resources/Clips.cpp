// Each clip is built from a few struck, plucked or noisy events so that it
// sounds like the thing it marks (a button, a die on wood, a page, a chime)
// rather than a test tone. Every clip has its own noise seed, so the data are
// the same on every run and machine.
#include "resources/Clips.h"

#include <array>
#include <cmath>
#include <mutex>

#include "core/Sonidos.h"
#include "resources/Sintesis.h"
#include "resources/Wave.h"

namespace parchis {

namespace {

using sintesis::Pista;
using sintesis::Ruido;

// Equal temperament from A4 = 440 Hz; n semitones above A4.
double Semitono(int n) { return 440.0 * std::pow(2.0, n / 12.0); }
// Note names used by the tunes, as semitones from A4.
enum : int { G3 = -14, C4 = -9, E4 = -5, F4 = -4, G4 = -2, A4 = 0, B4 = 2, C5 = 3, D5 = 5, E5 = 7,
             F5 = 8, G5 = 10, A5 = 12, B5 = 14, C6 = 15, D6 = 17, E6 = 19, G6 = 22, F3 = -16 };

// Command button: a crisp plastic click.
void Boton(Pista& p, Ruido& r) {
    p.Chasquido(0.0005, 2300, 7, 1.0, 0.0025, r);
    p.Chasquido(0.0010, 750, 4, 0.6, 0.0035, r);
}

// Switch pressed: the lever's snap and the body's knock.
void InterruptorBaja(Pista& p, Ruido& r) {
    p.Chasquido(0.002, 3200, 9, 1.0, 0.0022, r);
    p.Chasquido(0.004, 950, 5, 0.7, 0.0055, r);
    p.Chasquido(0.016, 2600, 6, 0.18, 0.002, r);
}

// Switch settling in its new place: a lighter, higher click and a bounce.
void InterruptorSube(Pista& p, Ruido& r) {
    p.Chasquido(0.003, 2700, 8, 1.0, 0.0025, r);
    p.Chasquido(0.0045, 1300, 5, 0.45, 0.004, r);
    p.Chasquido(0.021, 2900, 8, 0.3, 0.002, r);
}

// Yes / acknowledge: a bright two-note chime going up a fourth.
void Acepta(Pista& p, Ruido&) {
    p.Campana(0.000, Semitono(B5), 0.75, 0.13);
    p.Campana(0.085, Semitono(E6), 0.85, 0.16);
}

// No: the same chime lower and falling.
void Rechaza(Pista& p, Ruido&) {
    p.Campana(0.000, Semitono(E5), 0.85, 0.14);
    p.Campana(0.100, Semitono(B4), 0.9, 0.17);
}

// A turn starts: a soft rising marimba arpeggio.
void Turno(Pista& p, Ruido&) {
    p.Marimba(0.00, Semitono(G5), 0.55, 0.16);
    p.Marimba(0.09, Semitono(C6), 0.6, 0.18);
    p.Marimba(0.18, Semitono(E6), 0.7, 0.26);
    p.Marimba(0.18, Semitono(C5), 0.3, 0.30);
}

// (Unused) a single soft bell.
void Campanilla(Pista& p, Ruido&) { p.Campana(0.0, Semitono(C6), 0.8, 0.2); }

// A piece put down: a short wooden tock.
void Ficha(Pista& p, Ruido& r) {
    p.Golpe(0.0005, 640, 0.9, 0.011, {{1.0, 1.0}, {2.72, 0.45}, {5.15, 0.18}}, 0.0004);
    p.Chasquido(0.0005, 2600, 4, 0.35, 0.0012, r);
}

// (Unused) a music-box waltz.
void CajaMusica(Pista& p, Ruido&) {
    constexpr double Tiempo = 0.36;
    constexpr int Melodia[8][3] = {{E5, G5, C6}, {B5, G5, E5}, {F5, A5, D6}, {C6, A5, F5},
                                   {E5, G5, C6}, {D6, B5, G5}, {C6, G5, E5}, {C6, -99, -99}};
    constexpr int Bajo[8] = {C4, G3, F3, F3, C4, G3, C4, C4};
    const std::vector<Pista::Parcial> Lengueta{{1.0, 1.0}, {2.0, 0.12}, {5.9, 0.05}};
    for (int compas = 0; compas < 8; ++compas) {
        const double t = 0.1 + compas * 3 * Tiempo;
        p.Golpe(t, Semitono(Bajo[compas]), 0.35, 0.45, Lengueta, 0.001);
        for (int n = 0; n < 3; ++n)
            if (Melodia[compas][n] != -99)
                p.Golpe(t + n * Tiempo, Semitono(Melodia[compas][n]), 0.5, compas == 7 ? 0.9 : 0.4, Lengueta,
                        0.001);
    }
}

// (Unused) a bubbly pop.
void Burbuja(Pista& p, Ruido&) {
    p.Glissando(0.0, 0.12, 500, 1500, 0.9, [](double f) { return std::sin(3.14159 * f) * (1 - f * 0.5); });
}

// A page turned: paper rustling up to the flap of the sheet landing.
void Pagina(Pista& p, Ruido& r) {
    Ruido grano(0xBEEF);
    double rugosidad = 1.0;
    int cuenta = 0;
    p.RuidoFiltrado(0.0, 0.40, 1500, 4200, 1.4, 0.9,
                    [&](double f) {
                        if (++cuenta % 40 == 0) rugosidad = 0.45 + 0.9 * grano.Uniforme();
                        const double forma = f < 0.7 ? f / 0.7 : (1.0 - f) / 0.3;
                        return forma * forma * rugosidad;
                    },
                    r);
    p.RuidoFiltrado(0.25, 0.46, 420, 260, 1.1, 0.8,
                    [](double f) { return f < 0.35 ? f / 0.35 : std::exp(-(f - 0.35) * 8); }, r);
}

// No move: a sad falling "wah" of a muted horn.
void Paso(Pista& p, Ruido&) {
    auto envolvente = [](double f) {
        const double subida = std::min(1.0, f / 0.08), bajada = std::min(1.0, (1.0 - f) / 0.25);
        return std::min(subida, bajada) * (0.8 + 0.2 * std::sin(3.14159 * f));
    };
    p.Glissando(0.0, 0.215, 330, 215, 0.55, envolvente);
    p.Glissando(0.0, 0.215, 660, 430, 0.3, envolvente);
    p.Glissando(0.0, 0.215, 990, 645, 0.16, envolvente);
    p.Glissando(0.0, 0.215, 1320, 860, 0.08, envolvente);
}

// A piece sliding across the board: grainy wooden friction.
void Desliza(Pista& p, Ruido& r) {
    Ruido grano(0x51DE);
    double aspereza = 1.0;
    int cuenta = 0;
    p.RuidoFiltrado(0.0, 0.42, 600, 1100, 0.9, 1.0,
                    [&](double f) {
                        if (++cuenta % 300 == 0) aspereza = 0.7 + 0.5 * grano.Uniforme();
                        const double forma = std::min({1.0, f / 0.15, (1.0 - f) / 0.25});
                        return forma * aspereza;
                    },
                    r);
    p.RuidoFiltrado(0.0, 0.42, 2600, 3400, 2.0, 0.25,
                    [](double f) { return std::min({1.0, f / 0.2, (1.0 - f) / 0.3}); }, r);
    p.PasoBajo(2400);
    p.PasoBajo(2400);
}

// Victory: a short brass fanfare over a bass and timpani.
void Victoria(Pista& p, Ruido& r) {
    const std::vector<Pista::Parcial> Metal{{1, 1.0}, {2, 0.55}, {3, 0.38}, {4, 0.22}, {5, 0.12}, {6, 0.06}};
    const std::vector<Pista::Parcial> Suave{{1, 1.0}, {2, 0.25}, {3, 0.1}};
    struct N { double T, D; int Nota; };
    constexpr N Melodia[] = {
        {0.000, 0.11, G4}, {0.125, 0.11, C5}, {0.250, 0.11, E5}, {0.375, 0.34, G5}, {0.750, 0.11, E5},
        {0.875, 0.58, G5}, {1.500, 0.11, F5}, {1.625, 0.11, F5}, {1.750, 0.11, F5}, {1.875, 0.34, A5},
        {2.250, 0.22, B5}, {2.500, 1.20, C6}};
    for (const N& n : Melodia) p.Nota(n.T, Semitono(n.Nota), n.D, 0.42, Metal, n.D > 0.5 ? 0.006 : 0.0);
    constexpr N Acordes[] = {{0.0, 0.72, C5}, {0.0, 0.72, E4}, {0.75, 0.72, C5}, {0.75, 0.72, G4},
                             {1.5, 0.72, A4}, {1.5, 0.72, F4}, {2.25, 0.24, B4}, {2.25, 0.24, G4},
                             {2.5, 1.20, G5}, {2.5, 1.20, E5}, {2.5, 1.20, C5}};
    for (const N& n : Acordes) p.Nota(n.T, Semitono(n.Nota), n.D, 0.16, Suave);
    constexpr N Bajo[] = {{0.0, 0.7, C4 - 12}, {0.75, 0.7, G3 - 12}, {1.5, 0.7, F3 - 12},
                          {2.25, 0.24, G3 - 12}, {2.5, 1.2, C4 - 12}};
    for (const N& n : Bajo) p.Nota(n.T, Semitono(n.Nota), n.D, 0.3, Suave);
    for (double t : {0.0, 0.75, 1.5, 2.5})
        p.Golpe(t, 98, 0.5, 0.18, {{1.0, 1.0}, {1.5, 0.5}, {1.99, 0.25}}, 0.002);
    for (double t : {2.25, 2.3125, 2.375, 2.4375})
        p.RuidoFiltrado(t, t + 0.06, 1800, 1200, 0.7, 0.35, [](double f) { return std::exp(-f * 5); }, r);
}

// The tutor's blink: a light "pling".
void Tutor(Pista& p, Ruido&) {
    p.Golpe(0.0, Semitono(A5 + 12), 0.8, 0.035, {{1.0, 1.0}, {2.0, 0.25}, {3.0, 0.08}}, 0.001);
    p.Golpe(0.0, Semitono(E6), 0.35, 0.03, {{1.0, 1.0}}, 0.001);
}

// Recorder key: a tiny mechanical tick.
void Tic(Pista& p, Ruido& r) { p.Chasquido(0.0003, 2900, 6, 1.0, 0.0013, r); }

// One die hitting the board: a hard clack with a little wooden body.
void Choque(Pista& p, Ruido& r, double t, double nivel) {
    const double hz = 1900 + 1500 * r.Uniforme();
    p.Chasquido(t, hz, 10, nivel, 0.0035, r);
    p.Golpe(t, 700 + 300 * r.Uniforme(), nivel * 0.35, 0.006, {{1.0, 1.0}, {2.6, 0.4}}, 0.0003);
}

// The die roll in three parts: tumbling, still tumbling, settling down.
void DadoA(Pista& p, Ruido& r) {
    for (auto [t, nivel] : {std::pair{0.004, 1.0}, {0.030, 0.7}, {0.052, 0.85}, {0.085, 0.6}, {0.105, 0.4}})
        Choque(p, r, t, nivel);
}
void DadoB(Pista& p, Ruido& r) {
    for (auto [t, nivel] : {std::pair{0.004, 0.9}, {0.027, 0.55}, {0.050, 0.7}}) Choque(p, r, t, nivel);
}
void DadoC(Pista& p, Ruido& r) {
    for (auto [t, nivel] : {std::pair{0.004, 0.9}, {0.034, 0.7}, {0.060, 0.55}, {0.082, 0.45}, {0.100, 0.32},
                            {0.114, 0.22}})
        Choque(p, r, t, nivel);
    p.Golpe(0.140, 420, 0.7, 0.016, {{1.0, 1.0}, {2.3, 0.35}}, 0.0005);
    p.Chasquido(0.140, 2200, 8, 0.8, 0.004, r);
}

using Generador = void (*)(Pista&, Ruido&);

// Everything about one clip, in clip order.
struct DefinicionClip {
    int Numero;
    FormatoClip Formato;
    Generador Sintesis;
    double Pico;  // peak level: the frequent clips stay discreet
};

constexpr std::array<DefinicionClip, NumClips> Definiciones{{
    {Clip::Boton, {22050, 2}, Boton, 0.7},
    {Clip::InterruptorBaja, {22050, 4}, InterruptorBaja, 0.7},
    {Clip::InterruptorSube, {22050, 5}, InterruptorSube, 0.65},
    {Clip::Acepta, {22050, 40}, Acepta, 0.8},
    {Clip::Turno, {22050, 92}, Turno, 0.7},
    {Clip::Campanilla, {22050, 63}, Campanilla, 0.75},
    {Clip::Ficha, {22050, 6}, Ficha, 0.85},
    {Clip::CajaMusica, {8000, 1013}, CajaMusica, 0.8},
    {Clip::Burbuja, {22050, 14}, Burbuja, 0.75},
    {Clip::Pagina, {11025, 46}, Pagina, 0.7},
    {Clip::Paso, {11000, 22}, Paso, 0.8},
    {Clip::Rechaza, {22050, 40}, Rechaza, 0.8},
    {Clip::Desliza, {22050, 42}, Desliza, 0.6},
    {Clip::Victoria, {11025, 383}, Victoria, 0.9},
    {Clip::Tutor, {22050, 13}, Tutor, 0.7},
    {Clip::TeclaGrabadora, {11025, 1}, Tic, 0.6},
    {Clip::DadoRueda, {22050, 13}, DadoA, 0.85},
    {Clip::DadoRebota, {22050, 8}, DadoB, 0.85},
    {Clip::DadoSePara, {22050, 24}, DadoC, 0.85},
}};

constexpr bool EnOrden() {
    for (std::size_t i = 0; i < Definiciones.size(); ++i)
        if (Definiciones[i].Numero != static_cast<int>(i) + 1) return false;
    return true;
}
static_assert(EnOrden(), "clip n is entry n - 1");

// The core plays these under its own names.
constexpr bool Igual(int sonido, int clip) { return sonido == clip; }
static_assert(Igual(Sonidos::Turno, Clip::Turno) && Igual(Sonidos::Paso, Clip::Paso) &&
              Igual(Sonidos::Victoria, Clip::Victoria) && Igual(Sonidos::DadoRueda, Clip::DadoRueda) &&
              Igual(Sonidos::DadoRebota, Clip::DadoRebota) && Igual(Sonidos::DadoSePara, Clip::DadoSePara) &&
              Igual(Sonidos::Ficha, Clip::Ficha) && Igual(Sonidos::Desliza, Clip::Desliza) &&
              Igual(Sonidos::Tutor, Clip::Tutor) && Igual(Sonidos::TeclaGrabadora, Clip::TeclaGrabadora));

const DefinicionClip* Definicion(int n) {
    if (n < 1 || n > NumClips) return nullptr;
    return &Definiciones[static_cast<std::size_t>(n - 1)];
}

}  // namespace

FormatoClip Formato(int n) {
    const DefinicionClip* d = Definicion(n);
    return d ? d->Formato : FormatoClip{0, 0};
}

int MuestrasClip(int n) {
    const FormatoClip f = Formato(n);
    // rate × hundredths / 100, rounded half up, in exact integers.
    return static_cast<int>((static_cast<long long>(f.Frecuencia) * f.Centesimas + 50) / 100);
}

std::vector<std::uint8_t> SintetizaClip(int n) {
    const DefinicionClip* d = Definicion(n);
    if (!d) return {};
    Pista pista(d->Formato.Frecuencia, MuestrasClip(n));
    Ruido ruido(0x1234567u * static_cast<std::uint32_t>(n) + 0x89ABu);
    d->Sintesis(pista, ruido);
    pista.QuitaContinua();
    pista.Normaliza(d->Pico);
    pista.Bordes(pista.Muestras() > 2000 ? 0.004 : 0.0005);
    return pista.Pcm(ruido);
}

const std::vector<std::uint8_t>& DatosClip(int n) {
    static const std::vector<std::uint8_t> Vacio;
    static std::array<std::vector<std::uint8_t>, NumClips> clips;
    static std::once_flag hecho;
    if (n < 1 || n > NumClips) return Vacio;
    std::call_once(hecho, [] {
        for (int k = 1; k <= NumClips; ++k) clips[static_cast<std::size_t>(k - 1)] = CodificaWave(Formato(k).Frecuencia, SintetizaClip(k));
    });
    return clips[static_cast<std::size_t>(n - 1)];
}

}  // namespace parchis

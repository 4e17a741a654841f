/*
 * Draws a slider and works out each step of a drag of its knob. At 1 x the pictures are copied
 * straight from the sheet; at other scales the same places go through PincelEscalado. No value is
 * stored here: the caller keeps it, gets the next one from Arrastra and passes old and new to
 * MueveMando.
 */
#include "ui/Deslizador.h"

#include "resources/Imagenes.h"
#include "ui/PincelEscalado.h"
#include "ui/Selectores.h"

namespace parchis {

namespace {

// The knob runs along this row of the track picture.
constexpr int FilaMando = 22;

}  // namespace

Rectangulo Deslizador::AreaMando(int valor) const { return {MandoX(valor), MandoY(), Mando.Ancho, Mando.Alto}; }

bool Deslizador::EnBanda(double py) const { return py >= MandoY() && py <= MandoY() + Mando.Alto; }

void Deslizador::Dibuja(Superficie& s, int valor, const Escala& e) const {
    PincelEscalado p{s, e};
    p.Caja(MarcoX, MarcoY, MarcoX + 132, MarcoY + 53, BlancoLuz);
    p.Caja(MarcoX + 1, MarcoY + 1, MarcoX + 133, MarcoY + 54, GrisSombra);
    // The white copy, one space longer and opaque, cuts the frame's top line.
    const Fuente& f = Fuentes(e).Normal;
    p.Texto(TituloX, MarcoY - 8, Titulo + " ", f, BlancoLuz, GrisFondo);
    p.Texto(TituloX + 1, MarcoY - 7, Titulo, f, AzulTitulo);
    if (!e.Unidad()) {
        p.Copia(CeldaVarioEscalada(PistaDeslizador, e), MarcoX + 4, MarcoY + 8);
        p.Copia(CeldaVarioEscalada(Mando, e), MandoX(valor), MandoY());
        return;
    }
    const Superficie& vario = *Imagenes().BmpVario;
    s.Copia(vario, PistaDeslizador.X, PistaDeslizador.Y, PistaDeslizador.Ancho, PistaDeslizador.Alto, MarcoX + 4,
            MarcoY + 8);
    s.Copia(vario, Mando.X, Mando.Y, Mando.Ancho, Mando.Alto, MandoX(valor), MandoY());
}

void Deslizador::MueveMando(Superficie& s, int antes, int despues, const Escala& e) const {
    if (!e.Unidad()) {
        // The whole track again: a scaled strip of it would not meet its neighbours exactly.
        PincelEscalado p{s, e};
        p.Copia(CeldaVarioEscalada(PistaDeslizador, e), MarcoX + 4, MarcoY + 8);
        p.Copia(CeldaVarioEscalada(Mando, e), MandoX(despues), MandoY());
        return;
    }
    const Superficie& vario = *Imagenes().BmpVario;
    // The column of the track picture that lay under the old knob. The track starts at MarcoX + 4
    // and the knob at MarcoX + 11 + antes, so with antes = 40 the patch is taken 47 pixels into
    // the picture.
    const int pistaX = PistaDeslizador.X + (MandoX(antes) - (MarcoX + 4));
    // Track first, knob second: on a move shorter than the knob's width the two places overlap,
    // and the other order would wipe part of the new knob.
    s.Copia(vario, pistaX, PistaDeslizador.Y + FilaMando, Mando.Ancho, Mando.Alto, MandoX(antes), MandoY());
    s.Copia(vario, Mando.X, Mando.Y, Mando.Ancho, Mando.Alto, MandoX(despues), MandoY());
}

PasoArrastre Arrastra(int valor, int d) {
    const int n = valor + d;
    // From 95 a step of 10 gives 105 and returns {100, false}; a step of 5 lands on 100 itself and
    // the drag goes on.
    if (n > MaximoDeslizador) return {MaximoDeslizador, false};
    if (n < MinimoDeslizador) return {MinimoDeslizador, false};
    return {n, true};
}

}  // namespace parchis

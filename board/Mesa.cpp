#include "board/Mesa.h"

#include <algorithm>
#include <utility>

#include "board/ColoresTablero.h"
#include "resources/Imagenes.h"

namespace parchis {

namespace {
constexpr int AnchoExtra = 9, AltoExtra = 2;  // the stored pictures are this much larger than the board
}

Mesa::Mesa(double anchoPantalla, double altoPantalla, DibujosTablero dibujos)
    : G(anchoPantalla, altoPantalla),
      E(Escala::DePantalla(G.AnchoPantalla, G.AltoPantalla)),
      ColorJugador(ColorJugadorBgr),
      dibujos_(std::move(dibujos)),
      // Black, so untouched memory until the board is first drawn (the
      // program makes its board before the splash shows).
      ventana_(std::max(G.AnchoPantalla, 0), std::max(G.AltoPantalla, 0), 0x000000),
      fuenteNumeros_("Arial", G.PuntosNumeros),
      fuenteNombres_("Arial", E.Puntos(10)) {
    // Above 1 x the emblem is drawn afresh for the scale, not the 36-pixel one enlarged.
    if (!E.Unidad() && dibujos_.Icono) dibujos_.Icono = std::make_shared<const Superficie>(DibujaIcono(E));
    ventana_.PonColorFondo(ColorFondoMesa);
}

void Mesa::Abre(const Ajustes& ajustes) {
    DibujaTablero();
    GuardaTableroVacio();
    DibujaNombres(ajustes);
}

// The stored pictures cover the board's square and no more: beside it the
// window is plain ground, and a screen-sized copy would double the memory of
// every large screen for nothing.
Superficie& Mesa::Vacio() const {
    if (!vacio_) {
        const int lado = G.LadoTablero + 1;  // its last row and column included
        vacio_ = std::make_shared<Superficie>(std::max(std::min(G.AnchoPantalla, lado) + AnchoExtra, 0),
                                              std::max(std::min(G.AltoPantalla, lado) + AltoExtra, 0), ColorFondoMesa);
    }
    return *vacio_;
}

Superficie& Mesa::Lleno() const {
    if (lleno_.Ancho() == 0 && lleno_.Alto() == 0) lleno_ = Superficie(Vacio().Ancho(), Vacio().Alto(), ColorFondoMesa);
    return lleno_;
}

void Mesa::GuardaTableroVacio() {
    Vacio().Copia(ventana_, 0, 0);
    ventana_.PonImagenFondo(vacio_);
}

void Mesa::DibujaPosicion(const ParGbl& e) {
    for (int p = 1; p <= NumJugadores; ++p) {
        if (e.Config.EstadoJugador[p] != Activo) continue;
        for (int k = 1; k <= e.Tablero.FichasEnEspera[p] && k <= NumFichas; ++k) {
            const auto [x, y] = G.PosicionCasilla(0, p, k, 0);
            DibujaFicha(x, y, p);
        }
    }
    for (int s = 1; s <= NumCasillas; ++s) DibujaCasilla(e.Tablero, s);
    for (int p = 1; p <= NumJugadores; ++p) {
        for (int k = 1; k <= e.Tablero.FichasEnMeta[p] && k <= NumFichas; ++k) {
            const auto [x, y] = G.PosicionCasilla(CasillaMeta[p], p, 0, k);
            DibujaFicha(x, y, p);
        }
    }
}

void Mesa::GuardaTableroLleno() { Lleno().Copia(ventana_, 0, 0); }

void Mesa::Restaura(const Superficie& guardada, int x, int y, int ancho, int alto) {
    // Past the stored picture's edge, the ground it would have held.
    const int dentroAncho = std::clamp(guardada.Ancho() - x, 0, std::max(ancho, 0));
    const int dentroAlto = std::clamp(guardada.Alto() - y, 0, std::max(alto, 0));
    if (dentroAncho < ancho) ventana_.RellenaRect(x + dentroAncho, y, ancho - dentroAncho, alto, ColorFondoMesa);
    if (dentroAlto < alto) ventana_.RellenaRect(x, y + dentroAlto, ancho, alto - dentroAlto, ColorFondoMesa);
    ventana_.Copia(guardada, x, y, ancho, alto, x, y);
}

void Mesa::RestauraDeLleno(int x, int y, int ancho, int alto) { Restaura(Lleno(), x, y, ancho, alto); }

void Mesa::RestauraDeVacio(int x, int y, int ancho, int alto) { Restaura(Vacio(), x, y, ancho, alto); }

std::size_t Mesa::MemoriaSuperficies() const {
    auto bytes = [](const Superficie& s) {
        return static_cast<std::size_t>(s.Ancho()) * static_cast<std::size_t>(s.Alto()) * sizeof(Color);
    };
    return bytes(ventana_) + (vacio_ ? bytes(*vacio_) : 0) + bytes(lleno_);
}

}  // namespace parchis

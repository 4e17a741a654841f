#include "ui/DisposicionMesa.h"

#include "ui/CuadroEstado.h"

namespace parchis {

namespace {
constexpr int Margen = 10;              // between the band's controls, and at its edges, at 1 x
constexpr int AnchoEstadoMinimo = 150;  // at 1 x: narrower, the status line's words would not fit

// The strip right of the board, as drawn for screens up to 1024 x 768: each
// control centred from H to W (halves to even); past 1024 wide the status
// line in the free space left of them, down to the screen's bottom; where
// that is too narrow, below the move list, which then leaves it the room;
// else below the board on a tall screen.
void EnFranja(ControlesMesa& r, const Geometria& g, const Escala& e, int altoFilas) {
    const MedidasMesa& m = r.Medidas;
    const double W = g.AnchoPantalla, H = g.LadoTablero;
    auto centrado = [&](int ancho) { return Nearest((W - H - ancho) / 2 + H); };
    r.Panel = {centrado(m.AnchoPanel), m.TopePanel, m.AnchoPanel, m.AltoPanel};
    r.Grabadora = {centrado(m.AnchoGrabadora), m.TopeGrabadora, m.AnchoGrabadora, m.AltoGrabadora};
    r.Lista = {centrado(m.AnchoLista), m.TopeLista, m.AnchoLista, m.AltoLista(g.AnchoPantalla, g.AltoPantalla)};
    if (g.AnchoPantalla <= 1024) return;
    const int margen = e(Margen), lado = g.LadoTablero;
    const int libre = r.Lista.X - (lado + 1) - 2 * margen;
    const int franja = g.AnchoPantalla - (lado + 1) - 2 * margen;
    const int bajoLista = g.AltoPantalla - margen - altoFilas;
    if (libre >= e(AnchoEstadoMinimo)) {
        r.Estado = {lado + 1 + margen, m.TopePanel, libre, g.AltoPantalla - m.TopePanel - margen};
    } else if (franja >= e(AnchoEstadoMinimo) && bajoLista - margen - r.Lista.Y >= m.AltosLista[0]) {
        r.Estado = {lado + 1 + margen, bajoLista, franja, altoFilas};
        r.Lista.Alto = bajoLista - margen - r.Lista.Y;
    } else if (g.AltoPantalla - (lado + 1) >= altoFilas + 2 * margen) {
        r.Estado = {margen, lado + 1 + margen, std::max(lado + 1 - 2 * margen, 1), altoFilas};
    }
}

// The band below the board, left to right: the command panel (standing when
// the band is high enough, else lying) with the recorder under it or beside
// it, the move list down to the band's bottom, and the status line at the
// top of what is left; below that line, the free area for windows.
void EnBanda(ControlesMesa& r, const Geometria& g, const Escala& e, int altoFilas) {
    const int M = e(Margen), W = g.AnchoPantalla, alto = g.AltoPantalla;
    const int y0 = g.LadoTablero + 1 + M, interior = alto - y0 - M;
    MedidasMesa& m = r.Medidas;
    if (interior < m.AltoPanel) m = m.Tumbada();
    r.Panel = {M, y0, m.AnchoPanel, m.AltoPanel};
    int columna = m.AnchoPanel;
    if (interior >= m.AltoPanel + M + m.AltoGrabadora) {
        r.Grabadora = {M + (m.AnchoPanel - m.AnchoGrabadora) / 2, y0 + m.AltoPanel + M, m.AnchoGrabadora,
                       m.AltoGrabadora};
    } else {
        r.Grabadora = {M + m.AnchoPanel + M, y0, m.AnchoGrabadora, m.AltoGrabadora};
        columna += M + m.AnchoGrabadora;
    }
    r.Lista = {M + columna + M, y0, m.AnchoLista, interior};
    const int x = r.Lista.X + r.Lista.Ancho + M, ancho = W - x - M;
    if (ancho < e(AnchoEstadoMinimo)) return;
    if (interior >= altoFilas) r.Estado = {x, y0, ancho, altoFilas};
    const int yLibre = r.Estado.Alto > 0 ? y0 + altoFilas + M : y0;
    if (alto - M - yLibre > 0) r.Libre = {x, yLibre, ancho, alto - M - yLibre};
}

}  // namespace

MedidasMesa MedidasMesa::Escalada(const Escala& e) const {
    MedidasMesa m = *this;
    for (int* v : {&m.LadoBoton, &m.AnchoPanel, &m.AltoPanel, &m.TopePanel, &m.AnchoGrabadora, &m.AltoGrabadora,
                   &m.TopeGrabadora, &m.TopeLista, &m.AnchoLista, &m.MargenInferiorLista, &m.AnchoFranja})
        *v = e(*v);
    for (auto& p : m.PosicionBoton) p = {e(p[0]), e(p[1])};
    for (int& a : m.AltosLista) a = e(a);
    m.PuntosLista = e.Puntos(PuntosLista);
    return m;
}

MedidasMesa MedidasMesa::Tumbada() const {
    MedidasMesa m = *this;
    std::swap(m.AnchoPanel, m.AltoPanel);
    for (auto& p : m.PosicionBoton) std::swap(p[0], p[1]);
    return m;
}

ControlesMesa DisponeControles(int anchoPantalla, int altoPantalla, int altoFilasEstado) {
    const Geometria g(anchoPantalla, altoPantalla);
    const Escala e = Escala::DePantalla(g.AnchoPantalla, g.AltoPantalla);
    ControlesMesa r;
    r.Abajo = g.ControlesAbajo;
    r.Medidas = Franja.Escalada(e);
    if (r.Abajo) EnBanda(r, g, e, altoFilasEstado);
    else EnFranja(r, g, e, altoFilasEstado);
    return r;
}

ControlesMesa DisponeControles(int anchoPantalla, int altoPantalla) {
    return DisponeControles(anchoPantalla, altoPantalla,
                            CuadroEstado::AltoCaja(Escala::DePantalla(anchoPantalla, altoPantalla)));
}

}  // namespace parchis

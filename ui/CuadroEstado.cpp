#include "ui/CuadroEstado.h"

#include <algorithm>

#include "board/ColoresTablero.h"

namespace parchis {

namespace {
constexpr int Filas = 5;           // two lines, wrapped, and a gap between them
constexpr int AnchoEstadoMinimo = 150;  // at 1 x: narrower, the words would not fit
constexpr double PuntosEstado = 10;
}  // namespace

CuadroEstado::CuadroEstado(const Escala& e)
    : e_(e), fuente_("Arial", e.Puntos(PuntosEstado)), caja_("Tex_Estado", 0, 0, ColorFondoMesa) {
    caja_.Visible = false;
    caja_.Activo = false;  // the board and the strip keep the pointer
}

void CuadroEstado::Coloca(int anchoPantalla, int altoPantalla, int lado, int columnaX, int topePanel) {
    caja_.Visible = false;
    if (anchoPantalla <= 1024) return;
    const int margen = e_(10), alto = Filas * fuente_.AltoLinea();
    const int libre = columnaX - (lado + 1) - 2 * margen;
    if (libre >= e_(AnchoEstadoMinimo)) {
        caja_.X = lado + 1 + margen;
        caja_.Y = topePanel;
        caja_.Sup = Superficie(libre, alto, ColorFondoMesa);
    } else if (altoPantalla - (lado + 1) >= alto + 2 * margen) {
        caja_.X = margen;
        caja_.Y = lado + 1 + margen;
        caja_.Sup = Superficie(std::max(lado + 1 - 2 * margen, 1), alto, ColorFondoMesa);
    } else {
        return;
    }
    caja_.Sup.PonColorFondo(ColorFondoMesa);
    caja_.Visible = true;
    Dibuja();
}

std::vector<std::string> CuadroEstado::Parte(const std::string& texto, const Fuente& fuente, int ancho) {
    std::vector<std::string> filas;
    std::string fila;
    std::size_t i = 0;
    while (i < texto.size()) {
        const std::size_t fin = std::min(texto.find(' ', i), texto.size());
        const std::string palabra = texto.substr(i, fin - i);
        const std::string junta = fila.empty() ? palabra : fila + " " + palabra;
        if (!fila.empty() && fuente.Ancho(junta) > ancho) {
            filas.push_back(fila);
            fila = palabra;
        } else {
            fila = junta;
        }
        i = fin + 1;
    }
    if (!fila.empty()) filas.push_back(fila);
    return filas;
}

void CuadroEstado::Muestra(const LineasEstado& texto) {
    if (texto == mostrado_) return;
    mostrado_ = texto;
    Dibuja();
}

void CuadroEstado::Dibuja() {
    if (!caja_.Visible) return;
    Superficie& s = caja_.Sup;
    s.Rellena(ColorFondoMesa);
    const int alto = fuente_.AltoLinea();
    int y = 0;
    for (std::size_t k = 0; k < mostrado_.size(); ++k) {
        for (const std::string& f : Parte(mostrado_[k], fuente_, s.Ancho())) {
            if (y + alto > s.Alto()) return;
            s.Texto(0, y, f, fuente_, 0x000000);
            y += alto;
        }
        // What happened, a little apart from what is awaited.
        y += alto / 2;
    }
}

}  // namespace parchis

/*
 * Shows the game's status lines in a box that is placed apart from being filled. Muestra keeps the
 * text even while the box is hidden, and Coloca draws whatever is kept once it finds room. Both
 * end in Dibuja, which wraps each line with Parte.
 */
#include "ui/CuadroEstado.h"

#include <algorithm>

#include "board/ColoresTablero.h"

namespace parchis {

namespace {
constexpr int Filas = 5;           // two lines, wrapped, and a gap between them
constexpr int FilasMaximas = 10;   // where the zone is taller: each line wrapped to four rows
constexpr double PuntosEstado = 10;
}  // namespace

CuadroEstado::CuadroEstado(const Escala& e)
    : fuente_("Arial", e.Puntos(PuntosEstado)), caja_("Tex_Estado", 0, 0, ColorFondoMesa) {
    caja_.Visible = false;
    caja_.Activo = false;  // the board and the strip keep the pointer
}

void CuadroEstado::Coloca(const Rectangulo& zona) {
    caja_.Visible = false;
    if (zona.Ancho <= 0 || zona.Alto < Filas * fuente_.AltoLinea()) return;
    caja_.X = zona.X;
    caja_.Y = zona.Y;
    caja_.Sup = Superficie(zona.Ancho, std::min(zona.Alto, FilasMaximas * fuente_.AltoLinea()), ColorFondoMesa);
    caja_.Sup.PonColorFondo(ColorFondoMesa);
    caja_.Visible = true;
    Dibuja();
}

// The least height Coloca accepts at this scale, for a layout made before any box exists.
int CuadroEstado::AltoCaja(const Escala& e) { return Filas * Fuente("Arial", e.Puntos(PuntosEstado)).AltoLinea(); }

// Fills each row with as many words as fit. A word wider than `ancho` is not cut: it gets a row of
// its own and runs over. Empty text gives no rows.
std::vector<std::string> CuadroEstado::Parte(const std::string& texto, const Fuente& fuente, int ancho) {
    std::vector<std::string> filas;
    std::string fila;
    std::size_t i = 0;
    while (i < texto.size()) {
        // After the last word find returns npos; the minimum turns it into the end of the text,
        // and the step past it ends the loop.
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
            // A row that would not fit whole is dropped, with everything after it.
            if (y + alto > s.Alto()) return;
            s.Texto(0, y, f, fuente_, 0x000000);
            y += alto;
        }
        // What happened, a little apart from what is awaited.
        y += alto / 2;
    }
}

}  // namespace parchis

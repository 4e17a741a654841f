#include "ui/ListaJugadas.h"

#include <algorithm>
#include <array>

#include "ui/Estilo.h"

namespace parchis {

namespace {
constexpr Color Blanco = BlancoLuz, Negro = ColorNegro, Resalte = 0x000080, PistaBarra = 0xE0E0E0;
constexpr int Borde = 2;  // the sunken frame, at 1 x

// A raised button face of the scroll bar with an arrow pointing up or down.
void Flecha(Superficie& s, int x, int y, int lado, bool arriba) {
    s.RellenaRect(x, y, lado, lado, GrisFondo);
    AnilloElevado(s, {x, y, lado, lado});
    const int cx = x + lado / 2, cy = y + lado / 2;
    // At this side the arrow is four pixel rows, row i reaching i pixels left of cx. Both
    // directions fill rows cy - 2 to cy + 1; pointing up starts the tip at the top, pointing down
    // at the bottom.
    if (lado == ListaJugadas::AnchoBarra) {
        for (int i = 0; i < 4; ++i) {
            const int fila = arriba ? cy - 2 + i : cy + 1 - i;
            s.Linea(cx - i, fila, cx + i + 1, fila, Negro);
        }
        return;
    }
    // Larger: the same arrow, 7/17 of the side wide and half as high.
    const double m = cx + 0.5, a = lado * 3.5 / 17, h = lado * 2.0 / 17;
    const double punta = arriba ? cy + 0.5 - h : cy + 0.5 + h, base = arriba ? cy + 0.5 + h : cy + 0.5 - h;
    s.Poligono({{m, punta}, {m + a, base}, {m - a, base}}, std::nullopt, Negro);
}
}  // namespace

ListaJugadas::ListaJugadas(double puntos, const Escala& e)
    : caja_("Lis_Grabadora", 150, 300, Blanco),
      fuente_("Courier New", puntos),
      borde_(e(Borde)),
      barra_(e(AnchoBarra)),
      sangria_(e(2)) {
    // The scroll bar's arrows and its track above and from the thumb on.
    const int pasos[] = {-1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
        Zona z;
        z.EnPixeles = true;
        z.Clic = z.Puntero = {0, 0, -1, -1};
        z.AlPulsar = [this, i, paso = pasos[i]] {
            // The track goes a page towards the press, as a list box does.
            const int d = i == 2 ? -Visibles() : i == 3 ? Visibles() : paso;
            Desplaza(primera_ + d);
        };
        caja_.Zonas.push_back(std::move(z));
    }
}

void ListaJugadas::Dimensiona(int x, int y, int ancho, int alto) {
    // A list filled before its size was known (a continued game's) keeps its
    // newest line in view.
    const bool alFinal = primera_ + Visibles() >= Cuenta();
    // alFinal has to be known before the surface is replaced, since Visibles reads its height.
    // With 30 lines, 20 visible and primera_ at 10, shrinking to 12 visible moves primera_ to 18.
    caja_.X = x, caja_.Y = y;
    caja_.Sup = Superficie(ancho, alto, Blanco);
    caja_.Sup.PonColorFondo(Blanco);
    Desplaza(alFinal ? Cuenta() - Visibles() : primera_);
}

int ListaJugadas::Visibles() const {
    // A line that fits only in part is not counted. The minimum of 1 keeps a page step from being
    // zero on a very low surface.
    return std::max(1, (caja_.Sup.Alto() - 2 * borde_) / fuente_.AltoLinea());
}

bool ListaJugadas::ConBarra() const { return Cuenta() > Visibles(); }

void ListaJugadas::Limpia() {
    lineas_.clear();
    seleccion_ = -1;
    primera_ = 0;
    Dibuja();
}

void ListaJugadas::Agrega(const std::string& linea) {
    lineas_.push_back(linea);
    // The newest line in view.
    Desplaza(Cuenta() - Visibles());
}

void ListaJugadas::Recorta(int n) {
    if (n < 0) n = 0;
    if (n < Cuenta()) lineas_.resize(static_cast<std::size_t>(n));
    // A selection on a line just cut off is dropped, as its index no longer has a line.
    if (seleccion_ >= Cuenta()) seleccion_ = -1;
    Desplaza(primera_);
}

void ListaJugadas::Selecciona(int i) {
    seleccion_ = i >= 0 && i < Cuenta() ? i : -1;
    // Scrolls only when the line is out of view, and then puts it near the middle: with 100 lines
    // and 20 visible, selecting 50 from the top makes 40 the first.
    if (seleccion_ >= 0 && (seleccion_ < primera_ || seleccion_ >= primera_ + Visibles()))
        Desplaza(seleccion_ - Visibles() / 2);
    else
        Dibuja();
}

void ListaJugadas::Desplaza(int primera) {
    // Callers may pass values past either end. The inner max keeps the upper bound from going
    // negative when all lines fit, which std::clamp does not allow.
    primera_ = std::clamp(primera, 0, std::max(0, Cuenta() - Visibles()));
    Dibuja();
}

// The parts follow the bar as drawn; without one they take no press. A
// part's area is changed in place, never the part, since a press's action
// is under way while the bar is drawn again.
void ListaJugadas::ColocaBarra() {
    const Rectangulo nada{0, 0, -1, -1};
    std::array<Rectangulo, 4> r{nada, nada, nada, nada};
    if (ConBarra()) {
        const int ancho = caja_.Sup.Ancho(), alto = caja_.Sup.Alto();
        const int x0 = ancho - borde_ - barra_, w = ancho - x0;
        const int arriba = borde_ + barra_, abajo = alto - borde_ - barra_, pulgar = Pulgar().Y;
        // Whole pixels: each area ends one short of where the next begins.
        r = {Rectangulo{x0, 0, w, arriba - 1}, Rectangulo{x0, abajo, w, alto - abajo},
             Rectangulo{x0, arriba, w, pulgar - 1 - arriba}, Rectangulo{x0, pulgar, w, abajo - 1 - pulgar}};
    }
    for (std::size_t i = 0; i < r.size(); ++i) caja_.Zonas[i].Clic = caja_.Zonas[i].Puntero = r[i];
}

Rectangulo ListaJugadas::Pulgar() const {
    const int alto = caja_.Sup.Alto();
    const int pista = alto - 2 * borde_ - 2 * barra_;
    const int total = std::max(1, Cuenta() - Visibles());
    const int largo = std::max(8, pista * Visibles() / std::max(1, Cuenta()));
    // Multiplying before dividing keeps the fraction. A track of 200 with 100 lines and 20 visible
    // gives a thumb of 40 and 160 of travel; primera_ = 40 of 80 puts it 80 down the track.
    const int y = borde_ + barra_ + primera_ * std::max(0, pista - largo) / total;
    return {caja_.Sup.Ancho() - borde_ - barra_, y, barra_, largo};
}

void ListaJugadas::Dibuja() {
    Superficie& s = caja_.Sup;
    const int ancho = s.Ancho(), alto = s.Alto();
    s.Rellena(Blanco);
    const bool barra = ConBarra();
    const int anchoTexto = ancho - 2 * borde_ - (barra ? barra_ : 0);
    const int h = fuente_.AltoLinea();
    for (int i = 0; i < Visibles() && primera_ + i < Cuenta(); ++i) {
        const int n = primera_ + i;
        const int y = borde_ + i * h;
        if (n == seleccion_) {
            s.RellenaRect(borde_, y, anchoTexto, h, Resalte);
            s.Texto(borde_ + sangria_, y, lineas_[n], fuente_, Blanco);
        } else {
            s.Texto(borde_ + sangria_, y, lineas_[n], fuente_, ColorTexto);
        }
    }
    if (barra) {
        const int x0 = ancho - borde_ - barra_;
        s.RellenaRect(x0, borde_, barra_, alto - 2 * borde_, PistaBarra);
        Flecha(s, x0, borde_, barra_, true);
        Flecha(s, x0, alto - borde_ - barra_, barra_, false);
        const Rectangulo pulgar = Pulgar();
        const int y = pulgar.Y, largo = pulgar.Alto;
        s.RellenaRect(x0, y, barra_, largo, GrisFondo);
        AnilloElevado(s, {x0, y, barra_, largo});
    }
    // The sunken frame of a list box.
    MarcoHundido(s, GrisOscuro, GrisFondo);
    ColocaBarra();
}

}  // namespace parchis

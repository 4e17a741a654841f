// The raster's storage, boxes, lines, copies, clearing and pixel maps.
#include "platform/Superficie.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace parchis {

namespace {

using i64 = long long;

// Needs lo <= hi. The callers pass -1 and the width or height, so a far coordinate becomes one
// just outside the surface, and later sums fit in an int.
i64 Limita(i64 v, i64 lo, i64 hi) { return std::min(std::max(v, lo), hi); }

}  // namespace

Paleta::Paleta(std::initializer_list<std::pair<char, Color>> entradas) {
    // The colours start at 0, which is also black, so definido_ and not the colour tells whether a
    // character was named. A character listed twice keeps its last colour.
    std::fill(std::begin(colores_), std::end(colores_), Color{0});
    for (const auto& [c, color] : entradas) {
        // char may be signed; without the cast a byte from 0x80 up would give a negative index.
        const auto i = static_cast<unsigned char>(c);
        colores_[i] = color;
        definido_[i] = true;
    }
}

std::optional<Color> Paleta::operator[](char c) const {
    const auto i = static_cast<unsigned char>(c);
    if (!definido_[i]) return std::nullopt;
    return colores_[i];
}

Superficie::Superficie(int ancho, int alto, Color color) : ancho_(ancho), alto_(alto) {
    if (ancho < 0 || alto < 0) throw std::invalid_argument("Superficie: tamaño negativo");
    pixeles_ = BloquePixeles(static_cast<std::size_t>(ancho) * static_cast<std::size_t>(alto));
    // Colour 0 skips the fill, so this relies on a new BloquePixeles holding zeros.
    if (color != 0) std::fill(pixeles_.begin(), pixeles_.end(), color);
    if (ancho > 0 && alto > 0) Cambia(0, 0, ancho - 1, alto - 1);
}

Rectangulo Superficie::ZonaCambiada() const {
    // cx0_ > cx1_ is the empty state that OlvidaCambios sets; without this test its corners 1 and
    // 0 would still report a position.
    if (cx0_ > cx1_) return {};
    return {cx0_, cy0_, cx1_ - cx0_ + 1, cy1_ - cy0_ + 1};
}

void Superficie::MarcaCambio(int x, int y, int ancho, int alto) {
    if (ancho <= 0 || alto <= 0) return;
    // The sum is taken in 64 bits because x + ancho may exceed an int. The - 1 turns the exclusive
    // end into the last column, as Cambia expects inclusive corners.
    const i64 x0 = std::max<i64>(x, 0), x1 = std::min<i64>(i64{x} + ancho, ancho_) - 1;
    const i64 y0 = std::max<i64>(y, 0), y1 = std::min<i64>(i64{y} + alto, alto_) - 1;
    if (x0 > x1 || y0 > y1) return;
    Cambia(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1));
}

Color Superficie::Punto(int x, int y) const {
    if (!Dentro(x, y)) return FueraDeSuperficie;
    return pixeles_[static_cast<std::size_t>(y) * ancho_ + x];
}

void Superficie::PonPunto(int x, int y, Color color) {
    if (!Dentro(x, y)) return;
    pixeles_[static_cast<std::size_t>(y) * ancho_ + x] = color;
    Cambia(x, y, x, y);
}

void Superficie::Rellena(Color color) {
    std::fill(pixeles_.begin(), pixeles_.end(), color);
    MarcaCambio(0, 0, ancho_, alto_);
}

void Superficie::Reemplaza(Color de, Color a) {
    std::replace(pixeles_.begin(), pixeles_.end(), de, a);
    // The whole surface counts as changed, even if no pixel had the colour `de`.
    MarcaCambio(0, 0, ancho_, alto_);
}

void Superficie::Borra() {
    Rellena(colorFondo_);
    // A surface that is its own background picture has just been wiped by Rellena, so there is
    // nothing left to copy. A picture smaller than the surface leaves the background colour around
    // it.
    if (imagenFondo_ && imagenFondo_.get() != this) Copia(*imagenFondo_, 0, 0);
}

void Superficie::TramoH(int x1, int x2, int y, Color color) {
    if (y < 0 || y >= alto_ || ancho_ == 0) return;
    // The ends may come in either order. A span wholly to one side leaves a > b and returns before
    // Cambia, which must not receive an empty rectangle.
    const i64 a = std::max<i64>(std::min(x1, x2), 0);
    const i64 b = std::min<i64>(std::max(x1, x2), ancho_ - 1);
    if (a > b) return;
    Color* fila = Fila(y);
    std::fill(fila + a, fila + b + 1, color);
    Cambia(static_cast<int>(a), y, static_cast<int>(b), y);
}

void Superficie::RellenaRect(int x, int y, int ancho, int alto, Color color) {
    if (ancho <= 0 || alto <= 0) return;
    // Here x1 and y1 are exclusive ends, hence the - 1 when they reach Cambia.
    const i64 x0 = std::max<i64>(x, 0), x1 = std::min<i64>(i64{x} + ancho, ancho_);
    const i64 y0 = std::max<i64>(y, 0), y1 = std::min<i64>(i64{y} + alto, alto_);
    if (x0 >= x1 || y0 >= y1) return;
    for (i64 fy = y0; fy < y1; ++fy) {
        Color* fila = Fila(static_cast<int>(fy));
        std::fill(fila + x0, fila + x1, color);
    }
    Cambia(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - 1), static_cast<int>(y1 - 1));
}

void Superficie::Caja(int x1, int y1, int x2, int y2, Color borde, std::optional<Color> relleno) {
    const i64 xa = std::min(x1, x2), xb = std::max(x1, x2);
    const i64 ya = std::min(y1, y2), yb = std::max(y1, y2);
    // An inside exists only when the corners are at least 2 apart: the box (0, 0)-(2, 2) has the
    // single inner pixel (1, 1), while (0, 0)-(1, 1) is all outline.
    if (relleno && xb - xa >= 2 && yb - ya >= 2) {
        const i64 fx0 = Limita(xa + 1, -1, ancho_), fx1 = Limita(xb - 1, -1, ancho_);
        const i64 fy0 = Limita(ya + 1, -1, alto_), fy1 = Limita(yb - 1, -1, alto_);
        RellenaRect(static_cast<int>(fx0), static_cast<int>(fy0), static_cast<int>(fx1 - fx0 + 1),
                    static_cast<int>(fy1 - fy0 + 1), *relleno);
    }
    // Both outline edges of each direction, clipped; rows first, then columns.
    const int cx0 = static_cast<int>(Limita(xa, -1, ancho_)), cx1 = static_cast<int>(Limita(xb, -1, ancho_));
    // y1 and y2 go in unclipped, since TramoH drops a row outside the surface. Clamping them would
    // draw a false edge along the border.
    TramoH(cx0, cx1, y1, borde);
    TramoH(cx0, cx1, y2, borde);
    // Only visible rows are walked, so a box millions of pixels tall costs no more than the
    // surface's height. PonPunto discards a column that lies outside.
    const i64 cy0 = std::max<i64>(ya, 0), cy1 = std::min<i64>(yb, alto_ - 1);
    for (i64 y = cy0; y <= cy1; ++y) {
        PonPunto(x1, static_cast<int>(y), borde);
        PonPunto(x2, static_cast<int>(y), borde);
    }
}

void Superficie::CajaLlena(int x1, int y1, int x2, int y2, Color color) {
    // Clamping to one pixel beyond each side keeps xb - xa + 1 within an int. A box wholly to the
    // left becomes x = -1, width 1, which RellenaRect then clips to nothing.
    const i64 xa = Limita(std::min(x1, x2), -1, ancho_), xb = Limita(std::max(x1, x2), -1, ancho_);
    const i64 ya = Limita(std::min(y1, y2), -1, alto_), yb = Limita(std::max(y1, y2), -1, alto_);
    RellenaRect(static_cast<int>(xa), static_cast<int>(ya), static_cast<int>(xb - xa + 1),
                static_cast<int>(yb - ya + 1), color);
}

void Superficie::Linea(int x1, int y1, int x2, int y2, Color color, int grosor) {
    if (grosor < 1 || ancho_ == 0 || alto_ == 0) return;
    // The difference of two ints can need 33 bits, so it is taken in 64.
    const i64 dx = i64{x2} - x1, dy = i64{y2} - y1;
    const i64 adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const i64 n = std::max(adx, ady);
    if (n == 0) return;
    // The thin line's pixel i (0 <= i < n) moves one step along the major
    // axis and Nearest(i * dm / n) along the minor one, halves away from the
    // start. Computing it directly from i lets clipping skip straight to the
    // visible part and still give the same pixels as an unclipped walk.
    const bool mayorX = adx >= ady;
    // From here on, a is the coordinate along the major axis and b along the minor one, whichever
    // of x and y they are; sa and sb carry the directions, so menor works on positive offsets
    // only.
    const i64 a0 = mayorX ? x1 : y1, b0 = mayorX ? y1 : x1;
    const i64 sa = (mayorX ? dx : dy) < 0 ? -1 : 1;
    const i64 sb = (mayorX ? dy : dx) < 0 ? -1 : 1;
    const i64 adm = mayorX ? ady : adx;
    auto menor = [&](i64 i) -> i64 {
        // Adding n before dividing by 2n rounds halves up. From (0, 0) to (4, 2), n = 4 and adm =
        // 2, so i = 0..3 gives 0, 1, 1, 2: pixels (0, 0), (1, 1), (2, 1), (3, 2). The product can
        // pass 64 bits, hence __int128.
        return static_cast<i64>((static_cast<__int128>(2) * i * adm + n) / (static_cast<__int128>(2) * n));
    };
    // A stamp of side `grosor` reaches `atras` pixels up/left of the thin pixel.
    const i64 atras = grosor / 2;
    const i64 limA = mayorX ? ancho_ : alto_, limB = mayorX ? alto_ : ancho_;
    // Thin pixels whose stamp can touch the surface: coordinate in [-(grosor - 1 - atras), lim - 1 + atras].
    const i64 minCoord = -(grosor - 1 - atras), maxA = limA - 1 + atras, maxB = limB - 1 + atras;
    // Range of i along the major axis.
    i64 lo = 0, hi = n - 1;
    // Solves minCoord <= a0 + sa * i <= maxA for i. With a0 = -5, minCoord 0 and sa = 1, the first
    // i is 5.
    if (sa > 0) {
        lo = std::max(lo, minCoord - a0);
        hi = std::min(hi, maxA - a0);
    } else {
        lo = std::max(lo, a0 - maxA);
        hi = std::min(hi, a0 - minCoord);
    }
    if (lo > hi) return;
    // Range of the minor offset q = menor(i), which never decreases with i.
    i64 qa, qb;
    if (sb > 0) {
        qa = minCoord - b0;
        qb = maxB - b0;
    } else {
        qa = b0 - maxB;
        qb = b0 - minCoord;
    }
    if (adm > 0) {
        // Binary search works because menor never decreases. If no i qualifies, l ends at hi + 1
        // and the drawing loop runs zero times.
        i64 l = lo, h = hi + 1;  // first i with menor(i) >= qa
        while (l < h) {
            const i64 m = l + (h - l) / 2;
            if (menor(m) >= qa) h = m; else l = m + 1;
        }
        // Kept apart so that the second search still starts from the original lo.
        const i64 nuevoLo = l;
        l = lo - 1;
        h = hi;  // last i with menor(i) <= qb
        while (l < h) {
            // The midpoint rounds up here: with h = l + 1 a rounded-down m would equal l, and l =
            // m would loop forever. If no i qualifies, hi ends at lo - 1.
            const i64 m = h - (h - l) / 2;
            if (menor(m) <= qb) l = m; else h = m - 1;
        }
        lo = nuevoLo;
        hi = l;
    } else if (qa > 0 || qb < 0) {
        return;
    }
    for (i64 i = lo; i <= hi; ++i) {
        const i64 a = a0 + sa * i, b = b0 + sb * menor(i);
        const i64 px = mayorX ? a : b, py = mayorX ? b : a;
        if (grosor == 1) {
            PonPunto(static_cast<int>(px), static_cast<int>(py), color);
        } else {
            // The stamp runs from -atras to grosor - atras - 1: offsets -1 and 0 for width 2, -1
            // to 1 for width 3. Rows outside are dropped by TramoH.
            for (i64 oy = -atras; oy < grosor - atras; ++oy)
                TramoH(static_cast<int>(px - atras), static_cast<int>(px - atras + grosor - 1),
                       static_cast<int>(Limita(py + oy, -1, alto_)), color);
        }
    }
}

void Superficie::Copia(const Superficie& origen, int sx, int sy, int ancho, int alto, int x, int y) {
    if (ancho <= 0 || alto <= 0) return;
    i64 sx0 = sx, sy0 = sy, dx0 = x, dy0 = y, w = ancho, h = alto;
    // Clip against the source, then against the destination, moving both corners together.
    auto recorta = [](i64& a, i64& b, i64& tam, i64 limite) {
        // Cutting -a pixels off the front moves the other corner by as much. With sx = -3, x = 0
        // and width 5, source columns 0 and 1 land on columns 3 and 4.
        if (a < 0) {
            b -= a;
            tam += a;
            a = 0;
        }
        if (a + tam > limite) tam = limite - a;
    };
    // Clipping the destination afterwards cannot push the source out again: its start moves
    // forward by exactly what the width loses, so its end never grows. The size may turn negative
    // on the way and is tested once at the end.
    recorta(sx0, dx0, w, origen.ancho_);
    recorta(sy0, dy0, h, origen.alto_);
    recorta(dx0, sx0, w, ancho_);
    recorta(dy0, sy0, h, alto_);
    if (w <= 0 || h <= 0) return;
    const bool mismo = &origen == this;
    // When a surface is copied onto itself further down, the rows go bottom first; otherwise row 0
    // would overwrite row 1 before it was read. Overlap within one row is left to memmove.
    const bool deAbajo = mismo && dy0 > sy0;
    for (i64 k = 0; k < h; ++k) {
        const i64 fila = deAbajo ? h - 1 - k : k;
        const Color* de = origen.Fila(static_cast<int>(sy0 + fila)) + sx0;
        Color* a = Fila(static_cast<int>(dy0 + fila)) + dx0;
        std::memmove(a, de, static_cast<std::size_t>(w) * sizeof(Color));
    }
    Cambia(static_cast<int>(dx0), static_cast<int>(dy0), static_cast<int>(dx0 + w - 1), static_cast<int>(dy0 + h - 1));
}

void Superficie::CopiaTransparente(const Superficie& origen, int sx, int sy, int ancho, int alto, int x, int y) {
    if (&origen == this) {
        // Reading from a copy keeps pixels already written from being read again as source. The
        // copy is another object, so the call recurses only once.
        const Superficie copia = *this;
        CopiaTransparente(copia, sx, sy, ancho, alto, x, y);
        return;
    }
    if (ancho <= 0 || alto <= 0) return;
    for (i64 fy = 0; fy < alto; ++fy) {
        const i64 oy = i64{sy} + fy, dy = i64{y} + fy;
        if (oy < 0 || oy >= origen.alto_ || dy < 0 || dy >= alto_) continue;
        // The columns valid in both surfaces: with sx = -2 and x = -5 the first is 5, where the
        // source column is 3 and the destination column 0.
        const i64 fx0 = std::max<i64>({0, -i64{sx}, -i64{x}});
        const i64 fx1 = std::min<i64>({ancho, i64{origen.ancho_} - sx, i64{ancho_} - x});
        const Color* de = origen.Fila(static_cast<int>(oy));
        Color* a = Fila(static_cast<int>(dy));
        for (i64 fx = fx0; fx < fx1; ++fx) {
            const Color c = de[sx + fx];
            if (c != Transparente) {
                a[x + fx] = c;
                // Marked pixel by pixel, so skipped transparent pixels do not enlarge the changed
                // area.
                Cambia(static_cast<int>(x + fx), static_cast<int>(dy), static_cast<int>(x + fx), static_cast<int>(dy));
            }
        }
    }
}

Superficie Superficie::Recorte(int x, int y, int ancho, int alto) const {
    // Filled with Transparente first because Copia writes only the part that overlaps; a negative
    // size gives an empty surface.
    Superficie r(std::max(ancho, 0), std::max(alto, 0), Transparente);
    r.Copia(*this, x, y, ancho, alto, 0, 0);
    return r;
}

void Superficie::DibujaMapa(int x, int y, std::span<const std::string_view> filas, const Paleta& paleta,
                            int escala) {
    if (escala < 1) return;
    for (std::size_t f = 0; f < filas.size(); ++f) {
        const i64 py = i64{y} + static_cast<i64>(f) * escala;
        // Cells wholly outside are skipped here, which also keeps py, and px below, within an int
        // for RellenaRect. With x = 10 and escala 3, character 2 covers columns 16 to 18.
        if (py >= alto_ || py + escala <= 0) continue;
        for (std::size_t c = 0; c < filas[f].size(); ++c) {
            const auto color = paleta[filas[f][c]];
            if (!color) continue;
            const i64 px = i64{x} + static_cast<i64>(c) * escala;
            if (px >= ancho_ || px + escala <= 0) continue;
            RellenaRect(static_cast<int>(px), static_cast<int>(py), escala, escala, *color);
        }
    }
}

std::vector<std::uint32_t> Superficie::Argb() const {
    std::vector<std::uint32_t> r(pixeles_.size());
    std::transform(pixeles_.begin(), pixeles_.end(), r.begin(), [](Color c) {
        // The mask drops whatever the top byte held, so all but Transparente come out fully
        // opaque.
        return c == Transparente ? 0u : (0xFF000000u | (c & 0xFFFFFFu));
    });
    return r;
}

}  // namespace parchis

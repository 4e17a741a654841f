// Reducing supersampled artwork and enlarging small pictures.
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/Superficie.h"

namespace parchis {

// Averages each factor x factor block into one pixel. Columns and rows left over by the integer
// division are not read: width 10 at factor 4 gives 2 columns, and source columns 8 and 9 are
// dropped.
Superficie Superficie::Reducida(int factor) const {
    if (factor < 1) throw std::invalid_argument("Superficie::Reducida: factor no válido");
    Superficie r(ancho_ / factor, alto_ / factor, Transparente);
    const int bloque = factor * factor;
    for (int y = 0; y < r.alto_; ++y)
        for (int x = 0; x < r.ancho_; ++x) {
            unsigned long rojo = 0, verde = 0, azul = 0;
            int opacos = 0;
            for (int j = 0; j < factor; ++j) {
                const Color* fila = Fila(y * factor + j) + static_cast<std::size_t>(x) * factor;
                for (int i = 0; i < factor; ++i) {
                    const Color c = fila[i];
                    // Transparent pixels are left out of the sums as well as the count, so an edge
                    // keeps the colour of its opaque part.
                    if (c == Transparente) continue;
                    rojo += (c >> 16) & 0xFF, verde += (c >> 8) & 0xFF, azul += c & 0xFF;
                    ++opacos;
                }
            }
            // At least half the block must be opaque: at factor 2, two of four pixels give a
            // colour, one leaves the pixel transparent. This also keeps opacos above 0 for the
            // divisions below.
            if (2 * opacos < bloque) continue;
            // Half the divisor added first makes the integer division round to nearest: 254 and
            // 255 sum to 509, and (509 + 1) / 2 gives 255.
            const unsigned long mitad = static_cast<unsigned long>(opacos) / 2;
            r.pixeles_[static_cast<std::size_t>(y) * r.ancho_ + x] =
                Rgb(static_cast<int>((rojo + mitad) / opacos), static_cast<int>((verde + mitad) / opacos),
                    static_cast<int>((azul + mitad) / opacos));
        }
    return r;
}

// Shrinks to any size not larger than the source, by the area each new pixel covers. The weights
// are worked out once per axis and multiplied per pixel, so the two axes may shrink by different
// ratios.
Superficie Superficie::ReducidaA(int ancho, int alto) const {
    if (ancho < 1 || alto < 1 || ancho > ancho_ || alto > alto_)
        throw std::invalid_argument("Superficie::ReducidaA: tamaño no válido");
    // Per axis, the source columns (rows) each new one covers and how much:
    // new pixel i covers `Cuantas[i]` of them from `Desde[i]`, with the
    // weights Partes[i * Paso ...].
    struct Pesos {
        std::vector<int> Desde, Cuantas;
        std::vector<double> Partes;
        int Paso = 0;
    };
    auto pesos = [](int de, int a) {
        Pesos r;
        const double paso = static_cast<double>(de) / a;
        // The most source pixels one new pixel can touch, counting a partial one at each end. From
        // 5 to 2, paso is 2.5 and Paso 4; pixel 0 takes columns 0, 1, 2 with weights 1, 1, 0.5,
        // and pixel 1 takes 2, 3, 4 with 0.5, 1, 1.
        r.Paso = static_cast<int>(paso) + 2;
        r.Desde.resize(static_cast<std::size_t>(a));
        r.Cuantas.resize(static_cast<std::size_t>(a));
        r.Partes.assign(static_cast<std::size_t>(a) * r.Paso, 0.0);
        for (int i = 0; i < a; ++i) {
            const double x0 = i * paso, x1 = (i + 1) * paso;
            const int desde = static_cast<int>(x0);
            int n = 0;
            // The k < de test keeps the last pixel inside the source when rounding puts x1
            // slightly past its end.
            for (int k = desde; k < de && k < x1; ++k, ++n)
                r.Partes[static_cast<std::size_t>(i) * r.Paso + n] = std::min<double>(k + 1, x1) - std::max<double>(k, x0);
            r.Desde[static_cast<std::size_t>(i)] = desde;
            r.Cuantas[static_cast<std::size_t>(i)] = n;
        }
        return r;
    };
    const Pesos px = pesos(ancho_, ancho), py = pesos(alto_, alto);
    Superficie r(ancho, alto, Transparente);
    for (int y = 0; y < alto; ++y) {
        const int filaY = py.Desde[static_cast<std::size_t>(y)], ny = py.Cuantas[static_cast<std::size_t>(y)];
        const double* wy = py.Partes.data() + static_cast<std::size_t>(y) * py.Paso;
        Color* salida = r.Fila(y);
        for (int x = 0; x < ancho; ++x) {
            const int columna = px.Desde[static_cast<std::size_t>(x)], nx = px.Cuantas[static_cast<std::size_t>(x)];
            const double* wx = px.Partes.data() + static_cast<std::size_t>(x) * px.Paso;
            // Most of a picture is flat colour: a footprint of one opaque
            // colour gives that colour, as the weighted mean would.
            const Color primero = Fila(filaY)[columna];
            // A transparent first pixel rules out the shortcut, so that footprint goes through the
            // weighted count below.
            bool liso = primero != Transparente;
            for (int j = 0; liso && j < ny; ++j) {
                const Color* fila = Fila(filaY + j) + columna;
                for (int i = 0; i < nx; ++i) liso = liso && fila[i] == primero;
            }
            if (liso) {
                salida[x] = primero;
                continue;
            }
            double rojo = 0, verde = 0, azul = 0, opaco = 0, total = 0;
            for (int j = 0; j < ny; ++j) {
                const Color* fila = Fila(filaY + j) + columna;
                for (int i = 0; i < nx; ++i) {
                    const double w = wy[j] * wx[i];
                    total += w;
                    const Color c = fila[i];
                    if (c == Transparente) continue;
                    rojo += w * ((c >> 16) & 0xFF), verde += w * ((c >> 8) & 0xFF), azul += w * (c & 0xFF);
                    opaco += w;
                }
            }
            // The same half rule as in Reducida, by area instead of by count. Skipped pixels stay
            // Transparente from the construction of r, and opaco is above 0 past this line.
            if (2 * opaco < total) continue;
            // Dividing by opaco rather than total keeps transparent neighbours from darkening the
            // edge.
            salida[x] = Rgb(static_cast<int>(rojo / opaco + 0.5), static_cast<int>(verde / opaco + 0.5),
                            static_cast<int>(azul / opaco + 0.5));
        }
    }
    return r;
}

Superficie Superficie::Ampliada(int factor) const {
    // The products are taken in long long so that a large factor is caught here, before the int
    // products below could overflow.
    if (factor < 1 || static_cast<long long>(ancho_) * factor > 65536 || static_cast<long long>(alto_) * factor > 65536)
        throw std::invalid_argument("Superficie::Ampliada: factor no válido");
    Superficie r(ancho_ * factor, alto_ * factor, 0);
    // Each source pixel becomes a solid square, with no blending: at factor 3, pixel (2, 1) fills
    // columns 6 to 8 of rows 3 to 5.
    for (int y = 0; y < alto_; ++y)
        for (int x = 0; x < ancho_; ++x) r.RellenaRect(x * factor, y * factor, factor, factor, Punto(x, y));
    return r;
}

}  // namespace parchis

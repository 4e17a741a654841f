// Reducing supersampled artwork and enlarging small pictures.
#include <stdexcept>

#include "platform/Superficie.h"

namespace parchis {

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
                    if (c == Transparente) continue;
                    rojo += (c >> 16) & 0xFF, verde += (c >> 8) & 0xFF, azul += c & 0xFF;
                    ++opacos;
                }
            }
            if (2 * opacos < bloque) continue;
            const unsigned long mitad = static_cast<unsigned long>(opacos) / 2;
            r.pixeles_[static_cast<std::size_t>(y) * r.ancho_ + x] =
                Rgb(static_cast<int>((rojo + mitad) / opacos), static_cast<int>((verde + mitad) / opacos),
                    static_cast<int>((azul + mitad) / opacos));
        }
    return r;
}

Superficie Superficie::Ampliada(int factor) const {
    if (factor < 1 || static_cast<long long>(ancho_) * factor > 65536 || static_cast<long long>(alto_) * factor > 65536)
        throw std::invalid_argument("Superficie::Ampliada: factor no válido");
    Superficie r(ancho_ * factor, alto_ * factor, 0);
    for (int y = 0; y < alto_; ++y)
        for (int x = 0; x < ancho_; ++x) r.RellenaRect(x * factor, y * factor, factor, factor, Punto(x, y));
    return r;
}

}  // namespace parchis

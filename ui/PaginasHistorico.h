// The history window's paging: eight records to a page, newest first. A page
// is named by the index of its first (newest) record; the list is in file
// order, index 0 the oldest. Indexes are plain ints: the reader keeps at most
// 32,767 records, and the first page of a full list starts at 32,766, where
// a 16-bit "first + 8" would already overflow.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <vector>

namespace parchis {

constexpr int RegistrosPorPagina = 8;

// The list's length as an index type.
constexpr int CuentaRegistros(std::size_t n) { return static_cast<int>(std::min<std::size_t>(n, INT_MAX)); }

// The first page: the newest record, -1 for an empty list.
constexpr int PrimeraPagina(int cuenta) { return cuenta - 1; }

// Whether the older and the newer page exist from the page starting at `inicial`.
constexpr bool HayPaginaAntigua(int inicial) { return inicial >= RegistrosPorPagina; }
constexpr bool HayPaginaReciente(int inicial, int cuenta) {
    return inicial <= cuenta - 1 - RegistrosPorPagina;
}

// The indexes the page shows, in the order printed: `inicial` down to
// `inicial` - 7, those outside the list left out.
inline std::vector<int> RegistrosDePagina(int inicial, int cuenta) {
    std::vector<int> r;
    for (int k = 0; k < RegistrosPorPagina; ++k) {
        const long long i = static_cast<long long>(inicial) - k;
        if (i >= 0 && i < cuenta) r.push_back(static_cast<int>(i));
    }
    return r;
}

// The two page corners of the folder, both bounds included, on a page area
// of ancho x alto: the lower right turns to older records, the lower left
// back to newer ones.
enum class Esquina { Ninguna, Antigua, Reciente };
constexpr int AnchoEsquina = 25, AltoEsquina = 16;

// A corner's area from the page's top left: x, y, width, height.
struct AreaEsquina {
    int X, Y, Ancho, Alto;
};
constexpr AreaEsquina AreaDe(Esquina e, int ancho, int alto) {
    return {e == Esquina::Antigua ? ancho - AnchoEsquina : 0, alto - AltoEsquina, AnchoEsquina, AltoEsquina};
}

constexpr Esquina EsquinaEn(double x, double y, int ancho, int alto) {
    for (Esquina e : {Esquina::Antigua, Esquina::Reciente}) {
        const AreaEsquina a = AreaDe(e, ancho, alto);
        if (x >= a.X && x <= a.X + a.Ancho && y >= a.Y && y <= a.Y + a.Alto) return e;
    }
    return Esquina::Ninguna;
}

// Whether the corner's page exists from the page starting at `inicial`.
constexpr bool PaginaTrasEsquina(Esquina e, int inicial, int cuenta) {
    return e == Esquina::Antigua ? HayPaginaAntigua(inicial) : e == Esquina::Reciente && HayPaginaReciente(inicial, cuenta);
}

// What a press at (x, y) does: the corner when its page exists, else nothing.
constexpr Esquina GiroEn(double x, double y, int ancho, int alto, int inicial, int cuenta) {
    const Esquina e = EsquinaEn(x, y, ancho, alto);
    return PaginaTrasEsquina(e, inicial, cuenta) ? e : Esquina::Ninguna;
}

// The page after a turn.
constexpr int Gira(int inicial, Esquina e) {
    return e == Esquina::Antigua ? inicial - RegistrosPorPagina
           : e == Esquina::Reciente ? inicial + RegistrosPorPagina
                                    : inicial;
}

}  // namespace parchis

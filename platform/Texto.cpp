// Fonts, text measurement, wrapping and text drawing onto a Superficie.
#include "platform/Texto.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include "platform/CaraFuente.h"
#include "platform/Superficie.h"
#include "platform/Utf8.h"

namespace parchis {

namespace {

// Calls linea(desde, hasta) for each line of the text, split at CR LF, LF or CR.
template <class F>
void PorLineas(std::string_view texto, F linea) {
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\n' || texto[i] == '\r') {
            linea(texto.substr(inicio, i - inicio));
            // CR LF counts as one break; without the extra step it would yield an empty line
            // between the two.
            if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
            inicio = i + 1;
        }
    }
    // Runs even for empty text or after a final break, so "a\n" gives "a" and then an empty line.
    linea(texto.substr(inicio));
}

int AnchoLinea(CaraFuente& cara, std::string_view linea) {
    int ancho = 0;
    // Plain sum of advances, with no adjustment between pairs of glyphs; Texto moves its pen in
    // the same way, so measured and drawn widths agree.
    for (char32_t c : DecodificaUtf8(linea)) ancho += cara.Glifo_(c).Avance;
    return ancho;
}

std::uint32_t Mezcla(std::uint32_t fondo, std::uint32_t color, unsigned a) {
    // A see-through pixel has no colour to mix with, so the glyph covers it from half coverage up
    // and otherwise leaves it transparent.
    if (fondo == Transparente) return a >= 128 ? color : fondo;
    auto canal = [&](int desplazamiento) {
        const unsigned f = (fondo >> desplazamiento) & 0xFF, c = (color >> desplazamiento) & 0xFF;
        // The + 127 rounds to the nearest value: c = 200, f = 100, a = 64 gives (12800 + 19100 +
        // 127) / 255 = 125.
        return ((c * a + f * (255 - a) + 127) / 255) << desplazamiento;
    };
    return canal(16) | canal(8) | canal(0);
}

}  // namespace

// Fills each line greedily with words. Fuente::Ancho takes the font lock on every call, so the
// caller must not already hold CerrojoFuentes. With advances of 10 and ancho 70, "uno dos tres"
// gives "uno dos" and "tres"; the space at the break is dropped.
std::vector<std::string> PartePorAncho(std::string_view texto, const Fuente& fuente, int ancho) {
    std::vector<std::string> lineas;
    PorLineas(texto, [&](std::string_view linea) {
        std::string actual;
        std::size_t i = 0;
        bool empezada = false;  // the hard line has put something on the current line
        while (i < linea.size()) {
            // The spaces before the next word, and the word.
            std::size_t j = i;
            while (j < linea.size() && linea[j] == ' ') ++j;
            std::size_t k = j;
            while (k < linea.size() && linea[k] != ' ') ++k;
            const std::string_view espacios = linea.substr(i, j - i), palabra = linea.substr(j, k - j);
            std::string candidato = actual;
            candidato += espacios;
            candidato += palabra;
            // The second condition keeps a line made only of spaces whole, even if it is wider
            // than ancho.
            if (fuente.Ancho(candidato) <= ancho || (!empezada && palabra.empty())) {
                actual = std::move(candidato);
                empezada = true;
            } else if (empezada && !actual.empty() && fuente.Ancho(std::string(palabra)) <= ancho) {
                lineas.push_back(std::move(actual));
                actual = std::string(palabra);
            } else {
                // Too wide for any line: as much as fits here, then cut between characters.
                if (empezada && !actual.empty()) {
                    lineas.push_back(std::move(actual));
                    // A moved-from string has no specified contents, so it is cleared before
                    // reuse.
                    actual.clear();
                } else {
                    actual += espacios;
                }
                // Decoded first so that a cut never falls inside a multi-byte character.
                const std::u32string letras = DecodificaUtf8(palabra);
                for (char32_t c : letras) {
                    const std::string letra = CodificaUtf8(std::u32string_view(&c, 1));
                    // An empty line takes its character whatever the width, so at least one is
                    // placed per line. With advances of 10 and ancho 30, "abcdefgh" becomes "abc",
                    // "def", "gh", and later words may continue after "gh".
                    if (!actual.empty() && fuente.Ancho(actual + letra) > ancho) {
                        lineas.push_back(std::move(actual));
                        actual.clear();
                    }
                    actual += letra;
                }
                empezada = true;
            }
            i = k;
        }
        // Pushed even when empty, so blank lines in the text survive.
        lineas.push_back(std::move(actual));
    });
    return lineas;
}

// 96 pixels and 72 points to the inch: 9 points give 12 pixels, 10 points give 13.
int PixelesDePuntos(double puntos) { return static_cast<int>(std::nearbyint(puntos * 96.0 / 72.0)); }

Fuente::Fuente(std::string_view familia, double puntos, bool negrita, bool cursiva)
    : puntos_(puntos), negrita_(negrita), cursiva_(cursiva) {
    const int px = PixelesDePuntos(puntos);
    // The check is on the rounded pixels, so 0.3 points becomes 0 and throws, while 750 points
    // gives 1000 and passes.
    if (!(px >= 1 && px <= 1000)) throw ErrorFuente("Tamaño de fuente no válido: " + std::to_string(puntos));
    cara_ = BuscaCara(familia, px, negrita, cursiva);
}

int Fuente::Ancho(std::string_view texto) const {
    std::lock_guard<std::mutex> cierre(CerrojoFuentes());
    int maximo = 0;
    PorLineas(texto, [&](std::string_view l) { maximo = std::max(maximo, AnchoLinea(*cara_, l)); });
    return maximo;
}

int Fuente::AltoLinea() const { return cara_->AltoLinea(); }
int Fuente::Ascendente() const { return cara_->Ascendente(); }
int Fuente::Pixeles() const { return cara_->Pixeles(); }
const std::string& Fuente::Familia() const { return cara_->Familia(); }
const std::string& Fuente::Archivo() const { return cara_->Archivo(); }

int Superficie::Texto(int x, int y, std::string_view texto, const Fuente& fuente, Color color,
                      std::optional<Color> fondo) {
    CaraFuente& cara = fuente.Cara();
    // Held for the whole drawing. The box width is therefore summed below instead of calling
    // fuente.Ancho, which would lock the same non-recursive mutex again.
    std::lock_guard<std::mutex> cierre(CerrojoFuentes());
    const int alto = cara.AltoLinea();
    long long lineaY = y;
    int finX = x;
    PorLineas(texto, [&](std::string_view linea) {
        const std::u32string codigos = DecodificaUtf8(linea);
        if (fondo) {
            int ancho = 0;
            for (char32_t c : codigos) ancho += cara.Glifo_(c).Avance;
            // Filled before the line's glyphs, since their partly covered pixels blend with what
            // is already there. The clamp only makes lineaY fit an int; a row that far away is
            // clipped anyway.
            RellenaRect(x, static_cast<int>(std::clamp<long long>(lineaY, -(1LL << 30), 1LL << 30)), ancho, alto, *fondo);
        }
        long long pluma = x;
        const long long base = lineaY + cara.Ascendente();
        for (char32_t c : codigos) {
            const Glifo& g = cara.Glifo_(c);
            // Izquierda counts right from the pen and Arriba up from the baseline: with y = 20,
            // Ascendente 12 and Arriba 9, the top row is 20 + 12 - 9 = 23.
            const long long gx = pluma + g.Izquierda, gy = base - g.Arriba;
            for (int fy = 0; fy < g.Alto; ++fy) {
                const long long py = gy + fy;
                if (py < 0 || py >= alto_) continue;
                Color* fila = Fila(static_cast<int>(py));
                const std::uint8_t* cob = g.Cobertura.data() + static_cast<std::size_t>(fy) * g.Ancho;
                for (int fx = 0; fx < g.Ancho; ++fx) {
                    const long long px = gx + fx;
                    const unsigned a = cob[fx];
                    if (a == 0 || px < 0 || px >= ancho_) continue;
                    fila[px] = a == 255 ? color : Mezcla(fila[px], color, a);
                    // Needed because writes through Fila are not tracked by themselves.
                    Cambia(static_cast<int>(px), static_cast<int>(py), static_cast<int>(px), static_cast<int>(py));
                }
            }
            pluma += g.Avance;
        }
        // Each line overwrites it, so the last one counts; after a final line break the result is
        // x itself.
        finX = static_cast<int>(std::clamp<long long>(pluma, INT32_MIN, INT32_MAX));
        lineaY += alto;
    });
    return finX;
}

}  // namespace parchis

// Fonts and text measurement with FreeType, faces found through fontconfig.
// The program names the fonts it was designed with; they resolve to the
// metric-compatible Liberation faces: "Arial" (and "MS Sans Serif") to
// Liberation Sans, "Courier New" to Liberation Mono. fontconfig always
// answers with some face, so the family it gives is checked and a missing
// Liberation face is an `ErrorFuente`, never a silent substitute.
//
// Sizes are points at 96 dpi: the em is Nearest(points x 96 / 72) pixels, so
// 8.25 pt is 11 px, 10 pt 13 px, 12 pt 16 px. Widths are the sum of the
// hinted advances in whole pixels (no kerning), so they are stable. Faces
// and rendered glyphs are cached process-wide and shared between threads.
// Text is UTF-8; invalid bytes count as U+FFFD.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace parchis {

struct ErrorFuente : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class CaraFuente;  // a face at one pixel size with its glyph cache (CaraFuente.h)

class Fuente {
public:
    // Throws ErrorFuente when the face cannot be found or loaded.
    explicit Fuente(std::string_view familia = "Arial", double puntos = 8.25, bool negrita = false,
                    bool cursiva = false);

    // Width in pixels of the text (of its widest line when it has breaks).
    int Ancho(std::string_view texto) const;
    // Height of one line of text: 14 for Arial 8.25 pt.
    int AltoLinea() const;
    // Pixels from the top of a line to its baseline.
    int Ascendente() const;
    // The em size in pixels (11 for 8.25 pt).
    int Pixeles() const;
    double Puntos() const { return puntos_; }
    bool Negrita() const { return negrita_; }
    bool Cursiva() const { return cursiva_; }
    // The family actually loaded ("Liberation Sans") and its file.
    const std::string& Familia() const;
    const std::string& Archivo() const;

    CaraFuente& Cara() const { return *cara_; }

private:
    std::shared_ptr<CaraFuente> cara_;
    double puntos_;
    bool negrita_, cursiva_;
};

// Pixels for a size in points at 96 dpi, rounded half to even.
int PixelesDePuntos(double puntos);

// The lines of a text wrapped to `ancho` pixels, as a label wraps its
// caption: a new line at each CR LF or LF, and at the last space that lets a
// line fit (the spaces at a wrap are dropped; all others, doubled ones too,
// are kept); a word wider than a whole line is cut between characters.
std::vector<std::string> PartePorAncho(std::string_view texto, const Fuente& fuente, int ancho);

}  // namespace parchis

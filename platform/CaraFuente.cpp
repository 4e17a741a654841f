// fontconfig's lookup of the program's font names, the FreeType faces and
// their glyph cache.
#include "platform/CaraFuente.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_DRIVER_H
#include FT_MODULE_H

#include <algorithm>

#include "platform/Idioma.h"
#include <cctype>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/Texto.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with its own macro, while Clang answers through
// __has_feature, so both routes lead to the same flag.
#define PARCHIS_CON_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PARCHIS_CON_ASAN 1
#endif
#endif

#ifdef PARCHIS_CON_ASAN
// fontconfig's configuration parser loses a few hundred bytes once per
// process; they are not ours to free, so the leak checker is told to ignore
// them rather than fail every program that draws text.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
// Without this every such program would print the suppression's statistics
// on stderr, which tools and their tests read as a warning.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace parchis {

// A local static is built on first use, safely even when threads race for it. The mutex is not
// recursive: a thread that holds it must not call BuscaCara, which takes it itself.
std::mutex& CerrojoFuentes() {
    static std::mutex m;
    return m;
}

namespace {

FT_Library Biblioteca() {
    // Runs once, at the first face opened. If it throws, the static stays unset and the next call
    // tries again. The library is not closed here, so faces that die with the static cache at exit
    // still have it alive.
    static FT_Library biblioteca = [] {
        FT_Library b = nullptr;
        if (FT_Init_FreeType(&b) != 0) throw ErrorFuente("No se puede iniciar FreeType");
        // The faces' own hinting in both directions, as the desktop the
        // program was designed on rendered them: stems land on whole pixels,
        // so small text stays crisp.
        FT_UInt version = TT_INTERPRETER_VERSION_35;
        FT_Property_Set(b, "truetype", "interpreter-version", &version);
        return b;
    }();
    return biblioteca;
}

std::string Minusculas(std::string_view s) {
    std::string r(s);
    // Byte by byte; without the cast a byte above 127 could reach tolower as a negative number,
    // which it does not accept.
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// The names the program was designed with, mapped to the metric-compatible faces.
std::string FamiliaReal(std::string_view familia) {
    // Compared in lower case, so any capitals match. A name outside the list goes through with its
    // spelling untouched.
    const std::string f = Minusculas(familia);
    if (f == "arial" || f == "ms sans serif" || f == "helvetica") return "Liberation Sans";
    if (f == "courier new" || f == "courier") return "Liberation Mono";
    if (f == "times new roman") return "Liberation Serif";
    return std::string(familia);
}

// Asks fontconfig for its best match, then refuses it unless family, weight and slant are those
// requested, since a best match may be another font altogether. Returns the file and the face
// index within it.
LocalizadaFuente Localiza(const std::string& familia, bool negrita, bool cursiva) {
    static FcConfig* config = [] {
        FcConfig* c = FcInitLoadConfigAndFonts();
        if (!c) throw ErrorFuente("No se puede iniciar fontconfig");
        return c;
    }();
    // For error messages only: "negrita", "cursiva", "negrita cursiva" or "normal".
    const std::string estilo = std::string(negrita ? "negrita" : "") + (negrita && cursiva ? " " : "") +
                               (cursiva ? "cursiva" : "") + (!negrita && !cursiva ? "normal" : "");
    FcPattern* patron = FcPatternCreate();
    FcPatternAddString(patron, FC_FAMILY, reinterpret_cast<const FcChar8*>(familia.c_str()));
    FcPatternAddInteger(patron, FC_WEIGHT, negrita ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(patron, FC_SLANT, cursiva ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(patron, FC_SCALABLE, FcTrue);
    // FcFontMatch expects both substitutions to have been applied to the pattern first: the
    // configuration's rules, then the defaults for what is still unset.
    FcConfigSubstitute(config, patron, FcMatchPattern);
    FcDefaultSubstitute(patron);
    FcResult resultado = FcResultNoMatch;
    FcPattern* hallado = FcFontMatch(config, patron, &resultado);
    FcPatternDestroy(patron);
    if (!hallado) throw ErrorFuente("No se encuentra ninguna fuente para «" + familia + "» (" + estilo + ")");
    LocalizadaFuente r;
    FcChar8* valor = nullptr;
    bool familiaCorrecta = false;
    std::string ofrecida;
    // A font may carry several family names, for instance in different languages. One equal name
    // is enough, and the first is kept for the error message.
    for (int i = 0; FcPatternGetString(hallado, FC_FAMILY, i, &valor) == FcResultMatch; ++i) {
        const std::string f = reinterpret_cast<const char*>(valor);
        if (i == 0) ofrecida = f;
        if (Minusculas(f) == Minusculas(familia)) familiaCorrecta = true;
    }
    int peso = 0, inclinacion = 0;
    FcPatternGetInteger(hallado, FC_WEIGHT, 0, &peso);
    FcPatternGetInteger(hallado, FC_SLANT, 0, &inclinacion);
    // The string belongs to the pattern, so it is copied before the pattern is destroyed.
    if (FcPatternGetString(hallado, FC_FILE, 0, &valor) == FcResultMatch) r.Archivo = reinterpret_cast<const char*>(valor);
    FcPatternGetInteger(hallado, FC_INDEX, 0, &r.Indice);
    FcPatternDestroy(hallado);
    if (!familiaCorrecta)
        throw ErrorFuente(FormatoTexto(TraduceTexto("Falta la fuente «%1$s» (%2$s), necesaria para dibujar los textos; instale el paquete fonts-liberation. "
                          "fontconfig ofrece «%3$s» en su lugar."), familia.c_str(), estilo.c_str(), ofrecida.c_str()));
    // Demibold and heavier count as bold, and oblique counts as italic, so a medium weight still
    // serves a request for regular.
    const bool esNegrita = peso >= FC_WEIGHT_DEMIBOLD, esCursiva = inclinacion != FC_SLANT_ROMAN;
    if (esNegrita != negrita || esCursiva != cursiva)
        throw ErrorFuente(FormatoTexto(TraduceTexto("Falta el estilo %1$s de la fuente «%2$s»; instale el paquete fonts-liberation completo."),
                          estilo.c_str(), familia.c_str()));
    if (r.Archivo.empty()) throw ErrorFuente("La fuente «" + familia + "» no tiene archivo");
    r.Familia = familia;
    return r;
}

}  // namespace

CaraFuente::CaraFuente(const LocalizadaFuente& l, int pixeles) : familia_(l.Familia), archivo_(l.Archivo), pixeles_(pixeles) {
    if (FT_New_Face(Biblioteca(), archivo_.c_str(), l.Indice, &cara_) != 0)
        throw ErrorFuente("No se puede abrir la fuente " + archivo_);
    if (FT_Set_Pixel_Sizes(cara_, 0, static_cast<FT_UInt>(pixeles)) != 0) {
        // The destructor does not run when a constructor throws, so the face is released by hand.
        FT_Done_Face(cara_);
        throw ErrorFuente("La fuente " + archivo_ + " no admite " + std::to_string(pixeles) + " píxeles");
    }
    // Line metrics from the Windows ascent and descent, each rounded up,
    // plus the line gap rounded up: 10 + 3 + 1 = 14 for an 11-pixel Arial.
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(cara_, FT_SFNT_OS2));
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(cara_, FT_SFNT_HHEA));
    // Font units to pixels: at 11 pixels and 2048 units per em, an ascent of 1854 gives 9.96,
    // rounded up to 10.
    const double escala = static_cast<double>(pixeles) / cara_->units_per_EM;
    // Fallback for a font without a usable OS/2 table, which FreeType marks with version 0xFFFF.
    // Its descender is negative below the baseline, hence the sign change.
    double asc = cara_->ascender, desc = -cara_->descender, hueco = 0;
    if (os2 && os2->version != 0xFFFF) {
        asc = os2->usWinAscent;
        desc = os2->usWinDescent;
    }
    if (hhea) hueco = hhea->Line_Gap;
    // The tiny subtraction keeps a whole result with floating-point noise, such as 10.0000000001,
    // from being pushed up to 11.
    ascendente_ = static_cast<int>(std::ceil(asc * escala - 1e-9));
    altoLinea_ = ascendente_ + static_cast<int>(std::ceil(desc * escala - 1e-9)) +
                 static_cast<int>(std::ceil(hueco * escala - 1e-9));
}
CaraFuente::~CaraFuente() { FT_Done_Face(cara_); }

// Renders a character on its first request and answers from the map afterwards. A glyph that fails
// to load or render is stored too, empty and with no advance, so it is not tried again.
const Glifo& CaraFuente::Glifo_(char32_t c) {
    auto it = glifos_.find(c);
    if (it != glifos_.end()) return it->second;
    Glifo g;
    // A character the font lacks gives index 0, the font's own missing-glyph shape, which is drawn
    // like any other.
    FT_UInt indice = FT_Get_Char_Index(cara_, c);
    if (FT_Load_Glyph(cara_, indice, FT_LOAD_DEFAULT) == 0 &&
        FT_Render_Glyph(cara_->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        const FT_GlyphSlot s = cara_->glyph;
        g.Izquierda = s->bitmap_left;
        g.Arriba = s->bitmap_top;
        g.Ancho = static_cast<int>(s->bitmap.width);
        g.Alto = static_cast<int>(s->bitmap.rows);
        // The advance comes in 64ths of a pixel; adding 32 rounds to the nearest: 416 (6.5 pixels)
        // becomes 448 >> 6 = 7.
        g.Avance = static_cast<int>((s->advance.x + 32) >> 6);
        g.Cobertura.resize(static_cast<std::size_t>(g.Ancho) * g.Alto);
        for (int y = 0; y < g.Alto; ++y) {
            // Rows are pitch bytes apart, which can differ from the width because of padding, so
            // they are copied one at a time into a tightly packed buffer.
            const unsigned char* fila = s->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * s->bitmap.pitch;
            if (s->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
                std::copy(fila, fila + g.Ancho, g.Cobertura.begin() + static_cast<std::ptrdiff_t>(y) * g.Ancho);
            } else if (s->bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
                // One bit per pixel, leftmost in the highest bit: x = 10 reads byte 1 with mask
                // 0x20.
                for (int x = 0; x < g.Ancho; ++x)
                    g.Cobertura[static_cast<std::size_t>(y) * g.Ancho + x] =
                        (fila[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            }
        }
    }
    return glifos_.emplace(c, std::move(g)).first->second;
}

std::shared_ptr<CaraFuente> BuscaCara(std::string_view familia, int pixeles, bool negrita, bool cursiva) {
    const std::string real = FamiliaReal(familia);
    static std::map<std::tuple<std::string, int, bool, bool>, std::shared_ptr<CaraFuente>> caras;
    // The key uses the mapped name, so "Arial" and "Helvetica" share one face at the same size and
    // style.
    const auto clave = std::make_tuple(Minusculas(real), pixeles, negrita, cursiva);
    // Held through lookup and opening, so two threads cannot build the same face twice. If either
    // throws, the lock is released and nothing is cached.
    std::lock_guard<std::mutex> cierre(CerrojoFuentes());
    auto it = caras.find(clave);
    if (it != caras.end()) return it->second;
    auto cara = std::make_shared<CaraFuente>(Localiza(real, negrita, cursiva), pixeles);
    caras.emplace(clave, cara);
    return cara;
}

}  // namespace parchis

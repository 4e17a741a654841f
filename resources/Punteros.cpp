// The 1 x hands are pixel maps (drawn at that size a primitive hand looks
// crude); larger ones are drawn as shapes. The disc under the closed hand
// and the dice are drawn with primitives.
#include "resources/Punteros.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <mutex>

#include "platform/Colores.h"
#include "resources/LienzoEscalado.h"
#include "resources/Manos.h"

namespace parchis {

namespace {

constexpr Color Negro = ColorNegro, Blanco = ColorBlanco, Gris = 0x808080;

// 'K' outline, 'W' skin, 'g' its shade, 'G' the cuff.
constexpr std::array<std::string_view, 32> ManoSenalando{
    "................................",
    "...........KKKK.................",
    "..........KWWWWK................",
    "..........KWWWgK................",
    "..........KWWWgK................",
    "..........KWWWgK................",
    "..........KWWWgK................",
    "..........KWWWgK................",
    "..........KWWWgKKK..............",
    "..........KWWWgKWgKKK...........",
    "..........KWWWgKWWgKgKKK........",
    "..........KWWWgKWWgKWWgKK.......",
    "..........KWWWgKWWgKWWgKgK......",
    "..........KWWWgKWWgKWWgKWgK.....",
    "...KKK....KWWWWWWWWWWWWWWgK.....",
    "..KWWWK...KWWWWWWWWWWWWWWgK.....",
    "..KWWWWK..KWWWWWWWWWWWWWWgK.....",
    "...KWWWWK.KWWWWWWWWWWWWWWgK.....",
    "....KWWWWKKWWWWWWWWWWWWWWgK.....",
    ".....KWWWWKWWWWWWWWWWWWWWgK.....",
    "......KWWWWWWWWWWWWWWWWWWgK.....",
    ".......KWWWWWWWWWWWWWWWWgK......",
    "........KWWWWWWWWWWWWWWWgK......",
    ".........KWWWWWWWWWWWWWgK.......",
    "..........KWWWWWWWWWWWWgK.......",
    "...........KWWWWWWWWWWgK........",
    "...........KWWWWWWWWWWgK........",
    "...........KKKKKKKKKKKKK........",
    "...........KGGGGGGGGGGGK........",
    "...........KKKKKKKKKKKKK........",
    "................................",
    "................................",
};

// A question mark with a white halo, drawn beside the pointing finger.
constexpr std::array<std::string_view, 10> Interrogacion{
    ".WWWWW..",
    "WKKKKKW.",
    "KKWWWKKW",
    "WWW.WKKW",
    "...WKKW.",
    "..WKKW..",
    "..WKKW..",
    "..WWWW..",
    "..WKKW..",
    "..WWWW..",
};

// Uses the same letters as the pointing hand, so PaletaMano colours both. A surplus row does not
// compile, but a missing row, or one that is not 32 characters long, does, so keep the size by
// hand when editing.
constexpr std::array<std::string_view, 32> ManoAbierta{
    "................................",
    "...........KK...................",
    ".......KK.KWWK.KK...............",
    "......KWWKKWWKKWWK..............",
    "......KWgKKWgKKWgK..............",
    "......KWgKKWgKKWgK..KK..........",
    "......KWgKKWgKKWgK.KWWK.........",
    "......KWgKKWgKKWgK.KWgK.........",
    "......KWgKKWgKKWgKKWgK..........",
    "......KWgKKWgKKWgKKWgK..........",
    "......KWgKKWgKKWgKKWgK..........",
    "......KWgKKWgKKWgKKWgK..........",
    "......KWWWWWWWWWWWKWgK..........",
    "..KK..KWWWWWWWWWWWWWgK..........",
    ".KWWK.KWWWWWWWWWWWWWgK..........",
    ".KWWWKKWWWWWWWWWWWWWgK..........",
    "..KWWWKWWWWWWWWWWWWWgK..........",
    "..KWWWWWWWWWWWWWWWWWgK..........",
    "...KWWWWWWWWWWWWWWWWgK..........",
    "....KWWWWWWWWWWWWWWWgK..........",
    ".....KWWWWWWWWWWWWWgK...........",
    "......KWWWWWWWWWWWWgK...........",
    ".......KWWWWWWWWWWgK............",
    "........KWWWWWWWWWgK............",
    "........KWWWWWWWWWgK............",
    "........KKKKKKKKKKKK............",
    "........KGGGGGGGGGGK............",
    "........KKKKKKKKKKKK............",
    "................................",
    "................................",
    "................................",
    "................................",
};

// The closed hand, drawn over a piece; rows from y = 12.
constexpr std::array<std::string_view, 16> Puno{
    ".......KKK.KKK.KKK.KKK..........",
    "......KWWWKWWWKWWWKWWWK.........",
    "......KWWWKWWWKWWWKWWgK.........",
    "......KWWWKWWWKWWWKWWgK.........",
    "....KKKWWWKWWWKWWWKWWgK.........",
    "...KWWWKWWWKWWWKWWWKWgK.........",
    "...KWWWWKKKWKKKWKKKWWgK.........",
    "...KWWWWWWWKWWWWWWWWWgK.........",
    "....KWWWWWWWKWWWWWWWWgK.........",
    ".....KKWWWWWWKWWWWWWWgK.........",
    ".......KWWWWWWWWWWWWgK..........",
    "........KWWWWWWWWWWWgK..........",
    "........KWWWWWWWWWWWgK..........",
    "........KKKKKKKKKKKKKK..........",
    "........KGGGGGGGGGGGGK..........",
    "........KKKKKKKKKKKKKK..........",
};

}  // namespace

// The span looks into a constant array of this file, so it stays valid for the whole run.
std::span<const std::string_view> MapaManoSenalando() { return ManoSenalando; }

namespace {

// Outline and cuff are fixed and only skin and shade vary, which is how the white, green and red
// hands share one map. '.' has no entry here: it marks the background.
Paleta PaletaMano(Color piel, Color sombra) {
    return Paleta{{'K', Negro}, {'W', piel}, {'g', sombra}, {'G', Gris}};
}

// Drawing calls keep using the 32 x 32 design coordinates whatever k is; k only sets how much
// finer the canvas under them is.
LienzoEscalado Lienzo(int k) { return LienzoEscalado(LadoPuntero, LadoPuntero, Transparente, k); }

LienzoEscalado Senalando(Color piel, Color sombra, int k) {
    LienzoEscalado s = Lienzo(k);
    // Both branches take the same four colours. The braces fill ColoresMano by position: edge,
    // skin, shade, cuff.
    if (k == 1) s.DibujaMapa(0, 0, ManoSenalando, PaletaMano(piel, sombra));
    else FormaManoSenalando(s, {Negro, piel, sombra, Gris});
    return s;
}

LienzoEscalado ConInterrogacion(int k) {
    LienzoEscalado s = Senalando(Blanco, 0xC0C0C0, k);
    if (k == 1) {
        // Placed at column 21, the mark's eight columns fill 21..28 over rows 0..9. In those rows
        // the hand reaches no further than column 20, so none of it is covered.
        s.DibujaMapa(21, 0, Interrogacion, Paleta{{'K', 0x0000C0}, {'W', Blanco}});
    } else {
        // The mark as text, with a white halo round it.
        static const Fuente fuente("Arial", 9, true);
        // The halo is the same glyph in white, shifted one design unit left, right, up and down.
        // It has to come before the coloured glyph, which would otherwise be painted over.
        for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) s.Texto(22 + dx, -2 + dy, "?", fuente, Blanco);
        s.Texto(22, -2, "?", fuente, 0x0000C0);
    }
    return s;
}

LienzoEscalado Abierta(int k) {
    LienzoEscalado s = Lienzo(k);
    if (k == 1) s.DibujaMapa(0, 0, ManoAbierta, PaletaMano(Blanco, 0xC0C0C0));
    else FormaManoAbierta(s, {Negro, Blanco, 0xC0C0C0, Gris});
    return s;
}

// A piece of the player's colour held in a closed hand.
LienzoEscalado Cerrada(Color ficha, Color brillo, int k) {
    LienzoEscalado s = Lienzo(k);
    // The disc comes first because the hand must overlap it: the disc reaches down to about y =
    // 16, while the fist starts at y = 12 and hides its lower part.
    s.Circulo(15, 8, 8, Negro, ficha);
    // The highlight is two arcs one unit apart; the inner one is 0.3 rad shorter at both ends, so
    // the gleam tapers.
    s.Arco(15, 8, 7, 1.2, 2.9, brillo);
    s.Arco(15, 8, 6, 1.5, 2.6, brillo);
    if (k == 1) s.DibujaMapa(0, 12, Puno, PaletaMano(Blanco, 0xC0C0C0));
    else FormaPuno(s, 12, {Negro, Blanco, 0xC0C0C0, Gris});
    return s;
}

// A die of the player's colour showing five, centred on (16, 16).
LienzoEscalado Dado(Color cuerpo, Color canto, Color punto, int k) {
    LienzoEscalado s = Lienzo(k);
    s.Caja(3, 3, 28, 28, Negro, cuerpo);
    // Rounded corners: take off the outline's corner pixel, close the curve.
    for (auto [x, y, dx, dy] : {std::array{3, 3, 1, 1}, {28, 3, -1, 1}, {3, 28, 1, -1}, {28, 28, -1, -1}}) {
        // Must follow the box, whose outline it edits. At the top left, (3, 3) is cleared and (4,
        // 4) turns black, which joins the outline's (4, 3) and (3, 4) diagonally.
        s.PonPunto(x, y, Transparente);
        s.PonPunto(x + dx, y + dy, Negro);
    }
    // Shaded bottom and right inner edge, for a little depth.
    s.Linea(5, 27, 28, 27, canto);
    s.Linea(27, 5, 27, 27, canto);
    // Each pair is the top-left pixel of a pip's 4 x 4 square, not its middle: (9, 9) covers 9..12
    // both ways, and the larger drawing therefore centres its circle on 10.5.
    for (auto [x, y] : {std::pair{9, 9}, {22, 9}, {15, 15}, {9, 22}, {22, 22}}) {
        if (k > 1) {
            // The 1 x pip is a 4 x 4 square with its sides' middles pushed out: round.
            s.Circulo(x + 1.5, y + 1.5, 2.3, punto, punto);
            continue;
        }
        s.RellenaRect(x, y, 4, 4, punto);
        // For the pip at (9, 9) these eight points widen rows 10 and 11 to columns 8..13, and
        // columns 10 and 11 to rows 8..13, leaving the corners cut.
        s.PonPunto(x - 1, y + 1, punto);
        s.PonPunto(x - 1, y + 2, punto);
        s.PonPunto(x + 4, y + 1, punto);
        s.PonPunto(x + 4, y + 2, punto);
        s.PonPunto(x + 1, y - 1, punto);
        s.PonPunto(x + 2, y - 1, punto);
        s.PonPunto(x + 1, y + 4, punto);
        s.PonPunto(x + 2, y + 4, punto);
    }
    return s;
}

// The program's own hourglass: wooden ends, a glass of two bulbs, the sand
// running from the upper into the lower one.
LienzoEscalado RelojArena(int k) {
    constexpr Color Madera = 0xA05A20, Vidrio = 0xE8F4FF, Arena = 0xE0B040;
    LienzoEscalado s = Lienzo(k);
    // The bulbs are two triangles meeting at (16.5, 16). No pixel map exists for this picture, so
    // the same shapes serve at every k.
    s.Poligono({{9, 6}, {24, 6}, {16.5, 16}}, Negro, Vidrio);
    s.Poligono({{16.5, 16}, {24, 27}, {9, 27}}, Negro, Vidrio);
    // Sand goes over the glass and has no outline of its own. The one-pixel stream in rows 16..21
    // bridges the gap between the upper sand, ending at 15.5, and the heap, whose tip is at 20.
    s.Poligono({{12.5, 10.5}, {20.5, 10.5}, {16.5, 15.5}}, std::nullopt, Arena);
    s.Poligono({{11, 26.5}, {22, 26.5}, {16.5, 20}}, std::nullopt, Arena);
    s.RellenaRect(16, 16, 1, 6, Arena);
    s.Caja(6, 2, 26, 5, Negro, Madera);
    s.Caja(6, 27, 26, 30, Negro, Madera);
    return s;
}

// Builds the whole set at multiple k. The images come out k times enlarged but the hot spots stay
// in design pixels, so for k > 1 the caller must still reduce the one and scale the other. The
// order of entries is the order Punteros() promises, and their number must match NumPunteros: a
// missing entry would compile as a nameless pointer.
std::array<Puntero, NumPunteros> Construye(int k) {
    // This point is the top of the index finger in the pointing hand and also the tip of the
    // middle finger in the open one, so both share it.
    constexpr int Xd = 12, Yd = 1;  // fingertip
    // Row 11 is the last one above the fist, so the hot spot lies on the visible part of the disc.
    constexpr int Xc = 15, Yc = 11;  // the held piece
    constexpr int Xm = 16, Ym = 16;  // middle of the die
    return {{
        {"ManoIndice", Senalando(Blanco, 0xC0C0C0, k).s, Xd, Yd},
        {"ManoVerde", Senalando(0x00D000, 0x007000, k).s, Xd, Yd},
        {"ManoRoja", Senalando(0xFF2020, 0xA00000, k).s, Xd, Yd},
        {"ManoBlan", ConInterrogacion(k).s, Xd, Yd},
        {"ManoAbie", Abierta(k).s, Xd, Yd},
        {"ManoCeAm", Cerrada(ColorAmarillo, 0xFFFFC0, k).s, Xc, Yc},
        {"ManoCeAz", Cerrada(ColorAzul, 0x8080FF, k).s, Xc, Yc},
        {"ManoCeRo", Cerrada(ColorRojo, 0xFF9090, k).s, Xc, Yc},
        {"ManoCeVe", Cerrada(ColorVerde, 0x60C060, k).s, Xc, Yc},
        {"DadoAmar", Dado(ColorAmarillo, 0xC0A000, Negro, k).s, Xm, Ym},
        {"DadoAzul", Dado(ColorAzul, 0x000090, Blanco, k).s, Xm, Ym},
        {"DadoRojo", Dado(ColorRojo, 0x900000, Blanco, k).s, Xm, Ym},
        {"DadoVerd", Dado(ColorVerde, 0x004000, Blanco, k).s, Xm, Ym},
        {"RelojArena", RelojArena(k).s, Xm, Ym},
    }};
}

bool IgualSinCaso(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // The casts are needed because std::tolower is undefined for negative values other than
        // EOF, which a plain char above 127 can be. Comparison goes byte by byte, and names of
        // different length never match.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::span<const Puntero> Punteros() {
    // A local static is initialised once even when several threads arrive together, so no mutex is
    // needed here.
    static const std::array<Puntero, NumPunteros> todos = Construye(1);
    return todos;
}

std::span<const Puntero> Punteros(const Escala& e) {
    // Scale 1 shares the unscaled set and takes no lock.
    if (e.Unidad()) return Punteros();
    static std::mutex cerrojo;
    // Keyed by the exact scale value and never emptied. Map nodes do not move when others are
    // added, so spans and pointers handed out earlier stay valid.
    static std::map<double, std::array<Puntero, NumPunteros>> hechos;
    // Held while building too, so a second thread asking for the same scale waits for the finished
    // set instead of drawing it again.
    const std::lock_guard<std::mutex> l(cerrojo);
    auto it = hechos.find(e.E);
    if (it == hechos.end()) {
        // At E = 1.5, for example, the pictures are drawn at multiple 2, 64 pixels square, and
        // reduced to 48.
        std::array<Puntero, NumPunteros> todos = Construye(MultiploDe(e.E));
        const int lado = e(LadoPuntero);
        for (Puntero& p : todos) {
            p.Imagen = p.Imagen.ReducidaA(lado, lado);
            // Scaled by E and not by the drawing multiple, since the hot spot must fit the reduced
            // image. This happens once, on the local set, before it enters the map.
            p.X = e.Pixel(p.X), p.Y = e.Pixel(p.Y);
        }
        it = hechos.emplace(e.E, std::move(todos)).first;
    }
    return it->second;
}

// The result points into the cached set for that scale, so it may be kept and must not be freed.
const Puntero* BuscaPuntero(std::string_view nombre, const Escala& e) {
    for (const Puntero& p : Punteros(e))
        if (IgualSinCaso(p.Nombre, nombre)) return &p;
    return nullptr;
}

const Puntero* BuscaPuntero(std::string_view nombre) {
    for (const Puntero& p : Punteros())
        if (IgualSinCaso(p.Nombre, nombre)) return &p;
    return nullptr;
}

bool PonCursor(ConPuntero& objeto, std::string_view nombre) {
    // Looks in the 1 x set, whatever scale the object is shown at. The entry lives as long as the
    // program, so the reference passed on does not dangle.
    const Puntero* p = BuscaPuntero(nombre);
    if (!p) return false;
    objeto.PonPunteroPropio(*p);
    return true;
}

}  // namespace parchis

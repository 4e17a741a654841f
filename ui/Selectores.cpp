/*
 * Paints selectors, each a switch beside a sunken text field, and steps their value when the
 * switch is clicked. DibujaSelector paints one at rest; PulsaSelector advances the caller's value
 * through SiguienteValor, shows the switch pressed over an emptied field, and leaves the release
 * and the new text to a PasoDiferido. The blanks in the option table decide where a row's values
 * wrap, so Llena has to run before the first click. Fonts and scaled cells come from process-wide
 * caches, each behind its own mutex.
 */
#include "ui/Selectores.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "board/Geometria.h"
#include "resources/Clips.h"
#include "resources/Imagenes.h"
#include "ui/PincelEscalado.h"

namespace parchis {

// The cells keep copies of what Traduce returns now, so they follow a later change of its answers
// only when this runs again.
void TablaOpciones::Llena() {
    for (auto& fila : celdas_) fila.fill("");
    const auto pon = [&](int r, const char* uno, const char* dos) {
        celdas_[r][1] = uno;
        celdas_[r][2] = dos;
    };
    pon(1, Traduce("Activada"), Traduce("Desactivada"));
    pon(2, Traduce("Activado"), Traduce("Desactivado"));
    pon(3, Traduce("Directo"), Traduce("Inverso"));
    pon(4, Traduce("Activado"), Traduce("Desactivado"));
    pon(5, Traduce("Se cuenta siete"), Traduce("Se cuenta doce"));
    pon(6, Traduce("Automático"), Traduce("Manual"));
    celdas_[6][3] = Traduce("Maestro");  // a third kind of player: the selector steps through the three
    pon(7, Traduce("Activado"), Traduce("Desactivado"));
    pon(8, Traduce("Activada"), Traduce("Desactivada"));
    pon(9, Traduce("Se empieza contando en la primera tirada"), Traduce("Es necesario sacar un cinco para salir"));
    pon(10, Traduce("Saca dos fichas a la casilla de salida"), Traduce("Sale contando cinco con una ficha"));
    pon(11, Traduce("Es obligatorio sacar una ficha"), Traduce("Puede sacar ficha o jugar cualquier otra"));
}

// Both bounds are inclusive because the arrays have one extra row and column. SiguienteValor
// relies on the blank outside: from value 3 in row 6 it asks for column 4 and so wraps.
const std::string& TablaOpciones::operator()(int fila, int valor) const {
    static const std::string vacia;
    if (fila < 0 || fila > Filas || valor < 0 || valor > Columnas) return vacia;
    return celdas_[fila][valor];
}

// Entries are never erased and sit behind a pointer, so the returned reference stays good after
// the lock is released.
const FuentesPersonal& Fuentes(const Escala& e) {
    static std::mutex cerrojo;
    static std::map<double, std::unique_ptr<const FuentesPersonal>> porEscala;
    std::lock_guard<std::mutex> cierre(cerrojo);
    auto& f = porEscala[e.E];
    if (!f) f = std::make_unique<const FuentesPersonal>(e);
    return *f;
}

// A map does not move its elements on insertion, so references handed out earlier survive new
// cells.
const Superficie& CeldaVarioEscalada(const Rectangulo& celda, const Escala& e) {
    static std::mutex cerrojo;
    static std::map<std::tuple<int, int, int, int, double>, Superficie> hechas;
    std::lock_guard<std::mutex> cierre(cerrojo);
    const auto clave = std::tuple{celda.X, celda.Y, celda.Ancho, celda.Alto, e.E};
    auto it = hechas.find(clave);
    if (it == hechas.end()) it = hechas.emplace(clave, CeldaBmpVario(celda, e)).first;
    return it->second;
}

void TextoGrabado(Superficie& s, int x, int y, const std::string& texto, const Fuente& f, int dx, int dy,
                  const Escala& e) {
    PincelEscalado p{s, e};
    p.Texto(x, y, texto, f, BlancoLuz);
    p.Texto(x + dx, y + dy, texto, f, AzulTitulo);
}

namespace {

// The offset (4, 11) is the corner of AreaInterruptor; move both together or clicks miss the
// picture.
void PonInterruptor(Superficie& s, int x, int y, bool pulsado, const Escala& e) {
    const Rectangulo& r = pulsado ? InterruptorPulsado : Interruptor;
    if (e.Unidad()) return s.Copia(*Imagenes().BmpVario, r.X, r.Y, r.Ancho, r.Alto, x + 4, y + 11);
    PincelEscalado{s, e}.Copia(CeldaVarioEscalada(r, e), x + 4, y + 11);
}

// Prints without a background, so the caller must have cleared the field first.
void PonOpcion(Superficie& s, int x, int y, const std::string& opcion, const Escala& e) {
    PincelEscalado{s, e}.Texto(x + 40, y + 14, opcion, Fuentes(e).Negrita, NegroTexto);
}

}  // namespace

void DibujaSelector(Superficie& s, FormaSelector forma, int x, int y, const std::string& titulo,
                    const std::string& opcion, const Escala& e) {
    const int w = forma.Ancho, c = forma.AnchoCampo;
    PincelEscalado p{s, e};
    PonInterruptor(s, x, y, false, e);
    p.Caja(x, y, x + w, y + 33, BlancoLuz);
    p.Caja(x + 1, y + 1, x + 1 + w, y + 34, GrisSombra);
    // The caption cuts the frame's top edge, centred on it (in screen pixels:
    // the scaled font's width is not the layout's scaled).
    const Fuente& f = Fuentes(e).Normal;
    const int ancho = f.Ancho(titulo);
    // For a 145 wide frame and a caption of 101 at 1 x, the offset is 22. A caption wider than the
    // frame gets a negative offset and overhangs both sides.
    const int off = Nearest((e(w) - ancho) / 2.0);
    // The fill that cuts the frame lines covers the whole caption: glyph edges
    // are blended, so a caption printed over itself would thicken.
    s.CajaLlena(e(x) + off - e(2), e(y - 7), e(x) + off + ancho + e(2), e(y + 7), GrisFondo);
    // TextoGrabado takes layout pixels and would scale this offset again, hence the two prints
    // here.
    s.Texto(e(x) + off, e(y - 7), titulo, f, BlancoLuz);
    s.Texto(e(x) + off + e(1), e(y - 6), titulo, f, AzulTitulo);
    // The option field, sunken: white boxes with grey over their top and left.
    p.Caja(x + 35, y + 11, x + 35 + c, y + 31, BlancoLuz);
    p.Caja(x + 36, y + 12, x + 34 + c, y + 30, BlancoLuz);
    // Linea leaves out its end point, so the top right and bottom left corners stay white.
    p.Linea(x + 35, y + 11, x + 35 + c, y + 11, GrisSombra);
    p.Linea(x + 35, y + 11, x + 35, y + 31, GrisSombra);
    p.Linea(x + 36, y + 12, x + 34 + c, y + 12, GrisSombra);
    p.Linea(x + 36, y + 12, x + 36, y + 30, GrisSombra);
    // Cleared first, as the caption: a redraw must not print over the old text.
    p.CajaLlena(x + 37, y + 13, x + 37 + forma.AnchoBorrado(), y + 28, GrisFondo);
    PonOpcion(s, x, y, opcion, e);
}

// In a two-value row 1 gives 2, and 2 gives 1 because column 3 is blank. An empty text counts as
// blank too.
int SiguienteValor(const TablaOpciones& opciones, int fila, int valor) {
    const int v = valor + 1;
    const std::string& t = opciones(fila, v);
    return std::all_of(t.begin(), t.end(), [](char ch) { return ch == ' '; }) ? 1 : v;
}

void PulsaSelector(Contexto& ctx, Superficie& s, FormaSelector forma, int x, int y, int& valor,
                   const std::function<void()>& alCambiar, int fila,
                   const TablaOpciones& opciones, PasoDiferido& paso, std::function<void()> despues,
                   const Escala& e) {
    paso.Completa();
    valor = SiguienteValor(opciones, fila, valor);
    if (alCambiar) alCambiar();
    PonInterruptor(s, x, y, true, e);
    PincelEscalado{s, e}.CajaLlena(x + 37, y + 13, x + 37 + forma.AnchoBorrado(), y + 28, GrisFondo);
    ctx.TocaSonido(Clip::InterruptorBaja);
    // The step may run after this call returns: the option text is copied, but `ctx` and `s` are
    // held by reference and must outlive it.
    auto suelta = [&ctx, &s, x, y, e, opcion = opciones(fila, valor), despues = std::move(despues)] {
        PonInterruptor(s, x, y, false, e);
        PonOpcion(s, x, y, opcion, e);
        ctx.TocaSonido(Clip::InterruptorSube);
        if (despues) despues();
    };
    // The pressed switch shows for the pause first.
    const Duracion d = DuracionPausa(25, ctx.Estado.Config.VelocidadJuego);
    // With no pause the release runs at once, within the click.
    if (d <= Duracion::zero()) suelta();
    else paso.Programa(ctx.Tiempo.Ahora() + d, std::move(suelta));
}

}  // namespace parchis

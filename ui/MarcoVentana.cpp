/*
 * Paints a raised border and a gradient caption onto a window's surface: at unit scale with
 * one-pixel lines, at other scales with filled strips in MarcoEscalado. Both work from the back
 * forward, the face colour first, then the lit and shaded edges, then the caption and its title,
 * so the order of the steps decides what stays visible.
 */
#include "ui/MarcoVentana.h"

#include "platform/Colores.h"
#include "platform/Texto.h"

#include <map>
#include <memory>
#include <mutex>

namespace parchis {

namespace {

constexpr Color Gris = GrisFondo, GrisMedio = GrisSombra, Blanco = BlancoLuz;
constexpr Color TituloIzquierda = 0x000080, TituloDerecha = 0x1084D0;

// Blends each 8-bit channel on its own and rounds by adding 0.5: halfway between the two caption
// colours the channels are 8, 66 and 168, so 0x0842A8. t must stay within 0 to 1, or a channel
// could spill into its neighbour.
Color Mezcla(Color a, Color b, double t) {
    auto canal = [&](int s) {
        const double x = ((a >> s) & 0xFF) * (1 - t) + ((b >> s) & 0xFF) * t;
        return static_cast<Color>(x + 0.5) << s;
    };
    return canal(16) | canal(8) | canal(0);
}

const Fuente& FuenteTitulo(const Escala& e) {
    static std::mutex cerrojo;
    static std::map<double, std::unique_ptr<const Fuente>> porEscala;
    std::lock_guard<std::mutex> cierre(cerrojo);
    // One font per scale is kept for good behind a pointer, so the returned reference stays valid;
    // the lock covers only the lookup and the making.
    auto& f = porEscala[e.E];
    if (!f) f = std::make_unique<const Fuente>("Arial", e.Puntos(8.25), true);
    return *f;
}

// The frame's rings each E wide, the caption E times as high.
void MarcoEscalado(Superficie& s, std::string_view titulo, const Escala& e) {
    const int w = s.Ancho(), h = s.Alto(), t = e(1), borde = e(BordeMarco), cliente = e(ClienteY);
    s.RellenaRect(0, 0, w, cliente, Gris);
    s.RellenaRect(0, 0, borde, h, Gris);
    s.RellenaRect(w - borde, 0, borde, h, Gris);
    s.RellenaRect(0, h - borde, w, borde, Gris);
    s.RellenaRect(t, t, w - 2 * t, t, Blanco);
    s.RellenaRect(t, t, t, h - 2 * t, Blanco);
    // Painted after the white strips, the grey ones take the top right and bottom left corners,
    // where both meet.
    s.RellenaRect(t, h - 2 * t, w - 2 * t, t, GrisMedio);
    s.RellenaRect(w - 2 * t, t, t, h - 2 * t, GrisMedio);
    s.RellenaRect(0, h - t, w, t, GrisOscuro);
    s.RellenaRect(w - t, 0, t, h, GrisOscuro);
    const int x0 = borde, y0 = borde, ancho = w - 2 * borde, alto = e(AltoTitulo - 1);
    // Dividing by ancho - 1 makes the last column reach the right colour exactly: 5 columns get t
    // = 0, 0.25, 0.5, 0.75 and 1. A single column would divide by zero, hence the test.
    for (int i = 0; i < ancho; ++i)
        s.RellenaRect(x0 + i, y0, 1, alto, Mezcla(TituloIzquierda, TituloDerecha, ancho > 1 ? i / (ancho - 1.0) : 0));
    const Fuente& fuente = FuenteTitulo(e);
    s.Texto(x0 + e(3), y0 + (alto - fuente.AltoLinea()) / 2 + t, titulo, fuente, Blanco);
}

}  // namespace

void DibujaMarcoVentana(Superficie& s, std::string_view titulo, const Escala& e) {
    if (!e.Unidad()) return MarcoEscalado(s, titulo, e);
    const int w = s.Ancho(), h = s.Alto();
    // Outer ring: light grey on the lit sides, dark on the others; then
    // white and mid grey; then the face colour up to the client area.
    s.RellenaRect(0, 0, w, ClienteY, Gris);
    s.RellenaRect(0, 0, BordeMarco, h, Gris);
    s.RellenaRect(w - BordeMarco, 0, BordeMarco, h, Gris);
    s.RellenaRect(0, h - BordeMarco, w, BordeMarco, Gris);
    s.Linea(0, h - 1, w - 1, h - 1, GrisOscuro);
    s.Linea(w - 1, 0, w - 1, h, GrisOscuro);
    s.Linea(1, 1, w - 2, 1, Blanco);
    s.Linea(1, 1, 1, h - 2, Blanco);
    s.Linea(1, h - 2, w - 2, h - 2, GrisMedio);
    s.Linea(w - 2, 1, w - 2, h - 1, GrisMedio);

    // Caption: a horizontal gradient, the title in white bold.
    const int x0 = BordeMarco, y0 = BordeMarco, ancho = w - 2 * BordeMarco, alto = AltoTitulo - 1;
    for (int i = 0; i < ancho; ++i)
        s.RellenaRect(x0 + i, y0, 1, alto, Mezcla(TituloIzquierda, TituloDerecha, ancho > 1 ? i / (ancho - 1.0) : 0));
    // Reached at unit scale only, so one fixed font will do, without the map.
    static const Fuente fuente("Arial", 8.25, true);
    s.Texto(x0 + 3, y0 + (alto - fuente.AltoLinea()) / 2 + 1, titulo, fuente, Blanco);
}

}  // namespace parchis

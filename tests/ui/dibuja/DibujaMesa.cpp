// Draws the main window in a game for looking at what the board shows at a
// fixed size: dibuja_mesa DIR writes mesa_<W>x<H>.png (pieces, names, a die,
// the PASO and victory pictures, the tutor's hand) and punteros_<W>x<H>.png
// (the thirteen pointers on the board) at 1024 x 768, 1920 x 1080 and
// 3840 x 2160.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "core/Juego.h"
#include "platform/Png.h"
#include "resources/Punteros.h"
#include "tests/ui/PantallaPrueba.h"
#include "ui/InterfazMesa.h"
#include "ui/VentanaMesa.h"

using namespace parchis;

namespace {

void Dibuja(const std::filesystem::path& dir, int ancho, int alto) {
    prueba::PantallaPrueba p(ancho, alto);
    Escritorio d(p);
    ParGbl e;
    e.Config.NombreJugador[1] = "Amarillo";
    e.Config.NombreJugador[2] = "Nueveletr";
    e.Config.NombreJugador[3] = "Íñigo";
    e.Config.NombreJugador[4] = "Ana";
    Sonido sonido(std::make_unique<SalidaMuda>());
    Contexto ctx{d, e, sonido};
    VentanaMesa mesa(ctx);
    mesa.AbreMesa();
    d.Abre(mesa);
    mesa.Activa();
    InterfazMesa ui(mesa, std::filesystem::temp_directory_path() / "parchis-dibuja-mesa.his");
    Mesa& t = mesa.Tablero();
    const Geometria& g = t.G;
    // A few pieces out, one pair on a square.
    for (auto [s, j] : {std::pair{5, 1}, {22, 2}, {30, 3}, {56, 4}, {12, 1}})
        t.DibujaFicha(g.PosicionCasilla(s, j, 0, 0).PosX, g.PosicionCasilla(s, j, 0, 0).PosY, j);
    t.DibujaDado(1, 5);
    ui.MuestraImagen(InterfazMesa::Imagen::Paso, 2, true);
    ui.MuestraImagen(InterfazMesa::Imagen::Ganoyo, 3, true);
    // The tutor's hand at the piece on square 30, as the tutor places it.
    const Posicion q = g.PosicionCasilla(30, 3, 0, 0);
    mesa.ImaSenalar.X = q.PosX + 1 - t.E.Pixel(1);
    mesa.ImaSenalar.Y = q.PosY - t.E.Pixel(11);
    mesa.ImaSenalar.Visible = true;
    d.Presenta();
    const std::string tam = std::to_string(ancho) + "x" + std::to_string(alto);
    EscribePng(p.Imagen(), dir / ("mesa_" + tam + ".png"));

    // The pointers along the board's middle row, each hot spot on a square's centre.
    Superficie s = p.Imagen();
    int i = 0;
    for (const Puntero& pt : Punteros(t.E)) {
        const Posicion c = g.PosicionCasilla(i < 7 ? 44 + i : 10 + (i - 7), 0, 0, 0);
        s.CopiaTransparente(pt.Imagen, 0, 0, pt.Imagen.Ancho(), pt.Imagen.Alto(), c.PosX - pt.X, c.PosY - pt.Y);
        ++i;
    }
    EscribePng(s, dir / ("punteros_" + tam + ".png"));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: dibuja_mesa CARPETA\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    for (auto [w, h] : {std::pair{1024, 768}, {1920, 1080}, {3840, 2160}}) Dibuja(dir, w, h);
    return 0;
}

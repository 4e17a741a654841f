// Draws the history window as the screen would show it, for looking at:
// dibuja_historico DIR writes historico_<W>x<H>_*.png (the newest page of a
// 20-game history over the main window, the window alone twice as large,
// and the last page) at 800 x 600 and 1920 x 1080, and prints how long
// opening took to the first frame on the screen (the first opening loads
// the window's fonts).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "files/Historico.h"
#include "platform/Png.h"
#include "resources/Imagenes.h"
#include "tests/ui/PantallaPrueba.h"
#include "ui/Historic.h"
#include "ui/VentanaMesa.h"

using namespace parchis;

namespace {

std::vector<std::string> Registros() {
    const char* nombres[] = {"Amarillo", "Azul", "Rojo", "Verde", "Ana", "Luis", "Nueveletr", "Pepe", "Marta", "Íñigo"};
    std::vector<std::string> r;
    for (int i = 0; i < 20; ++i) {
        std::vector<std::string> perdedores;
        for (int k = 1; k <= i % 4; ++k) perdedores.push_back(nombres[(i + k * 3) % 10]);
        r.push_back(RegistroHistorico({2025, 1 + i % 12, 1 + (i * 7) % 28, (9 + i) % 24, (i * 13) % 60}, nombres[i % 10],
                                      perdedores, (i * 137) % 1000));
    }
    return r;
}

void Dibuja(const std::filesystem::path& dir, int ancho, int alto) {
    prueba::PantallaPrueba p(ancho, alto);
    Escritorio d(p);
    ParGbl e;
    Sonido sonido(std::make_unique<SalidaMuda>());
    Contexto ctx{d, e, sonido};
    VentanaMesa mesa(ctx);
    mesa.AbreMesa();
    d.Abre(mesa);
    mesa.Activa();
    d.Presenta();
    const std::vector<std::string> registros = Registros();

    const auto t0 = std::chrono::steady_clock::now();
    Historic v(ctx, registros, ",");
    d.Abre(v);
    d.Presenta();
    const auto t1 = std::chrono::steady_clock::now();
    std::printf("%d x %d: abierta hasta la primera imagen en %.2f ms\n", ancho, alto,
                std::chrono::duration<double, std::milli>(t1 - t0).count());

    const std::string base = "historico_" + std::to_string(ancho) + "x" + std::to_string(alto) + "_";
    EscribePng(p.Imagen(), dir / (base + "abierta.png"));
    EscribePng(p.Imagen().Recorte(v.X, v.Y, v.Ancho(), v.Alto()).Ampliada(2), dir / (base + "ventana_x2.png"));
    v.DibujaPagina(3);
    d.Presenta();
    EscribePng(p.Imagen().Recorte(v.X, v.Y, v.Ancho(), v.Alto()).Ampliada(2), dir / (base + "ultima_x2.png"));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: dibuja_historico CARPETA\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    Dibuja(dir, 1920, 1080);
    Dibuja(dir, 800, 600);
    Dibuja(dir, 1920, 1080);
    Dibuja(dir, 3840, 2160);
    return 0;
}

// Draws the settings window as the screen would show it, for looking at:
// dibuja_personal DIR writes personal_<W>x<H>_*.png (open, a name being
// typed, the rules panel with and without its third question)
// at 800 x 600, 1920 x 1080 and 3840 x 2160, and prints how long opening took to the
// first frame on the screen (the first opening loads the window's fonts).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/Png.h"
#include "resources/Imagenes.h"
#include "tests/ui/PantallaPrueba.h"
#include "ui/Personal.h"

using namespace parchis;

namespace {

double Milisegundos(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void Dibuja(const std::filesystem::path& dir, int ancho, int alto) {
    prueba::PantallaPrueba p(ancho, alto);
    Escritorio d(p);
    ParGbl e;
    e.Config.NombreJugador[3] = "Rodolfo";
    e.Config.EstadoJugador[4] = Inactivo;
    e.Config.NivelJugador[2] = 83;
    e.Config.TipoJugador[1] = Persona;
    e.AplicaAjustes();
    Sonido sonido(std::make_unique<SalidaMuda>());
    Contexto ctx{d, e, sonido};
    // The main window's place: a full screen under the settings window.
    Ventana fondo(ancho, alto, 0xC0FFFF);
    d.Abre(fondo);
    d.Presenta();
    (void)Imagenes();

    const auto t0 = std::chrono::steady_clock::now();
    auto v = std::make_unique<Personal>(ctx);
    d.Abre(*v);
    d.Presenta();
    const auto t1 = std::chrono::steady_clock::now();
    std::printf("%d x %d: abierta hasta la primera imagen en %.2f ms\n", ancho, alto, Milisegundos(t1 - t0));

    const std::string base = "personal_" + std::to_string(ancho) + "x" + std::to_string(alto) + "_";
    EscribePng(p.Imagen(), dir / (base + "abierta.png"));

    const auto evento = [&](TipoEvento t, double x, double y) {
        Evento ev;
        ev.Tipo = t, ev.X = v->X + v->E(x), ev.Y = v->Y + v->E(y), ev.Boton = BotonIzquierdo;
        p.Eventos.push_back(ev);
    };
    // Rojo's name being typed, the caret after "Rodolfo ma".
    evento(TipoEvento::Pulsa, 23 + 52 + 80, 18 + 44 + 9);
    evento(TipoEvento::Suelta, 23 + 52 + 80, 18 + 44 + 9);
    p.Texto(" ma");
    d.Atiende(0);
    EscribePng(p.Imagen(), dir / (base + "escribiendo.png"));
    // Rojo's panel three times larger, to see the field and its caret.
    EscribePng(p.Imagen().Recorte(v->X + v->E(8), v->Y + v->E(8), v->E(165), v->E(190)).Ampliada(3),
               dir / (base + "escribiendo_x3.png"));

    evento(TipoEvento::Pulsa, 490 + 20, 360 + 20);
    evento(TipoEvento::Suelta, 490 + 20, 360 + 20);
    d.Atiende(0);
    EscribePng(p.Imagen(), dir / (base + "normas.png"));
    // The first question's second value hides the third.
    e.Config.NormaSalida = SalidaConCinco;
    v->Normas.Abre();
    d.Presenta();
    EscribePng(p.Imagen(), dir / (base + "normas_sin_tercera.png"));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: dibuja_personal CARPETA\n");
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

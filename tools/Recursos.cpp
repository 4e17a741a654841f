// parchis-util recursos --salida DIR [--pantalla WxH]: writes the program's own artwork and
// clips to files, to look at and listen to: every picture as a PNG, every
// pointer as a PNG named with its hot spot, every clip as NN.wav.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/Png.h"
#include "resources/Clips.h"
#include "resources/Imagenes.h"
#include "resources/Punteros.h"
#include "tools/Argumentos.h"

namespace parchis::util {

namespace {

int Recursos(const std::vector<std::string>& lista) {
    const Argumentos args(lista, {"--salida", "--pantalla"});
    args.MaximoPosicionales(0);
    const std::optional<std::string> salida = args.Texto("--salida");
    if (!salida || salida->empty()) throw ErrorArgumentos("falta --salida DIR");
    const std::filesystem::path carpeta(*salida);
    std::error_code error;
    std::filesystem::create_directories(carpeta, error);
    if (!std::filesystem::is_directory(carpeta)) {
        std::fprintf(stderr, "no se puede crear la carpeta %s\n", carpeta.string().c_str());
        return 1;
    }
    try {
        int archivos = 0;
        for (const auto& [nombre, imagen] : ListaImagenes()) {
            EscribePng(*imagen, carpeta / (nombre + ".png"));
            ++archivos;
        }
        // With a screen: the pointers and the button faces as drawn for its scale.
        Escala escala;
        if (const std::optional<std::string> pantalla = args.Texto("--pantalla")) {
            int ancho = 0, alto = 0;
            if (std::sscanf(pantalla->c_str(), "%dx%d", &ancho, &alto) != 2 || ancho < 1 || alto < 1)
                throw ErrorArgumentos("--pantalla: se esperaba ANCHOxALTO");
            escala = Escala::DePantalla(ancho, alto);
        }
        if (!escala.Unidad()) {
            // What the board shows at a fixed size, drawn for the scale.
            const std::pair<const char*, Superficie> escaladas[] = {
                {"Pic_Icono", DibujaIcono(escala)},
                {"Ima_Ganoyo", DibujaGanoyo(escala)},
                {"Ima_Paso", DibujaPaso(escala)},
                {"Ima_Senalar", DibujaSenalar(escala)},
            };
            for (const auto& [nombre, imagen] : escaladas) {
                EscribePng(imagen, carpeta / (std::string(nombre) + "_escalada.png"));
                ++archivos;
            }
        }
        for (int i = 1; i <= 8; ++i) {
            EscribePng(CeldaBmpBoton(CaraBoton(i), escala), carpeta / ("Cara" + std::to_string(i) + ".png"));
            ++archivos;
        }
        for (const Puntero& p : Punteros(escala)) {
            EscribePng(p.Imagen, carpeta / (p.Nombre + "_" + std::to_string(p.X) + "_" + std::to_string(p.Y) + ".png"));
            ++archivos;
        }
        for (int n = 1; n <= NumClips; ++n) {
            char nombre[16];
            std::snprintf(nombre, sizeof nombre, "%02d.wav", n);
            const std::vector<std::uint8_t>& datos = DatosClip(n);
            std::ofstream f(carpeta / nombre, std::ios::binary);
            f.write(reinterpret_cast<const char*>(datos.data()), static_cast<std::streamsize>(datos.size()));
            if (!f) {
                std::fprintf(stderr, "no se puede escribir %s\n", (carpeta / nombre).string().c_str());
                return 1;
            }
            ++archivos;
        }
        std::printf("%d archivos en %s\n", archivos, carpeta.string().c_str());
    } catch (const ErrorPng& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

const RegistroSubcomando registro(
    "recursos", Recursos,
    {"--salida DIR [--pantalla WxH]", "Escribe los dibujos y punteros del programa en PNG y sus sonidos en WAV.",
     "  --salida DIR       la carpeta, que se crea si falta\n"
     "  --pantalla WxH     también los punteros y botones a la escala de esa pantalla\n"});

}  // namespace

}  // namespace parchis::util

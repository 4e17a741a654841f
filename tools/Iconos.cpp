// parchis-util iconos --salida DIR [--nombre N] [--lados 48,64,128,256]:
// the emblem drawn at each size as the desktop's icon theme lays it out,
// DIR/LxL/apps/N.png.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/Png.h"
#include "resources/Emblema.h"
#include "tools/Argumentos.h"

namespace parchis::util {

namespace {

// Draws and writes one size after another and stops at the first failure with exit code 1; the
// icons already written stay. Option errors are thrown before anything touches the disk.
int Iconos(const std::vector<std::string>& lista) {
    const Argumentos args(lista, {"--salida", "--nombre", "--lados"});
    args.MaximoPosicionales(0);
    const std::optional<std::string> salida = args.Texto("--salida");
    if (!salida || salida->empty()) throw ErrorArgumentos("falta --salida DIR");
    const std::string nombre = args.Texto("--nombre").value_or("parchis");
    // A slash would turn the name into a path and put the file outside the size's own folder.
    if (nombre.empty() || nombre.find('/') != std::string::npos) throw ErrorArgumentos("--nombre no válido: " + nombre);
    std::vector<int> lados{48, 64, 128, 256};
    if (args.Tiene("--lados")) {
        const std::string texto = *args.Texto("--lados");
        // ListaEnteros is told how many numbers to expect, and the commas plus one give it:
        // "48,64" has one comma, so 2.
        const size_t cuantos = 1 + static_cast<size_t>(std::count(texto.begin(), texto.end(), ','));
        lados = args.ListaEnteros("--lados", cuantos, 16, 1024, {});
    }
    try {
        for (int lado : lados) {
            const std::string tam = std::to_string(lado) + "x" + std::to_string(lado);
            const std::filesystem::path carpeta = std::filesystem::path(*salida) / tam / "apps";
            // With an error code the call reports failure without throwing. The code itself is not
            // read: what decides is whether the folder is there afterwards, so one that already
            // existed will do.
            std::error_code error;
            std::filesystem::create_directories(carpeta, error);
            if (!std::filesystem::is_directory(carpeta)) {
                std::fprintf(stderr, "no se puede crear la carpeta %s\n", carpeta.string().c_str());
                return 1;
            }
            // For side 48 and the default name this is DIR/48x48/apps/parchis.png.
            EscribePng(DibujaEmblema(lado), carpeta / (nombre + ".png"));
        }
    } catch (const ErrorPng& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

const RegistroSubcomando registro(
    "iconos", Iconos,
    {"--salida DIR [--nombre N] [--lados 48,64,128,256]",
     "Dibuja el icono del juego en cada tamaño, como lo ordena el tema de iconos.",
     "  --salida DIR   la carpeta del tema: DIR/LxL/apps/N.png\n"
     "  --nombre N     el nombre del icono (parchis)\n"
     "  --lados L,...  los lados en píxeles, de 16 a 1024 (48,64,128,256)\n"});

}  // namespace

}  // namespace parchis::util

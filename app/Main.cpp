// parchis: the game. Everything it keeps is in its working folder; its only
// arguments are --help and --version.
#include <clocale>
#include <cstdio>
#include <memory>

#include "app/LineaOrdenes.h"
#include "app/Programa.h"
#include "platform/Escala.h"
#include "platform/SdlPantalla.h"
#include "platform/SdlPantallaPerdida.h"
#include "resources/Imagenes.h"

int main(int argc, char** argv) {
    if (const parchis::Invocacion orden = parchis::InterpretaOrdenes(argc, argv); !orden.Juega) {
        std::fputs(orden.Salida.c_str(), stdout);
        std::fputs(orden.Error.c_str(), stderr);
        // The help or the version that could not be written (a full disk,
        // a closed stdout) is a failure, not a silent success.
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            std::fputs("parchis: no se puede escribir en la salida estándar\n", stderr);
            return 1;
        }
        return orden.Codigo;
    }
    // The user's decimal separator for the points.
    std::setlocale(LC_ALL, "");
    std::unique_ptr<parchis::PantallaSdl> pantalla;
    try {
        pantalla = std::make_unique<parchis::PantallaSdl>(*parchis::Imagenes().Icono);
    } catch (const parchis::ErrorPantalla& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    // Before anything is read or written: the layout needs class 1's board beside its strip.
    if (!parchis::PantallaSuficiente(pantalla->Ancho(), pantalla->Alto())) {
        std::fprintf(stderr, "La pantalla de %d × %d es demasiado pequeña: el juego necesita al menos %d × %d.\n",
                     pantalla->Ancho(), pantalla->Alto(), parchis::AnchoMinimo, parchis::AltoMinimo);
        return 1;
    }
    parchis::VigilaPantalla(pantalla->VentanaSdl());
    return parchis::Programa(*pantalla);
}

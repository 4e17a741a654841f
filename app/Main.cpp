// parchis: the game. Everything it keeps is in its working folder; its
// arguments are --help, --version, --anfitrion [PUERTO], which hosts its
// game for other computers, and --une, which joins another computer's game
// before the program goes on as its own.
#include <clocale>
#include <csignal>
#include <cstdio>
#include <memory>

#include "app/LineaOrdenes.h"
#include "app/Programa.h"
#include "app/ProgramaInvitado.h"
#include "app/ProgramaAnfitrion.h"
#include "app/SegundoArranque.h"
#include "core/Traduccion.h"
#include "files/Bloqueo.h"
#include "files/CarpetaTrabajo.h"
#include "platform/Escala.h"
#include "platform/Idioma.h"
#include "platform/SdlPantalla.h"
#include "platform/SdlPantallaPerdida.h"
#include "resources/Imagenes.h"

int main(int argc, char** argv) {
    // The user's language and decimal separator, before any text is made.
    parchis::IniciaIdioma(parchis::CarpetaPrograma());
    parchis::PonTraductor(parchis::TraduceTexto, parchis::TraduceTextoPlural);
    const parchis::Invocacion orden = parchis::InterpretaOrdenes(argc, argv);
    if (!orden.Juega) {
        std::fputs(orden.Salida.c_str(), stdout);
        std::fputs(orden.Error.c_str(), stderr);
        // The help or the version that could not be written (a full disk,
        // a closed stdout) is a failure, not a silent success.
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            std::fputs(parchis::Traduce("parchis: no se puede escribir en la salida estándar\n"), stderr);
            return 1;
        }
        return orden.Codigo;
    }
    // The display first, without a window: without one, or with one too
    // small, nothing is read or written.
    std::unique_ptr<parchis::VideoSdl> video;
    try {
        video = std::make_unique<parchis::VideoSdl>();
    } catch (const parchis::ErrorPantalla& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    // The layout needs class 1's board beside its strip.
    if (!parchis::PantallaSuficiente(video->Ancho(), video->Alto())) {
        std::fprintf(stderr, parchis::Traduce("La pantalla de %d × %d es demasiado pequeña: el juego necesita al menos %d × %d.\n"),
                     video->Ancho(), video->Alto(), parchis::AnchoMinimo, parchis::AltoMinimo);
        return 1;
    }
    // One program per working folder: a second one would later overwrite
    // the first one's postponed game. It brings the first one's window
    // forward instead, before it opens any of its own.
    const parchis::EleccionCarpeta eleccion = parchis::EligeCarpetaTrabajo(parchis::CarpetaPrograma());
    parchis::BloqueoCarpeta bloqueo(eleccion.Carpeta);
    if (!bloqueo.Toma()) return parchis::LlamaAlPrimero(eleccion.Carpeta);
    std::unique_ptr<parchis::PantallaSdl> pantalla;
    try {
        pantalla = std::make_unique<parchis::PantallaSdl>(*video, *parchis::Imagenes().Icono);
    } catch (const parchis::ErrorPantalla& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    parchis::VigilaPantalla(pantalla->VentanaSdl());
    const parchis::AtiendeSegundos segundos(eleccion.Carpeta, *pantalla);
    // A peer that went away mid-send must not end the program.
    if (orden.Une || orden.Anfitrion) std::signal(SIGPIPE, SIG_IGN);
    if (orden.Une) {
        // The network's thread wakes the loop, which then looks at once.
        pantalla->TrasDespertar = [] { return true; };
        const parchis::FinInvitado fin = parchis::ProgramaInvitado(
            *pantalla, [p = pantalla.get()] { p->Despierta(); }, orden.Destino, eleccion.Carpeta);
        pantalla->TrasDespertar = nullptr;
        if (fin == parchis::FinInvitado::Termina) return 0;
    }
    if (!orden.Anfitrion) return parchis::Programa(*pantalla, eleccion);
    parchis::PeticionAnfitrion peticion;
    peticion.Puerto = orden.Puerto;
    parchis::PantallaSdl& p = *pantalla;
    peticion.Despierta = [&p] { p.Despierta(); };
    peticion.PonGancho = [&p](std::function<bool()> f) { p.TrasDespertar = std::move(f); };
    return parchis::Programa(*pantalla, eleccion, &peticion);
}

/*
 * Writes the settings file and words its failures for the player. At the normal end
 * GuardaConfiguracion writes the state and hands a failure back as dialog text. When the display
 * is lost, a registered hook writes through the copy kept by Toma and can report on stderr only.
 * Both paths give up first if the chosen folder is not writable.
 */
#include "app/Guardado.h"

#include <algorithm>
#include <cstdio>

#include "files/Configuracion.h"
#include "platform/SdlPantallaPerdida.h"
#include "platform/Texto.h"
#include "ui/Escritorio.h"
#include "ui/Mensajes.h"

namespace parchis {

namespace {

// The message dialog's text: Arial 9.75 pt in its label, kept clear of
// the right edge by 5 pixels.
constexpr int AnchoTextoMensaje = 365 - 5;
constexpr int MaximoLineas = 10;

}  // namespace

std::string TextoFalloGuardado(const FalloEscritura& fallo) {
    return TextoFalloEscritura(fallo) + " La configuración y la partida de esta sesión no se han guardado.";
}

std::string TextoSinGuardado(const EleccionCarpeta& carpeta, const std::filesystem::path& programa) {
    return "No se puede escribir en la carpeta del programa (" + programa.string() + ") ni en la de datos (" +
           carpeta.Datos.string() + "): al salir no se guardarán ni los cambios ni la partida.";
}

int LineasMensaje(const std::string& texto) {
    try {
        // Built on the first call and kept; if construction throws, the next call tries again.
        static const Fuente fuente("Arial", 9.75);
        const int n = static_cast<int>(PartePorAncho(texto, fuente, AnchoTextoMensaje).size());
        // A text that wraps to 14 lines asks for 10.
        return std::clamp(n, 1, MaximoLineas);
    } catch (const std::exception&) {
        return 3;
    }
}

// An empty result means either a finished write or an unwritable folder; the caller cannot tell
// which.
std::optional<std::string> GuardaConfiguracion(ParGbl& estado, const EleccionCarpeta& carpeta) {
    if (!carpeta.Escribible) return std::nullopt;
    FalloEscritura fallo;
    if (GrabaConfiguracion(estado, carpeta.Carpeta / FicheroConfiguracion, nullptr, &fallo))
        return std::nullopt;
    std::fprintf(stderr, "parchis: %s\n", TextoFalloEscritura(fallo).c_str());
    return TextoFalloGuardado(fallo);
}

GuardaSiSePierdeLaPantalla::GuardaSiSePierdeLaPantalla(const ParGbl& estado, const EleccionCarpeta& carpeta)
    : estado_(estado), carpeta_(carpeta) {
    // The hook keeps this object's address, so the destructor must clear it.
    AlPerderPantalla([this] { Guarda(); });
}

GuardaSiSePierdeLaPantalla::~GuardaSiSePierdeLaPantalla() { AlPerderPantalla({}); }

// False covers both an unwritable folder and a failed write.
bool GuardaSiSePierdeLaPantalla::Guarda() const {
    if (!carpeta_.Escribible) return false;
    FalloEscritura fallo;
    if (copia_.Graba(estado_, carpeta_.Carpeta / FicheroConfiguracion, &fallo)) return true;
    // No display to show it on: stderr is all there is.
    if (!fallo.Fichero.empty()) std::fprintf(stderr, "parchis: %s\n", TextoFalloEscritura(fallo).c_str());
    return false;
}

}  // namespace parchis

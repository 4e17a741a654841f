/*
 * Writes the settings file, from the live state or from a copy taken earlier, and words a failure
 * for the message dialog. Both ways stay silent when the folder cannot be written, and both hand a
 * failed write to one helper that logs it on stderr and returns the dialog's text. An empty
 * optional therefore means there is nothing to tell, not that a file was written.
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
    return TextoFalloEscritura(fallo) + Traduce(" La configuración y la partida de esta sesión no se han guardado.");
}

std::string TextoSinGuardado(const EleccionCarpeta& carpeta, const std::filesystem::path& programa) {
    return Formato(Traduce("No se puede escribir en la carpeta del programa (%s) ni en la de datos (%s): al salir no se guardarán ni los cambios ni la partida."),
                   programa.c_str(), carpeta.Datos.c_str());
}

// Wraps the text in the dialog's font and counts the lines, held between 1 and 10: a text that
// wraps to 14 gives 10. If the font or the wrapping throws, the caller still gets a usable count.
int LineasMensaje(const std::string& texto) {
    try {
        static const Fuente fuente("Arial", 9.75);
        const int n = static_cast<int>(PartePorAncho(texto, fuente, AnchoTextoMensaje).size());
        return std::clamp(n, 1, MaximoLineas);
    } catch (const std::exception&) {
        return 3;
    }
}

namespace {

std::optional<std::string> Falla(const FalloEscritura& fallo) {
    std::fprintf(stderr, "parchis: %s\n", TextoFalloEscritura(fallo).c_str());
    return TextoFalloGuardado(fallo);
}

}  // namespace

std::optional<std::string> GuardaConfiguracion(const ParGbl& estado, const EleccionCarpeta& carpeta) {
    if (!carpeta.Escribible) return std::nullopt;
    FalloEscritura fallo;
    if (GrabaConfiguracion(estado, carpeta.Carpeta / FicheroConfiguracion, nullptr, &fallo))
        return std::nullopt;
    return Falla(fallo);
}

CopiaConfiguracion::CopiaConfiguracion(const ParGbl& estado, const EleccionCarpeta& carpeta)
    : estado_(estado), carpeta_(carpeta) {
    // The callback holds this object's address, so the destructor must replace it with an empty
    // one.
    AlPerderPantalla([this] { Guarda(); });
}

CopiaConfiguracion::~CopiaConfiguracion() { AlPerderPantalla({}); }

std::optional<FalloEscritura> CopiaConfiguracion::Escribe() const {
    FalloEscritura fallo;
    if (!carpeta_.Escribible || copia_.Graba(estado_, carpeta_.Carpeta / FicheroConfiguracion, &fallo))
        return std::nullopt;
    // Nothing taken yet leaves no failure: there was nothing to write.
    if (fallo.Fichero.empty()) return std::nullopt;
    return fallo;
}

bool CopiaConfiguracion::Guarda() const {
    // Escribe returns nothing both after a write and when there was nothing to write; these cases
    // are ruled out first, so that true is not returned for them.
    if (!carpeta_.Escribible || copia_.Vacia()) return false;
    if (const auto fallo = Escribe()) {
        Falla(*fallo);
        return false;
    }
    return true;
}

std::optional<std::string> CopiaConfiguracion::GuardaAlSalir() const {
    if (const auto fallo = Escribe()) return Falla(*fallo);
    return std::nullopt;
}

}  // namespace parchis

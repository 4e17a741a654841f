// Keeping the settings file at the end of the program: the write, with its
// failure told in the program's own message; the notice, given once, that
// nothing can be kept; and the copy taken at the turn loop's waits that is
// written when the display goes away under the program.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/Estado.h"
#include "files/CarpetaTrabajo.h"
#include "files/Instantanea.h"
#include "ui/Contexto.h"

namespace parchis {

// The message for a settings file that could not be written.
inline const std::string TituloFalloGuardado = "No se ha podido guardar la configuración";
std::string TextoFalloGuardado(const FalloEscritura& fallo);
// The notice when no folder can be written.
inline const std::string TituloSinGuardado = "No se guardará nada";
std::string TextoSinGuardado(const EleccionCarpeta& carpeta, const std::filesystem::path& programa);

// The lines the message dialog needs for `texto` at its width.
int LineasMensaje(const std::string& texto);

// Writes the settings file (unless no folder can be written, which the
// player was told at start-up). When the write fails, the text of the
// message that says what failed and where, which the program shows last.
std::optional<std::string> GuardaConfiguracion(ParGbl& estado, const EleccionCarpeta& carpeta);

// While it lives, a broken display connection writes the settings file as
// they stood at the last Toma() (see InstantaneaConfiguracion), then the
// program ends with status 1.
class GuardaSiSePierdeLaPantalla {
public:
    GuardaSiSePierdeLaPantalla(const ParGbl& estado, const EleccionCarpeta& carpeta);
    ~GuardaSiSePierdeLaPantalla();
    GuardaSiSePierdeLaPantalla(const GuardaSiSePierdeLaPantalla&) = delete;
    GuardaSiSePierdeLaPantalla& operator=(const GuardaSiSePierdeLaPantalla&) = delete;

    // At each wait of the turn loop and of the idle program.
    void Toma() { copia_.Toma(estado_); }
    // What the hook does, for tests.
    bool Guarda() const;

private:
    const ParGbl& estado_;
    EleccionCarpeta carpeta_;
    InstantaneaConfiguracion copia_;
};

}  // namespace parchis

// Keeping the settings file at the end of the program: the write, with its
// failure told in the program's own message; the notice, given once, that
// nothing can be kept; and the copy taken at the turn loop's waits that is
// written when the state itself cannot be (the display gone, an end before
// the postponed game was taken up, the end of a game).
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
inline const std::string TituloFalloGuardado = SinTraducir("No se ha podido guardar la configuración");
std::string TextoFalloGuardado(const FalloEscritura& fallo);
// The notice when no folder can be written.
inline const std::string TituloSinGuardado = SinTraducir("No se guardará nada");
std::string TextoSinGuardado(const EleccionCarpeta& carpeta, const std::filesystem::path& programa);

// The lines the message dialog needs for `texto` at its width.
int LineasMensaje(const std::string& texto);

// Writes the settings file (unless no folder can be written, which the
// player was told at start-up). When the write fails, the text of the
// message that says what failed and where, which the program shows last.
std::optional<std::string> GuardaConfiguracion(const ParGbl& estado, const EleccionCarpeta& carpeta);

// The settings as they stood at the last Toma() (see
// InstantaneaConfiguracion), for the ends that cannot wait for the turn
// loop's next wait. While it lives, a broken display connection writes
// them, then the program ends with status 1.
class CopiaConfiguracion {
public:
    CopiaConfiguracion(const ParGbl& estado, const EleccionCarpeta& carpeta);
    ~CopiaConfiguracion();
    CopiaConfiguracion(const CopiaConfiguracion&) = delete;
    CopiaConfiguracion& operator=(const CopiaConfiguracion&) = delete;

    // At each wait of the turn loop and of the idle program.
    void Toma() { copia_.Toma(estado_); }
    // Right after reading, before a postponed game is on the board.
    void TomaLeida() { copia_.TomaLeida(estado_); }
    // Writes the copy (or the state, when no game or a won one is in
    // progress). False when nothing was written; a failure is told on
    // stderr, which is all a lost display leaves.
    bool Guarda() const;
    // The same at the end of the program: a failure gives the text of the
    // message that says what failed and where, as GuardaConfiguracion.
    std::optional<std::string> GuardaAlSalir() const;

private:
    std::optional<FalloEscritura> Escribe() const;

    const ParGbl& estado_;
    EleccionCarpeta carpeta_;
    InstantaneaConfiguracion copia_;
};

}  // namespace parchis

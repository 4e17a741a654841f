// The settings file as it stood at the turn loop's last wait, kept in
// memory for an end that leaves no time to reach another wait (the display
// going away under the program). Between waits the position and its
// records disagree, so what is written then is this copy, never the state.
#pragma once

#include <filesystem>
#include <string>

#include "core/Estado.h"
#include "files/EscrituraAtomica.h"

namespace parchis {

class InstantaneaConfiguracion {
public:
    // Takes the bytes GrabaConfiguracion would write now, leaving `e` as it
    // is. While the recorder is switched on the board shows the past, so
    // the copy of the present taken before it was switched on stands.
    void Toma(const ParGbl& e);
    // Takes the settings just read, before the turn loop took up their
    // postponed game: the reader leaves NumJugada at the last stored
    // record, one short of the count the loop keeps at its waits, so this
    // copy is the file as read.
    void TomaLeida(const ParGbl& e);

    bool Vacia() const { return bytes_.empty(); }

    // What an end now must write: the copy, unless no game is in progress
    // or the game in progress has been won (its last moves already made and
    // its result recorded), when the state itself is whole and is written.
    // Empty before the first Toma: the settings are still being read.
    std::string Contenido(const ParGbl& actual) const;

    // Writes Contenido() over `fichero`, atomically. False when nothing was
    // written (there was nothing, or it failed; `porque` then says why).
    bool Graba(const ParGbl& actual, const std::filesystem::path& fichero, FalloEscritura* porque = nullptr) const;

private:
    std::string bytes_;
};

}  // namespace parchis

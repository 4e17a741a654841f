#include "files/Instantanea.h"

#include "core/Juego.h"
#include "core/Turnos.h"
#include "files/Configuracion.h"

namespace parchis {

namespace {

// A game that has a winner is over, even before FinPartida clears it:
// continuing it would replay its last moves and record its result twice.
bool Ganada(const ParGbl& e) {
    for (int p = 1; p <= NumJugadores; ++p)
        if (e.Tablero.FichasEnMeta[p] == NumFichas) return true;
    return false;
}

}  // namespace

void InstantaneaConfiguracion::Toma(const ParGbl& e) {
    if (e.Grabadora.GrabadoraEncendida) return;
    bytes_ = TextoConfiguracion(e);
}

void InstantaneaConfiguracion::TomaLeida(const ParGbl& e) {
    if (!e.Turno.PartidaEnCurso) return Toma(e);
    ParGbl enEspera = e;
    NuevaJugada(enEspera.Turno, enEspera.Historial);
    bytes_ = TextoConfiguracion(enEspera);
}

std::string InstantaneaConfiguracion::Contenido(const ParGbl& actual) const {
    // Before the first copy the settings are still being read.
    if (bytes_.empty()) return {};
    if (!actual.Turno.PartidaEnCurso) return TextoConfiguracion(actual);
    if (Ganada(actual)) {
        ParGbl terminada = actual;
        terminada.Turno.PartidaEnCurso = false;
        terminada.Turno.NumJugada = 0;
        return TextoConfiguracion(terminada);
    }
    return bytes_;
}

bool InstantaneaConfiguracion::Graba(const ParGbl& actual, const std::filesystem::path& fichero,
                                     FalloEscritura* porque) const {
    const std::string bytes = Contenido(actual);
    if (bytes.empty()) return false;
    return ReemplazaFichero(fichero, bytes, nullptr, porque);
}

}  // namespace parchis

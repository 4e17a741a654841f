// The settings file VELDO32.INI: the players, the general settings, the rule
// options and a postponed game. Windows-1252, CR LF, comma fields.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/Estado.h"
#include "files/EscrituraAtomica.h"

namespace parchis {

inline const std::string TituloErrorCarga = SinTraducir("Error en la carga de datos iniciales");

// What becomes of a settings file that is not there: the program creates
// it with the defaults; a tool that only reads leaves it missing.
enum class FicheroQueFalta { SeCrea, SeDeja };

// What reading the settings file gives: the state as read, with its range
// corrections; the texts of the messages it has for the player, in their
// order, each shown under TituloErrorCarga with 3 lines and button set 1;
// and ErrorCarga, the last error number or 0.
struct ConfiguracionLeida {
    ParGbl Estado;
    std::vector<std::string> Avisos;
    int Error = 0;
};

// Reads the settings file at start-up over `antes`, whose values stay where
// a record fails. Every failure has its message (except a number too large,
// error 6) and reading goes on; a file that cannot be opened gives the
// defaults, and a missing one is created with them unless `falta` says
// otherwise. A postponed game that contradicts itself is reported once and
// dropped. Shows nothing: the caller shows the messages and rebuilds the
// move list from the records (RehaceListaJugadas).
ConfiguracionLeida LeeConfiguracion(const std::filesystem::path& fichero, const ParGbl& antes,
                                    FicheroQueFalta falta = FicheroQueFalta::SeCrea);

// The same reading from the bytes of an open file (nothing is created).
ConfiguracionLeida LeeConfiguracionDeTexto(std::string_view bytes, const ParGbl& antes);

// The defaults of a missing file, with the process-start values of the game.
void PonValoresPorDefecto(ParGbl& e);

// The bytes GrabaConfiguracion writes. A game with no completed move is
// stored as no game.
std::string TextoConfiguracion(const ParGbl& e);
// The same for a game being played, also before its first completed move
// (what a host sends its guests; never written to a file).
std::string TextoPartidaEnJuego(const ParGbl& e);

// Writes the whole file, replacing the old one atomically. False when it
// was not written; `porque` then says what failed and where.
bool GrabaConfiguracion(const ParGbl& e, const std::filesystem::path& fichero, const FalloSimulado* fallo = nullptr,
                        FalloEscritura* porque = nullptr);

// The text of the message for a read error.
std::string TextoErrorCarga(int error);
inline const std::string TextoPartidaIncoherente =
    SinTraducir("La partida aplazada que guarda VELDO32.INI está dañada y no se puede continuar. "
    "Se conservan los demás valores de configuración.");

// The name as the reader keeps it: without double quotes and line ends, no
// leading spaces, the first character as it is and at most eight more in
// lower case. UTF-8 in and out.
std::string NormalizaNombre(const std::string& nombre);

// The 16 characters of a move line (without quotes), and back.
std::string LineaRegistro(const RegistroJugada& r);
RegistroJugada RegistroDeLinea(std::string_view linea);

// Whether the pieces agree with each other and with the board: counts,
// codes, positions on their owners' paths, each piece once, at most two
// pieces on a square.
bool PosicionCoherente(const ParGbl& e);
// Whether a postponed game can be continued: a coherent position, a current
// player who takes part, and move records 1..NumJugada that lead from the
// start of a game to that position.
bool PartidaCoherente(const ParGbl& e);

}  // namespace parchis

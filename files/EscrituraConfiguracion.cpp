// Writing the settings file: the players, the board, the state line and the
// move lines of the game in progress.
#include <cerrno>
#include <charconv>

#include "core/Permisos.h"
#include "files/Configuracion.h"
#include "files/Windows1252.h"

namespace parchis {

namespace {

const std::string FinRegistro = "\r\n";

// A value right-aligned in `ancho` characters; one that does not fit (only
// a fault elsewhere can produce it) is written as 0 so that the positions
// of the following fields never move.
void AnadeAncho(std::string& t, int v, int ancho) {
    char b[16];
    auto r = std::to_chars(b, b + sizeof b, v);
    if (r.ptr - b > ancho) r = std::to_chars(b, b + sizeof b, 0);
    t.append(static_cast<size_t>(ancho - (r.ptr - b)), ' ');
    t.append(b, r.ptr);
}

// A name as a quoted field: the quoting has no escape, so double quotes are
// dropped, and so are line ends; characters Windows-1252 lacks become "?".
std::string NombreEnFichero(const std::string& nombre) {
    std::string limpio;
    for (char c : nombre)
        if (c != '"' && c != '\r' && c != '\n') limpio += c;
    return "\"" + AWindows1252(limpio) + "\"";
}

}  // namespace

std::string LineaRegistro(const RegistroJugada& r) {
    std::string t;
    AnadeAncho(t, r.Jugador, 1);
    AnadeAncho(t, r.JugadorTurno, 1);
    AnadeAncho(t, r.Dado, 1);
    AnadeAncho(t, r.Cuenta, 2);
    AnadeAncho(t, r.Ficha, 1);
    AnadeAncho(t, r.Desde, 3);
    AnadeAncho(t, r.Hasta, 3);
    AnadeAncho(t, r.Seises, 1);
    t += r.Manual ? '1' : '0';
    AnadeAncho(t, r.Captura, 1);
    t += r.Reanudable ? '1' : '0';
    return t;
}

namespace {

std::string Texto(const ParGbl& e, bool enCurso) {
    const Ajustes& a = e.Config;
    std::string t;
    t.reserve(800 + 20 * static_cast<size_t>(e.Turno.NumJugada > 0 ? e.Turno.NumJugada : 0));
    const auto campo = [&](int v) {
        t += std::to_string(v);
        t += ',';
    };
    for (int p = 1; p <= NumJugadores; ++p) {
        campo(e.Tablero.FichasEnEspera[p]);
        campo(e.Tablero.FichasEnMeta[p]);
        for (int f = 1; f <= NumFichas; ++f) campo(e.Tablero.PosicionFicha[p][f]);
        t += NombreEnFichero(a.NombreJugador[p]) + ",";
        campo(a.NivelJugador[p]);
        campo(a.TipoJugador[p]);
        t += std::to_string(a.EstadoJugador[p]) + FinRegistro;
    }

    t += "\"";
    for (int s = 1; s <= NumCasillas; ++s)
        for (int k = 1; k <= 3; ++k) AnadeAncho(t, e.Tablero.Casilla[s][k], 2);
    t += "\"" + FinRegistro;

    const int cuenta = enCurso ? e.Turno.NumJugada - 1 : e.Turno.NumJugada;
    const auto registro = [&](int i) {
        return i >= 0 && static_cast<size_t>(i) < e.Historial.Jugadas.size() ? e.Historial.Jugadas[static_cast<size_t>(i)]
                                                                   : RegistroJugada{};
    };
    const int seises = e.Turno.NumJugada > 1 ? registro(e.Turno.NumJugada - 1).Seises : 0;
    campo(enCurso ? -1 : 0);
    campo(cuenta);
    campo(e.Turno.JugadorActual);
    t += "#TRUE#,";
    campo(seises);
    campo(a.PausaEntreJugadas);
    campo(a.TutorJuego);
    campo(a.SentidoJuego);
    campo(a.Sonido);
    campo(a.InformacionBotones);
    campo(a.NormaSeisFuera);
    campo(a.NormaSalida);
    campo(a.NormaCincoConCuatro);
    campo(a.NormaCincoObligatorio);
    t += std::to_string(a.VelocidadJuego) + FinRegistro;

    // Records 1..NumJugada-1 are the completed moves (NumJugada is the one
    // being made); they are written also without a game, and then ignored.
    for (int i = 1; i <= e.Turno.NumJugada - 1; ++i) {
        t += '"';
        t += LineaRegistro(registro(i));
        t += '"';
        t += FinRegistro;
    }
    return t;
}

}  // namespace

// No completed move: nothing to continue.
std::string TextoConfiguracion(const ParGbl& e) { return Texto(e, PartidaAplazable(e.Turno)); }

std::string TextoPartidaEnJuego(const ParGbl& e) { return Texto(e, e.Turno.PartidaEnCurso); }

bool GrabaConfiguracion(const ParGbl& e, const std::filesystem::path& fichero, const FalloSimulado* fallo,
                        FalloEscritura* porque) {
    try {
        return ReemplazaFichero(fichero, TextoConfiguracion(e), fallo, porque);
    } catch (const std::exception&) {
        if (porque) *porque = {FalloEscritura::Paso::Escribe, fichero, ENOMEM};
        return false;
    }
}

}  // namespace parchis

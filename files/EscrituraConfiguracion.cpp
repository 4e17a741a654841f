// Writing the settings file: the players, the board, the state line and the
// move lines of the game in progress.
#include <cstdio>

#include "files/Configuracion.h"
#include "files/Windows1252.h"

namespace parchis {

namespace {

const std::string FinRegistro = "\r\n";

// A value right-aligned in `ancho` characters; one that does not fit (only
// a fault elsewhere can produce it) is written as 0 so that the positions
// of the following fields never move.
std::string Ancho(int v, int ancho) {
    char b[16];
    std::snprintf(b, sizeof b, "%*d", ancho, v);
    if (static_cast<int>(std::char_traits<char>::length(b)) != ancho) std::snprintf(b, sizeof b, "%*d", ancho, 0);
    return b;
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
    return Ancho(r.Jugador, 1) + Ancho(r.JugadorTurno, 1) + Ancho(r.Dado, 1) + Ancho(r.Cuenta, 2) +
           Ancho(r.Ficha, 1) + Ancho(r.Desde, 3) + Ancho(r.Hasta, 3) + Ancho(r.Seises, 1) +
           (r.Manual ? "1" : "0") + Ancho(r.Captura, 1) + (r.Reanudable ? "1" : "0");
}

std::string TextoConfiguracion(ParGbl& e) {
    const Ajustes& a = e.Config;
    std::string t;
    const auto campo = [&](int v) { t += std::to_string(v) + ","; };
    for (int p = 1; p <= NumJugadores; ++p) {
        campo(e.FichasEnEspera[p]);
        campo(e.FichasEnMeta[p]);
        for (int f = 1; f <= NumFichas; ++f) campo(e.PosicionFicha[p][f]);
        t += NombreEnFichero(a.NombreJugador[p]) + ",";
        campo(a.NivelJugador[p]);
        campo(a.TipoJugador[p]);
        t += std::to_string(a.EstadoJugador[p]) + FinRegistro;
    }

    t += "\"";
    for (int s = 1; s <= NumCasillas; ++s)
        for (int k = 1; k <= 3; ++k) t += Ancho(e.Casilla[s][k], 2);
    t += "\"" + FinRegistro;

    if (e.NumJugada < 2) e.PartidaEnCurso = false;
    e.RepiteTurno = true;
    const int cuenta = e.PartidaEnCurso ? e.NumJugada - 1 : e.NumJugada;
    const auto registro = [&](int i) {
        return i >= 0 && static_cast<size_t>(i) < e.Jugadas.size() ? e.Jugadas[static_cast<size_t>(i)]
                                                                   : RegistroJugada{};
    };
    const int seises = e.NumJugada > 1 ? registro(e.NumJugada - 1).Seises : 0;
    campo(e.PartidaEnCurso ? -1 : 0);
    campo(cuenta);
    campo(e.JugadorActual);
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
    for (int i = 1; i <= e.NumJugada - 1; ++i) t += "\"" + LineaRegistro(registro(i)) + "\"" + FinRegistro;
    return t;
}

bool GrabaConfiguracion(ParGbl& e, const std::filesystem::path& fichero, const FalloSimulado* fallo) {
    try {
        return ReemplazaFichero(fichero, TextoConfiguracion(e), fallo);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace parchis

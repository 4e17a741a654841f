#include "core/LineaEstado.h"

namespace parchis {

std::string NombreEnEstado(const Ajustes& a, int jugador) {
    if (jugador < 1 || jugador > NumJugadores) return "";
    const std::string& n = a.NombreJugador[jugador];
    const auto desde = n.find_first_not_of(' ');
    if (desde == std::string::npos) return Traduce(NombreColor[jugador]);
    return n.substr(desde, n.find_last_not_of(' ') - desde + 1);
}

namespace {

std::string Captura(const ParGbl& e, const RegistroJugada& vuelta, bool conCuenta) {
    const std::string come = NombreEnEstado(e.Config, vuelta.JugadorTurno), comido = NombreEnEstado(e.Config, vuelta.Jugador);
    return conCuenta ? Formato(Traduce("%s se come una ficha de %s: cuenta 20"), come.c_str(), comido.c_str())
                     : Formato(Traduce("%s se come una ficha de %s"), come.c_str(), comido.c_str());
}

// What the records say happened last, before record `siguiente`.
std::string Sucedido(const ParGbl& e, int siguiente) {
    // A bonus about to be counted: the capture or the goal that earned it.
    if (!e.Turno.TiraDado && e.Turno.Cuenta == 20 && siguiente >= 2 && e.Historial.Jugadas[siguiente - 1].Captura != 0)
        return Captura(e, e.Historial.Jugadas[siguiente - 1], true);
    if (!e.Turno.TiraDado && e.Turno.Cuenta == 10) return Traduce("Ficha en la meta: cuenta 10");
    const int n = siguiente - 1;
    if (n < 1 || n >= static_cast<int>(e.Historial.Jugadas.size())) return "";
    const RegistroJugada& r = e.Historial.Jugadas[n];
    if (r.Manual) return "";
    if (r.Captura != 0) return Captura(e, r, false);
    const std::string quien = NombreEnEstado(e.Config, r.Jugador);
    // A third six is recorded with no sixes: any other six counts one at least.
    const bool tercerSeis = r.Dado == 6 && r.Seises == 0;
    if (r.Ficha == 0) return tercerSeis ? Traduce("Tres seises: ninguna ficha vuelve a casa") : Formato(Traduce("%s no puede mover"), quien.c_str());
    if (r.Hasta == 0) return Traduce("Tres seises: la ficha vuelve a casa");
    // A bonus counted: the capture or the goal before it.
    if (r.Cuenta == 20 && n >= 2 && e.Historial.Jugadas[n - 1].Captura != 0) return Captura(e, e.Historial.Jugadas[n - 1], true);
    if (r.Cuenta == 10) return Traduce("Ficha en la meta: cuenta 10");
    if (r.Jugador >= 1 && r.Jugador <= NumJugadores && r.Hasta == CasillaMeta[r.Jugador])
        return Formato(Traduce("%s mete una ficha en la meta"), quien.c_str());
    return "";
}

}  // namespace

std::optional<LineasEstado> LineaEstado(const ParGbl& e, const Espera& w, bool piensaMaestro) {
    using T = Espera::Tipo;
    // Without a game the strip shows its buttons only.
    if (!e.Turno.PartidaEnCurso) return LineasEstado{};
    const int J = e.Turno.JugadorActual;
    const std::string quien = NombreEnEstado(e.Config, J);
    const bool persona = e.Config.TipoJugador[J] == Persona;
    std::string espera;
    switch (w.Que) {
        case T::Tirada:
            if (e.Grabadora.GrabadoraEncendida) espera = Traduce("Grabadora encendida: apáguela para seguir la partida");
            else if (w.Unidades == 0) espera = Formato(Traduce("Tira %s"), quien.c_str());
            else if (persona) espera = Formato(Traduce("Tira %s: pulse en el tablero o una tecla"), quien.c_str());
            else espera = Formato(Traduce("Pulse para que tire %s"), quien.c_str());
            break;
        case T::Jugada: espera = Formato(Traduce("%s: elija una ficha de mano verde"), quien.c_str()); break;
        case T::Sondeo:
            if (!piensaMaestro) return std::nullopt;
            espera = Traduce("Piensa el Maestro…");
            break;
        case T::Pausa:
        case T::Retardo:
            // Between the roll and the next one; the draw for the first player has no die yet.
            if (e.Turno.Dado == 0 && e.Turno.Cuenta == 0) return std::nullopt;
            espera = Formato(Traduce("Juega %s"), quien.c_str());
            break;
        default: return std::nullopt;
    }
    // Record NumJugada is the move being made (or about to be): what
    // happened is in the ones before it.
    return LineasEstado{espera, Sucedido(e, e.Turno.NumJugada)};
}

}  // namespace parchis

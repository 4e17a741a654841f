// parchis-util lee-config: reads a settings file exactly as start-up does and
// prints every message the program would show and every value it read, as
// one JSON document; optionally writes back what the program would write on
// leaving at once.
#include <cstdio>
#include <string>
#include <vector>

#include "core/Aleatorio.h"
#include "core/Bucle.h"
#include "core/Juego.h"
#include "core/Registro.h"
#include "files/Campos.h"
#include "files/Configuracion.h"
#include "tools/Argumentos.h"
#include "tools/Entrada.h"
#include "tools/Json.h"

namespace parchis::util {

namespace {

// The move list the program shows for what was read: its heading, then a
// postponed game's records.
std::vector<std::string> ListaJugadas(const ParGbl& e) {
    std::vector<std::string> lista{CabeceraPartidaAplazada};
    if (e.Turno.PartidaEnCurso)
        for (int i = 1; i <= e.Turno.NumJugada; ++i) lista.push_back(LineaJugada(e.Historial.Jugadas[i], i));
    return lista;
}

std::string Lista(const std::vector<int>& v) {
    std::string r = "[";
    // The comma goes before every element but the first, so {3,0,7} gives [3,0,7] and an empty
    // vector gives [].
    for (size_t i = 0; i < v.size(); ++i) r += (i ? "," : "") + std::to_string(v[i]);
    return r + "]";
}

// One move record as a JSON object whose keys are the field names of RegistroJugada; all its
// values are numbers or booleans, so nothing needs escaping.
std::string Registro(const RegistroJugada& r) {
    return "{\"Jugador\":" + std::to_string(r.Jugador) + ",\"JugadorTurno\":" + std::to_string(r.JugadorTurno) +
           ",\"Dado\":" + std::to_string(r.Dado) + ",\"Cuenta\":" + std::to_string(r.Cuenta) +
           ",\"Ficha\":" + std::to_string(r.Ficha) + ",\"Desde\":" + std::to_string(r.Desde) +
           ",\"Hasta\":" + std::to_string(r.Hasta) + ",\"Seises\":" + std::to_string(r.Seises) +
           ",\"Manual\":" + JsonBool(r.Manual) + ",\"Captura\":" + std::to_string(r.Captura) +
           ",\"Reanudable\":" + JsonBool(r.Reanudable) + "}";
}

std::string Valores(const ConfiguracionLeida& leida) {
    const ParGbl& e = leida.Estado;
    const Ajustes& a = e.Config;
    std::string r = "{\"mensajes\":[";
    for (size_t i = 0; i < leida.Avisos.size(); ++i)
        r += std::string(i ? "," : "") + "{\"titulo\":" + JsonTexto(TituloErrorCarga) +
             ",\"texto\":" + JsonTexto(leida.Avisos[i]) + "}";
    r += "],\"jugadores\":[";
    for (int p = 1; p <= NumJugadores; ++p) {
        if (p > 1) r += ",";
        r += "{\"espera\":" + std::to_string(e.Tablero.FichasEnEspera[p]) + ",\"meta\":" + std::to_string(e.Tablero.FichasEnMeta[p]) +
             ",\"posiciones\":" +
             Lista({e.Tablero.PosicionFicha[p][1], e.Tablero.PosicionFicha[p][2], e.Tablero.PosicionFicha[p][3], e.Tablero.PosicionFicha[p][4]}) +
             ",\"nombre\":" + JsonTexto(a.NombreJugador[p]) + ",\"nivel\":" + std::to_string(a.NivelJugador[p]) +
             ",\"tipo\":" + std::to_string(a.TipoJugador[p]) + ",\"estado\":" + std::to_string(a.EstadoJugador[p]) +
             "}";
    }
    r += "],\"casillas\":[";
    for (int s = 1; s <= NumCasillas; ++s)
        r += (s > 1 ? "," : "") + Lista({e.Tablero.Casilla[s][1], e.Tablero.Casilla[s][2], e.Tablero.Casilla[s][3]});
    r += "],\"partida_en_curso\":" + std::string(JsonBool(e.Turno.PartidaEnCurso)) +
         ",\"num_jugada\":" + std::to_string(e.Turno.NumJugada) + ",\"jugador_actual\":" + std::to_string(e.Turno.JugadorActual) +
         ",\"repite_turno\":" + JsonBool(e.Turno.RepiteTurno) + ",\"seises\":" + std::to_string(e.Turno.Seises) +
         ",\"tira_dado\":" + JsonBool(e.Turno.TiraDado);
    r += ",\"ajustes\":{\"PausaEntreJugadas\":" + std::to_string(a.PausaEntreJugadas) +
         ",\"TutorJuego\":" + std::to_string(a.TutorJuego) + ",\"SentidoJuego\":" + std::to_string(a.SentidoJuego) +
         ",\"Sonido\":" + std::to_string(a.Sonido) + ",\"InformacionBotones\":" + std::to_string(a.InformacionBotones) +
         ",\"NormaSeisFuera\":" + std::to_string(a.NormaSeisFuera) + ",\"NormaSalida\":" + std::to_string(a.NormaSalida) +
         ",\"NormaCincoConCuatro\":" + std::to_string(a.NormaCincoConCuatro) +
         ",\"NormaCincoObligatorio\":" + std::to_string(a.NormaCincoObligatorio) +
         ",\"VelocidadJuego\":" + std::to_string(a.VelocidadJuego) + "}";
    // The records are read only for a game in progress.
    r += ",\"jugadas\":[";
    if (e.Turno.PartidaEnCurso)
        for (int i = 1; i <= e.Turno.NumJugada; ++i) r += (i > 1 ? "," : "") + Registro(e.Historial.Jugadas[i]);
    r += "],\"lineas\":[";
    const std::vector<std::string> lista = ListaJugadas(e);
    for (size_t i = 0; i < lista.size(); ++i) r += (i ? "," : "") + JsonTexto(lista[i]);
    return r + "]}";
}

int LeeConfig(const std::vector<std::string>& args) {
    const Argumentos a(args, {"--reescribe"});
    a.MaximoPosicionales(1);
    if (a.Posicionales().empty()) throw ErrorArgumentos("falta el FICHERO de configuración");
    const std::string fichero = a.Posicionales()[0];
    if (fichero.empty()) throw ErrorArgumentos("el nombre del FICHERO está vacío");
    const auto salida = a.Texto("--reescribe");
    if (salida && salida->empty()) throw ErrorArgumentos("el nombre de SALIDA está vacío");

    // Reading never writes: a file that is not there is an error, not a
    // new file, and so is one that cannot be read.
    const std::string bytes = LeeEntrada(fichero);
    ConfiguracionLeida leida = LeeConfiguracionDeTexto(bytes, ParGbl{});
    std::printf("%s\n", Valores(leida).c_str());
    std::fflush(stdout);

    if (salida) {
        // A continued game stands at the first pass of the turn loop while it
        // waits for its first roll; the program would be left from there.
        ParGbl& e = leida.Estado;
        Interfaz muda;
        Aleatorio azar(1);
        Juego j{e, muda, azar};
        if (e.Turno.PartidaEnCurso) ComienzaPasada(j);
        if (!GrabaConfiguracion(e, *salida)) {
            std::fprintf(stderr, "parchis-util lee-config: no se ha podido escribir %s\n", salida->c_str());
            return 1;
        }
    }
    return 0;
}

const RegistroSubcomando registro(
    "lee-config", LeeConfig,
    {"FICHERO [--reescribe SALIDA]",
     "Lee un fichero de configuración como el arranque y escribe lo leído en JSON.",
     "  FICHERO              el fichero de configuración (VELDO32.INI); nunca se crea\n"
     "  --reescribe SALIDA   graba en SALIDA lo que grabaría el programa al salir\n"
     "Escribe un solo objeto JSON: los mensajes que mostraría el programa\n"
     "(\"mensajes\") y los valores leídos.\n"});

}  // namespace

}  // namespace parchis::util

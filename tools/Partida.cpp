// parchis-util partida: one whole game played by the computer, as JSON Lines.
#include <cstdio>

#include "core/Comienzo.h"
#include "core/Directo.h"
#include "core/InterfazAutomatica.h"
#include "core/Juego.h"
#include "core/Sorteo.h"
#include "tools/Json.h"
#include "tools/OpcionesPartida.h"

namespace parchis::util {

namespace {

// Writes one JSON line for each message, die roll and executed move as the game reports it. Puntos
// and UltimaJugada are kept for the closing line that Partida prints after the game has run.
class InterfazTraza : public InterfazAutomatica {
public:
    bool EnSorteo = true;
    int Puntos = 0, UltimaJugada = 0;

    bool Mensaje(const std::string& titulo, const std::string& texto, int lineas, int botones) override {
        std::printf("{\"mensaje\":{\"titulo\":%s,\"texto\":%s}}\n", JsonTexto(titulo).c_str(), JsonTexto(texto).c_str());
        return InterfazAutomatica::Mensaje(titulo, texto, lineas, botones);
    }
    void Tirada(int jugador, int cara) override {
        std::printf("{\"%s\":{\"jugador\":%d,\"dado\":%d}}\n", EnSorteo ? "sorteo" : "tirada", jugador, cara);
    }
    // Holds the text until JugadaEjecutada prints it. That method uses whichever line came last,
    // so a move's text has to arrive before its record.
    void AnotaLinea(int, const std::string& linea) override { linea_ = linea; }
    void JugadaEjecutada(const ParGbl& e) override {
        // NumJugada is the index of the record just played, so it picks the entry in Historial and
        // also numbers the line.
        const RegistroJugada& r = e.Historial.Jugadas[e.Turno.NumJugada];
        UltimaJugada = e.Turno.NumJugada;
        std::printf(
            "{\"n\":%d,\"jugador\":%d,\"jugador_turno\":%d,\"dado\":%d,\"cuenta\":%d,\"ficha\":%d,\"desde\":%d,"
            "\"hasta\":%d,\"seises\":%d,\"manual\":%s,\"captura\":%d,\"reanudable\":%s,\"linea\":%s}\n",
            e.Turno.NumJugada, r.Jugador, r.JugadorTurno, r.Dado, r.Cuenta, r.Ficha, r.Desde, r.Hasta, r.Seises,
            JsonBool(r.Manual), r.Captura, JsonBool(r.Reanudable), JsonTexto(linea_).c_str());
    }
    void GrabaHistorico(const std::string&, const std::vector<std::string>&, int puntos) override { Puntos = puntos; }

private:
    std::string linea_;
};

int Partida(const std::vector<std::string>& lista) {
    // The lambda adds --semilla to a copy, leaving the shared option set as it was for the other
    // subcommands.
    const Argumentos args(lista, [] {
        auto o = OpcionesDeJuego;
        o.insert("--semilla");
        return o;
    }());
    args.MaximoPosicionales(0);
    // Tested apart because Entero would otherwise fall back to its default and play seed 0
    // unasked.
    if (!args.Texto("--semilla")) throw ErrorArgumentos("falta --semilla");
    const auto semilla = static_cast<uint64_t>(args.Entero("--semilla", 0, INT64_MAX, 0));

    ParGbl e;
    LeeOpcionesDeJuego(args, e.Config);
    e.AplicaAjustes();
    Aleatorio azar(semilla);
    InterfazTraza ui;
    Juego j{e, ui, azar, LeePresupuestoMaestro(args)};

    PreparaPartida(j);
    // Partida runs the draw and the game as two separate stages, so that it can print who starts
    // between them.
    e.Turno.PartidaEnCurso = true;
    Corre(j, Sorteo(j));
    std::printf("{\"empieza\":%d}\n", e.Turno.JugadorActual);
    // From here on Tirada labels the rolls "tirada" instead of "sorteo".
    ui.EnSorteo = false;
    Corre(j, JuegaTrasSorteo(j));
    // The winner can only be the player whose turn it was at the end. If JugadorActual is 3 and
    // has NumFichas pieces home, the result is 3; with fewer home it is 0, no winner.
    const int ganador = e.Tablero.FichasEnMeta[e.Turno.JugadorActual] == NumFichas ? e.Turno.JugadorActual : 0;
    std::printf("{\"fin\":{\"ganador\":%d,\"puntos\":%d,\"jugadas\":%d}}\n", ganador, ui.Puntos, ui.UltimaJugada);
    return 0;
}

const RegistroSubcomando registro(
    "partida", Partida,
    {"--semilla S [--niveles A,B,C,D] [--activos 1111] [--normas SALIDA,CINCOCONCUATRO,CINCOOBLIGATORIO,SEISFUERA] "
     "[--sentido 1|2] [--maestro-partidas N] [--maestro-segundos S] [--maestro-hilos T] [--maestro-horizonte H]",
     "Juega una partida entera del ordenador y la escribe en líneas JSON.",
     "  --semilla S        la semilla de la partida\n" + std::string(AyudaOpcionesDeJuego) +
         AyudaPresupuestoMaestro});

}  // namespace

}  // namespace parchis::util

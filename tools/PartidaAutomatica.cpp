/*
 * Plays one computer game from start to end and reduces it to a ResultadoPartida. JuegaPartida
 * builds the state from the settings, the dice from the seed and an InterfazTorneo, then runs them
 * together as one Juego. During the run the interface receives each executed move, folds its
 * record into Huella and, when asked, checks the board. The result is put together after Corre
 * returns, with the winner read from the state and the rest from the interface.
 */
#include "tools/PartidaAutomatica.h"

#include "core/Comienzo.h"
#include "core/Directo.h"
#include "core/InterfazAutomatica.h"
#include "core/Invariantes.h"
#include "core/Juego.h"

namespace parchis::util {

namespace {

class InterfazTorneo : public InterfazAutomatica {
public:
    explicit InterfazTorneo(bool verifica) : verifica_(verifica) {}
    uint64_t Huella = HuellaInicial;
    int Jugadas = 0, Puntos = 0;
    std::string Fallo;

    void JugadaEjecutada(const ParGbl& e) override {
        const RegistroJugada& r = e.Historial.Jugadas[e.Turno.NumJugada];
        Jugadas = e.Turno.NumJugada;
        // Every field of the record, packed into two words.
        Mezcla(Huella, int64_t(e.Turno.NumJugada) | int64_t(r.Jugador) << 16 | int64_t(r.JugadorTurno) << 24 |
                           int64_t(r.Dado) << 32 | int64_t(r.Cuenta) << 40 | int64_t(r.Ficha) << 48);
        // Each field gets its own bits, so two records differ if one field does: Hasta = 7 adds 7
        // << 8 = 1792. This holds while fields stay within 0..255, and the move number in the
        // first word below 65536.
        Mezcla(Huella, int64_t(r.Desde) | int64_t(r.Hasta) << 8 | int64_t(r.Seises) << 16 |
                           int64_t(r.Manual) << 24 | int64_t(r.Captura) << 32 | int64_t(r.Reanudable) << 40);
        // Once Fallo is set the checks stop, so the first broken rule is the one reported.
        if (verifica_ && Fallo.empty()) {
            // Three pieces share a square only until a capture's return home.
            Fallo = CompruebaInvariantes(e, e.Turno.Captura != 0 && r.Captura == 0);
            if (Fallo.empty() && !(e.Tablero.Ocupada == OcupacionDe(e.Tablero))) Fallo = "la ocupación no sigue al tablero";
            if (!Fallo.empty()) {
                Fallo = "jugada " + std::to_string(e.Turno.NumJugada) + ": " + Fallo;
                // Ends the game early. The cast is well defined because the state in JuegaPartida
                // is not itself const.
                const_cast<ParGbl&>(e).Turno.PartidaEnCurso = false;
            }
        }
    }
    void GrabaHistorico(const std::string&, const std::vector<std::string>&, int puntos) override { Puntos = puntos; }
    bool ConLista() const override { return false; }
    bool Muestra() const override { return false; }

private:
    bool verifica_;
};

}  // namespace

ResultadoPartida JuegaPartida(const Ajustes& ajustes, uint64_t semilla, bool verifica,
                              const PresupuestoMaestro& maestro) {
    ParGbl e;
    e.Config = ajustes;
    // Nobody rolls by hand here: the roll never waits, which changes nothing
    // of the game but what it costs.
    e.Config.PausaEntreJugadas = Apagado;
    e.AplicaAjustes();
    Aleatorio azar(semilla);
    InterfazTorneo ui(verifica);
    Juego j{e, ui, azar, maestro};
    PreparaPartida(j);
    Corre(j, EmpiezaPartida(j));
    ResultadoPartida r;
    // 0 stands for no winner, as when a failed check stops the game.
    r.Ganador = e.Tablero.FichasEnMeta[e.Turno.JugadorActual] == NumFichas ? e.Turno.JugadorActual : 0;
    r.Puntos = ui.Puntos;
    r.Jugadas = ui.Jugadas;
    r.Huella = ui.Huella;
    r.Fallo = ui.Fallo;
    return r;
}

}  // namespace parchis::util

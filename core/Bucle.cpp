// The turn loop: one pass per step of play for the current player.
#include "core/Juego.h"
#include "core/Reglas.h"

namespace parchis {

namespace {

// Records a pass can add at most: the move, a capture's return home, the
// second piece of a double exit and its capture.
constexpr int RegistrosPorPasada = 4;

const char* const TituloTresSeises = "Ha sacado 3 seises";

// Detiene: the game was abandoned; Terminada: it ended with a winner.
enum class Paso { Inicio, Elige, Mueve, Despues, Detiene, Terminada };

bool LimiteAlcanzado(const ParGbl& e) { return e.NumJugada + RegistrosPorPasada > LimiteNumJugada; }

// The third six: the piece of the player's last thrown move goes home,
// unless it reached its goal or the player could not move.
Paso TresSeises(Juego& j) {
    ParGbl& e = j.Estado;
    const int J = e.JugadorActual;
    int ficha = 0;
    for (int n = e.NumJugada - 1; n >= 1; --n) {
        const RegistroJugada& r = e.Jugadas[n];
        if (r.Jugador == J && r.Cuenta != 10 && r.Cuenta != 20) {
            ficha = r.Ficha;
            break;
        }
    }
    e.RepiteTurno = false;
    if (ficha != 0 && e.PosicionFicha[J][ficha] == CasillaMeta[J]) {
        j.Ui.Mensaje(TituloTresSeises,
                     "Este jugador ha sacado un 6 por tercera vez. Como la ficha que ha movido en la  jugada  "
                     "anterior ha llegado a casa no vuelve al cuadro de espera.",
                     3, 1);
        j.Ui.BorraDados();
        --e.NumJugada;  // this pass records nothing
        return Paso::Inicio;
    }
    if (e.Jugadas[e.NumJugada - 1].Ficha == 0)
        j.Ui.Mensaje(TituloTresSeises,
                     "Este jugador ha sacado un 6 por tercera vez. Como en el turno anterior no pudo mover, no "
                     "vuelve ninguna ficha al cuadro de espera.",
                     3, 1);
    else
        j.Ui.Mensaje(TituloTresSeises,
                     "Este jugador ha sacado un 6 por tercera vez y la ficha que ha movido en la jugada anterior "
                     "vuelve al cuadro de espera.",
                     2, 1);
    e.FichaJugada = ficha;
    e.CasillaOrigen = ficha != 0 ? e.PosicionFicha[J][ficha] : 0;
    e.CasillaDestino = 0;
    return Paso::Mueve;
}

// Waits for the user while `espera` is set; an abandoned game ends the wait.
void Espera(Juego& j, const bool& espera) {
    while (espera && j.Estado.PartidaEnCurso) j.Ui.EsperaEventos(j.Estado);
}

// Steps 5 to 9: the roll (or a hand move) and its classification.
Paso Tira(Juego& j) {
    ParGbl& e = j.Estado;
    const int J = e.JugadorActual;
    if (e.TiraDado) {
        j.Ui.DibujaDado(J, e.Seises == 0 ? 5 : 6);
        j.Ui.TocaSonido(Sonidos::Turno);
        e.EsperaDado = false;
        e.DesplazamientoManual = false;
        e.ModoDesplazamiento = false;
        if (e.Config.PausaEntreJugadas == Encendido || e.DetenerEnTirada) e.EsperaDado = true;
        j.Ui.ActualizaPuntero();
        Espera(j, e.EsperaDado);
        if (!e.PartidaEnCurso) return Paso::Detiene;
        if (e.DesplazamientoManual) {
            RegistraJugada(j);
            EjecutaJugada(j, 1);
            e.DesplazamientoManual = false;
            e.JugadorActual = e.JugadorDesplazado;
            if (!e.RepiteTurno) JugadorAnterior(e);
            return Paso::Inicio;
        }
        LanzaDado(j);
        e.Cuenta = e.Dado;
    }
    if (!e.PartidaEnCurso) return Paso::Detiene;
    e.TiraDado = true;
    e.JugadaExtra = 0;  // cleared at every throw, not on the return for a second exit
    if (e.Dado == 6) {
        if (++e.Seises >= 3) return TresSeises(j);
        e.RepiteTurno = true;
        if (e.FichasEnEspera[J] == 0) e.Cuenta = e.CuentaSeisFuera;
    } else if (e.Dado >= 1) {
        e.Seises = 0;
        e.RepiteTurno = false;
    }
    return Paso::Elige;
}

// Step 10: the move choice, and the wait for a person's move.
Paso Elige(Juego& j) {
    ParGbl& e = j.Estado;
    EligeJugada(e);
    // Maestro: at a real choice its search replaces EligeJugada's move.
    if (e.Config.TipoJugador[e.JugadorActual] == Maestro && e.NumJugadasPosibles >= 2) {
        const Eleccion m = EligeMaestro(e, OpcionesDeJugada(e, j.Maestro, j.Azar.Semilla()));
        e.ElegidaFicha = m.Ficha;
        e.ElegidaOrigen = m.Origen;
        e.ElegidaDestino = m.Destino;
    }
    e.EsperaJugada = true;
    if (!e.PartidaEnCurso) return Paso::Detiene;
    if (e.ElegidaFicha == 0) {
        e.EsperaJugada = false;
        e.FichaJugada = e.CasillaOrigen = e.CasillaDestino = 0;
    } else if (LlevaOrdenador(e.Config.TipoJugador[e.JugadorActual]) || e.NumJugadasPosibles == 1) {
        e.FichaJugada = e.ElegidaFicha;
        e.CasillaOrigen = e.ElegidaOrigen;
        e.CasillaDestino = e.ElegidaDestino;
        e.EsperaJugada = false;
        j.Ui.Pausa(15);
        j.Ui.SenalaJugada(e);
    } else if (e.Config.TutorJuego == Encendido) {
        j.Ui.SenalaJugada(e);
    }
    Espera(j, e.EsperaJugada);
    j.Ui.PunteroNormal();
    return Paso::Mueve;
}

// Step 11: record and execute the move, and send a captured piece home.
Paso Mueve(Juego& j) {
    ParGbl& e = j.Estado;
    if (!e.PartidaEnCurso) return Paso::Detiene;
    RegistraJugada(j);
    EjecutaJugada(j, 1);
    if (e.FichaJugada == 0 && e.Seises == 0) {
        j.Ui.BorraDados();
        return Paso::Inicio;
    }
    if (e.Captura != 0) {
        ++e.NumJugada;  // always within the records: NuevaJugada keeps one spare
        const int slot = e.Captura == 1 ? 1 : 3;
        e.FichaJugada = FichaDe(e.Casilla[e.CasillaDestino][slot]);
        e.CasillaOrigen = e.CasillaDestino;
        e.CasillaDestino = 0;
        e.Dado = 0;
        e.Cuenta = 0;
        RegistraJugada(j);
        EjecutaJugada(j, 1);
        if (e.Captura == 1) {
            e.TiraDado = false;
            e.RepiteTurno = true;
            e.Cuenta = 20;
        } else {
            j.Ui.BorraDados();
        }
        e.Captura = 0;
        if (e.JugadaExtra == 0) return Paso::Inicio;
    }
    return Paso::Despues;
}

// Step 12: the bonus of the goal, the end of the game, the second exit.
Paso Despues(Juego& j) {
    ParGbl& e = j.Estado;
    const int J = e.JugadorActual;
    if (!e.PartidaEnCurso) return Paso::Detiene;
    if (e.CasillaDestino == CasillaMeta[J] && e.FichasEnMeta[J] < 4) {
        e.RepiteTurno = true;
        e.TiraDado = false;
        e.Cuenta = 10;
        return Paso::Inicio;
    }
    if (e.FichasEnMeta[J] == 4) {
        FinPartida(j);
        return Paso::Terminada;
    }
    if (e.JugadaExtra == 1) {
        NuevaJugada(e);
        return Paso::Elige;
    }
    if (!e.RepiteTurno) j.Ui.BorraDados();
    j.Ui.Pausa(10);
    return Paso::Inicio;
}

// Steps 1 to 9 of a pass.
Paso Pasada(Juego& j) {
    ParGbl& e = j.Estado;
    ComienzaPasada(j);
    if (!e.PartidaEnCurso) return Paso::Detiene;
    if (LimiteAlcanzado(e)) {
        // Record numbers are 16-bit: a game this long ends without a winner.
        --e.NumJugada;
        j.Ui.Mensaje("Partida demasiado larga",
                     "La partida ha llegado al número máximo de jugadas y se da por terminada sin ganador.", 2, 1);
        e.PartidaEnCurso = false;
        return Paso::Detiene;
    }
    return Tira(j);
}

}  // namespace

void ComienzaPasada(Juego& j) {
    ParGbl& e = j.Estado;
    j.Ui.AtiendeEventos();
    j.Ui.PunteroNormal();
    if (!e.RepiteTurno) {
        JugadorSiguiente(e);
        e.Seises = 0;
    }
    if (e.Seises == 0) e.RepiteTurno = false;
    NuevaJugada(e);
    e.Dado = 0;
}

void BuclePartida(Juego& j) {
    Paso paso = Paso::Inicio;
    while (true) {
        switch (paso) {
            case Paso::Inicio: paso = Pasada(j); break;
            case Paso::Elige: paso = Elige(j); break;
            case Paso::Mueve: paso = Mueve(j); break;
            case Paso::Despues: paso = Despues(j); break;
            case Paso::Detiene: j.Ui.LimpiaTablero(); return;
            case Paso::Terminada: return;
        }
    }
}

}  // namespace parchis

// The turn loop: one pass per step of play for the current player. It is
// stepped: every wait gives control back to the program's loop.
#include "core/Grabadora.h"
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
Tarea<Paso> TresSeises(Juego& j) {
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
        co_await PreguntaMensaje(TituloTresSeises,
                                 "Este jugador ha sacado un 6 por tercera vez. Como la ficha que ha movido en la  "
                                 "jugada  anterior ha llegado a casa no vuelve al cuadro de espera.",
                                 3, 1);
        j.Ui.BorraDados();
        --e.NumJugada;  // this pass records nothing
        co_return Paso::Inicio;
    }
    if (e.Jugadas[e.NumJugada - 1].Ficha == 0)
        co_await PreguntaMensaje(TituloTresSeises,
                                 "Este jugador ha sacado un 6 por tercera vez. Como en el turno anterior no pudo "
                                 "mover, no vuelve ninguna ficha al cuadro de espera.",
                                 3, 1);
    else
        co_await PreguntaMensaje(TituloTresSeises,
                                 "Este jugador ha sacado un 6 por tercera vez y la ficha que ha movido en la jugada "
                                 "anterior vuelve al cuadro de espera.",
                                 2, 1);
    e.FichaJugada = ficha;
    e.CasillaOrigen = ficha != 0 ? e.PosicionFicha[J][ficha] : 0;
    e.CasillaDestino = 0;
    co_return Paso::Mueve;
}

// The roll wait. The recorder works meanwhile: each of its requests is
// carried out here, between two looks at the input.
Tarea<> EsperaTirada(Juego& j) {
    ParGbl& e = j.Estado;
    while (e.EsperaDado && e.PartidaEnCurso) {
        if (e.PeticionGrabadora != BotonGrabadora::Ninguno) co_await AtiendeGrabadora(j);
        else co_await EsperaEntrada();
    }
}

// The wait for a person's move; the tutor's button points at the suggestion meanwhile.
Tarea<> EsperaMovimiento(Juego& j) {
    ParGbl& e = j.Estado;
    while (e.EsperaJugada && e.PartidaEnCurso) {
        if (e.PeticionTutor) {
            e.PeticionTutor = false;
            co_await Pausa(15);
            co_await j.Ui.SenalaJugada(e);
            j.Ui.FinTutor();
        } else {
            co_await EsperaEntrada();
        }
    }
}

// Steps 5 to 9: the roll (or a hand move) and its classification.
Tarea<Paso> Tira(Juego& j) {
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
        co_await EsperaTirada(j);
        if (!e.PartidaEnCurso) co_return Paso::Detiene;
        if (e.DesplazamientoManual) {
            RegistraJugada(j);
            co_await EjecutaJugada(j, ModoJugada::Adelante);
            e.DesplazamientoManual = false;
            e.JugadorActual = e.JugadorDesplazado;
            if (!e.RepiteTurno) JugadorAnterior(e);
            co_return Paso::Inicio;
        }
        co_await LanzaDado(j);
        e.Cuenta = e.Dado;
    }
    if (!e.PartidaEnCurso) co_return Paso::Detiene;
    e.TiraDado = true;
    e.JugadaExtra = 0;  // cleared at every throw, not on the return for a second exit
    if (e.Dado == 6) {
        if (++e.Seises >= 3) co_return co_await TresSeises(j);
        e.RepiteTurno = true;
        if (e.FichasEnEspera[J] == 0) e.Cuenta = e.CuentaSeisFuera;
    } else if (e.Dado >= 1) {
        e.Seises = 0;
        e.RepiteTurno = false;
    }
    co_return Paso::Elige;
}

// Step 10: the move choice, and the wait for a person's move.
Tarea<Paso> Elige(Juego& j) {
    ParGbl& e = j.Estado;
    EligeJugada(e);
    e.EsperaJugada = true;
    if (!e.PartidaEnCurso) co_return Paso::Detiene;
    if (e.ElegidaFicha == 0) {
        e.EsperaJugada = false;
        e.FichaJugada = e.CasillaOrigen = e.CasillaDestino = 0;
    } else if (e.Config.TipoJugador[e.JugadorActual] == Computadora || e.NumJugadasPosibles == 1) {
        e.FichaJugada = e.ElegidaFicha;
        e.CasillaOrigen = e.ElegidaOrigen;
        e.CasillaDestino = e.ElegidaDestino;
        e.EsperaJugada = false;
        co_await Pausa(15);
        co_await j.Ui.SenalaJugada(e);
    } else if (e.Config.TutorJuego == Encendido) {
        co_await j.Ui.SenalaJugada(e);
    }
    co_await EsperaMovimiento(j);
    j.Ui.PunteroNormal();
    co_return Paso::Mueve;
}

// Step 11: record and execute the move, and send a captured piece home.
Tarea<Paso> Mueve(Juego& j) {
    ParGbl& e = j.Estado;
    if (!e.PartidaEnCurso) co_return Paso::Detiene;
    RegistraJugada(j);
    co_await EjecutaJugada(j, ModoJugada::Adelante);
    if (e.FichaJugada == 0 && e.Seises == 0) {
        j.Ui.BorraDados();
        co_return Paso::Inicio;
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
        co_await EjecutaJugada(j, ModoJugada::Adelante);
        if (e.Captura == 1) {
            e.TiraDado = false;
            e.RepiteTurno = true;
            e.Cuenta = 20;
        } else {
            j.Ui.BorraDados();
        }
        e.Captura = 0;
        if (e.JugadaExtra == 0) co_return Paso::Inicio;
    }
    co_return Paso::Despues;
}

// Step 12: the bonus of the goal, the end of the game, the second exit.
Tarea<Paso> Despues(Juego& j) {
    ParGbl& e = j.Estado;
    const int J = e.JugadorActual;
    if (!e.PartidaEnCurso) co_return Paso::Detiene;
    if (e.CasillaDestino == CasillaMeta[J] && e.FichasEnMeta[J] < 4) {
        e.RepiteTurno = true;
        e.TiraDado = false;
        e.Cuenta = 10;
        co_return Paso::Inicio;
    }
    if (e.FichasEnMeta[J] == 4) {
        co_await FinPartida(j);
        co_return Paso::Terminada;
    }
    if (e.JugadaExtra == 1) {
        NuevaJugada(e);
        co_return Paso::Elige;
    }
    if (!e.RepiteTurno) j.Ui.BorraDados();
    co_await Pausa(10);
    co_return Paso::Inicio;
}

// Steps 1 to 9 of a pass.
Tarea<Paso> Pasada(Juego& j) {
    ParGbl& e = j.Estado;
    co_await ComienzaPasada(j);
    if (!e.PartidaEnCurso) co_return Paso::Detiene;
    if (LimiteAlcanzado(e)) {
        // Record numbers are 16-bit: a game this long ends without a winner.
        --e.NumJugada;
        co_await PreguntaMensaje(
            "Partida demasiado larga",
            "La partida ha llegado al número máximo de jugadas y se da por terminada sin ganador.", 2, 1);
        e.PartidaEnCurso = false;
        co_return Paso::Detiene;
    }
    co_return co_await Tira(j);
}

}  // namespace

Tarea<> ComienzaPasada(Juego& j) {
    ParGbl& e = j.Estado;
    co_await AtiendeEventos();
    j.Ui.PunteroNormal();
    if (!e.RepiteTurno) {
        JugadorSiguiente(e);
        e.Seises = 0;
    }
    if (e.Seises == 0) e.RepiteTurno = false;
    NuevaJugada(e);
    e.Dado = 0;
}

Tarea<> BuclePartida(Juego& j) {
    Paso paso = Paso::Inicio;
    while (true) {
        switch (paso) {
            case Paso::Inicio: paso = co_await Pasada(j); break;
            case Paso::Elige: paso = co_await Elige(j); break;
            case Paso::Mueve: paso = co_await Mueve(j); break;
            case Paso::Despues: paso = co_await Despues(j); break;
            case Paso::Detiene:
                TerminaEsperas(j.Estado);
                j.Ui.LimpiaTablero();
                co_return;
            case Paso::Terminada: TerminaEsperas(j.Estado); co_return;
        }
    }
}

}  // namespace parchis

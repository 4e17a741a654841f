// The turn loop: one pass per step of play for the current player. It is
// stepped: every wait gives control back to the program's loop.
#include "core/Acciones.h"
#include "core/Bucle.h"
#include "core/Ejecucion.h"
#include "core/Fin.h"
#include "core/Grabadora.h"
#include "core/Juego.h"
#include "core/Maestro.h"
#include "core/Registro.h"
#include "core/Reglas.h"
#include "core/Turnos.h"

#include <array>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>

namespace parchis {

namespace {

// Records a pass can add at most: the move, a capture's return home, the
// second piece of a double exit and its capture.
constexpr int RegistrosPorPasada = 4;

const char* const TituloTresSeises = SinTraducir("Ha sacado 3 seises");

// Descanso: the pause between two passes; Fin: a player has won.
// Detiene: the game was abandoned; Terminada: it ended with a winner.
enum class Paso { Inicio, Elige, Mueve, Despues, Descanso, Fin, Detiene, Terminada };

bool LimiteAlcanzado(const ParGbl& e) { return e.Turno.NumJugada + RegistrosPorPasada > LimiteNumJugada; }

// The third six: the piece of the player's last thrown move goes home,
// unless it reached its goal or the player could not move.
Tarea<Paso> TresSeises(Juego& j) {
    ParGbl& e = j.Estado;
    const int J = e.Turno.JugadorActual;
    int ficha = 0;
    for (int n = e.Turno.NumJugada - 1; n >= 1; --n) {
        const RegistroJugada& r = e.Historial.Jugadas[n];
        if (r.Jugador == J && r.Cuenta != 10 && r.Cuenta != 20) {
            ficha = r.Ficha;
            break;
        }
    }
    e.Turno.RepiteTurno = false;
    if (ficha != 0 && e.Tablero.PosicionFicha[J][ficha] == CasillaMeta[J]) {
        co_await PreguntaMensaje(Traduce(TituloTresSeises),
                                 Traduce("Este jugador ha sacado un 6 por tercera vez. Como la ficha que ha movido en la  "
                                 "jugada  anterior ha llegado a casa no vuelve al cuadro de espera."),
                                 3, 1);
        j.Ui.BorraDados();
        --e.Turno.NumJugada;  // this pass records nothing
        co_return Paso::Inicio;
    }
    if (e.Historial.Jugadas[e.Turno.NumJugada - 1].Ficha == 0)
        co_await PreguntaMensaje(Traduce(TituloTresSeises),
                                 Traduce("Este jugador ha sacado un 6 por tercera vez. Como en el turno anterior no pudo "
                                 "mover, no vuelve ninguna ficha al cuadro de espera."),
                                 3, 1);
    else
        co_await PreguntaMensaje(Traduce(TituloTresSeises),
                                 Traduce("Este jugador ha sacado un 6 por tercera vez y la ficha que ha movido en la jugada "
                                 "anterior vuelve al cuadro de espera."),
                                 2, 1);
    e.Turno.FichaJugada = ficha;
    e.Turno.CasillaOrigen = ficha != 0 ? e.Tablero.PosicionFicha[J][ficha] : 0;
    e.Turno.CasillaDestino = 0;
    co_return Paso::Mueve;
}

// Once the face is known: the sixes counted, the turn repeated on a six.
// Gives Elige, or Mueve with the three-sixes move set (TresSeises).
bool ClasificaTirada(ParGbl& e) {
    const int J = e.Turno.JugadorActual;
    e.Turno.TiraDado = true;
    e.Turno.JugadaExtra = 0;  // cleared at every throw, not on the return for a second exit
    if (e.Turno.Dado == 6) {
        if (++e.Turno.Seises >= 3) return false;
        e.Turno.RepiteTurno = true;
        if (e.Tablero.FichasEnEspera[J] == 0) e.Turno.Cuenta = e.Turno.CuentaSeisFuera;
    } else if (e.Turno.Dado >= 1) {
        e.Turno.Seises = 0;
        e.Turno.RepiteTurno = false;
    }
    return true;
}

// Up to the roll wait: the die shown.
void EmpiezaTirada(Juego& j) {
    ParGbl& e = j.Estado;
    j.Ui.DibujaDado(e.Turno.JugadorActual, e.Turno.Seises == 0 ? 5 : 6);
    j.Ui.TocaSonido(Sonidos::Turno);
}

// A displacement by hand, ordered during the roll wait: the piece is moved
// and recorded as manual, and whose roll was awaited keeps the turn.
Tarea<> Desplaza(Juego& j, const Orden& o, bool muestra) {
    ParGbl& e = j.Estado;
    const int turno = e.Turno.JugadorActual;
    e.Turno.JugadorActual = o.Jugador;
    e.Turno.FichaJugada = o.Ficha;
    e.Turno.CasillaOrigen = o.Desde;
    e.Turno.CasillaDestino = o.Hasta;
    RegistraJugada(j, turno);
    if (muestra) co_await EjecutaJugada(j, ModoJugada::Adelante);
    else AplicaJugada(j, ModoJugada::Adelante);
    e.Turno.JugadorActual = turno;
    if (!e.Turno.RepiteTurno) JugadorAnterior(e.Turno, e.Config);
}

// A Maestro at a real choice: its search replaces EligeJugada's move.
bool PiensaElMaestro(const ParGbl& e) {
    return e.Config.TipoJugador[e.Turno.JugadorActual] == Maestro && e.Turno.Elegida.NumJugadasPosibles >= 2;
}

void TomaEleccion(ParGbl& e, const Eleccion& m) {
    e.Turno.Elegida.Ficha = m.Ficha;
    e.Turno.Elegida.Origen = m.Origen;
    e.Turno.Elegida.Destino = m.Destino;
}

// Once the move choice ran: what the pass does next.
enum class Decision {
    SinJugada,  // no piece can move
    Decidida,   // settled for the player: one move, or a computer player
    Persona,    // a person chooses among several
};

Decision Elegida(ParGbl& e) {
    if (e.Turno.Elegida.Ficha == 0) {
        e.Turno.FichaJugada = e.Turno.CasillaOrigen = e.Turno.CasillaDestino = 0;
        return Decision::SinJugada;
    }
    if (LlevaOrdenador(e.Config.TipoJugador[e.Turno.JugadorActual]) || e.Turno.Elegida.NumJugadasPosibles == 1) {
        TomaJugada(e, 0);
        return Decision::Decidida;
    }
    return Decision::Persona;
}

// After the move: a capture's return home is set up (true), or the
// turn goes on (the step that follows in `paso`).
bool TrasMover(Juego& j, Paso& paso) {
    ParGbl& e = j.Estado;
    if (e.Turno.FichaJugada == 0 && e.Turno.Seises == 0) {
        j.Ui.BorraDados();
        paso = Paso::Inicio;
        return false;
    }
    if (e.Turno.Captura == 0) {
        paso = Paso::Despues;
        return false;
    }
    ++e.Turno.NumJugada;  // always within the records: NuevaJugada keeps one spare
    const int slot = e.Turno.Captura == 1 ? 1 : 3;
    e.Turno.FichaJugada = FichaDe(e.Tablero.Casilla[e.Turno.CasillaDestino][slot]);
    e.Turno.CasillaOrigen = e.Turno.CasillaDestino;
    e.Turno.CasillaDestino = 0;
    e.Turno.Dado = 0;
    e.Turno.Cuenta = 0;
    RegistraJugada(j);
    return true;
}

// After a captured piece went home: the bonus of 20, or none.
Paso TrasCaptura(Juego& j) {
    ParGbl& e = j.Estado;
    if (e.Turno.Captura == 1) {
        e.Turno.TiraDado = false;
        e.Turno.RepiteTurno = true;
        e.Turno.Cuenta = 20;
    } else {
        j.Ui.BorraDados();
    }
    e.Turno.Captura = 0;
    return e.Turno.JugadaExtra == 0 ? Paso::Inicio : Paso::Despues;
}

// After the move and its capture: the bonus of the goal, the end of the
// game, the second exit.
Paso Despues(Juego& j) {
    ParGbl& e = j.Estado;
    const int J = e.Turno.JugadorActual;
    if (!e.Turno.PartidaEnCurso) return Paso::Detiene;
    if (e.Turno.CasillaDestino == CasillaMeta[J] && e.Tablero.FichasEnMeta[J] < 4) {
        e.Turno.RepiteTurno = true;
        e.Turno.TiraDado = false;
        e.Turno.Cuenta = 10;
        return Paso::Inicio;
    }
    if (e.Tablero.FichasEnMeta[J] == 4) return Paso::Fin;
    if (e.Turno.JugadaExtra == 1) {
        NuevaJugada(e.Turno, e.Historial);
        return Paso::Elige;
    }
    if (!e.Turno.RepiteTurno) j.Ui.BorraDados();
    return Paso::Descanso;
}

}  // namespace

// The Maestro's search. A game that is shown searches on other threads while
// the program keeps drawing and answering, and shows the search past 0.1 s;
// a game abandoned meanwhile stops the search. A run that shows nothing
// searches in place.
Tarea<> PiensaMaestro(Juego& j) {
    ParGbl& e = j.Estado;
    if (!j.Ui.Muestra()) {
        TomaEleccion(e, EligeMaestro(e, OpcionesDeJugada(e, j.Maestro, j.Azar.Semilla())));
        co_return;
    }
    auto copia = std::make_shared<const ParGbl>(e);
    auto detener = std::make_shared<std::atomic<bool>>(false);
    OpcionesMaestro o = OpcionesDeJugada(*copia, j.Maestro, j.Azar.Semilla());
    o.Detener = detener.get();
    std::future<Eleccion> busqueda = std::async(std::launch::async, [copia, o, detener] { return EligeMaestro(*copia, o); });
    // Declared after the search: whichever way this frame ends, the search
    // is told to stop before its end is waited for.
    struct Detiene {
        std::atomic<bool>& Bandera;
        ~Detiene() { Bandera = true; }
    } alTerminar{*detener};
    const auto inicio = std::chrono::steady_clock::now();
    bool reloj = false;
    while (e.Turno.PartidaEnCurso && busqueda.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        if (!reloj && std::chrono::steady_clock::now() - inicio >= std::chrono::duration<double>(j.Maestro.AvisoSegundos)) {
            j.Ui.MaestroPensando(true);
            reloj = true;
        }
        co_await Sondea(10);
    }
    if (reloj) j.Ui.MaestroPensando(false);
    if (e.Turno.PartidaEnCurso) TomaEleccion(e, busqueda.get());
}

void ComienzaPasada(Juego& j) {
    ParGbl& e = j.Estado;
    j.Ui.PunteroNormal();
    if (!e.Turno.RepiteTurno) {
        JugadorSiguiente(e.Turno, e.Config);
        e.Turno.Seises = 0;
    }
    if (e.Turno.Seises == 0) e.Turno.RepiteTurno = false;
    NuevaJugada(e.Turno, e.Historial);
    e.Turno.Dado = 0;
}

// One procedure with the steps of a pass written out: headless runs play
// millions of passes, and each call of a stepped procedure costs a frame,
// so only what waits for long (the three sixes, a slide) is called as one.
// A run that shows nothing has no pauses, no events to handle and no
// animation to wait for: it waits only for what its interface answers.
Tarea<> BuclePartida(Juego& j) {
    ParGbl& e = j.Estado;
    const bool muestra = j.Ui.Muestra();
    Paso paso = Paso::Inicio;
    while (true) {
        switch (paso) {
            case Paso::Inicio: {  // the turn, the roll
                if (muestra) co_await AtiendeEventos();
                ComienzaPasada(j);
                paso = Paso::Detiene;
                if (!e.Turno.PartidaEnCurso) break;
                if (LimiteAlcanzado(e)) {
                    // Record numbers are 16-bit: a game this long ends without a winner.
                    --e.Turno.NumJugada;
                    co_await PreguntaMensaje(
                        Traduce("Partida demasiado larga"),
                        Traduce("La partida ha llegado al número máximo de jugadas y se da por terminada sin ganador."), 2,
                        1);
                    e.Turno.PartidaEnCurso = false;
                    break;
                }
                if (e.Turno.TiraDado) {
                    EmpiezaTirada(j);
                    // The roll wait: the player's with the pause between moves
                    // on; without it, a shown game still stops here when the
                    // program is to end. The recorder works meanwhile: each of
                    // its buttons is carried out here and the wait goes on.
                    const bool aguarda = e.Config.PausaEntreJugadas == Encendido;
                    Orden o = Orden::Tirada();
                    while (aguarda || muestra) {
                        o = co_await EsperaTirada(aguarda);
                        if (!e.Turno.PartidaEnCurso || o.Que != Orden::Tipo::Grabadora) break;
                        co_await AtiendeGrabadora(j, o.Boton);
                    }
                    if (!e.Turno.PartidaEnCurso) break;
                    if (o.Que == Orden::Tipo::Desplaza) {
                        co_await Desplaza(j, o, muestra);
                        paso = Paso::Inicio;
                        break;
                    }
                    std::array<int, CarasPorTirada> caras;
                    e.Turno.Dado = SacaCaras(j, caras);
                    if (muestra) co_await MuestraTirada(j, caras);
                    // Whose roll it is now: a restore by the recorder during the
                    // wait may have changed it.
                    j.Ui.CarasTirada(e.Turno.JugadorActual, caras);
                    j.Ui.Tirada(e.Turno.JugadorActual, e.Turno.Dado);
                    e.Turno.Cuenta = e.Turno.Dado;
                }
                if (!e.Turno.PartidaEnCurso) break;
                paso = ClasificaTirada(e) ? Paso::Elige : co_await TresSeises(j);
                break;
            }
            case Paso::Elige: {  // the move chosen, or awaited
                AnotaEleccion(e);
                if (PiensaElMaestro(e)) co_await PiensaMaestro(j);
                const Decision d = Elegida(e);
                paso = Paso::Detiene;
                if (!e.Turno.PartidaEnCurso) break;
                if (d == Decision::Decidida) {
                    if (muestra) co_await Pausa(15);
                    co_await j.Ui.SenalaJugada(e);
                } else if (d == Decision::Persona) {
                    if (e.Config.TutorJuego == Encendido) co_await j.Ui.SenalaJugada(e);
                    // The wait for a person's move; the tutor's button points
                    // at the suggestion meanwhile.
                    while (true) {
                        const Orden o = co_await EsperaJugadaPersona();
                        if (!e.Turno.PartidaEnCurso) break;
                        if (o.Que == Orden::Tipo::Juega) {
                            TomaJugada(e, o.Ficha);
                            break;
                        }
                        co_await Pausa(15);
                        co_await j.Ui.SenalaJugada(e);
                        j.Ui.FinTutor();
                    }
                }
                j.Ui.PunteroNormal();
                paso = Paso::Mueve;
                break;
            }
            case Paso::Mueve:  // the move and a capture's return home
                if (!e.Turno.PartidaEnCurso) {
                    paso = Paso::Detiene;
                    break;
                }
                RegistraJugada(j);
                if (muestra) co_await EjecutaJugada(j, ModoJugada::Adelante);
                else AplicaJugada(j, ModoJugada::Adelante);
                if (!TrasMover(j, paso)) break;
                if (muestra) co_await EjecutaJugada(j, ModoJugada::Adelante);
                else AplicaJugada(j, ModoJugada::Adelante);
                paso = TrasCaptura(j);
                break;
            case Paso::Despues: paso = Despues(j); break;
            case Paso::Descanso:
                if (muestra) co_await Pausa(10);
                paso = Paso::Inicio;
                break;
            case Paso::Fin:
                co_await FinPartida(j);
                paso = Paso::Terminada;
                break;
            case Paso::Detiene:
                j.Ui.LimpiaTablero();
                co_return;
            case Paso::Terminada: co_return;
        }
    }
}

}  // namespace parchis

// Move execution: carries out record NumJugada on the board, forward or
// backward, and detects captures. The drawing is the interface's.
#include "core/Ejecucion.h"
#include "core/Juego.h"

namespace parchis {

namespace {

bool EnTablero(int s) { return s >= 1 && s <= NumCasillas; }

// Takes `codigo` off square s and moves the higher slots down.
void QuitaDeCasilla(EstadoTablero& e, int s, int codigo) {
    auto& c = e.Casilla[s];
    for (int k = 1; k <= 3; ++k)
        if (c[k] == codigo) {
            c[k] = 0;
            break;
        }
    if (c[1] == 0 && c[2] != 0) {
        c[1] = c[2];
        c[2] = 0;
    }
    if (c[2] == 0 && c[3] != 0) {
        c[2] = c[3];
        c[3] = 0;
    }
    ActualizaOcupacion(e, s);
}

void PonEnCasilla(ParGbl& e, int s, int codigo, ModoJugada modo, int capturaRegistro) {
    auto& c = e.Tablero.Casilla[s];
    const int J = e.Turno.JugadorActual;
    int libre = 4;  // none free: the piece is then not entered
    for (int k = 1; k <= 3; ++k)
        if (c[k] == 0) {
            libre = k;
            break;
        }
    e.Turno.Captura = 0;
    if (libre > 1) {
        if (!EsSeguro(s) && !EsDe(e.Tablero, s, 1, J)) {
            e.Turno.Captura = 1;
            e.Turno.DuenoCapturada = DuenoDe(c[1]);
        }
        // Leaving the waiting box onto a full exit square captures there;
        // exit squares are safe, so this never meets the test above.
        if (s == CasillaSalida[J] && libre == 3 && modo == ModoJugada::Adelante) {
            const int cap = EsDe(e.Tablero, s, 2, J) ? 1 : 2;
            c[3] = c[cap];
            if (cap == 1) c[1] = c[2];
            libre = 2;
            e.Turno.Captura = 2;
            e.Turno.DuenoCapturada = DuenoDe(c[3]);
        }
    }
    if (e.Historial.Jugadas[e.Turno.NumJugada].Manual || e.Grabadora.GrabadoraEncendida) e.Turno.Captura = 0;
    if (modo == ModoJugada::Atras && capturaRegistro == 2) libre = 3;  // the captured piece goes back to slot 3
    if (libre <= 3) c[libre] = codigo;
    ActualizaOcupacion(e.Tablero, s);
}

Tarea<> MuestraPaso(Juego& j, int p) {
    co_await Pausa(45);
    for (int i = 0; i < 3; ++i) {
        j.Ui.MuestraImagen(Interfaz::Imagen::Paso, p, true);
        j.Ui.TocaSonido(Sonidos::Paso);
        co_await Pausa(55);
        j.Ui.MuestraImagen(Interfaz::Imagen::Paso, p, false);
        co_await Pausa(20);
    }
}

// The record's piece taken off where it stands; nothing for a pass or a
// record that names no piece.
struct Movimiento {
    int Jugador = 0, Ficha = 0, Desde = 0, Hasta = 0, Captura = 0;
    bool Pieza = false;  // a piece moves
    bool Pase = false;   // the player could not move
};

Movimiento SacaFicha(ParGbl& e, ModoJugada modo) {
    const RegistroJugada& r = e.Historial.Jugadas[e.Turno.NumJugada];
    const bool adelante = modo == ModoJugada::Adelante;
    Movimiento m{r.Jugador, r.Ficha, adelante ? r.Desde : r.Hasta, adelante ? r.Hasta : r.Desde, r.Captura};
    const int p = r.Jugador;
    const bool jugador = p >= 1 && p <= NumJugadores;
    m.Pieza = r.Ficha != 0 && jugador && r.Ficha <= NumFichas;
    m.Pase = r.Ficha == 0 && e.Turno.Seises < 3 && jugador;
    if (!m.Pieza) return m;
    if (m.Desde == 0) --e.Tablero.FichasEnEspera[p];
    else if (m.Desde == CasillaMeta[p]) --e.Tablero.FichasEnMeta[p];
    else if (EnTablero(m.Desde)) QuitaDeCasilla(e.Tablero, m.Desde, CodigoFicha(p, r.Ficha));
    return m;
}

void PonFicha(ParGbl& e, const Movimiento& m, ModoJugada modo) {
    const int p = m.Jugador;
    if (m.Hasta == 0) ++e.Tablero.FichasEnEspera[p];
    else if (m.Hasta == CasillaMeta[p]) ++e.Tablero.FichasEnMeta[p];
    else if (EnTablero(m.Hasta)) PonEnCasilla(e, m.Hasta, CodigoFicha(p, m.Ficha), modo, m.Captura);
    e.Tablero.PosicionFicha[p][m.Ficha] = m.Hasta;
}

}  // namespace

Tarea<> EjecutaJugada(Juego& j, ModoJugada modo, bool animada) {
    ParGbl& e = j.Estado;
    const Movimiento m = SacaFicha(e, modo);
    if (m.Pieza) {
        if (animada) {
            j.Ui.SaleFicha(e, m.Jugador, m.Desde);
            co_await j.Ui.AnimaFicha(e, m.Jugador, m.Desde, m.Hasta);
        }
        PonFicha(e, m, modo);
        if (animada) j.Ui.LlegaFicha(e);
    } else if (m.Pase && animada) {
        co_await MuestraPaso(j, m.Jugador);
    }
    j.Ui.JugadaEjecutada(e);
}

void AplicaJugada(Juego& j, ModoJugada modo) {
    ParGbl& e = j.Estado;
    const Movimiento m = SacaFicha(e, modo);
    if (m.Pieza) PonFicha(e, m, modo);
    j.Ui.JugadaEjecutada(e);
}

}  // namespace parchis

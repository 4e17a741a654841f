/*
 * Checks the two steps between an order and the move it starts: whether OrdenAdmitida accepts the
 * order, and what TomaJugada then writes into the turn. A table pairs orders with waits and
 * expected answers, and each row gets its own state from TurnoDeAzul, altered first by the row's
 * Prepara if it has one. No game loop runs here, so a failing row points at the rule itself. The
 * last test makes three TomaJugada calls on one state, so each call must overwrite what the
 * previous one left.
 */
#include <gtest/gtest.h>

#include "core/Acciones.h"
#include "tests/core/TurnoDeAzul.h"

using namespace parchis;

namespace {

// The second value of a roll wait decides whether a person may answer it: with 1 a roll is
// admitted, with 0 the same order is refused.
const Espera EnTirada{Espera::Tipo::Tirada, 1};
const Espera TiradaSinEspera{Espera::Tipo::Tirada, 0};  // the pause between moves off
const Espera EnJugada{Espera::Tipo::Jugada};
const Espera EnPausa{Espera::Tipo::Pausa, 15};
// An automatic wait carries the code of the button whose mode is running. That lets the same
// button be admitted again while Retroceder and AvanceAutomatico are refused, even with the
// recorder on.
const Espera EnRetrocesoAutomatico{Espera::Tipo::Automatico, static_cast<int>(BotonGrabadora::RetrocesoAutomatico)};

// Prepara is a plain function pointer, so the lambdas in the table can't capture anything and work
// only on the state they are handed. Null leaves the state as TurnoDeAzul built it.
struct Caso {
    const char* Que;
    Espera W;
    Orden O;
    bool Admitida;
    void (*Prepara)(ParGbl&) = nullptr;
};

class OrdenesAdmitidas : public ::testing::TestWithParam<Caso> {};

}  // namespace

// Every order against the wait it meets and the state of the game.
TEST_P(OrdenesAdmitidas, CadaOrdenEnSuEspera) {
    const Caso& c = GetParam();
    ParGbl e = prueba::TurnoDeAzul();
    // Must come before the check, because OrdenAdmitida judges the state as it stands at the call.
    if (c.Prepara) c.Prepara(e);
    EXPECT_EQ(OrdenAdmitida(e, c.W, c.O), c.Admitida) << c.Que;
}

// Azul is player 2, with piece 1 on square 30 and piece 3 in the box, which counts as square 0. A
// displacement names player, piece, origin and destination: (2, 1, 30, 40) passes, (2, 1, 31, 40)
// fails because the piece is not on 31, and 101 is past the board.
INSTANTIATE_TEST_SUITE_P(
    Tabla, OrdenesAdmitidas,
    ::testing::Values(
        Caso{"a roll in the roll wait", EnTirada, Orden::Tirada(), true},
        Caso{"a roll with nobody waited for", TiradaSinEspera, Orden::Tirada(), false},
        Caso{"a roll during a pause", EnPausa, Orden::Tirada(), false},
        Caso{"a roll in a person's move wait", EnJugada, Orden::Tirada(), false},
        Caso{"a roll with the recorder on", EnTirada, Orden::Tirada(), false, [](ParGbl& e) { e.Grabadora.GrabadoraEncendida = true; }},
        Caso{"a roll with no game", EnTirada, Orden::Tirada(), false, [](ParGbl& e) { e.Turno.PartidaEnCurso = false; }},
        Caso{"a movable piece", EnJugada, Orden::Jugada(2), true},
        Caso{"a piece that may not move", EnJugada, Orden::Jugada(3), false},
        Caso{"no piece 5", EnJugada, Orden::Jugada(5), false},
        Caso{"the move choice's move", EnJugada, Orden::Jugada(), true},
        Caso{"a move in the roll wait", EnTirada, Orden::Jugada(2), false},
        Caso{"the tutor in a move wait", EnJugada, Orden::DelTutor(), true},
        Caso{"the tutor in the roll wait", EnTirada, Orden::DelTutor(), false},
        Caso{"a displacement from where the piece is", EnTirada, Orden::Desplazamiento(2, 1, 30, 40), true},
        Caso{"a displacement from the box", EnTirada, Orden::Desplazamiento(2, 3, 0, 22), true},
        Caso{"a displacement from where the piece is not", EnTirada, Orden::Desplazamiento(2, 1, 31, 40), false},
        Caso{"a displacement onto its own square", EnTirada, Orden::Desplazamiento(2, 1, 30, 30), false},
        Caso{"a displacement off the board", EnTirada, Orden::Desplazamiento(2, 1, 30, 101), false},
        Caso{"a displacement of no player's piece", EnTirada, Orden::Desplazamiento(5, 1, 0, 4), false},
        Caso{"a displacement with the recorder on", EnTirada, Orden::Desplazamiento(2, 1, 30, 40), false,
             [](ParGbl& e) { e.Grabadora.GrabadoraEncendida = true; }},
        Caso{"a displacement in a move wait", EnJugada, Orden::Desplazamiento(2, 1, 30, 40), false},
        Caso{"the recorder switched on", EnTirada, Orden::DeGrabadora(BotonGrabadora::EncenderApagar), true},
        Caso{"the recorder on before a move was made", EnTirada, Orden::DeGrabadora(BotonGrabadora::EncenderApagar),
             false, [](ParGbl& e) { e.Turno.NumJugada = 1; }},
        Caso{"a step back with the recorder off", EnTirada, Orden::DeGrabadora(BotonGrabadora::Retroceder), false},
        Caso{"a step back with the recorder on", EnTirada, Orden::DeGrabadora(BotonGrabadora::Retroceder), true,
             [](ParGbl& e) { e.Grabadora.GrabadoraEncendida = true; }},
        Caso{"a step forward at the present", EnTirada, Orden::DeGrabadora(BotonGrabadora::Avanzar), false,
             [](ParGbl& e) {
                 e.Grabadora.GrabadoraEncendida = true;
                 // The recorder stands at the newest move, so there is no later one to step
                 // forward to.
                 e.Grabadora.NumJugadaGrabadora = e.Turno.NumJugada;
             }},
        Caso{"a button while an automatic mode runs", EnRetrocesoAutomatico, Orden::DeGrabadora(BotonGrabadora::Retroceder),
             false, [](ParGbl& e) { e.Grabadora.GrabadoraEncendida = true; }},
        Caso{"the running automatic mode's button again", EnRetrocesoAutomatico,
             Orden::DeGrabadora(BotonGrabadora::RetrocesoAutomatico), true, [](ParGbl& e) { e.Grabadora.GrabadoraEncendida = true; }},
        Caso{"the other automatic mode's button", EnRetrocesoAutomatico,
             Orden::DeGrabadora(BotonGrabadora::AvanceAutomatico), false, [](ParGbl& e) { e.Grabadora.GrabadoraEncendida = true; }},
        Caso{"a roll while an automatic mode runs", EnRetrocesoAutomatico, Orden::Tirada(), false},
        Caso{"a recorder button in a move wait", EnJugada, Orden::DeGrabadora(BotonGrabadora::EncenderApagar), false}));

TEST(Acciones, LaJugadaDeUnaFichaLlevaSuDestino) {
    ParGbl e = prueba::TurnoDeAzul();
    TomaJugada(e, 2);
    EXPECT_EQ(e.Turno.FichaJugada, 2);
    EXPECT_EQ(e.Turno.CasillaOrigen, 0) << "from the box";
    EXPECT_EQ(e.Turno.CasillaDestino, CasillaSalida[2]);
    TomaJugada(e, 1);
    EXPECT_EQ(e.Turno.FichaJugada, 1);
    EXPECT_EQ(e.Turno.CasillaOrigen, 30);
    EXPECT_EQ(e.Turno.CasillaDestino, 34);
    // Piece 3 is in the box in this position, so an origin of 12 can't come from the board. Piece
    // number 0 must therefore copy all three values from Elegida instead of working them out.
    e.Turno.Elegida.Ficha = 3, e.Turno.Elegida.Origen = 12, e.Turno.Elegida.Destino = 17;
    TomaJugada(e, 0);
    EXPECT_EQ(e.Turno.FichaJugada, 3) << "the move choice's";
    EXPECT_EQ(e.Turno.CasillaOrigen, 12);
    EXPECT_EQ(e.Turno.CasillaDestino, 17);
}

// The host's check of a guest's orders: a table of orders × waits on a
// small position, then random orders thrown at every wait of real games.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/Acciones.h"
#include "core/Comienzo.h"
#include "core/Directo.h"
#include "net/Comprobacion.h"
#include "tests/core/TurnoDeAzul.h"

using namespace parchis;
using namespace parchis::red;

namespace {

using T = OrdenRemota::Tipo;

const MensajePedido Aviso1{"Ha sacado 3 seises", "texto", 2, 1};
const MensajePedido Pregunta2{"Partida terminada", "¿Anotar?", 2, 2};

const Espera EnTirada{Espera::Tipo::Tirada, 1};
const Espera TiradaSinEspera{Espera::Tipo::Tirada, 0};
const Espera EnJugada{Espera::Tipo::Jugada};
const Espera EnPausa{Espera::Tipo::Pausa, 15};
const Espera EnAviso{Espera::Tipo::Mensaje, 0, &Aviso1};
const Espera EnPregunta{Espera::Tipo::Mensaje, 0, &Pregunta2};
const Espera EnAutomatico{Espera::Tipo::Automatico, static_cast<int>(BotonGrabadora::RetrocesoAutomatico)};

// Azul (2) is a person at this guest; Rojo (3) a person of another guest.
ParGbl Partida() {
    ParGbl e = prueba::TurnoDeAzul();
    e.Config.TipoJugador = {0, Computadora, Persona, Persona, Computadora};
    return e;
}

const std::vector<int> Asientos{2};

OrdenRemota Ord(T que, int jugador = 2, int ficha = 0, int desde = 0, int hasta = 0,
                Respuesta r = Respuesta::Aceptar) {
    OrdenRemota o;
    o.Que = que;
    o.Jugador = jugador;
    o.Ficha = ficha;
    o.Desde = desde;
    o.Hasta = hasta;
    o.Contesta = r;
    return o;
}

struct Caso {
    const char* Que;
    Espera W;
    OrdenRemota O;
    Motivo Esperado;
    void (*Prepara)(ParGbl&) = nullptr;
    bool VentanaEncima = false;
    // The order names the record this far from the game's: a wait it has left.
    int Pasada = 0;
};

class Ordenes : public ::testing::TestWithParam<Caso> {};

}  // namespace

TEST_P(Ordenes, DelInvitado) {
    const Caso& c = GetParam();
    ParGbl e = Partida();
    if (c.Prepara) c.Prepara(e);
    OrdenRemota o = c.O;
    o.NumJugada = e.Turno.NumJugada + c.Pasada;
    const ParGbl antes = e;
    EXPECT_EQ(CompruebaOrden(Situacion{e, c.W, c.VentanaEncima}, Asientos, o), c.Esperado) << c.Que;
    EXPECT_EQ(e.Turno.NumJugada, antes.Turno.NumJugada);
    EXPECT_EQ(e.Tablero.PosicionFicha, antes.Tablero.PosicionFicha);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, Ordenes,
    ::testing::Values(
        // Rolling: only its own seat, at its roll wait.
        Caso{"roll at its wait", EnTirada, Ord(T::Tira), Motivo::Ninguno},
        Caso{"roll for another guest's seat", EnTirada, Ord(T::Tira, 3), Motivo::AsientoAjeno},
        Caso{"roll for a computer seat", EnTirada, Ord(T::Tira, 1), Motivo::AsientoAjeno},
        Caso{"roll out of its turn", EnTirada, Ord(T::Tira), Motivo::FueraDeTurno,
             [](ParGbl& e) { e.Turno.JugadorActual = 3; }},
        Caso{"roll at a wait that awaits nobody", TiradaSinEspera, Ord(T::Tira), Motivo::FueraDeTurno},
        Caso{"roll at the move wait", EnJugada, Ord(T::Tira), Motivo::FueraDeTurno},
        Caso{"roll during a pause", EnPausa, Ord(T::Tira), Motivo::FueraDeTurno},
        Caso{"roll at a message", EnAviso, Ord(T::Tira), Motivo::FueraDeTurno},
        Caso{"roll during the automatic recorder", EnAutomatico, Ord(T::Tira), Motivo::FueraDeTurno},
        Caso{"roll with the recorder on", EnTirada, Ord(T::Tira), Motivo::FueraDeTurno,
             [](ParGbl& e) { e.Grabadora.GrabadoraEncendida = true; }},
        Caso{"roll with no game", EnTirada, Ord(T::Tira), Motivo::FueraDeTurno,
             [](ParGbl& e) { e.Turno.PartidaEnCurso = false; }},
        Caso{"roll for a seat the computer took over", EnTirada, Ord(T::Tira), Motivo::FueraDeTurno,
             [](ParGbl& e) { e.Config.TipoJugador[2] = Computadora; }},
        Caso{"roll while a host's window is open", EnTirada, Ord(T::Tira), Motivo::FueraDeTurno, nullptr, true},
        // Playing a piece: only movable ones, only at the move wait.
        Caso{"movable piece 1", EnJugada, Ord(T::Juega, 2, 1), Motivo::Ninguno},
        Caso{"movable piece 2", EnJugada, Ord(T::Juega, 2, 2), Motivo::Ninguno},
        Caso{"the move choice's best", EnJugada, Ord(T::Juega, 2, 0), Motivo::Ninguno},
        Caso{"piece 3 cannot move", EnJugada, Ord(T::Juega, 2, 3), Motivo::JugadaIlegal},
        Caso{"piece 4 cannot move", EnJugada, Ord(T::Juega, 2, 4), Motivo::JugadaIlegal},
        Caso{"a piece for another seat", EnJugada, Ord(T::Juega, 3, 1), Motivo::AsientoAjeno},
        Caso{"a piece at the roll wait", EnTirada, Ord(T::Juega, 2, 1), Motivo::FueraDeTurno},
        Caso{"a piece out of turn", EnJugada, Ord(T::Juega, 2, 1), Motivo::FueraDeTurno,
             [](ParGbl& e) { e.Turno.JugadorActual = 4; }},
        Caso{"a piece with the recorder on", EnJugada, Ord(T::Juega, 2, 1), Motivo::FueraDeTurno,
             [](ParGbl& e) { e.Grabadora.GrabadoraEncendida = true; }},
        // The tutor: at its own move wait.
        Caso{"tutor at the move wait", EnJugada, Ord(T::Tutor), Motivo::Ninguno},
        Caso{"tutor at the roll wait", EnTirada, Ord(T::Tutor), Motivo::FueraDeTurno},
        Caso{"tutor for another seat", EnJugada, Ord(T::Tutor, 3), Motivo::AsientoAjeno},
        // Displacing by hand: its own piece, from where it is, at its roll wait.
        Caso{"its piece from where it is", EnTirada, Ord(T::Desplaza, 2, 1, 30, 40), Motivo::Ninguno},
        Caso{"its piece back to the box", EnTirada, Ord(T::Desplaza, 2, 1, 30, 0), Motivo::Ninguno},
        Caso{"from where it is not", EnTirada, Ord(T::Desplaza, 2, 1, 31, 40), Motivo::JugadaIlegal},
        Caso{"to where it is", EnTirada, Ord(T::Desplaza, 2, 1, 30, 30), Motivo::JugadaIlegal},
        Caso{"another seat's piece", EnTirada, Ord(T::Desplaza, 3, 1, 0, 40), Motivo::AsientoAjeno},
        Caso{"displacing at the move wait", EnJugada, Ord(T::Desplaza, 2, 1, 30, 40), Motivo::FueraDeTurno},
        Caso{"displacing out of turn", EnTirada, Ord(T::Desplaza, 2, 1, 30, 40), Motivo::FueraDeTurno,
             [](ParGbl& e) { e.Turno.JugadorActual = 3; }},
        // Answering: a notice of its own turn; questions are the host's.
        Caso{"a notice of its turn", EnAviso, Ord(T::Responde, 0), Motivo::Ninguno},
        Caso{"a notice answered No", EnAviso, Ord(T::Responde, 0, 0, 0, 0, Respuesta::No), Motivo::FueraDeTurno},
        Caso{"a notice of another's turn", EnAviso, Ord(T::Responde, 0), Motivo::FueraDeTurno,
             [](ParGbl& e) { e.Turno.JugadorActual = 3; }},
        Caso{"a question", EnPregunta, Ord(T::Responde, 0, 0, 0, 0, Respuesta::Si), Motivo::SoloAnfitrion},
        Caso{"no message waits", EnTirada, Ord(T::Responde, 0), Motivo::FueraDeTurno},
        Caso{"a notice with no game", EnAviso, Ord(T::Responde, 0), Motivo::FueraDeTurno,
             [](ParGbl& e) { e.Turno.PartidaEnCurso = false; }},
        // Leaving is always allowed, and names no wait.
        Caso{"leave at the roll wait", EnTirada, Ord(T::Sale, 0), Motivo::Ninguno},
        Caso{"leave during a pause", EnPausa, Ord(T::Sale, 0), Motivo::Ninguno},
        Caso{"leave named by another record", EnTirada, Ord(T::Sale, 0), Motivo::Ninguno, nullptr, false, -3},
        // Orders named by another record than the game's: for a wait it has
        // left (or not reached), dropped whatever else they hold; another
        // guest's seat is still another guest's.
        Caso{"a roll at the record before", EnTirada, Ord(T::Tira), Motivo::EsperaPasada, nullptr, false, -1},
        Caso{"a roll at a later record", EnTirada, Ord(T::Tira), Motivo::EsperaPasada, nullptr, false, 1},
        Caso{"a roll long ago", EnTirada, Ord(T::Tira), Motivo::EsperaPasada, nullptr, false, -20},
        Caso{"a movable piece at the record before", EnJugada, Ord(T::Juega, 2, 1), Motivo::EsperaPasada, nullptr,
             false, -1},
        Caso{"a piece that cannot move now, at the record before", EnJugada, Ord(T::Juega, 2, 3),
             Motivo::EsperaPasada, nullptr, false, -1},
        Caso{"a roll at the move wait of the record before", EnJugada, Ord(T::Tira), Motivo::EsperaPasada, nullptr,
             false, -1},
        Caso{"a roll once another plays, at the record before", EnTirada, Ord(T::Tira), Motivo::EsperaPasada,
             [](ParGbl& e) { e.Turno.JugadorActual = 3; }, false, -1},
        Caso{"a displacement at the record before", EnTirada, Ord(T::Desplaza, 2, 1, 30, 40), Motivo::EsperaPasada,
             nullptr, false, -1},
        Caso{"the tutor at the record before", EnJugada, Ord(T::Tutor), Motivo::EsperaPasada, nullptr, false, -1},
        Caso{"a notice answered at the record before", EnAviso, Ord(T::Responde, 0), Motivo::EsperaPasada, nullptr,
             false, -1},
        Caso{"a roll with the recorder on, at a later record", EnTirada, Ord(T::Tira), Motivo::EsperaPasada,
             [](ParGbl& e) { e.Grabadora.GrabadoraEncendida = true; }, false, 2},
        Caso{"another guest's seat at the record before", EnTirada, Ord(T::Tira, 3), Motivo::AsientoAjeno, nullptr,
             false, -1},
        Caso{"a computer's seat at a later record", EnJugada, Ord(T::Juega, 1, 1), Motivo::AsientoAjeno, nullptr,
             false, 1}));

namespace {

// A headless game whose seats 2 and 3 are remote persons: at every wait a
// burst of random, well-formed orders from a guest holding seat 2 is
// checked; those the check lets through must be taken by the core, the
// others must leave the game exactly as it was. The seat's real player
// then answers as a headless one.
class InterfazAtacada : public Interfaz {
public:
    explicit InterfazAtacada(uint32_t semilla) : gen_(semilla) {}
    int Admitidas = 0, Rechazadas = 0, Esperas = 0, Pasadas = 0;
    Conductor* Raiz = nullptr;

    OrdenRemota Azar() {
        OrdenRemota o;
        o.Que = static_cast<T>(Uno(0, 5));
        o.Jugador = o.Que == T::Responde || o.Que == T::Sale ? 0 : Uno(1, 4);
        o.Ficha = o.Que == T::Juega ? Uno(0, 4) : o.Que == T::Desplaza ? Uno(1, 4) : 0;
        if (o.Que == T::Desplaza) {
            o.Desde = Uno(1, 100);
            o.Hasta = Uno(1, 100);
        }
        o.Contesta = static_cast<Respuesta>(Uno(0, 2));
        return o;
    }

    void Ataca(ParGbl& e, const Espera& w) {
        ++Esperas;
        for (int i = 0; i < 12; ++i) {
            OrdenRemota o = Azar();
            // Mostly named by the game's record; now and then by one near it.
            o.NumJugada = std::max(1, e.Turno.NumJugada + (Uno(0, 4) == 0 ? Uno(-2, 2) : 0));
            // Now and then the piece where it is, so that some displacements pass.
            if (o.Que == T::Desplaza && o.Jugador >= 1 && Uno(0, 3) == 0) o.Desde = e.Tablero.PosicionFicha[o.Jugador][o.Ficha];
            const Motivo m = CompruebaOrden(Situacion{e, w}, {2}, o);
            if (o.Que == T::Sale) {
                EXPECT_EQ(m, Motivo::Ninguno);
                continue;
            }
            // Another record is a wait gone, unless the seat is not its own.
            const bool propio = o.Que == T::Responde || o.Jugador == 2;
            if (o.NumJugada != e.Turno.NumJugada && propio) {
                EXPECT_EQ(m, Motivo::EsperaPasada);
            }
            if (m == Motivo::EsperaPasada) {
                EXPECT_NE(o.NumJugada, e.Turno.NumJugada);
                ++Pasadas;
            }
            if (m == Motivo::Ninguno) {
                ++Admitidas;
                if (o.Que == T::Responde) {
                    EXPECT_EQ(w.Que, Espera::Tipo::Mensaje);
                    continue;
                }
                const std::optional<Orden> orden = OrdenDelJuego(o);
                ASSERT_TRUE(orden);
                EXPECT_EQ(o.Jugador, 2);
                EXPECT_EQ(e.Turno.JugadorActual, 2);
                EXPECT_TRUE(OrdenAdmitida(e, w, *orden)) << static_cast<int>(o.Que);
            } else {
                ++Rechazadas;
            }
        }
    }

    std::optional<Orden> Ordena(ParGbl& e, const Espera& w) override {
        const ParGbl antes = e;
        Ataca(e, w);
        EXPECT_TRUE(antes.Tablero.PosicionFicha == e.Tablero.PosicionFicha && antes.Tablero.Casilla == e.Tablero.Casilla &&
                    antes.Turno.NumJugada == e.Turno.NumJugada && antes.Turno.JugadorActual == e.Turno.JugadorActual)
            << "a check changed the game";
        return Interfaz::Ordena(e, w);
    }
    bool Mensaje(const std::string& t, const std::string& x, int l, int b) override {
        const MensajePedido p{t, x, l, b};
        const Espera w{Espera::Tipo::Mensaje, 0, &p};
        ParGbl& e = *Estado;
        Ataca(e, w);
        return b == 2;
    }
    ParGbl* Estado = nullptr;

private:
    int Uno(int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen_); }
    std::mt19937 gen_;
};

}  // namespace

TEST(Comprobacion, OrdenesAlAzarEnCadaEsperaDePartidasReales) {
    int admitidas = 0, rechazadas = 0, pasadas = 0;
    for (uint32_t s = 1; s <= 20; ++s) {
        ParGbl e;
        e.Config.TipoJugador = {0, Computadora, Persona, Persona, Computadora};
        e.Config.PausaEntreJugadas = Encendido;
        e.AplicaAjustes();
        InterfazAtacada ui(s);
        ui.Estado = &e;
        Aleatorio azar(s);
        Juego j{e, ui, azar};
        PreparaPartida(j);
        Corre(j, EmpiezaPartida(j));
        EXPECT_GT(ui.Esperas, 50) << s;
        admitidas += ui.Admitidas;
        rechazadas += ui.Rechazadas;
        pasadas += ui.Pasadas;
    }
    EXPECT_GT(pasadas, 100) << "orders of waits gone are met"; 
    // Both kinds happen: the check is neither always yes nor always no.
    EXPECT_GT(admitidas, 200);
    EXPECT_GT(rechazadas, 3 * admitidas);
}

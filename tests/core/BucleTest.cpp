/*
 * Runs the game loop, the draw and the turn helpers with scripted or seeded dice and compares what
 * the recording interface saw with the rules of the game. A typical test sets rules and pieces on
 * a fresh board, lets Corre drive the loop's coroutine to its end, and then reads the executed
 * records, throws, lines and messages. The interface also steers the run: TrasJugada decides
 * whether play goes on after a record, and Ordena answers the waits. Settings and pieces have to
 * be in place before the loop starts.
 */
#include <gtest/gtest.h>

#include "core/Acciones.h"
#include "core/Bucle.h"
#include "core/Comienzo.h"
#include "core/Directo.h"
#include "core/Sorteo.h"
#include "core/Turnos.h"
#include "tests/core/Fixture.h"
#include "tests/core/Guion.h"

using namespace parchis;
using namespace parchis::prueba;

namespace {

// A board, scripted dice and a recording interface wired into one Juego. The interface keeps a
// pointer to this object's own state, so a copied Mesa would still point at the original's.
struct Mesa {
    ParGbl e = TableroNuevo();
    DadoGuionado dado;
    InterfazGrabada ui;
    // Stays last: members are initialised in declaration order, and Juego is built from the three
    // above it.
    Juego j{e, ui, dado};

    explicit Mesa(std::vector<int> caras) : dado(std::move(caras)) { ui.Estado = &e; }

    // Plays until `registros` records were executed, then abandons the game.
    void Juega(int primero, size_t registros) {
        PreparaBucle(e, primero);
        // Returning false ends the game. With registros at 3, the third executed record makes 3 <
        // 3 false, so the tests can expect exactly three records.
        ui.TrasJugada = [this, registros](ParGbl&) { return ui.Ejecutadas.size() < registros; };
        Corre(j, BuclePartida(j));
    }
};

}  // namespace

// Real random dice with a fixed seed, so the 200 throws are the same on each run. A throw shows
// ten faces, and the last one drawn is the result.
TEST(LanzaDado, DiezCarasDistintasDeLaAnteriorYSusSonidos) {
    ParGbl e = TableroNuevo();
    Aleatorio azar(123);
    struct Caras : InterfazGrabada {
        std::vector<int> Dibujadas;
        void DibujaDado(int, int cara) override { Dibujadas.push_back(cara); }
    } ui;
    Juego j{e, ui, azar};
    for (int tirada = 0; tirada < 200; ++tirada) {
        // Cleared before each throw, so the counts of ten faces and four sounds belong to one
        // throw.
        ui.Dibujadas.clear();
        ui.Sonidos.clear();
        const int cara = Corre(j, LanzaDado(j));
        ASSERT_EQ(ui.Dibujadas.size(), 10u);
        for (size_t i = 0; i < ui.Dibujadas.size(); ++i) {
            EXPECT_GE(ui.Dibujadas[i], 1);
            EXPECT_LE(ui.Dibujadas[i], 6);
            // The first face has no predecessor within its throw and is not compared with the end
            // of the previous throw.
            if (i > 0) {
                EXPECT_NE(ui.Dibujadas[i], ui.Dibujadas[i - 1]);
            }
        }
        EXPECT_EQ(cara, ui.Dibujadas.back());
        EXPECT_EQ(ui.Sonidos, (std::vector<int>{17, 17, 18, 19}));
    }
}

// A direction, the seats in play, the starting player and the players expected on successive
// turns. Character p-1 of activos stands for player p.
struct CasoTurno {
    int sentido;
    const char* activos;
    int desde;
    std::vector<int> orden;
};

TEST(JugadorSiguiente, SentidoYJugadoresInactivos) {
    // Direction 2 counts upwards and 1 downwards, both wrapping round between 4 and 1. With "1010"
    // from player 1, player 2 is skipped to reach 3, then 4 is skipped to reach 1.
    const CasoTurno casos[] = {
        {2, "1111", 1, {2, 3, 4, 1, 2}},
        {1, "1111", 1, {4, 3, 2, 1, 4}},
        {2, "1010", 1, {3, 1, 3}},
        {1, "0110", 2, {3, 2, 3}},
        {2, "0001", 4, {4, 4}},
        {2, "0000", 2, {2, 2}},  // nobody active: no endless loop
    };
    for (const auto& c : casos) {
        ParGbl e = TableroNuevo();
        e.Config.SentidoJuego = c.sentido;
        for (int p = 1; p <= 4; ++p) e.Config.EstadoJugador[p] = c.activos[p - 1] == '1' ? 1 : 2;
        e.AplicaAjustes();
        e.Turno.JugadorActual = c.desde;
        std::vector<int> visto;
        for (size_t i = 0; i < c.orden.size(); ++i) {
            JugadorSiguiente(e.Turno, e.Config);
            visto.push_back(e.Turno.JugadorActual);
        }
        EXPECT_EQ(visto, c.orden) << c.activos << " sentido " << c.sentido;
        // One step back must land on the player before the last one visited. After 3, 1, 3 that is
        // player 1, so inactive seats are skipped backwards too.
        JugadorAnterior(e.Turno, e.Config);
        EXPECT_EQ(e.Turno.JugadorActual, c.orden.size() > 1 ? c.orden[c.orden.size() - 2] : c.desde) << c.activos;
    }
}

// Index 0 comes before the first numbered move, so 41 entries hold moves 1 to 40. Growth already
// happens when move 40 is taken, not when it no longer fits: the size goes from 41 to 81.
TEST(NuevaJugada, CreceDeCuarentaEnCuarenta) {
    ParGbl e = TableroNuevo();
    ASSERT_EQ(e.Historial.Jugadas.size(), 41u);
    // A mark in an entry below the growth point. It has to survive both the reallocation and the
    // moment NuevaJugada reaches number 39.
    e.Historial.Jugadas[39].Ficha = 3;
    for (int i = 0; i < 39; ++i) NuevaJugada(e.Turno, e.Historial);
    EXPECT_EQ(e.Turno.NumJugada, 39);
    EXPECT_EQ(e.Historial.Jugadas.size(), 41u);
    NuevaJugada(e.Turno, e.Historial);
    EXPECT_EQ(e.Turno.NumJugada, 40);
    EXPECT_EQ(e.Historial.Jugadas.size(), 81u);
    EXPECT_EQ(e.Historial.Jugadas[39].Ficha, 3) << "contents kept";
}

// Throws are recorded as player times ten plus face, so 13 is a 3 by player 1. The pieces end on
// 8, which is exit 5 plus 3, and on 26, which is exit 22 plus 4. With the pause setting at 2 no
// wait for the dice is made.
TEST(BuclePartida, PrimeraTiradaYTurnos) {
    Mesa m({3, 4, 2});
    m.e.Config.PausaEntreJugadas = 2;
    m.Juega(1, 3);
    ASSERT_EQ(m.ui.Ejecutadas.size(), 3u);
    EXPECT_EQ(m.ui.Tiradas, (std::vector<int>{13, 24, 32}));
    EXPECT_EQ(m.ui.Lineas, (std::vector<std::string>{"  1 Ama. cuenta 3", "  2 Azul cuenta 4", "  3 Rojo cuenta 2"}));
    EXPECT_EQ(m.e.Tablero.PosicionFicha[1][1], 8);
    EXPECT_EQ(m.e.Tablero.PosicionFicha[2][1], 26);
    EXPECT_EQ(m.ui.EsperasDado, 0);
}

// With the setting at 1, each of the two throws is preceded by a wait.
TEST(BuclePartida, LaPausaEntreJugadasEsperaTambienAlOrdenador) {
    Mesa m({3, 4});
    m.e.Config.PausaEntreJugadas = 1;
    m.Juega(1, 2);
    EXPECT_EQ(m.ui.EsperasDado, 2);
}

// One five brings out two pieces. The first record is marked Reanudable and the second repeats die
// and count 5 without a new throw, so the script needs a single face. Two pieces of one player on
// 22 then form a barrier.
TEST(BuclePartida, SalidaDobleConUnCinco) {
    Mesa m({5});
    m.Juega(2, 2);
    ASSERT_EQ(m.ui.Ejecutadas.size(), 2u);
    const RegistroJugada& a = m.ui.Ejecutadas[0];
    const RegistroJugada& b = m.ui.Ejecutadas[1];
    EXPECT_EQ(a.Ficha, 1);
    EXPECT_EQ(a.Hasta, 22);
    EXPECT_TRUE(a.Reanudable);
    EXPECT_EQ(b.Ficha, 2);
    EXPECT_EQ(b.Hasta, 22);
    EXPECT_EQ(b.Dado, 5);
    EXPECT_EQ(b.Cuenta, 5);
    EXPECT_FALSE(b.Reanudable);
    EXPECT_EQ(m.ui.Tiradas.size(), 1u) << "both pieces leave on one throw";
    EXPECT_TRUE(EsBarreraDe(m.e.Tablero, 22, 2));
}

// Exit 5 plus two sixes puts piece 1 on 17. The third six doesn't move it on but writes a record
// from 17 to 0, and all four pieces wait in the box again.
TEST(BuclePartida, TresSeisesDevuelvenLaFichaDeLaUltimaTirada) {
    Mesa m({6, 6, 6, 1});
    m.Juega(1, 4);
    ASSERT_GE(m.ui.Mensajes.size(), 1u);
    EXPECT_EQ(m.ui.Mensajes[0].Titulo, "Ha sacado 3 seises");
    EXPECT_EQ(m.ui.Mensajes[0].Lineas, 2);
    ASSERT_GE(m.ui.Ejecutadas.size(), 4u);
    const RegistroJugada& vuelta = m.ui.Ejecutadas[2];
    EXPECT_EQ(vuelta.Ficha, 1);
    EXPECT_EQ(vuelta.Desde, 17);
    EXPECT_EQ(vuelta.Hasta, 0);
    EXPECT_EQ(vuelta.Seises, 0) << "three sixes are stored as 0";
    EXPECT_EQ(m.ui.Lineas[2], "  3 Ama. a espera");
    EXPECT_EQ(m.e.Tablero.FichasEnEspera[1], 4);
    EXPECT_EQ(m.ui.Ejecutadas[3].Jugador, 2) << "the turn passes on";
}

// The penalty falls on the piece moved in the previous turn. Here that turn was a pass, so there
// is no piece to send back; a pass is still recorded and the message takes another text.
TEST(BuclePartida, TresSeisesTrasUnPaseNoDevuelvenNada) {
    Mesa m({6, 6, 6});
    m.e.Config.NormaSalida = 2;  // a five is needed: the sixes pass
    m.Juega(1, 3);
    ASSERT_GE(m.ui.Mensajes.size(), 1u);
    EXPECT_EQ(m.ui.Mensajes[0].Texto,
              "Este jugador ha sacado un 6 por tercera vez. Como en el turno anterior no pudo mover, no vuelve "
              "ninguna ficha al cuadro de espera.");
    EXPECT_EQ(m.ui.Mensajes[0].Lineas, 3);
    ASSERT_EQ(m.ui.Ejecutadas.size(), 3u);
    EXPECT_EQ(m.ui.Ejecutadas[2].Ficha, 0) << "the third six records a pass";
    EXPECT_EQ(m.ui.Lineas, (std::vector<std::string>{"  1 Ama. pasa", "  2 Ama. pasa", "  3 Ama. pasa"}));
}

TEST(BuclePartida, TresSeisesConLaFichaEnCasaNoRegistranNada) {
    // Two sixes take piece 1 from 64 to its goal, the bonus of 10 is lost,
    // and the third six finds piece 1 at home behind the bonus record.
    Mesa m({6, 6, 6, 2});
    // With a five needed to leave, the three pieces in the box can't use the bonus of 10, which is
    // why it is lost.
    m.e.Config.NormaSalida = 2;
    // 64 plus 6 is 70, and 6 more is exactly 76, Amarillo's goal.
    Pon(m.e, 1, 1, 64);
    m.Juega(1, 4);
    ASSERT_EQ(m.ui.Ejecutadas.size(), 4u);
    EXPECT_EQ(m.ui.Ejecutadas[1].Hasta, 76);
    EXPECT_EQ(m.ui.Ejecutadas[2].Cuenta, 10);
    EXPECT_EQ(m.ui.Ejecutadas[2].Ficha, 0) << "the bonus is lost";
    ASSERT_EQ(m.ui.Mensajes.size(), 1u);
    EXPECT_EQ(m.ui.Mensajes[0].Texto,
              "Este jugador ha sacado un 6 por tercera vez. Como la ficha que ha movido en la  jugada  anterior ha "
              "llegado a casa no vuelve al cuadro de espera.");
    EXPECT_EQ(m.ui.Mensajes[0].Lineas, 3);
    // The fourth record already belongs to Azul: the third six left none of its own, neither a
    // return nor a pass.
    EXPECT_EQ(m.ui.Ejecutadas[3].Jugador, 2);
    EXPECT_EQ(m.ui.Lineas[3], "  4 Azul pasa") << "no gap in the numbering";
}

// A capture makes three records from one throw: the move from 30 to 33, the return of Azul's piece
// to the box, and the bonus of 20 from 33 to 53. In the return, Jugador is the owner of the
// captured piece while JugadorTurno stays with the capturing player. The bonus has die 0, which
// tells it from a thrown count.
TEST(BuclePartida, CapturaDaVeintePorSuCuenta) {
    Mesa m({3, 1});
    m.e.Config.NormaSalida = 2;
    Pon(m.e, 1, 1, 30);
    Pon(m.e, 2, 1, 33);
    m.Juega(1, 3);
    ASSERT_EQ(m.ui.Ejecutadas.size(), 3u);
    const RegistroJugada& vuelta = m.ui.Ejecutadas[1];
    EXPECT_EQ(vuelta.Jugador, 2);
    EXPECT_EQ(vuelta.JugadorTurno, 1);
    EXPECT_EQ(vuelta.Desde, 33);
    EXPECT_EQ(vuelta.Hasta, 0);
    EXPECT_EQ(vuelta.Captura, 1);
    EXPECT_FALSE(vuelta.Reanudable);
    const RegistroJugada& premio = m.ui.Ejecutadas[2];
    EXPECT_EQ(premio.Jugador, 1);
    EXPECT_EQ(premio.Dado, 0);
    EXPECT_EQ(premio.Cuenta, 20);
    EXPECT_EQ(premio.Hasta, 53);
    EXPECT_EQ(m.ui.Lineas, (std::vector<std::string>{"  1 Ama. cuenta 3", "  2 Azul a espera", "  3 Ama. cuenta 20"}));
    EXPECT_EQ(m.ui.Tiradas.size(), 1u) << "no throw for the bonus";
}

// A square holds two pieces at rest, so a piece leaving onto a full exit captures the foreign one
// there. This capture is kind 2, and unlike kind 1 it earns no bonus.
TEST(BuclePartida, SalirSobreLaSalidaLlenaCapturaSinPremio) {
    Mesa m({5, 2});
    Pon(m.e, 1, 1, 5);
    Pon(m.e, 2, 1, 5);
    m.Juega(1, 3);
    ASSERT_EQ(m.ui.Ejecutadas.size(), 3u);
    EXPECT_EQ(m.ui.Ejecutadas[0].Ficha, 4) << "the forced exit takes the highest waiting piece";
    EXPECT_EQ(m.ui.Ejecutadas[1].Captura, 2);
    EXPECT_EQ(m.ui.Ejecutadas[1].Jugador, 2);
    EXPECT_EQ(m.ui.Ejecutadas[2].Jugador, 2) << "no bonus: the turn passes";
    // Slot codes are owner times ten plus piece: 11 and 14 are Amarillo's. Slot 3 held the
    // captured piece only until its return record was played.
    EXPECT_EQ(m.e.Tablero.Casilla[5][1], 11);
    EXPECT_EQ(m.e.Tablero.Casilla[5][2], 14);
    EXPECT_EQ(m.e.Tablero.Casilla[5][3], 0);
}

// The 3 must take piece 1 from 73 to 76, and the bonus then takes piece 2 from 30 to 40. Any other
// use of the 3 would spoil the test, so the alternatives are closed off.
TEST(BuclePartida, LlegarALaMetaDaDiez) {
    Mesa m({3});
    m.e.Config.NormaSalida = 2;
    Pon(m.e, 1, 1, 73);
    Pon(m.e, 1, 2, 30);
    // Two pieces of different owners fill 33, which stops piece 2 from using the 3. They form no
    // barrier, so the bonus can still pass over them.
    Pon(m.e, 3, 1, 33);
    Pon(m.e, 4, 1, 33);  // full for a 3, but no barrier for the bonus to pass
    m.Juega(1, 2);
    ASSERT_EQ(m.ui.Ejecutadas.size(), 2u);
    EXPECT_EQ(m.ui.Ejecutadas[0].Hasta, 76);
    EXPECT_EQ(m.ui.Ejecutadas[1].Cuenta, 10);
    EXPECT_EQ(m.ui.Ejecutadas[1].Hasta, 40);
    EXPECT_EQ(m.e.Tablero.FichasEnMeta[1], 1);
}

// With no piece waiting, a six counts 7 under rule 1 and 12 under rule 2. It still gives another
// turn, so the second record is Amarillo's as well.
TEST(BuclePartida, SeisConTodasFueraCuentaSeisFuera) {
    for (int norma : {1, 2}) {
        Mesa m({6, 1});
        m.e.Config.NormaSeisFuera = norma;
        m.e.Config.NormaSalida = 2;
        for (int k = 1; k <= 4; ++k) Pon(m.e, 1, k, 76);
        // Placing piece 1 a second time moves it from the goal back to 30. That leaves three
        // pieces at home and one able to use the count.
        Pon(m.e, 1, 1, 30);
        m.Juega(1, 2);
        ASSERT_EQ(m.ui.Ejecutadas.size(), 2u);
        EXPECT_EQ(m.ui.Ejecutadas[0].Cuenta, norma == 1 ? 7 : 12);
        EXPECT_EQ(m.ui.Ejecutadas[1].Jugador, 1) << "a six plays again";
    }
}

// The wait is answered with a valid roll, but the game ends during that same wait. The loop has to
// look at PartidaEnCurso again after the answer, or it would still throw the scripted 3.
TEST(BuclePartida, AbandonarDuranteLaEsperaNoTiraNiMueve) {
    Mesa m({3, 4, 2});
    struct Abandona : InterfazGrabada {
        std::optional<Orden> Ordena(ParGbl& e, const Espera&) override {
            e.Turno.PartidaEnCurso = false;
            return Orden::Tirada();
        }
    };
    Abandona ui;
    Juego j{m.e, ui, m.dado};
    PreparaBucle(m.e, 1);
    Corre(j, BuclePartida(j));
    EXPECT_TRUE(ui.Tiradas.empty());
    EXPECT_TRUE(ui.Ejecutadas.empty());
    EXPECT_TRUE(ui.Lineas.empty());
}

// A displacement answers the roll wait without using up the turn. It gets a record of its own
// under the waiting player's JugadorTurno, then the same player is asked to roll again.
TEST(BuclePartida, DesplazamientoManualDevuelveElTurno) {
    Mesa m({3});
    struct Mano : InterfazGrabada {
        bool hecho = false;
        std::optional<Orden> Ordena(ParGbl&, const Espera&) override {
            // Without this flag the displacement would be ordered again at the next wait, and the
            // second record would not be a roll's move.
            if (hecho) return Orden::Tirada();
            // While Amarillo's roll is awaited, Rojo's piece is moved by hand.
            hecho = true;
            return Orden::Desplazamiento(3, 2, 0, 44);
        }
    };
    Mano ui;
    ui.Estado = &m.e;
    ui.TrasJugada = [&ui](ParGbl&) { return ui.Ejecutadas.size() < 2; };
    Juego j{m.e, ui, m.dado};
    PreparaBucle(m.e, 1);
    Corre(j, BuclePartida(j));
    ASSERT_EQ(ui.Ejecutadas.size(), 2u);
    EXPECT_TRUE(ui.Ejecutadas[0].Manual);
    EXPECT_EQ(ui.Ejecutadas[0].JugadorTurno, 1);
    EXPECT_EQ(ui.Lineas[0], "  1 Despl. manual");
    EXPECT_EQ(m.e.Tablero.PosicionFicha[3][2], 44);
    EXPECT_EQ(ui.Ejecutadas[1].Jugador, 1) << "Amarillo gets the turn back";
    EXPECT_EQ(ui.Tiradas, (std::vector<int>{13}));
}

// Four people play a whole game from the start by orders alone: each roll
// is a Tira at the roll wait, each choice among several pieces a Juega of
// the last movable piece (never the computer's choice). Every order was one
// the game admitted where it waited (the headless conductor refuses any
// other), and the game ends with a winner.
TEST(BuclePartida, CuatroPersonasJueganUnaPartidaEnteraConOrdenes) {
    struct Personas : InterfazGrabada {
        int OrdenesTirada = 0, OrdenesJugada = 0;
        // Rolls after the draw that no order asked for.
        int TiradasSinOrden = 0;
        // Set by a roll order and used up by the next throw, so one order covers one throw and a
        // second throw would be counted.
        bool ordenada_ = false;
        void Tirada(int jugador, int cara) override {
            // The draw throws before the first roll order exists. Testing OrdenesTirada keeps
            // those throws out of the count.
            if (OrdenesTirada > 0 && !ordenada_) ++TiradasSinOrden;
            ordenada_ = false;
            InterfazGrabada::Tirada(jugador, cara);
        }
        std::optional<Orden> Ordena(ParGbl& e, const Espera& w) override {
            if (w.Que == Espera::Tipo::Tirada) {
                ++OrdenesTirada;
                ordenada_ = true;
                return Orden::Tirada();
            }
            ++OrdenesJugada;
            // From the highest number down, so that the choice comes from this loop and not from
            // the computer. The order without a piece below it is the fallback when no piece is
            // marked movable.
            for (int f = NumFichas; f >= 1; --f)
                if (e.Turno.Elegida.FichaMovible[f]) return Orden::Jugada(f);
            return Orden::Jugada();
        }
    };
    ParGbl e;
    Personas ui;
    Aleatorio azar(2027);
    Juego j{e, ui, azar};
    // Seats are numbered from 1, so entry 0 is a filler.
    e.Config.TipoJugador = {0, Persona, Persona, Persona, Persona};
    // With the pause off a roll wait expects nobody, and no person could order the throw.
    e.Config.PausaEntreJugadas = Encendido;
    PreparaPartida(j);
    Corre(j, EmpiezaPartida(j));

    int ganador = 0;
    // The winner is the player with all pieces at home. Zero is no seat, so it stands for no
    // winner.
    for (int p = 1; p <= NumJugadores; ++p)
        if (e.Tablero.FichasEnMeta[p] == NumFichas) ganador = p;
    EXPECT_NE(ganador, 0) << "the game ended with a winner";
    EXPECT_FALSE(e.Turno.PartidaEnCurso);
    EXPECT_GT(ui.OrdenesJugada, 0) << "people chose among pieces";
    EXPECT_GT(ui.OrdenesTirada, 100);
    EXPECT_EQ(ui.TiradasSinOrden, 0) << "every roll of the turns came from an order";
}

// Players 1 and 3 tie with a 6, so they alone throw again. Player 3 then beats player 1 by 5 to 4
// and starts the game.
TEST(Sorteo, DesempateSoloEntreLosEmpatados) {
    ParGbl e = TableroNuevo();
    DadoGuionado dado({6, 2, 6, 3, 4, 5});
    InterfazGrabada ui;
    Juego j{e, ui, dado};
    Corre(j, Sorteo(j));
    EXPECT_EQ(ui.Tiradas, (std::vector<int>{16, 22, 36, 43, 14, 35}));
    EXPECT_EQ(e.Turno.JugadorActual, 3);
    ASSERT_EQ(ui.Mensajes.size(), 1u);
    EXPECT_EQ(ui.Mensajes[0].Texto, "Hay empate y se va a desempatar");
}

// A lone active player still throws once, and wins without a tie message. With nobody active the
// draw must end without a throw instead of waiting for a winner.
TEST(Sorteo, UnSoloJugadorYNadieActivo) {
    ParGbl e = TableroNuevo();
    e.Config.EstadoJugador = {0, 2, 2, 1, 2};
    DadoGuionado dado({2});
    InterfazGrabada ui;
    Juego j{e, ui, dado};
    Corre(j, Sorteo(j));
    EXPECT_EQ(ui.Tiradas, (std::vector<int>{32}));
    EXPECT_EQ(e.Turno.JugadorActual, 3);
    EXPECT_TRUE(ui.Mensajes.empty());

    e.Config.EstadoJugador = {0, 2, 2, 2, 2};
    ui.Tiradas.clear();
    Corre(j, Sorteo(j));
    EXPECT_TRUE(ui.Tiradas.empty());
}

// A full game from preparation to the final messages. The seed makes it repeatable, yet the checks
// hold to ranges and message order rather than to one exact score.
TEST(PartidaCompleta, TerminaConPuntosYPreguntaPorElHistorico) {
    ParGbl e = TableroNuevo();
    Aleatorio azar(2024);
    struct Fin : InterfazGrabada {
        // Starts below the valid range, so the later check for at least 0 also proves that
        // GrabaHistorico was called.
        int Puntos = -1;
        std::vector<std::string> Perdedores;
        void GrabaHistorico(const std::string&, const std::vector<std::string>& p, int puntos) override {
            Puntos = puntos;
            Perdedores = p;
        }
    } ui;
    Juego j{e, ui, azar};
    PreparaPartida(j);
    Corre(j, EmpiezaPartida(j));
    EXPECT_FALSE(e.Turno.PartidaEnCurso);
    EXPECT_EQ(e.Turno.NumJugada, 0);
    ASSERT_GE(ui.Mensajes.size(), 3u);
    // The result comes just before the question about the history, which is the last message.
    const auto& final = ui.Mensajes[ui.Mensajes.size() - 2];
    EXPECT_EQ(final.Titulo, "Final de la Partida");
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // number open.
    EXPECT_EQ(final.Texto.rfind("Puntos : ", 0), 0u);
    EXPECT_EQ(ui.Mensajes.back().Texto, "¿Se actualiza el Histórico de partidas?");
    EXPECT_GE(ui.Puntos, 0);
    EXPECT_LE(ui.Puntos, 999);
    EXPECT_EQ(ui.Perdedores.size(), 3u);
}

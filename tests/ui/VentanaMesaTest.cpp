/*
 * Drives the table window with simulated clicks, keys and pointer moves, and checks its layout,
 * pointers, buttons, drag and drop, and help topics. Tests of play first put the game in a waiting
 * state, with EsperaTirada for a roll or AguardaJugada for a move, because the same input means
 * different things in each. The result is then read from m.partida with Toma, where an empty value
 * means that the input gave no order. Presses and releases sent straight to the test screen need a
 * call to Atiende before their effect can be checked.
 */
#include <gtest/gtest.h>

#include "core/Acciones.h"
#include "core/Directo.h"
#include "tests/ui/FixtureMesa.h"

using namespace parchis;
using namespace parchis::prueba;

namespace {

// Expected pixels for one screen size. The cases fill it by position, so the order of the fields
// matters; the fields with defaults hold for scale 1, and only the larger screens override them.
struct Disposicion {
    int Ancho, Alto;
    // Left edges of the panel, the recorder and the list, then the list's height. The three share
    // one centre: at 800 by 600, 638 + 61, 674 + 25 and 624 + 75 all give 699.
    int Botones, Grabadora, Lista, AltoLista;
    // At the screen's scale: the panel's top and size, a button's side and
    // the offsets of buttons 4 and 3, the recorder's top and size, the list's top and width.
    int TopePanel = 27, AnchoPanel = 122, AltoPanel = 178, LadoBoton = 56, DesvioBoton4 = 63, DesvioBoton3 = 119;
    int TopeGrabadora = 220, AnchoGrabadora = 50, AltoGrabadora = 75, TopeLista = 304, AnchoLista = 150;
};

class DisposicionMesa : public ::testing::TestWithParam<Disposicion> {};

}  // namespace

// The strip's controls centred right of the board, halves to even; the move
// list as high as the screen class allows, and never past the screen's
// bottom; above 1024 pixels wide every size and place times the scale.
TEST_P(DisposicionMesa, ControlesCentradosEnLaFranja) {
    const Disposicion d = GetParam();
    MesaPrueba m(d.Ancho, d.Alto);
    const Control& panel = m.ControlLlamado("Pic_Botones");
    EXPECT_EQ(panel.X, d.Botones);
    EXPECT_EQ(panel.Y, d.TopePanel);
    EXPECT_EQ(panel.Sup.Ancho(), d.AnchoPanel);
    EXPECT_EQ(panel.Sup.Alto(), d.AltoPanel);
    const Control& grabadora = m.ControlLlamado("Pic_Grabadora");
    EXPECT_EQ(grabadora.X, d.Grabadora);
    EXPECT_EQ(grabadora.Y, d.TopeGrabadora);
    EXPECT_EQ(grabadora.Sup.Ancho(), d.AnchoGrabadora);
    EXPECT_EQ(grabadora.Sup.Alto(), d.AltoGrabadora);
    const Control& lista = m.ControlLlamado("Lis_Grabadora");
    EXPECT_EQ(lista.X, d.Lista);
    EXPECT_EQ(lista.Y, d.TopeLista);
    EXPECT_EQ(lista.Sup.Ancho(), d.AnchoLista);
    EXPECT_EQ(lista.Sup.Alto(), d.AltoLista);
    // Button positions are relative to the window and not to the panel, so the panel's corner is
    // added: at 800 by 600, button 4 starts at 638 + 63 = 701.
    EXPECT_EQ(m.ControlLlamado("Pic_Boton(4)").X, d.Botones + d.DesvioBoton4);
    EXPECT_EQ(m.ControlLlamado("Pic_Boton(3)").Y, d.TopePanel + d.DesvioBoton3);
    EXPECT_EQ(m.ControlLlamado("Pic_Boton(3)").Sup.Ancho(), d.LadoBoton);
    EXPECT_EQ(m.ControlLlamado("Pic_Boton(3)").Sup.Alto(), d.LadoBoton);
}

// The left edges fit (height - 1 + width - control width) / 2, with halves going to the even
// number: at 800 by 600 the panel's 638.5 becomes 638, and at 1366 by 768 its 1005.5 becomes 1006.
// The scales in the larger cases equal the height over 768, so 1080 gives 1.40625 and the panel's
// width of 122 becomes 172.
INSTANTIATE_TEST_SUITE_P(Pantallas, DisposicionMesa,
                         ::testing::Values(Disposicion{800, 600, 638, 674, 624, 292},
                                           Disposicion{1024, 768, 834, 870, 820, 460},
                                           Disposicion{801, 600, 639, 675, 625, 292},
                                           Disposicion{640, 480, 498, 534, 484, 172},
                                           Disposicion{1366, 768, 1006, 1042, 992, 460},
                                           // E = 1.40625, 1.875, 2.8125
                                           Disposicion{1920, 1080, 1414, 1464, 1394, 646, 38, 172, 250, 79, 89, 167,
                                                       309, 70, 105, 428, 211},
                                           Disposicion{2560, 1440, 1885, 1952, 1859, 862, 51, 229, 334, 105, 118, 223,
                                                       412, 94, 141, 570, 281},
                                           Disposicion{3840, 2160, 2828, 2929, 2788, 1294, 76, 343, 501, 158, 177, 335,
                                                       619, 141, 211, 855, 422}));

TEST(VentanaMesa, BotonesConSuCaraYSuAyuda) {
    MesaPrueba m;
    const Control& b2 = m.ControlLlamado("Pic_Boton(2)");
    EXPECT_EQ(b2.Ayuda, " Comenzar nueva partida ");
    // Changing the setting is not enough; PonInformacionBotones has to carry it to the buttons.
    // The reference b2 then shows the new text without another lookup.
    m.e.Config.InformacionBotones = Apagado;
    m.mesa->PonInformacionBotones();
    EXPECT_EQ(b2.Ayuda, "");
    // The pressed look is the face two pixels lower and further right.
    const Color arriba = b2.Sup.Punto(10, 10);
    // The state is only a flag, and DibuBot draws it. The colour read at (10, 10) before the press
    // must turn up at (12, 12) after it.
    m.mesa->EstadoBoton[2] = true;
    m.mesa->DibuBot(2);
    EXPECT_EQ(b2.Sup.Punto(12, 12), arriba);
}

TEST(VentanaMesa, PunteroDeCadaEstado) {
    MesaPrueba m;
    ParGbl& e = m.e;
    EsperaTirada(m, 3);
    m.mesa->MueveSobreTablero(100, 300);
    EXPECT_EQ(m.mesa->EstadoCursor, DadoDe(3)) << "Rojo's die";
    m.Clic(100, 300, BotonDerecho);  // the hand opens
    m.mesa->MueveSobreTablero(100, 300);
    EXPECT_EQ(m.mesa->EstadoCursor, EstadoPuntero::ManoAbierta);
    // Square 0 with a player number means that player's box, and the third argument is a slot in
    // it. It is Rojo's roll, yet with the hand open Azul's piece can be lifted.
    const Posicion caja = m.Centro(0, 2, 4, 0);
    // Pressed without a release, so that the piece stays in the hand for the next pointer checks.
    m.pantalla.Pulsa(caja.PosX, caja.PosY);  // Azul's piece lifted from its box
    m.escritorio.Atiende(0);
    m.mesa->MueveSobreTablero(100, 300);
    EXPECT_EQ(m.mesa->EstadoCursor, ManoCerradaDe(2)) << "holding Azul's piece";
    m.mesa->MueveSobreTablero(700, 300);
    EXPECT_EQ(m.mesa->EstadoCursor, EstadoPuntero::Normal) << "right of the board";
    EXPECT_EQ(m.pantalla.Punteros.back(), "Flecha");

    // A person's move: green over a movable piece, red over another, white elsewhere.
    e = ParGbl{};
    // The assignment has put the settings, as well as the board and the turn, back to their
    // defaults, so the state needed is built up again from here.
    e.Config.VelocidadJuego = 100;
    VaciaTablero(e.Tablero);
    e.Turno.PartidaEnCurso = true;
    e.Turno.JugadorActual = 1;
    AguardaJugada(m);
    // Pieces count from 1 and entry 0 stands for none, so only piece 4 may move. The box is judged
    // by its top piece, number 1, which is why the hand turns green only once entry 1 is set as
    // well.
    e.Turno.Elegida.FichaMovible = {false, false, false, false, true};
    const Posicion movible = m.Centro(0, 1, 4, 0), otra = m.Centro(0, 1, 1, 0);
    m.mesa->MueveSobreTablero(movible.PosX, movible.PosY);
    EXPECT_EQ(m.mesa->EstadoCursor, EstadoPuntero::ManoRoja) << "the top piece of the box is piece 1, which may not move";
    m.mesa->MueveSobreTablero(otra.PosX, otra.PosY);
    EXPECT_EQ(m.mesa->EstadoCursor, EstadoPuntero::ManoBlanca) << "only the box's last slot stands for its pieces";
    m.mesa->MueveSobreTablero(300, 30);
    EXPECT_EQ(m.mesa->EstadoCursor, EstadoPuntero::ManoBlanca);
    e.Turno.Elegida.FichaMovible[1] = true;
    m.mesa->MueveSobreTablero(movible.PosX, movible.PosY);
    EXPECT_EQ(m.mesa->EstadoCursor, EstadoPuntero::ManoVerde);
    EXPECT_EQ(m.pantalla.Punteros.back(), "ManoVerde");
}

TEST(VentanaMesa, ClicIzquierdoTiraYElDerechoCambiaDeModo) {
    MesaPrueba m;
    EsperaTirada(m, 1);
    const Posicion ficha = m.Centro(0, 2, 4, 0);
    m.Clic(ficha.PosX, ficha.PosY, BotonDerecho);
    EXPECT_TRUE(m.mesa->ManoAbierta());
    EXPECT_FALSE(m.partida.Toma());
    m.Clic(ficha.PosX, ficha.PosY);
    EXPECT_FALSE(m.partida.Toma()) << "no roll while the hand is open";
    // The middle button closes the hand that the right one opened, so either of them switches the
    // mode.
    m.Clic(300, 300, BotonCentral);
    EXPECT_FALSE(m.mesa->ManoAbierta());
    m.Clic(ficha.PosX, ficha.PosY);
    EXPECT_EQ(m.partida.Toma(), Orden::Tirada()) << "a left click rolls wherever it lands, even on a piece";
}

TEST(VentanaMesa, LaGrabadoraEncendidaIgnoraElTablero) {
    MesaPrueba m;
    EsperaTirada(m, 1);
    m.e.Grabadora.GrabadoraEncendida = true;
    // The click and the key are both sent before the one check, which therefore fails if either
    // gets through.
    m.Clic(300, 300);
    m.Tecla('x');
    EXPECT_FALSE(m.partida.Toma());
}

TEST(VentanaMesa, UnaPersonaMueveLaFichaQuePulsa) {
    MesaPrueba m;
    ParGbl& e = m.e;
    VaciaTablero(e.Tablero);
    e.Turno.PartidaEnCurso = true;
    e.Config.TipoJugador[2] = Persona;
    e.Turno.JugadorActual = 2;
    AguardaJugada(m);
    e.Turno.Cuenta = 5;
    e.Turno.Elegida.FichaMovible = {false, false, false, false, true};
    const Posicion p = m.Centro(0, 2, 4, 0);
    m.Clic(300, 20);
    EXPECT_FALSE(m.partida.Toma()) << "a click elsewhere does nothing";
    // With these same flags the pointer test expects a red hand over slot 4 of a box, yet the
    // click here orders piece 4, the one that may move.
    m.Clic(p.PosX, p.PosY);
    EXPECT_EQ(m.partida.Toma(), Orden::Jugada(4));
    // No game loop runs in this test, so the order taken above changes nothing by itself;
    // TomaJugada is called directly to see where a count of 5 brings the piece.
    TomaJugada(e, 4);
    EXPECT_EQ(e.Turno.FichaJugada, 4);
    EXPECT_EQ(e.Turno.CasillaDestino, CasillaSalida[2]);
}

namespace {

struct Soltar {
    const char* Caso;
    int Destino;  // where the drop is aimed at: a square, or -p for player p's box, or 1000 + p for p's goal triangle
    int Esperado;  // CasillaDestino, or -1 for a refused drop
};

class SoltarFicha : public ::testing::TestWithParam<Soltar> {};

}  // namespace

// Amarillo's piece 1 lifted from square 30 (Rojo has two pieces on 10).
TEST_P(SoltarFicha, ReglasDeColocacion) {
    const Soltar s = GetParam();
    MesaPrueba m;
    ParGbl& e = m.e;
    EsperaTirada(m, 2);
    // Takes a piece out of its box and keeps three records in step: the number waiting, the
    // piece's position and the square's contents. The first piece on a square goes to slot 1 and
    // the next to slot 2, so a third would overwrite the second.
    auto pon = [&](int p, int f, int casilla) {
        --e.Tablero.FichasEnEspera[p];
        e.Tablero.PosicionFicha[p][f] = casilla;
        e.Tablero.Casilla[casilla][e.Tablero.Casilla[casilla][1] == 0 ? 1 : 2] = CodigoFicha(p, f);
    };
    pon(1, 1, 30);
    pon(3, 1, 10);
    pon(3, 2, 10);
    // The pieces were placed in the game's data behind the window's back, so the board is drawn
    // again before anything is lifted from it.
    m.mesa->RedibujaTablero();
    m.Clic(300, 300, BotonDerecho);
    const Posicion origen = m.Centro(30, 0, 0, 0);
    m.pantalla.Pulsa(origen.PosX, origen.PosY);
    m.escritorio.Atiende(0);
    ASSERT_TRUE(m.mesa->Levantada());
    // The lifted piece is Amarillo's although the roll is Azul's: moving pieces by hand does not
    // depend on the turn, and must not change it.
    ASSERT_EQ(m.mesa->Levantada()->Jugador, 1);
    ASSERT_EQ(e.Turno.JugadorActual, 2) << "the roll stays Azul's";
    double x, y;
    const Geometria& g = m.mesa->G();
    // Turns the case's code into a point on the screen: -2 aims ten pixels inside the corner of
    // player 2's box, 1001 at player 1's goal triangle, and anything else at the centre of that
    // square.
    if (s.Destino < 0) {
        x = g.CuadroX[-s.Destino] + 10, y = g.CuadroY[-s.Destino] + 10;
    } else if (s.Destino > 1000) {
        // Inside the goal triangle of that player, away from its lines.
        const int p = s.Destino - 1000, c = g.AnchoCasilla, mid = g.LadoTablero / 2;
        // Directions from the board's centre by player, entry 0 being unused: 1 down, 2 right, 3
        // up, 4 left. Two square widths that way land inside the triangle.
        const int dx[5] = {0, 0, 1, 0, -1}, dy[5] = {0, 1, 0, -1, 0};
        x = mid + dx[p] * 2 * c, y = mid + dy[p] * 2 * c;
    } else {
        const Posicion q = m.Centro(s.Destino, 0, 0, 0);
        x = q.PosX, y = q.PosY;
    }
    m.pantalla.Suelta(x, y);
    m.escritorio.Atiende(0);
    const std::optional<Orden> o = m.partida.Toma();
    // Only a negative value means refused, because 0 is a real destination, the box. After a
    // refusal the piece is no longer held but the hand stays open, so another can be lifted.
    if (s.Esperado < 0) {
        EXPECT_FALSE(o) << s.Caso;
        EXPECT_TRUE(m.mesa->ManoAbierta()) << s.Caso;
        EXPECT_FALSE(m.mesa->Levantada()) << s.Caso;
    } else {
        EXPECT_EQ(o, Orden::Desplazamiento(1, 1, 30, s.Esperado)) << s.Caso;
    }
}

// Four drops are accepted: the free square, the piece's own box as 0, its home column, and its
// goal triangle, which becomes square 76. Dropping it back on square 30 counts as refused, so no
// order is made for a move that goes nowhere.
INSTANTIATE_TEST_SUITE_P(
    Destinos, SoltarFicha,
    ::testing::Values(Soltar{"a free track square", 40, 40}, Soltar{"its own box", -1, 0},
                      Soltar{"another player's box", -2, -1}, Soltar{"a square with two pieces", 10, -1},
                      Soltar{"one of the four squares before its exit", 3, -1},
                      Soltar{"its own home column", 70, 70}, Soltar{"another player's home column", 78, -1},
                      Soltar{"its own square", 30, -1}, Soltar{"its own goal triangle", 1001, 76},
                      Soltar{"another colour's goal triangle", 1003, -1}));

TEST(VentanaMesa, Teclas) {
    MesaPrueba m;
    EsperaTirada(m, 1);
    for (int c : {27, int('q'), int('Q')}) m.Tecla(c);
    EXPECT_EQ(m.pantalla.Minimizada, 3);
    EXPECT_FALSE(m.partida.Toma()) << "minimising only";
    m.Tecla('i');
    EXPECT_FALSE(m.partida.Toma());
    m.Tecla('I');
    EXPECT_EQ(m.partida.Toma(), Orden::Tirada()) << "a capital I is any other key";

    AguardaJugada(m);
    // The move already chosen for the player. Space sends an order without a piece number, which
    // stands for this choice, whereas a click on a piece names it.
    m.e.Turno.Elegida.Ficha = 2, m.e.Turno.Elegida.Origen = 0, m.e.Turno.Elegida.Destino = 5;
    m.Tecla(' ');
    EXPECT_EQ(m.partida.Toma(), Orden::Jugada()) << "the move choice's move";
    EXPECT_FALSE(m.mandos->TomaNuevaPartida()) << "during a game a key starts nothing";
    EXPECT_FALSE(m.mesa->EstadoBoton[2]);

    m.e.Turno.PartidaEnCurso = false;
    m.Tecla('x');
    EXPECT_TRUE(m.mandos->TomaNuevaPartida()) << "with no game a key acts as button 2";
}

TEST(VentanaMesa, BotonesRechazados) {
    MesaPrueba m;
    EsperaTirada(m, 1);
    const Control& b5 = m.ControlLlamado("Pic_Boton(5)");
    m.Mueve(b5.X + 20, b5.Y + 20);
    EXPECT_EQ(b5.PunteroAhora().Sistema, PunteroSistema::Prohibido) << "no person's move awaited";
    m.Clic(b5.X + 20, b5.Y + 20);
    EXPECT_FALSE(m.partida.Toma());
    EXPECT_TRUE(m.sonidos.empty()) << "a refused button is silent";

    AguardaJugada(m);
    m.e.Config.TipoJugador[1] = Persona;
    // One pixel away from the earlier position, so that the pointer really moves and its shape is
    // worked out in the new state.
    m.Mueve(b5.X + 21, b5.Y + 20);
    EXPECT_NE(b5.PunteroAhora().Imagen, nullptr) << "the pointing hand again";
    m.Clic(b5.X + 20, b5.Y + 20);
    EXPECT_EQ(m.partida.Toma(), Orden::DelTutor()) << "the move wait shows the hand";
    // The one sound comes from the accepted click; the refused one before it added nothing to the
    // list.
    EXPECT_EQ(m.sonidos, (std::vector<int>{1}));

    const Control& b3 = m.ControlLlamado("Pic_Boton(3)");
    m.Mueve(b3.X + 20, b3.Y + 20);
    EXPECT_EQ(b3.PunteroAhora().Sistema, PunteroSistema::Prohibido) << "a person's move is awaited";
}

TEST(VentanaMesa, NadieActivoNoEmpiezaPartida) {
    MesaPrueba m;
    // Entry 0 belongs to no player; the other four are all inactive, so there is nobody to start a
    // game with.
    m.e.Config.EstadoJugador = {0, Inactivo, Inactivo, Inactivo, Inactivo};
    bool contestado = false;
    // Runs whenever the screen has no more events, so the flag keeps it from sending Enter again
    // after the message has gone.
    m.pantalla.AlVaciarse = [&] {  // acknowledges the message, once
        if (!contestado) m.pantalla.Tecla(13);
        contestado = true;
    };
    m.mandos->Ejecuta(Comando::NuevaPartida);
    // Runs until the table is the top window again, which means that the message has closed.
    Corre(m.escritorio, [&] { return m.escritorio.Cima() == m.mesa.get(); });
    EXPECT_FALSE(m.mandos->TomaNuevaPartida());
    EXPECT_TRUE(contestado) << "a message was shown";
    EXPECT_FALSE(m.mesa->EstadoBoton[2]) << "drawn up again";
}

TEST(VentanaMesa, F1AbreElTemaDelControlConElFoco) {
    MesaPrueba m;
    std::vector<int> temas;
    m.mesa->AbreAyuda = [&](int t) { temas.push_back(t); };
    auto f1 = [&] {
        m.pantalla.Especial(TeclaEspecial::F1);
        m.escritorio.Atiende(0);
    };
    f1();
    const Control& lista = m.ControlLlamado("Lis_Grabadora");
    const Control& panel = m.ControlLlamado("Pic_Botones");
    const Control& grabadora = m.ControlLlamado("Pic_Grabadora");
    // The panel and the list must be showing before they can be clicked to receive the focus.
    m.mesa->MuestraPanelYLista(true);
    m.Clic(lista.X + 5, lista.Y + 5);
    f1();
    m.Clic(panel.X + 2, panel.Y + 2);
    f1();
    m.Clic(grabadora.X + 1, grabadora.Y + 1);
    f1();
    m.Clic(100, 100);
    f1();
    // In order: before any click, the list, the button panel, the recorder, and the board. The
    // board gives the same topic as no click at all, which shows that clicking it takes the focus
    // away from the recorder.
    EXPECT_EQ(temas, (std::vector<int>{1110, 1230, 1210, 1220, 1110}));
}

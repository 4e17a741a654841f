/*
 * Checks that a game left half way is stored in the settings file and can be resumed from it.
 * PartidaTrasRegistros supplies played games and PartidaPequena a tiny one made by hand; both are
 * written as text, perhaps altered, and read back through Lectura. The count shifts by one on the
 * way: the writer stores the completed moves, loading leaves the state at the last of them, and
 * ComienzaPasada moves on to the next. A stored game whose board, counts and records disagree is
 * dropped as a whole, while the settings are kept.
 */
#include <functional>

#include <gtest/gtest.h>

#include "Ayudas.h"
#include "Textos.h"
#include "core/Bucle.h"
#include "core/Registro.h"
#include "files/CargaConfiguracion.h"
#include "files/CarpetaTrabajo.h"
#include "files/Configuracion.h"

namespace parchis {
namespace {

using namespace prueba;

// Takes its argument by value, so the text is made from a copy and the caller's state can be
// compared afterwards.
std::string TextoDe(ParGbl e) { return TextoConfiguracion(e); }

TEST(PartidaAplazada, DoceJugadasCompletadas) {
    ParGbl partida = PartidaTrasRegistros(12);
    ASSERT_TRUE(partida.Turno.PartidaEnCurso);
    // Twelve moves are complete and the thirteenth is being made.
    ASSERT_EQ(partida.Turno.NumJugada, 13);
    const std::string texto = TextoDe(partida);
    const auto lineas = Lineas(texto);
    ASSERT_EQ(lineas.size(), 6u + 12u);
    // A game in progress is stored as -1, followed by the 12 completed moves and not the 13 in
    // memory.
    EXPECT_EQ(lineas[5].substr(0, 6), "-1,12,");
    // Two characters more than the 16 that LineaRegistro gives.
    for (size_t i = 6; i < lineas.size(); ++i) EXPECT_EQ(lineas[i].size(), 18u) << lineas[i];
    // 100 squares of six characters, plus the two quotes.
    EXPECT_EQ(lineas[4].size(), 602u);

    Lectura l(texto);
    EXPECT_EQ(l.Error, 0);
    EXPECT_TRUE(l.Ui.Mensajes.empty());
    const ParGbl& e = l.Estado;
    EXPECT_TRUE(e.Turno.PartidaEnCurso);
    EXPECT_EQ(e.Turno.NumJugada, 12);
    EXPECT_EQ(e.Turno.JugadorActual, partida.Turno.JugadorActual);
    EXPECT_TRUE(e.Turno.RepiteTurno);
    EXPECT_TRUE(e.Turno.TiraDado);
    EXPECT_EQ(e.Tablero.Casilla, partida.Tablero.Casilla);
    EXPECT_EQ(e.Tablero.Ocupada, OcupacionDe(e.Tablero));  // the rules' sets follow the board read
    EXPECT_NE(e.Tablero.Ocupada, Ocupacion{});
    EXPECT_EQ(e.Tablero.PosicionFicha, partida.Tablero.PosicionFicha);
    EXPECT_EQ(e.Tablero.FichasEnEspera, partida.Tablero.FichasEnEspera);
    EXPECT_EQ(e.Tablero.FichasEnMeta, partida.Tablero.FichasEnMeta);
    EXPECT_EQ(e.Config, partida.Config);
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(e.Historial.Jugadas[i], partida.Historial.Jugadas[i]) << i;
    // The opening line and one line for each stored move, as if the game had just been played.
    ASSERT_EQ(l.Ui.Lineas.size(), 13u);
    EXPECT_EQ(l.Ui.Lineas[0], "Inicio de partida");
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(l.Ui.Lineas[i], LineaJugada(partida.Historial.Jugadas[i], i));

    // Continued and left again at once: the same bytes.
    ComienzaPasada(l.J);
    EXPECT_EQ(l.Estado.Turno.JugadorActual, partida.Turno.JugadorActual);
    // The writer stores one less than NumJugada, so equal bytes also prove that ComienzaPasada
    // took the count from 12 back to 13.
    EXPECT_EQ(TextoConfiguracion(l.Estado), texto);
}

TEST(PartidaAplazada, PorElFicheroYDeVuelta) {
    CarpetaTemporal c;
    ParGbl partida = PartidaTrasRegistros(30, 7);
    ASSERT_TRUE(GrabaConfiguracion(partida, c / FicheroConfiguracion));
    const std::string bytes = LeeBytes(c / FicheroConfiguracion);
    ParGbl e;
    InterfazGrabada ui;
    Aleatorio azar(1);
    Juego j{e, ui, azar};
    EXPECT_EQ(CargaConfiguracion(j, LeeConfiguracion(c / FicheroConfiguracion, j.Estado)), 0);
    EXPECT_TRUE(e.Turno.PartidaEnCurso);
    EXPECT_EQ(e.Turno.NumJugada, 30);
    // Needed before saving: loading stops at record 30, and writing that state directly would
    // store only 29 moves.
    ComienzaPasada(j);
    ASSERT_TRUE(GrabaConfiguracion(e, c / FicheroConfiguracion));
    EXPECT_EQ(LeeBytes(c / FicheroConfiguracion), bytes);
}

TEST(PartidaAplazada, SinPartidaLasLineasDeJugadaSeIgnoran) {
    ParGbl partida = PartidaTrasRegistros(12);
    partida.Turno.PartidaEnCurso = false;
    const std::string texto = TextoDe(partida);
    EXPECT_EQ(Lineas(texto).size(), 6u + 12u);
    // Without a game the count is written as it stands, 13, with nothing taken off.
    EXPECT_EQ(Lineas(texto)[5].substr(0, 5), "0,13,");
    Lectura l(texto);
    EXPECT_FALSE(l.Estado.Turno.PartidaEnCurso);
    EXPECT_EQ(l.Estado.Turno.NumJugada, 13);
    // The record lines are in the text but do not reach the history.
    EXPECT_EQ(l.Estado.Historial.Jugadas[1], RegistroJugada{});
    EXPECT_EQ(l.Ui.Lineas, std::vector<std::string>{"Inicio de partida"});
}

// A short game made by hand: Amarillo's piece 1 left to square 5, Azul
// passed, and `actual` is to play next.
ParGbl PartidaPequena(int actual, int seisesUltima = 0) {
    ParGbl e;
    PonValoresPorDefecto(e);
    e.Config.NombreJugador[1] = "Ana";
    e.Config.VelocidadJuego = 77;
    // Starts from an empty board, so the only piece out is the one placed below.
    VaciaTablero(e.Tablero);
    // The same piece is noted in four places that must agree: its position, the waiting count (4 -
    // 1 = 3), the code on the square, which is ten times the player plus the piece (11), and the
    // record that takes it from 0 to 5. The incoherent cases below break this agreement.
    e.Tablero.PosicionFicha[1][1] = 5;
    e.Tablero.FichasEnEspera[1] = 3;
    e.Tablero.Casilla[5][1] = 11;
    e.Historial.Jugadas[1] = {1, 0, 5, 5, 1, 0, 5, 0, false, 0, true};
    e.Historial.Jugadas[2] = {2, 0, 3, 3, 0, 0, 0, seisesUltima, false, 0, true};
    e.Turno.NumJugada = 3;
    e.Turno.PartidaEnCurso = true;
    e.Turno.JugadorActual = actual;
    return e;
}

TEST(PartidaAplazada, PartidaPequenaEsCoherente) {
    Lectura l(TextoDe(PartidaPequena(3)));
    EXPECT_TRUE(l.Ui.Mensajes.empty());
    EXPECT_TRUE(l.Estado.Turno.PartidaEnCurso);
    EXPECT_EQ(l.Estado.Turno.NumJugada, 2);
    EXPECT_EQ(l.Ui.Lineas, (std::vector<std::string>{"Inicio de partida", "  1 Ama. cuenta 5", "  2 Azul pasa"}));
}

TEST(PartidaAplazada, SeisesDosSoloSiLaPenultimaJugadaEsDelJugadorActual) {
    struct Caso {
        int Actual, Seises;
    };
    // Record NumJugada - 1 (record 1 of 2) is Amarillo's.
    for (const Caso& c : {Caso{1, 2}, Caso{2, 0}, Caso{3, 0}}) {
        const std::string texto = TextoDe(PartidaPequena(c.Actual, 2));
        // The 2 is present in the file for all three players, so any reset seen below is done by
        // the reader.
        ASSERT_NE(Lineas(texto)[5].find(",#TRUE#,2,"), std::string::npos);
        Lectura l(texto);
        EXPECT_TRUE(l.Estado.Turno.PartidaEnCurso);
        EXPECT_EQ(l.Estado.Turno.Seises, c.Seises) << c.Actual;
    }
    Lectura uno(TextoDe(PartidaPequena(2, 1)));
    EXPECT_EQ(uno.Estado.Turno.Seises, 1);  // only a 2 is reset
}

TEST(PartidaAplazada, PartidaIncoherenteSeAvisaUnaVezYSeDescarta) {
    struct Caso {
        const char* Nombre;
        // Cambia alters the state before it is written. Texto alters the finished text, for values
        // the writer would not produce by itself, and returns it unchanged by default.
        std::function<void(ParGbl&)> Cambia;
        std::function<std::string(const std::string&)> Texto = [](const std::string& t) { return t; };
    };
    const auto enLinea6 = [](size_t campo, const std::string& valor) {
        return [=](const std::string& t) {
            auto l = Lineas(t);
            std::string& s = l[5];
            size_t i = 0;
            for (size_t k = 0; k < campo; ++k) i = s.find(',', i) + 1;
            s.replace(i, s.find(',', i) - i, valor);
            return Une(l);
        };
    };
    // Each row starts from the coherent small game and spoils it in one way. For instance,
    // "cuentas" leaves four pieces waiting with a fifth on the board, and "mas jugadas que lineas"
    // announces five moves when only two records follow.
    const Caso casos[] = {
        {"cuentas", [](ParGbl& e) { e.Tablero.FichasEnEspera[1] = 4; }},
        {"meta", [](ParGbl& e) { e.Tablero.FichasEnMeta[3] = 1; }},
        {"codigo sin ficha", [](ParGbl& e) { e.Tablero.Casilla[5][1] = 15; }},
        {"codigo sin jugador", [](ParGbl& e) { e.Tablero.Casilla[5][1] = 57; }},
        {"codigo negativo", [](ParGbl& e) { e.Tablero.Casilla[5][1] = -1; }},
        {"fuera del camino",
         [](ParGbl& e) {
             e.Tablero.PosicionFicha[1][1] = 2;  // before Amarillo's exit
             e.Tablero.Casilla[5][1] = 0;
             e.Tablero.Casilla[2][1] = 11;
             // The record is moved along with the piece, so that position, board and history agree
             // and only the square itself is wrong.
             e.Historial.Jugadas[1].Hasta = 2;
         }},
        {"pasillo ajeno",
         [](ParGbl& e) {
             e.Tablero.PosicionFicha[1][1] = 80;
             e.Tablero.Casilla[5][1] = 0;
             e.Tablero.Casilla[80][1] = 11;
             // Again the history follows the piece, leaving the square as the only thing to object
             // to.
             e.Historial.Jugadas[1].Hasta = 80;
         }},
        {"dos veces", [](ParGbl& e) { e.Tablero.Casilla[5][2] = 11; }},
        {"dos veces en casillas distintas", [](ParGbl& e) { e.Tablero.Casilla[6][1] = 11; }},
        {"sin apuntar", [](ParGbl& e) { e.Tablero.Casilla[5][1] = 0; }},
        {"hueco", [](ParGbl& e) { e.Tablero.Casilla[5][1] = 0, e.Tablero.Casilla[5][2] = 11; }},
        {"en la meta del tablero",
         [](ParGbl& e) {
             e.Tablero.Casilla[76][1] = 12;
             e.Tablero.PosicionFicha[1][2] = 76;
             // Two waiting, one on square 5 and one home still make four, so the totals are not
             // what gives this case away.
             e.Tablero.FichasEnEspera[1] = 2;
             e.Tablero.FichasEnMeta[1] = 1;
         }},
        {"tres fichas",
         [](ParGbl& e) {
             // The new pieces get matching positions and waiting counts, so the count check has
             // nothing to find.
             e.Tablero.Casilla[5][2] = 21;
             e.Tablero.Casilla[5][3] = 31;
             e.Tablero.PosicionFicha[2][1] = 5;
             e.Tablero.PosicionFicha[3][1] = 5;
             e.Tablero.FichasEnEspera[2] = 3;
             e.Tablero.FichasEnEspera[3] = 3;
         }},
        {"jugada que no lleva a la posicion", [](ParGbl& e) { e.Historial.Jugadas[1].Desde = 22; }},
        {"jugada que no parte de la espera", [](ParGbl& e) { e.Historial.Jugadas[1].Hasta = 6; }},
        {"dado fuera de rango", [](ParGbl& e) { e.Historial.Jugadas[2].Dado = 9; }},
        {"jugador cero", [](ParGbl& e) { e.Historial.Jugadas[2].Jugador = 0; }},
        {"jugador actual inactivo", [](ParGbl& e) { e.Config.EstadoJugador[3] = 2; }},
        {"jugador actual cero", [](ParGbl& e) { e.Turno.JugadorActual = 0; }},
        {"jugador actual siete", [](ParGbl& e) { e.Turno.JugadorActual = 7; }},
        {"mas jugadas que lineas", [](ParGbl&) {}, enLinea6(1, "5")},
        {"cuenta al limite", [](ParGbl&) {}, enLinea6(1, "32767")},
        {"seises fuera de rango", [](ParGbl&) {}, enLinea6(4, "3")},
    };
    for (const Caso& c : casos) {
        ParGbl e = PartidaPequena(3);
        c.Cambia(e);
        Lectura l(c.Texto(TextoDe(e)));
        // One message even when a change breaks several checks at once.
        ASSERT_EQ(l.Ui.Mensajes.size(), 1u) << c.Nombre;
        EXPECT_EQ(l.Ui.Mensajes[0].Titulo, TituloErrorCarga);
        EXPECT_EQ(l.Ui.Mensajes[0].Texto, TextoPartidaIncoherente);
        EXPECT_EQ(l.Ui.Mensajes[0].Lineas, 3);
        EXPECT_EQ(l.Ui.Mensajes[0].Botones, 1);
        const ParGbl& r = l.Estado;
        EXPECT_FALSE(r.Turno.PartidaEnCurso) << c.Nombre;
        // Not only the flag is cleared: count, squares, positions and waiting pieces return to
        // those of a new ParGbl, so nothing of the dropped game remains.
        EXPECT_EQ(r.Turno.NumJugada, 0) << c.Nombre;
        EXPECT_EQ(r.Tablero.Casilla, ParGbl{}.Tablero.Casilla) << c.Nombre;
        EXPECT_EQ(r.Tablero.PosicionFicha, ParGbl{}.Tablero.PosicionFicha) << c.Nombre;
        EXPECT_EQ(r.Tablero.FichasEnEspera, ParGbl{}.Tablero.FichasEnEspera) << c.Nombre;
        // The settings that read well are kept.
        EXPECT_EQ(r.Config.NombreJugador[1], "Ana") << c.Nombre;
        EXPECT_EQ(r.Config.VelocidadJuego, 77) << c.Nombre;
        // The stored moves are not listed, not even those whose own records are well formed.
        EXPECT_EQ(l.Ui.Lineas, std::vector<std::string>{"Inicio de partida"}) << c.Nombre;
    }
}

TEST(PartidaAplazada, SinPartidaLosValoresFueraDeTablaSeBorran) {
    ParGbl e = PartidaPequena(3);
    e.Turno.PartidaEnCurso = false;
    // Without a game there is no coherence check, but these numbers would still be outside their
    // tables: no square 500, no nine waiting pieces, no piece 99, no player 12. Each is set to
    // zero by itself and without a message.
    e.Tablero.PosicionFicha[2][3] = 500;
    e.Tablero.FichasEnEspera[4] = 9;
    e.Tablero.Casilla[9][1] = 99;
    e.Turno.JugadorActual = 12;
    Lectura l(TextoDe(e));
    EXPECT_TRUE(l.Ui.Mensajes.empty());
    EXPECT_EQ(l.Estado.Tablero.PosicionFicha[2][3], 0);
    EXPECT_EQ(l.Estado.Tablero.FichasEnEspera[4], 0);
    EXPECT_EQ(l.Estado.Tablero.Casilla[9][1], 0);
    EXPECT_EQ(l.Estado.Turno.JugadorActual, 0);
    EXPECT_EQ(l.Estado.Tablero.Casilla[5][1], 11);  // values in their tables stay
    // The occupancy sets are worked out from the board after the clearing, so the erased 99 leaves
    // no trace in them.
    EXPECT_EQ(l.Estado.Tablero.Ocupada, OcupacionDe(l.Estado.Tablero));
    EXPECT_EQ(l.Estado.Tablero.FichasEnEspera[1], 3);
}

}  // namespace
}  // namespace parchis

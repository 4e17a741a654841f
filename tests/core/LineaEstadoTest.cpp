// The status line: a table of waits and of the records before them, and
// whole games where every capture, goal bonus and pass the records hold is
// told at the next roll.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/Comienzo.h"
#include "core/Directo.h"
#include "core/Juego.h"
#include "core/LineaEstado.h"
#include "tests/core/Fixture.h"
#include "tests/InterfazGrabada.h"

using namespace parchis;
using namespace parchis::prueba;

namespace {

// Cuenta starts equal to the die, so a bonus record has to be patched afterwards: the table passes
// a die of 0 and then sets Cuenta to 10 or 20.
RegistroJugada Movida(int jugador, int dado, int ficha, int desde, int hasta, int seises = 0) {
    RegistroJugada r;
    r.Jugador = jugador, r.Dado = dado, r.Cuenta = dado, r.Ficha = ficha, r.Desde = desde, r.Hasta = hasta;
    r.Seises = seises;
    return r;
}
// The second record of a capture, which follows the captor's own move. Jugador is the owner of the
// captured piece and JugadorTurno the captor, so the two names must not be swapped when the
// sentence is built.
RegistroJugada Vuelta(int capturado, int captor, int ficha, int desde) {
    RegistroJugada r;
    r.Jugador = capturado, r.JugadorTurno = captor, r.Ficha = ficha, r.Desde = desde, r.Captura = 1;
    return r;
}

struct Caso {
    const char* Nombre;
    Espera::Tipo Que;
    int Unidades;
    int Jugador;
    int Tipo;                              // the player's TipoJugador
    std::vector<RegistroJugada> Antes;     // records 1.. before the current one
    // False while a bonus is still to be counted; Cuenta then holds that bonus.
    bool TiraDado = true;
    int Cuenta = 0;
    bool Piensa = false;
    const char* Aguardado;                 // nullptr: the line stays as it is
    const char* Sucedido = "";
};

// The event must be found past the bonus move. In captura_contada Rojo goes from 40 to 44, Verde's
// piece leaves 44, and Rojo counts 20 from 44 to 64: the last record is an ordinary move, yet the
// capture is told. Seises separates two records that otherwise look alike: a 6 without a piece is
// a plain pass when it is 1 and the third six when it is 0.
const Caso Casos[] = {
    {"persona_tira", Espera::Tipo::Tirada, 1, 2, Persona, {}, true, 0, false,
     "Tira Azul: pulse en el tablero o una tecla"},
    {"ordenador_con_pausa", Espera::Tipo::Tirada, 1, 4, Computadora, {}, true, 0, false, "Pulse para que tire Verde"},
    {"maestro_con_pausa", Espera::Tipo::Tirada, 1, 4, Maestro, {}, true, 0, false, "Pulse para que tire Verde"},
    {"sin_pausa", Espera::Tipo::Tirada, 0, 1, Computadora, {}, true, 0, false, "Tira Amarillo"},
    {"elige", Espera::Tipo::Jugada, 0, 3, Persona, {}, true, 5, false, "Rojo: elija una ficha de mano verde"},
    {"piensa", Espera::Tipo::Sondeo, 10, 3, Maestro, {}, true, 5, true, "Piensa el Maestro…"},
    {"sondeo_corto", Espera::Tipo::Sondeo, 10, 3, Maestro, {}, true, 5, false, nullptr},
    {"mensaje", Espera::Tipo::Mensaje, 0, 1, Persona, {}, true, 5, false, nullptr},
    {"eventos", Espera::Tipo::Eventos, 0, 1, Persona, {}, true, 5, false, nullptr},
    {"automatico", Espera::Tipo::Automatico, 3, 1, Persona, {}, true, 0, false, nullptr},
    {"juega", Espera::Tipo::Retardo, 80, 1, Computadora, {}, true, 4, false, "Juega Amarillo"},
    // The bonus of a capture, before it is counted and once counted.
    {"captura_por_contar", Espera::Tipo::Jugada, 0, 3, Persona, {Movida(3, 4, 1, 40, 44), Vuelta(4, 3, 2, 44)}, false,
     20, false, "Rojo: elija una ficha de mano verde", "Rojo se come una ficha de Verde: cuenta 20"},
    {"captura_contada", Espera::Tipo::Tirada, 1, 4, Computadora,
     {Movida(3, 4, 1, 40, 44), Vuelta(4, 3, 2, 44), [] { auto r = Movida(3, 0, 1, 44, 64); r.Cuenta = 20; return r; }()},
     true, 0, false, "Pulse para que tire Verde", "Rojo se come una ficha de Verde: cuenta 20"},
    {"meta_por_contar", Espera::Tipo::Jugada, 0, 1, Persona, {Movida(1, 3, 1, 73, 76)}, false, 10, false,
     "Amarillo: elija una ficha de mano verde", "Ficha en la meta: cuenta 10"},
    {"meta_contada", Espera::Tipo::Tirada, 1, 2, Persona,
     {Movida(1, 3, 1, 73, 76), [] { auto r = Movida(1, 0, 2, 20, 30); r.Cuenta = 10; return r; }()}, true, 0, false,
     "Tira Azul: pulse en el tablero o una tecla", "Ficha en la meta: cuenta 10"},
    {"no_puede", Espera::Tipo::Tirada, 1, 2, Persona, {Movida(1, 3, 0, 0, 0)}, true, 0, false,
     "Tira Azul: pulse en el tablero o una tecla", "Amarillo no puede mover"},
    {"no_puede_con_un_seis", Espera::Tipo::Tirada, 1, 1, Persona, {Movida(1, 6, 0, 0, 0, 1)}, true, 0, false,
     "Tira Amarillo: pulse en el tablero o una tecla", "Amarillo no puede mover"},
    {"tres_seises", Espera::Tipo::Tirada, 1, 2, Persona, {Movida(1, 6, 2, 30, 0)}, true, 0, false,
     "Tira Azul: pulse en el tablero o una tecla", "Tres seises: la ficha vuelve a casa"},
    {"tres_seises_sin_ficha", Espera::Tipo::Tirada, 1, 2, Persona, {Movida(1, 6, 0, 0, 0)}, true, 0, false,
     "Tira Azul: pulse en el tablero o una tecla", "Tres seises: ninguna ficha vuelve a casa"},
    {"una_jugada_cualquiera", Espera::Tipo::Tirada, 1, 2, Persona, {Movida(1, 4, 2, 30, 34)}, true, 0, false,
     "Tira Azul: pulse en el tablero o una tecla", ""},
    {"desplazamiento", Espera::Tipo::Tirada, 1, 2, Persona,
     {[] { auto r = Movida(1, 0, 0, 30, 0); r.Manual = true; return r; }()}, true, 0, false,
     "Tira Azul: pulse en el tablero o una tecla", ""},
};

class LineaEstadoTabla : public testing::TestWithParam<Caso> {};

}  // namespace

TEST_P(LineaEstadoTabla, TextoDeCadaEsperaYSuceso) {
    const Caso& k = GetParam();
    ParGbl e = TableroNuevo();
    e.Turno.PartidaEnCurso = true;
    e.Turno.JugadorActual = k.Jugador;
    e.Config.TipoJugador[k.Jugador] = k.Tipo;
    e.Turno.TiraDado = k.TiraDado;
    e.Turno.Cuenta = k.Cuenta;
    e.Turno.Dado = k.Cuenta;
    // Records count from 1. With two records before the wait they fill entries 1 and 2, and
    // NumJugada becomes 3, the one about to be made.
    for (std::size_t i = 0; i < k.Antes.size(); ++i) e.Historial.Jugadas[i + 1] = k.Antes[i];
    e.Turno.NumJugada = static_cast<int>(k.Antes.size()) + 1;
    const auto t = LineaEstado(e, Espera{k.Que, k.Unidades, nullptr}, k.Piensa);
    if (!k.Aguardado) {
        // The message reads the text only when the expectation fails, that is, when there is a
        // text to read; an empty optional is not dereferenced.
        EXPECT_FALSE(t.has_value()) << (*t)[0];
        return;
    }
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ((*t)[0], k.Aguardado);
    EXPECT_EQ((*t)[1], k.Sucedido);
}

// The case names become part of the test names, so they must be unique and hold just ASCII
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, LineaEstadoTabla, testing::ValuesIn(Casos),
                         [](const auto& i) { return std::string(i.param.Nombre); });

TEST(LineaEstado, SinPartidaYConLaGrabadora) {
    ParGbl e = TableroNuevo();
    auto t = LineaEstado(e, Espera{}, false);
    ASSERT_TRUE(t);
    // Without a game the answer is two empty texts, which differs from no answer at all: the first
    // blanks the line, the second leaves it as it is.
    EXPECT_EQ(*t, (LineasEstado{"", ""}));
    e.Turno.PartidaEnCurso = true;
    // The same roll wait would otherwise ask the player to roll; the recorder's notice takes its
    // place.
    e.Grabadora.GrabadoraEncendida = true;
    t = LineaEstado(e, Espera{Espera::Tipo::Tirada, 1, nullptr}, false);
    ASSERT_TRUE(t);
    EXPECT_EQ((*t)[0], "Grabadora encendida: apáguela para seguir la partida");
}

// Names lose the spaces around them, and a name made of spaces gives way to the colour: player 3
// appears as Ana and player 4 as Verde. Both lines are checked, since each one puts names in.
TEST(LineaEstado, NombresDeLosJugadores) {
    ParGbl e = TableroNuevo();
    e.Turno.PartidaEnCurso = true;
    e.Config.NombreJugador[3] = "  Ana  ";
    e.Config.NombreJugador[4] = "   ";
    e.Historial.Jugadas[1] = Movida(3, 4, 1, 40, 44);
    e.Historial.Jugadas[2] = Vuelta(4, 3, 2, 44);
    e.Turno.NumJugada = 3;
    e.Turno.JugadorActual = 3;
    e.Turno.TiraDado = false;
    e.Turno.Cuenta = 20;
    const auto t = LineaEstado(e, Espera{Espera::Tipo::Jugada, 0, nullptr}, false);
    ASSERT_TRUE(t);
    EXPECT_EQ((*t)[0], "Ana: elija una ficha de mano verde");
    EXPECT_EQ((*t)[1], "Ana se come una ficha de Verde: cuenta 20");
}

namespace {

// Whole games with the pause between moves on and a person choosing: the
// lines at every order the loop waits for, by the record about to be made.
struct Lineas : InterfazGrabada {
    // Keyed by the number of the record about to be made, so the lines under n + 1 were shown when
    // record n was the latest. A record can have several waits, hence the list.
    std::map<int, std::vector<LineasEstado>> Vistas;
    std::map<int, RegistroJugada> Registros;
    void JugadaEjecutada(const ParGbl& e) override {
        // NumJugada still points at the record just made here, so both maps share one numbering.
        // The copy lets the test go through the records after the game.
        Registros[e.Turno.NumJugada] = e.Historial.Jugadas[e.Turno.NumJugada];
        InterfazGrabada::JugadaEjecutada(e);
    }
    std::optional<Orden> Ordena(ParGbl& e, const Espera& w) override {
        // The line is taken before the base class answers the wait, while the state is still the
        // one a player would see. Waits that leave the line unchanged add nothing.
        if (auto t = LineaEstado(e, w, false)) Vistas[e.Turno.NumJugada].push_back(*t);
        return InterfazGrabada::Ordena(e, w);
    }
};

// Looks with find because the map is const and a missing record must count as not seen.
bool Visto(const Lineas& ui, int n, const std::string& sucedido) {
    auto it = ui.Vistas.find(n);
    if (it == ui.Vistas.end()) return false;
    for (const LineasEstado& t : it->second)
        if (t[1] == sucedido) return true;
    return false;
}

}  // namespace

TEST(LineaEstado, PartidasEnterasCuentanCadaSuceso) {
    int capturas = 0, pasos = 0;
    for (uint64_t semilla = 1; semilla <= 6; ++semilla) {
        ParGbl e = TableroNuevo();
        e.Config.TipoJugador[1] = Persona;
        e.AplicaAjustes();
        Lineas ui;
        Aleatorio azar(semilla);
        Juego j{e, ui, azar};
        Corre(j, EmpiezaPartida(j));
        const int total = static_cast<int>(ui.Registros.size());
        ASSERT_GT(total, 50);
        // As many records as the highest number means the numbering has no gaps, so the lookups by
        // n below find real records instead of adding empty ones.
        ASSERT_EQ(ui.Registros.rbegin()->first, total);
        // Stopping at n + 2 < total keeps both records looked at after n inside the game.
        for (int n = 2; n + 2 < total; ++n) {
            const RegistroJugada& r = ui.Registros[n];
            const RegistroJugada& sig = ui.Registros[n + 1];
            // The second name has a use just for capture records, where JugadorTurno is the
            // captor.
            const std::string a = NombreColor[r.Jugador], b = NombreColor[r.JugadorTurno];
            // A bonus that captures or reaches the goal again is followed by the new bonus's words.
            const bool otroPremio = ui.Registros[n + 2].Captura != 0 || sig.Hasta == CasillaMeta[sig.Jugador];
            // Takes captures whose bonus was really moved: the next record counts 20 with a piece.
            // If no piece could use the 20, or the bonus earned another one, the words may differ
            // and the case is left out.
            if (r.Captura == 1 && sig.Cuenta == 20 && sig.Ficha != 0 && !otroPremio) {
                ++capturas;
                // Told while the bonus is counted by a person, or at the next roll.
                const std::string t = b + " se come una ficha de " + a + ": cuenta 20";
                // If a person counts the 20, the sentence shows while record n + 1 is awaited; if
                // a computer player does, it first shows at the roll before n + 2.
                EXPECT_TRUE(Visto(ui, n + 1, t) || Visto(ui, n + 2, t)) << "semilla " << semilla << ", jugada " << n;
            }
            // A record without a piece is a pass, except a manual shift and a third six that sends
            // nobody home, which is a 6 with Seises at 0. A first or second six that cannot be
            // moved still counts as a pass.
            if (r.Ficha == 0 && !r.Manual && !(r.Dado == 6 && r.Seises == 0)) {
                ++pasos;
                EXPECT_TRUE(Visto(ui, n + 1, a + " no puede mover")) << "semilla " << semilla << ", jugada " << n;
            }
        }
    }
    // The checks above run under conditions, so without these totals the test would pass even if
    // no game held a capture or a pass.
    EXPECT_GT(capturas, 5);
    EXPECT_GT(pasos, 0);
}

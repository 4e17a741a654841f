#include <gtest/gtest.h>

#include <filesystem>

#include "app/BuclePrograma.h"
#include "core/Bucle.h"
#include "core/Comienzo.h"
#include "core/Directo.h"
#include "core/Fin.h"
#include "core/InterfazAutomatica.h"
#include "core/Turnos.h"
#include "files/CargaConfiguracion.h"
#include "files/Configuracion.h"
#include "files/Historico.h"
#include "tests/ui/FixtureMesa.h"
#include "ui/InterfazMesa.h"
#include "ui/Mensajes.h"

using namespace parchis;
using namespace parchis::prueba;

namespace {

class SalidaEnPartida : public ::testing::TestWithParam<int> {};

}  // namespace

// The end of the program asked for in the middle of a game of four computer
// players: the settings are written once, at a point where the stored game
// can be continued, whether or not the loop waits for rolls by itself.
TEST_P(SalidaEnPartida, LaPartidaGuardadaSePuedeContinuar) {
    MesaPrueba m;
    ParGbl& e = m.e;
    e.Config.PausaEntreJugadas = GetParam();
    InterfazMesa ui(*m.mesa, std::filesystem::temp_directory_path() / "parchis-salida-test.his");
    Aleatorio azar(11);
    Juego j{e, ui, azar};
    m.pantalla.AlVaciarse = [&] {
        // Rolls happen by themselves (pause off) or by a key (pause on).
        const Espera& w = m.Ctx.Esperando();
        if (w.Que == Espera::Tipo::Tirada && w.Unidades != 0 && !m.Ctx.Partida->TieneOrden() &&
            !m.escritorio.SalidaPedida())
            m.pantalla.Tecla(' ');
        if (e.Turno.NumJugada == 30) m.escritorio.PideSalida();
    };
    std::string guardado;
    int escrituras = 0;
    PreparaPartida(j);
    e.Turno.PartidaEnCurso = true;
    e.Turno.JugadorActual = 1;
    JugadorAnterior(e.Turno, e.Config);
    e.Turno.NumJugada = 0;
    BuclePrograma bucle(m.Ctx, j);
    bucle.Arranca(BuclePartida(j));
    bucle.Ejecuta([&] {
        ++escrituras;
        guardado = TextoConfiguracion(e);
    });

    ASSERT_EQ(escrituras, 1);
    EXPECT_FALSE(e.Turno.PartidaEnCurso) << "abandoned once written";
    ParGbl leido;
    InterfazAutomatica muda;
    Aleatorio otro(1);
    Juego lectura{leido, muda, otro};
    EXPECT_EQ(CargaConfiguracion(lectura, LeeConfiguracionDeTexto(guardado, lectura.Estado)), 0);
    EXPECT_TRUE(leido.Turno.PartidaEnCurso) << "the postponed game survived the reading";
    EXPECT_GE(leido.Turno.NumJugada, 30);
}

INSTANTIATE_TEST_SUITE_P(Pausa, SalidaEnPartida, ::testing::Values(Encendido, Apagado));

namespace {

class SalidaEnElFinal : public ::testing::TestWithParam<const char*> {};

// A game whose player 2 has just brought home the last piece.
void GanaElJugador2(ParGbl& e) {
    VaciaTablero(e.Tablero);
    e.Turno.PartidaEnCurso = true;
    e.Turno.JugadorActual = 2;
    e.Turno.NumJugada = 1;
    e.Tablero.FichasEnEspera[2] = 0;
    e.Tablero.FichasEnMeta[2] = NumFichas;
}

}  // namespace

// The end of the program (the window closed) while a message of the end of
// a game is up: the game the player finished goes into the history, once,
// and the program is told that the game has ended.
TEST_P(SalidaEnElFinal, LaPartidaTerminadaVaAlHistorico) {
    const std::string titulo = GetParam();
    MesaPrueba m;
    ParGbl& e = m.e;
    const std::filesystem::path his =
        std::filesystem::temp_directory_path() / ("parchis-salida-final-" + std::to_string(::getpid()) + ".his");
    std::filesystem::remove(his);
    InterfazMesa ui(*m.mesa, his);
    int terminadas = 0;
    ui.AlTerminarPartida = [&] { ++terminadas; };
    Aleatorio azar(3);
    Juego j{e, ui, azar};
    GanaElJugador2(e);
    bool cerrada = false;
    m.pantalla.AlVaciarse = [&] {
        const auto* d = dynamic_cast<const Mensajes*>(m.escritorio.Cima());
        if (cerrada || !d) return;
        if (d->Titulo != titulo) {
            m.pantalla.Tecla(' ');  // the final message acknowledged
            return;
        }
        m.pantalla.Cierra();
        cerrada = true;
    };
    BuclePrograma bucle(m.Ctx, j);
    bucle.Arranca(FinPartida(j));
    int escrituras = 0;
    bucle.Ejecuta([&] { ++escrituras; });

    EXPECT_TRUE(cerrada) << titulo << " never showed";
    EXPECT_EQ(escrituras, 1);
    EXPECT_EQ(terminadas, 1);
    EXPECT_FALSE(e.Turno.PartidaEnCurso);
    const std::vector<std::string> registros = LeeHistorico(his);
    ASSERT_EQ(registros.size(), 1u);
    EXPECT_EQ(InterpretaRegistro(registros[0]).Ganador, e.Config.NombreJugador[2]);
    std::filesystem::remove(his);
}

INSTANTIATE_TEST_SUITE_P(Mensajes, SalidaEnElFinal,
                         ::testing::Values("Final de la Partida", "Histórico de partidas jugadas"));

// When a finished game leaves the stored settings, the idle board (the
// recorder and the move list gone) is already on the screen: the write may
// wait for the disk.
TEST(FinDePartida, ElTableroEnReposoSeVeAntesDeGuardar) {
    MesaPrueba m;
    ParGbl& e = m.e;
    const std::filesystem::path his =
        std::filesystem::temp_directory_path() / ("parchis-fin-cuadro-" + std::to_string(::getpid()) + ".his");
    std::filesystem::remove(his);
    InterfazMesa ui(*m.mesa, his);
    ui.EmpiezaJuego();
    int terminadas = 0;
    ui.AlTerminarPartida = [&] {
        ++terminadas;
        const Superficie mostrada = m.pantalla.Imagen();
        m.escritorio.Presenta();
        EXPECT_TRUE(m.pantalla.Imagen() == mostrada) << "something drawn was not yet on the screen";
        m.pantalla.Cierra();
    };
    Aleatorio azar(3);
    Juego j{e, ui, azar};
    GanaElJugador2(e);
    m.pantalla.AlVaciarse = [&] {
        if (dynamic_cast<const Mensajes*>(m.escritorio.Cima())) m.pantalla.Tecla(' ');  // acknowledged, or yes
    };
    BuclePrograma bucle(m.Ctx, j);
    bucle.Arranca(FinPartida(j));
    bucle.Ejecuta([] {});
    EXPECT_EQ(terminadas, 1);
    EXPECT_EQ(LeeHistorico(his).size(), 1u);
    std::filesystem::remove(his);
}

// At speed 0 the end of the program, asked for during a long pause, is
// seen at once: the pause is cut short and the task's next one passes.
TEST(SalidaEnPausa, ElFinCortaLaPausa) {
    MesaPrueba m;
    m.e.Config.VelocidadJuego = 0;
    InterfazAutomatica muda;
    Aleatorio azar(1);
    Juego j{m.e, muda, azar};
    bool cierre = false;
    m.pantalla.AlVaciarse = [&] {
        // When the second pause starts waiting: the test's screen models a
        // close that comes during a wait as one there at its start.
        if (!cierre && m.Tiempo.t - Instante{} >= std::chrono::seconds(2)) {
            m.pantalla.Cierra();
            cierre = true;
        }
    };
    std::vector<Instante> vistas;
    const Instante inicio = m.Tiempo.t;
    BuclePrograma bucle(m.Ctx, j);
    bucle.Arranca([](std::vector<Instante>& vistas, Reloj& reloj) -> Tarea<> {
        co_await Pausa(200);  // 2 s at speed 0
        vistas.push_back(reloj.Ahora());
        co_await Pausa(10000);  // 100 s
        vistas.push_back(reloj.Ahora());
        co_await Pausa(10000);
        vistas.push_back(reloj.Ahora());
    }(vistas, m.Tiempo));
    bucle.Ejecuta({});

    ASSERT_TRUE(cierre);
    ASSERT_EQ(vistas.size(), 3u);
    EXPECT_EQ(vistas[0] - inicio, std::chrono::seconds(2));
    EXPECT_EQ(vistas[1] - inicio, std::chrono::seconds(2)) << "the end waited for the pause";
    EXPECT_EQ(vistas[2], vistas[1]) << "a pause after the end passes at once";
}

// With the recorder on the board shows the past: leaving from there is
// refused with a message, and the program goes on; off again, button 6
// asks whether to postpone the game.
TEST(SalidaConGrabadora, NoSeSaleConLaGrabadoraEncendida) {
    MesaPrueba m;
    EsperaTirada(m, 1);
    m.e.Turno.NumJugada = 5;
    m.e.Grabadora.GrabadoraEncendida = true;
    std::vector<std::string> titulos, textos;
    m.pantalla.AlVaciarse = [&] {  // notes the message and acknowledges it
        if (const auto* d = dynamic_cast<const Mensajes*>(m.escritorio.Cima())) {
            titulos.push_back(d->Titulo);
            textos.push_back(d->Texto);
            m.pantalla.Tecla(27);  // Esc
        }
    };
    m.mandos->Ejecuta(Comando::Salir);
    Corre(m.escritorio, [&] { return m.escritorio.Cima() == m.mesa.get(); });
    ASSERT_EQ(titulos, (std::vector<std::string>{"Salir del programa"}));
    EXPECT_EQ(textos[0], "Antes de abandonar el programa debe apagar la Grabadora de jugadas.");
    EXPECT_FALSE(m.escritorio.SalidaPedida());

    m.e.Grabadora.GrabadoraEncendida = false;
    m.mandos->Ejecuta(Comando::Salir);
    Corre(m.escritorio, [&] { return m.escritorio.Cima() == m.mesa.get(); });
    ASSERT_EQ(titulos.size(), 2u);
    EXPECT_EQ(titulos[1], "Posponer la partida en curso");
    EXPECT_FALSE(m.escritorio.SalidaPedida()) << "Esc answered no";
}

// While the Maestro's search lasts, the program's hourglass is the pointer
// and the status line knows; the end of the search gives both back.
TEST(InterfazMesa, ElMaestroPensandoLlevaElRelojDeArena) {
    MesaPrueba m;
    InterfazMesa ui(*m.mesa, std::filesystem::temp_directory_path() / "parchis-reloj-test.his");
    ui.MaestroPensando(true);
    ASSERT_FALSE(m.pantalla.Punteros.empty());
    EXPECT_EQ(m.pantalla.Punteros.back(), "RelojArena");
    EXPECT_TRUE(m.mesa->PiensaMaestro);
    ui.MaestroPensando(false);
    EXPECT_NE(m.pantalla.Punteros.back(), "RelojArena");
    EXPECT_FALSE(m.mesa->PiensaMaestro);
}

#include <gtest/gtest.h>

#include <filesystem>

#include "app/BuclePrograma.h"
#include "core/InterfazAutomatica.h"
#include "files/Configuracion.h"
#include "tests/ui/FixtureMesa.h"
#include "ui/InterfazMesa.h"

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
        if (e.EsperaDado && !m.escritorio.SalidaPedida()) m.pantalla.Tecla(' ');
        if (e.NumJugada == 30) m.escritorio.PideSalida();
    };
    std::string guardado;
    int escrituras = 0;
    PreparaPartida(j);
    e.PartidaEnCurso = true;
    e.JugadorActual = 1;
    JugadorAnterior(e);
    e.NumJugada = 0;
    BuclePrograma bucle(m.Ctx, j);
    bucle.Arranca(BuclePartida(j));
    bucle.Ejecuta([&] {
        ++escrituras;
        guardado = TextoConfiguracion(e);
    });

    ASSERT_EQ(escrituras, 1);
    EXPECT_FALSE(e.PartidaEnCurso) << "abandoned once written";
    ParGbl leido;
    InterfazAutomatica muda;
    Aleatorio otro(1);
    Juego lectura{leido, muda, otro};
    EXPECT_EQ(LeeConfiguracionDeTexto(lectura, guardado), 0);
    EXPECT_TRUE(leido.PartidaEnCurso) << "the postponed game survived the reading";
    EXPECT_GE(leido.NumJugada, 30);
}

INSTANTIATE_TEST_SUITE_P(Pausa, SalidaEnPartida, ::testing::Values(Encendido, Apagado));

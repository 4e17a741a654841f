// The program's loop: a window opened by a button over the main window holds
// the game until it closes, while the game's own message does not.
#include "app/BuclePrograma.h"

#include <gtest/gtest.h>

#include "core/InterfazAutomatica.h"
#include "tests/ui/FixtureMesa.h"

namespace parchis {
namespace {

using prueba::MesaPrueba;

TEST(BuclePrograma, UnaVentanaEncimaRetieneLaPartida) {
    MesaPrueba m;
    InterfazAutomatica muda;
    Aleatorio azar(1);
    Juego j{m.e, muda, azar};
    BuclePrograma bucle(m.Ctx, j);
    bucle.Base = m.mesa.get();
    int pasos = 0;
    Respuesta respuesta = Respuesta::Aceptar;
    bucle.Arranca([](int& pasos, Respuesta& r) -> Tarea<> {
        ++pasos;
        co_await AtiendeEventos();
        ++pasos;
        r = co_await PreguntaMensaje("Pregunta", "¿Sí o no?", 1, 2);
        ++pasos;
    }(pasos, respuesta));
    ASSERT_EQ(pasos, 1);

    // A window over the main window, as the settings window opens.
    Ventana encima(100, 100, 0x808080);
    m.escritorio.Abre(encima);
    for (int i = 0; i < 5; ++i) bucle.Paso();
    EXPECT_EQ(pasos, 1) << "the game went on under the window";

    m.escritorio.Cierra(encima);
    bucle.Paso();
    EXPECT_EQ(pasos, 2);
    // The game's own message stands over the main window and is answered.
    m.pantalla.Tecla('s');
    for (int i = 0; i < 5 && bucle.EnMarcha(); ++i) bucle.Paso();
    EXPECT_FALSE(bucle.EnMarcha());
    EXPECT_EQ(pasos, 3);
    EXPECT_EQ(respuesta, Respuesta::Si);
}

}  // namespace
}  // namespace parchis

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

// A window the program marks as not holding the game (a host's news) lets
// it go on under it; any other still holds it.
TEST(BuclePrograma, UnaVentanaQueNoRetieneDejaSeguirLaPartida) {
    MesaPrueba m;
    InterfazAutomatica muda;
    Aleatorio azar(1);
    Juego j{m.e, muda, azar};
    BuclePrograma bucle(m.Ctx, j);
    bucle.Base = m.mesa.get();
    Ventana noticia(100, 100, 0x808080), otra(50, 50, 0x404040);
    bucle.NoRetiene = [&](const Ventana* v) { return v == &noticia; };
    int pasos = 0;
    bucle.Arranca([](int& pasos) -> Tarea<> {
        ++pasos;
        co_await AtiendeEventos();
        ++pasos;
        co_await AtiendeEventos();
        ++pasos;
    }(pasos));
    m.escritorio.Abre(otra);
    m.escritorio.Abre(noticia);
    bucle.Paso();
    EXPECT_EQ(pasos, 2) << "the news let the game go on";
    m.escritorio.Cierra(noticia);
    for (int i = 0; i < 3; ++i) bucle.Paso();
    EXPECT_EQ(pasos, 2) << "the other window holds it";
    m.escritorio.Cierra(otra);
    bucle.Paso();
    EXPECT_EQ(pasos, 3);
}

// An order from elsewhere (a host's guest) answers a roll or a move wait
// as the task comes to it; without one the task waits as always. The
// answer of the task's message is told once the dialog gave it.
TEST(BuclePrograma, UnaOrdenDeFueraContestaLaEsperaAlLlegarYLaRespuestaSeCuenta) {
    MesaPrueba m;
    // A game in progress: the loop runs an order wait on only with its order.
    m.e.Turno.PartidaEnCurso = true;
    InterfazAutomatica muda;
    Aleatorio azar(1);
    Juego j{m.e, muda, azar};
    BuclePrograma bucle(m.Ctx, j);
    bucle.Base = m.mesa.get();
    std::vector<Espera::Tipo> preguntadas;
    bool darJugada = false;
    bucle.OrdenDeFuera = [&](const Espera& w) -> std::optional<Orden> {
        preguntadas.push_back(w.Que);
        if (w.Que == Espera::Tipo::Tirada) return Orden::Tirada();
        if (darJugada) return Orden::Jugada(3);
        return std::nullopt;
    };
    std::vector<std::pair<std::string, Respuesta>> contestadas;
    bucle.AlContestar = [&](const MensajePedido& p, Respuesta r) { contestadas.emplace_back(p.Titulo, r); };
    std::vector<Orden> dadas;
    bucle.Arranca([](std::vector<Orden>& dadas) -> Tarea<> {
        dadas.push_back(co_await EsperaTirada(true));
        dadas.push_back(co_await EsperaJugadaPersona());
        co_await PreguntaMensaje("Pregunta", "¿Sí o no?", 1, 2);
        dadas.push_back(co_await EsperaJugadaPersona());
    }(dadas));
    ASSERT_EQ(dadas.size(), 1u) << "the roll taken at once, the move waited for";
    EXPECT_EQ(dadas[0].Que, Orden::Tipo::Tira);
    ASSERT_EQ(preguntadas.size(), 2u);
    EXPECT_EQ(preguntadas[1], Espera::Tipo::Jugada);
    EXPECT_TRUE(contestadas.empty());

    // The move a window gives, as a click does.
    ASSERT_TRUE(m.Ctx.Partida->Ordena(Orden::Jugada(1)));
    bucle.Paso();
    ASSERT_EQ(dadas.size(), 2u);
    EXPECT_EQ(dadas[1].Ficha, 1);
    m.pantalla.Tecla('s');
    darJugada = true;
    for (int i = 0; i < 5 && bucle.EnMarcha(); ++i) bucle.Paso();
    EXPECT_FALSE(bucle.EnMarcha());
    ASSERT_EQ(contestadas.size(), 1u);
    EXPECT_EQ(contestadas[0].first, "Pregunta");
    EXPECT_EQ(contestadas[0].second, Respuesta::Si);
    ASSERT_EQ(dadas.size(), 3u) << "the last move from elsewhere, at once";
    EXPECT_EQ(dadas[2].Ficha, 3);
}

}  // namespace
}  // namespace parchis

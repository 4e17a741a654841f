#include "core/Tarea.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace parchis;

namespace {

// A conductor that answers nothing, as the program's: every wait is given back.
struct Paso : Conductor {};

Tarea<int> Doble(int v, std::vector<int>& traza) {
    traza.push_back(v);
    co_await Pausa(v);
    co_return 2 * v;
}

Tarea<> Cadena(std::vector<int>& traza) {
    const int a = co_await Doble(3, traza);
    const int b = co_await Doble(a, traza);
    traza.push_back(b);
}

struct Vigia {
    int& vivos;
    explicit Vigia(int& v) : vivos(v) { ++vivos; }
    ~Vigia() { --vivos; }
};

Tarea<> Interior(int& vivos) {
    Vigia v(vivos);
    while (true) co_await EsperaEntrada();
}

Tarea<> Exterior(int& vivos) {
    Vigia v(vivos);
    co_await Interior(vivos);
}

Tarea<> Falla() {
    co_await Pausa(1);
    throw std::runtime_error("roto");
}

Tarea<> LlamaAFalla(bool& despues) {
    co_await Falla();
    despues = true;
}

}  // namespace

// Nested tasks give back each wait, innermost first, with its own data, and
// pass their values up when resumed.
TEST(Tarea, LasEsperasAnidadasSeDevuelvenYSeReanudan) {
    std::vector<int> traza;
    Paso c;
    c.Arranca(Cadena(traza));
    ASSERT_TRUE(c.EnMarcha());
    EXPECT_EQ(c.Esperando().Que, Espera::Tipo::Pausa);
    EXPECT_EQ(c.Esperando().Unidades, 3);
    EXPECT_EQ(traza, (std::vector<int>{3}));
    c.Reanuda();
    EXPECT_EQ(c.Esperando().Unidades, 6);
    EXPECT_EQ(traza, (std::vector<int>{3, 6}));
    c.Reanuda();
    EXPECT_FALSE(c.EnMarcha());
    EXPECT_EQ(traza, (std::vector<int>{3, 6, 12}));
    c.Reanuda();  // nothing left: no effect
    EXPECT_EQ(traza.size(), 3u);
}

// A conductor that answers a wait at once never gives control back.
TEST(Tarea, UnaEsperaContestadaEnElActoNoSeDevuelve) {
    struct Directo : Conductor {
        std::vector<Espera::Tipo> Vistas;
        bool ContestaYa(const Espera& e, Respuesta& r) override {
            Vistas.push_back(e.Que);
            r = Respuesta::Si;
            return e.Que != Espera::Tipo::Entrada;
        }
    } c;
    Respuesta vista = Respuesta::Aceptar;
    auto t = [](Respuesta& vista) -> Tarea<> {
        co_await Pausa(5);
        vista = co_await PreguntaMensaje("t", "x", 1, 2);
        co_await EsperaEntrada();
    };
    c.Arranca(t(vista));
    EXPECT_EQ(vista, Respuesta::Si);
    ASSERT_TRUE(c.EnMarcha());
    EXPECT_EQ(c.Esperando().Que, Espera::Tipo::Entrada);
    EXPECT_EQ(c.Vistas, (std::vector<Espera::Tipo>{Espera::Tipo::Pausa, Espera::Tipo::Mensaje, Espera::Tipo::Entrada}));
}

// A message's answer reaches the task that asked.
TEST(Tarea, LaRespuestaDeUnMensaje) {
    Paso c;
    Respuesta vista = Respuesta::Aceptar;
    auto t = [](Respuesta& vista) -> Tarea<> { vista = co_await PreguntaMensaje("Título", "Texto", 2, 2); };
    c.Arranca(t(vista));
    ASSERT_EQ(c.Esperando().Que, Espera::Tipo::Mensaje);
    ASSERT_NE(c.Esperando().Mensaje, nullptr);
    EXPECT_EQ(c.Esperando().Mensaje->Titulo, "Título");
    EXPECT_EQ(c.Esperando().Mensaje->Botones, 2);
    c.Contesta(Respuesta::No);
    EXPECT_FALSE(c.EnMarcha());
    EXPECT_EQ(vista, Respuesta::No);
}

// Dropping a task while it waits ends every frame of it, innermost too.
TEST(Tarea, AbandonarDestruyeTodosLosMarcos) {
    int vivos = 0;
    {
        Paso c;
        c.Arranca(Exterior(vivos));
        EXPECT_EQ(vivos, 2);
        c.Reanuda();
        EXPECT_EQ(vivos, 2);
        c.Abandona();
        EXPECT_EQ(vivos, 0);
        EXPECT_FALSE(c.EnMarcha());
    }
    {
        Paso c;
        c.Arranca(Exterior(vivos));
        EXPECT_EQ(vivos, 2);
    }
    EXPECT_EQ(vivos, 0) << "a conductor destroyed while its task waits";
}

// A failure inside a nested task reaches the one that resumed it.
TEST(Tarea, UnFalloLlegaAQuienReanuda) {
    Paso c;
    bool despues = false;
    c.Arranca(LlamaAFalla(despues));
    ASSERT_TRUE(c.EnMarcha());
    EXPECT_THROW(c.Reanuda(), std::runtime_error);
    EXPECT_FALSE(despues);
    EXPECT_FALSE(c.EnMarcha());
}

// Many short tasks one after another, their frames taken and given back.
TEST(Tarea, MuchasTareasCortasSeguidas) {
    struct Directo : Conductor {
        bool ContestaYa(const Espera&, Respuesta&) override { return true; }
    } c;
    std::vector<int> traza;
    auto muchas = [](std::vector<int>& traza) -> Tarea<> {
        for (int i = 0; i < 100000; ++i) {
            traza.clear();
            co_await Cadena(traza);
        }
    };
    c.Arranca(muchas(traza));
    EXPECT_FALSE(c.EnMarcha());
    EXPECT_EQ(traza, (std::vector<int>{3, 6, 12}));
}

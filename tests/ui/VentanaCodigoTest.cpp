// The small window that asks for a game's code (or a host's address) and the
// list of games on the local network: their keys, clicks and results.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "resources/Clips.h"
#include "tests/ui/Fixture.h"
#include "ui/ListaPartidas.h"
#include "ui/VentanaCodigo.h"

using namespace parchis;
using namespace parchis::prueba;

namespace {

// Keeps two results apart: a cancelled question and one still open both leave Resultado empty, so
// tests check Cerrada first and read Resultado after it.
struct Pide : Fixture {
    // An empty window under the question, as the main window would be.
    Pide() { Ventanas.Abre(base); }
    // Opens the question; its answer lands in Resultado once it closes.
    void Abre(int maximo = 9) {
        PreguntaTexto p;
        p.Titulo = "Unirse a una partida";
        p.Texto = "El código de la partida:";
        p.Maximo = maximo;
        // Takes exactly four characters while the field by default holds up to nine, so a test can
        // type a text that fits the field and is still refused.
        p.Admite = [](const std::string& t) { return t.size() == 4; };
        // The answer is written into this fixture through its this pointer, so the fixture has to
        // outlive the open question.
        PideTexto(Ctx, p, [this](std::optional<std::string> t) {
            Cerrada = true;
            Resultado = std::move(t);
        });
        // PideTexto hands back no window here, so the one on top of the stack is taken as the
        // question. The cast gives null if something else is on top; the ASSERT then leaves only
        // this method, not the test that called it.
        ventana = dynamic_cast<VentanaCodigo*>(Ventanas.Cima());
        ASSERT_NE(ventana, nullptr);
    }
    // Every pending event handled.
    void Da() {
        Corre(Ventanas, [this] { return Monitor.Eventos.empty(); });
        Ventanas.Atiende(0);
    }
    // Each character goes in twice, as a key and as text, and the events are handled together at
    // the end. The text is sent one byte at a time, so only plain ASCII suits it: an accented
    // letter in UTF-8 would arrive in pieces.
    void Escribe(const std::string& t) {
        for (char c : t) {
            Monitor.Tecla(static_cast<unsigned char>(c));
            Monitor.Texto(std::string(1, c));
        }
        Da();
    }
    Ventana base{800, 600, 0xFFFFFF};
    VentanaCodigo* ventana = nullptr;
    bool Cerrada = false;
    std::optional<std::string> Resultado;
};

TEST(VentanaCodigo, EscribeYAceptaConIntro) {
    Pide f;
    f.Abre();
    EXPECT_TRUE(f.Monitor.ConTexto) << "typing goes to the field from the start";
    // Two of the four characters needed. The refused Enter must leave them in the field, since
    // "cd" alone later completes "abcd".
    f.Escribe("ab");
    f.Monitor.Tecla(13);
    f.Da();
    EXPECT_FALSE(f.Cerrada) << "Enter with a text it does not take";
    EXPECT_EQ(f.Clips().back(), Clip::Rechaza);
    f.Escribe("cd");
    f.Monitor.Tecla(13);
    f.Da();
    ASSERT_TRUE(f.Cerrada);
    EXPECT_EQ(f.Resultado, "abcd");
    EXPECT_FALSE(f.Monitor.ConTexto) << "plain keys again once closed";
    EXPECT_EQ(f.Ventanas.Cima(), &f.base);
}

TEST(VentanaCodigo, EscapeCancela) {
    Pide f;
    f.Abre();
    // A text that Enter would accept, so the empty result can come only from the Escape key.
    f.Escribe("abcd");
    f.Monitor.Tecla(27);
    f.Da();
    ASSERT_TRUE(f.Cerrada);
    EXPECT_FALSE(f.Resultado.has_value());
    EXPECT_EQ(f.Clips().back(), Clip::Rechaza);
}

TEST(VentanaCodigo, ElCampoGuardaComoMuchoSuLargoYBorra) {
    Pide f;
    // With room for four, "ef" is dropped and "abcd" stays. Backspace then takes the "d" at the
    // end; Home moves the caret to the front, so that Delete takes the "a" and leaves "bc".
    f.Abre(4);
    f.Escribe("abcdef");
    EXPECT_EQ(f.ventana->Escrito(), "abcd");
    f.Monitor.Tecla(8);
    f.Da();
    EXPECT_EQ(f.ventana->Escrito(), "abc");
    f.Monitor.Especial(TeclaEspecial::Inicio);
    f.Monitor.Especial(TeclaEspecial::Suprimir);
    f.Da();
    EXPECT_EQ(f.ventana->Escrito(), "bc");
}

// Sí acts only once the text is one it takes; No cancels.
TEST(VentanaCodigo, SiSoloConUnTextoAdmitidoYNoCancela) {
    for (bool si : {true, false}) {
        Pide f;
        f.Abre();
        const Control& b = si ? f.ventana->Pic_Si : f.ventana->Pic_No;
        // Control positions are relative to their window, so the window's own corner is added to
        // reach the button's centre on the screen. Both values are worked out before any click,
        // while the window is surely open.
        const double x = f.ventana->X + b.X + b.Sup.Ancho() / 2.0, y = f.ventana->Y + b.Y + b.Sup.Alto() / 2.0;
        if (si) {
            f.Escribe("abc");
            f.Monitor.Clic(x, y);
            f.Da();
            EXPECT_FALSE(f.Cerrada) << "Sí with three characters";
            f.Escribe("d");
        }
        f.Monitor.Clic(x, y);
        f.Da();
        ASSERT_TRUE(f.Cerrada) << si;
        // In the No round nothing has been typed; in the Sí round the first click is refused at
        // "abc" and the second, after "d", is taken.
        EXPECT_EQ(f.Resultado, si ? std::optional<std::string>("abcd") : std::nullopt);
    }
}

TEST(VentanaCodigo, ElFinDelProgramaLaCierraSinTexto) {
    Pide f;
    f.Abre();
    f.Escribe("abcd");
    // The field holds an acceptable text at this moment, and closing must still not count as
    // accepting it.
    f.Monitor.Cierra();
    f.Da();
    ASSERT_TRUE(f.Cerrada);
    EXPECT_FALSE(f.Resultado.has_value());
}

struct Lista : Fixture {
    Lista() { Ventanas.Abre(base); }
    void Abre() {
        // The rows are passed as a function that reads Filas anew, not as a fixed list, so a test
        // can change Filas while the window is open.
        EligePartida(Ctx, "Las partidas de la red local.", [this] { return Filas; }, [this](EleccionPartida e) {
            Cerrada = true;
            Eleccion = e;
        });
        ventana = dynamic_cast<ListaPartidas*>(Ventanas.Cima());
        ASSERT_NE(ventana, nullptr);
    }
    void Da() {
        Corre(Ventanas, [this] { return Monitor.Eventos.empty(); });
        Ventanas.Atiende(0);
    }
    // A click on the middle of row `fila` of the list.
    void ClicFila(int fila) {
        const Control& l = ventana->Lis_Partidas;
        // The list's height is shared among the most games it shows plus one row for the address.
        // The click falls half a row down: with a step of 20, row 1 is hit 30 pixels below the
        // list's top.
        const int paso = l.Sup.Alto() / (ListaPartidas::MaximoFilas + 1);
        Monitor.Clic(ventana->X + l.X + 40, ventana->Y + l.Y + fila * paso + paso / 2.0);
        Da();
    }
    Ventana base{800, 600, 0xFFFFFF};
    ListaPartidas* ventana = nullptr;
    std::vector<std::string> Filas;
    bool Cerrada = false;
    EleccionPartida Eleccion;
};

TEST(ListaPartidas, UnClicEnUnaPartidaOEnLaDireccion) {
    using T = EleccionPartida::Tipo;
    for (int fila : {0, 1, 2}) {
        Lista f;
        f.Filas = {"Parchís en casa   192.168.1.2:24680", "Parchís en otra   [fe80::1]:24680"};
        f.Abre();
        f.ClicFila(fila);
        ASSERT_TRUE(f.Cerrada) << fila;
        if (fila < 2) {
            EXPECT_EQ(f.Eleccion.Que, T::Partida);
            EXPECT_EQ(f.Eleccion.Indice, fila);
        } else {
            EXPECT_EQ(f.Eleccion.Que, T::Direccion) << "the row below the games";
        }
    }
}

TEST(ListaPartidas, TeclasNumeroDEscape) {
    using T = EleccionPartida::Tipo;
    struct Caso {
        int Tecla;
        bool Cierra;
        T Que;
        int Indice;
    };
    // Digits count from 1, so '2' gives index 1, and '3' does nothing with two games. Where the
    // window stays open the callback never runs, so Cancelada and 0 are just the values Eleccion
    // starts with. Enter does nothing here because there are two games to choose from.
    const Caso casos[] = {
        {'2', true, T::Partida, 1}, {'1', true, T::Partida, 0}, {'3', false, T::Cancelada, 0},
        {'d', true, T::Direccion, 0}, {'D', true, T::Direccion, 0}, {27, true, T::Cancelada, 0},
        {'x', false, T::Cancelada, 0}, {13, false, T::Cancelada, 0},
    };
    for (const Caso& c : casos) {
        Lista f;
        f.Filas = {"uno", "dos"};
        f.Abre();
        f.Monitor.Tecla(c.Tecla);
        f.Da();
        EXPECT_EQ(f.Cerrada, c.Cierra) << c.Tecla;
        EXPECT_EQ(f.Eleccion.Que, c.Que) << c.Tecla;
        EXPECT_EQ(f.Eleccion.Indice, c.Indice) << c.Tecla;
    }
}

// Games that come while it is open are shown; with none, the address row
// is the first.
TEST(ListaPartidas, LasPartidasQueLleganSeVen) {
    Lista f;
    f.Abre();
    EXPECT_TRUE(f.ventana->Filas().empty());
    f.Filas = {"nueva"};
    // The fixture's clock moves only by hand; a whole refresh interval has to pass before the
    // window is expected to ask for the rows again.
    f.Tiempo.t += ListaPartidas::Refresco;
    f.Ventanas.Atiende(0);
    EXPECT_EQ(f.ventana->Filas(), std::vector<std::string>{"nueva"});
    f.Monitor.Tecla(13);
    f.Da();
    ASSERT_TRUE(f.Cerrada) << "Enter takes the only game";
    EXPECT_EQ(f.Eleccion.Que, EleccionPartida::Tipo::Partida);
}

TEST(ListaPartidas, SinPartidasLaPrimeraFilaEsLaDireccion) {
    Lista f;
    f.Abre();
    f.ClicFila(0);
    ASSERT_TRUE(f.Cerrada);
    EXPECT_EQ(f.Eleccion.Que, EleccionPartida::Tipo::Direccion);
}

}  // namespace

// The host's move goes to its guests as its piece is lifted: a whole game
// played twice with the same dice, once through the host's emitter alone
// and once with the move sent ahead. The guests get the same messages in
// the same order; with the move sent ahead each one is sent before its
// slide is drawn, and once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/JugadaAdelantada.h"
#include "core/Comienzo.h"
#include "core/Directo.h"
#include "net/Emision.h"

using namespace parchis;

namespace {

// The window: what it was asked to draw, in order, with what was sent.
class Ventanilla : public Interfaz {
public:
    explicit Ventanilla(std::vector<std::string>& sucesos) : sucesos_(sucesos) {}
    bool Muestra() const override { return true; }
    Tarea<> AnimaFicha(const ParGbl& e, int, int, int) override {
        sucesos_.push_back("desliza " + std::to_string(e.Turno.NumJugada));
        co_return;
    }
    void JugadaEjecutada(const ParGbl& e) override { sucesos_.push_back("ejecutada " + std::to_string(e.Turno.NumJugada)); }

private:
    std::vector<std::string>& sucesos_;
};

struct Partida {
    std::vector<red::Mensaje> Enviado;
    std::vector<std::string> Sucesos;

    void Juega(bool adelantada, uint64_t semilla) {
        ParGbl e;
        e.Config.TipoJugador = {0, Computadora, Computadora, Computadora, Computadora};
        e.Config.PausaEntreJugadas = Apagado;
        e.Config.VelocidadJuego = 100;
        e.AplicaAjustes();
        Ventanilla ventana(Sucesos);
        const auto envia = [this](const red::Mensaje& m) {
            if (const auto* j = std::get_if<red::JugadaHecha>(&m)) Sucesos.push_back("enviada " + std::to_string(j->NumJugada));
            Enviado.push_back(m);
        };
        red::InterfazEmisora emisora(ventana, envia);
        JugadaAdelantada adelante(emisora);
        Aleatorio azar(semilla);
        Juego j{e, adelantada ? static_cast<Interfaz&>(adelante) : emisora, azar};
        PreparaPartida(j);
        Corre(j, EmpiezaPartida(j));
        ASSERT_FALSE(e.Turno.PartidaEnCurso) << "the game ends";
    }
    std::ptrdiff_t Donde(const std::string& s) const {
        return std::find(Sucesos.begin(), Sucesos.end(), s) - Sucesos.begin();
    }
};

}  // namespace

TEST(JugadaAdelantada, CadaJugadaSaleAntesDeDeslizarseYUnaSolaVez) {
    for (uint64_t semilla : {1u, 2u, 3u}) {
        Partida antes, ahora;
        antes.Juega(false, semilla);
        ahora.Juega(true, semilla);
        ASSERT_FALSE(ahora.Enviado.empty());
        EXPECT_TRUE(ahora.Enviado == antes.Enviado) << "the same messages in the same order, seed " << semilla;

        int deslizadas = 0;
        for (const std::string& s : ahora.Sucesos) {
            if (s.rfind("desliza ", 0) != 0) continue;
            ++deslizadas;
            const std::string n = s.substr(8);
            EXPECT_LT(ahora.Donde("enviada " + n), ahora.Donde(s)) << "move " << n << " sent before its slide";
            EXPECT_GT(antes.Donde("enviada " + n), antes.Donde("desliza " + n)) << "the emitter alone sends it after";
            EXPECT_LT(ahora.Donde("ejecutada " + n), static_cast<std::ptrdiff_t>(ahora.Sucesos.size()))
                << "the window is still told the move was carried out";
        }
        EXPECT_GT(deslizadas, 20);
        for (const red::Mensaje& m : ahora.Enviado) {
            if (const auto* j = std::get_if<red::JugadaHecha>(&m)) {
                EXPECT_EQ(std::count(ahora.Sucesos.begin(), ahora.Sucesos.end(), "enviada " + std::to_string(j->NumJugada)), 1)
                    << "move " << j->NumJugada << " sent once";
            }
        }
    }
}

// With the recorder on, its steps are not moves: nothing is sent ahead,
// nor at the end.
TEST(JugadaAdelantada, LaGrabadoraNoEnviaNada) {
    std::vector<std::string> sucesos;
    Ventanilla ventana(sucesos);
    std::vector<red::Mensaje> enviado;
    const auto envia = [&](const red::Mensaje& m) { enviado.push_back(m); };
    red::InterfazEmisora emisora(ventana, envia);
    emisora.Emite = true;
    JugadaAdelantada adelante(emisora);
    ParGbl e;
    e.Grabadora.GrabadoraEncendida = true;
    e.Turno.NumJugada = 1;
    adelante.SaleFicha(e, 1, 0);
    adelante.JugadaEjecutada(e);
    EXPECT_TRUE(enviado.empty());
    EXPECT_EQ(sucesos, std::vector<std::string>{"ejecutada 1"});
    EXPECT_TRUE(emisora.Emite) << "the emitter sends as before";
}

// The guest's loop on a real main window: the host's messages fed one at a
// time, the loop stepped until the copy stands still after each. The copy
// follows the host's game to its end; every message the host showed is
// shown here until the host's answer comes, and then closed; the board at
// the end is the host's; a roll of the guest's seat goes to the host, not to
// the copy.
#include <gtest/gtest.h>

#include <random>

#include "app/BucleInvitado.h"
#include "core/Comienzo.h"
#include "core/Directo.h"
#include "net/Emision.h"
#include "net/Replica.h"
#include "tests/ui/Fixture.h"
#include "ui/InterfazMesa.h"
#include "ui/Mensajes.h"
#include "ui/VentanaMesa.h"

using namespace parchis;
using namespace parchis::prueba;

namespace {

// The host: seat 1 a person's (the guest's), the others the computer's; it
// sends the whole game at its first roll wait and everything after it.
class Anfitriona : public Interfaz {
public:
    explicit Anfitriona(uint32_t semilla) : gen_(semilla) {}
    std::vector<red::Mensaje> Enviado;
    bool Unido = false;
    bool Muestra() const override { return false; }
    std::optional<Orden> Ordena(ParGbl& e, const Espera& w) override {
        if (!Unido && w.Que == Espera::Tipo::Tirada) {
            Enviado = red::PartidaParaUnirse(e, w);
            Unido = !Enviado.empty();
        }
        if (w.Que == Espera::Tipo::Tirada) return Orden::Tirada();
        if (w.Que == Espera::Tipo::Jugada) {
            std::vector<int> movibles;
            for (int f = 1; f <= NumFichas; ++f)
                if (e.Turno.Elegida.FichaMovible[f]) movibles.push_back(f);
            return Orden::Jugada(movibles[std::uniform_int_distribution<std::size_t>(0, movibles.size() - 1)(gen_)]);
        }
        return std::nullopt;
    }

private:
    std::mt19937 gen_;
};

struct Invitado : Fixture {
    Invitado() {
        Ctx.Pantalla.Abre(mesa);
        mesa.AbreMesa();
        Ctx.AsientosInvitado = 1u << 1;
        Ctx.AlAnfitrion = [this](const Orden& o) {
            Enviadas.push_back(o);
            return true;
        };
    }
    // Steps the loop until the copy needs the host's next message.
    // Steps the loop until the copy needs the host's next message, and once
    // more, which shows the message the copy may wait at.
    void HastaQuieta() {
        for (int n = 0; n < 200000 && !bucle.Quieta(); ++n) bucle.Paso();
        bucle.Paso();
    }
    red::Replica copia{ui};
    Contexto Ctx{Ventanas, copia.Estado, Sonidos, Tiempo};
    VentanaMesa mesa{Ctx};
    InterfazMesa ui{mesa, {}};
    BucleInvitado bucle{Ctx, copia, mesa};
    std::vector<Orden> Enviadas;
};

}  // namespace

TEST(BucleInvitado, SigueLaPartidaDelAnfitrionYSusMensajes) {
    ParGbl e;
    e.Config.TipoJugador = {0, Persona, Computadora, Computadora, Computadora};
    e.Config.PausaEntreJugadas = Encendido;
    e.Config.VelocidadJuego = 100;
    e.AplicaAjustes();
    Anfitriona base(7);
    red::InterfazEmisora emisora(base, [&](const red::Mensaje& m) {
        if (base.Unido) base.Enviado.push_back(m);
    });
    Aleatorio azar(7);
    Juego j{e, emisora, azar};
    PreparaPartida(j);
    Corre(j, EmpiezaPartida(j));
    ASSERT_TRUE(base.Unido);
    ASSERT_FALSE(e.Turno.PartidaEnCurso);

    Invitado g;
    int avisos = 0, mostrados = 0;
    for (const red::Mensaje& m : base.Enviado) {
        const bool contestado = std::holds_alternative<red::AvisoContestado>(m);
        g.copia.Recibe(m);
        g.bucle.TrasRecibir();
        if (contestado) {
            EXPECT_EQ(dynamic_cast<const Mensajes*>(g.Ventanas.Cima()), nullptr) << "the host answered: its dialog goes";
        }
        g.HastaQuieta();
        ASSERT_FALSE(g.copia.Desfase);
        if (std::holds_alternative<red::Aviso>(m)) {
            ++avisos;
            const auto* d = dynamic_cast<const Mensajes*>(g.Ventanas.Cima());
            // Shown as the host showed it, until the host's answer.
            if (d) {
                ++mostrados;
                EXPECT_EQ(d->Titulo, std::get<red::Aviso>(m).Titulo);
            }
        }
    }
    EXPECT_GE(avisos, 2);
    EXPECT_EQ(mostrados, avisos) << "every message of the host is shown while it waits for its answer";
    EXPECT_EQ(g.Ventanas.Cima(), &g.mesa);
    EXPECT_FALSE(g.copia.EnMarcha()) << "the copy's game ended with the host's";
    EXPECT_EQ(g.copia.Estado.Tablero.FichasEnMeta, e.Tablero.FichasEnMeta);
    EXPECT_EQ(g.copia.Estado.Turno.NumJugada, e.Turno.NumJugada);
    EXPECT_TRUE(g.Enviadas.empty()) << "nobody clicked: nothing was sent";
}

// At its own seat's roll wait a click on the board goes to the host; the
// copy stays at its wait until the host's roll comes.
TEST(BucleInvitado, LaTiradaDeSuAsientoVaAlAnfitrion) {
    ParGbl e;
    e.Config.TipoJugador = {0, Persona, Computadora, Computadora, Computadora};
    e.Config.PausaEntreJugadas = Encendido;
    e.AplicaAjustes();
    Anfitriona base(3);
    red::InterfazEmisora emisora(base, [&](const red::Mensaje& m) {
        if (base.Unido) base.Enviado.push_back(m);
    });
    Aleatorio azar(3);
    Juego j{e, emisora, azar};
    PreparaPartida(j);
    Corre(j, EmpiezaPartida(j));
    ASSERT_TRUE(base.Unido);

    Invitado g;
    // Up to the first roll wait of seat 1 in the copy.
    std::size_t i = 0;
    for (; i < base.Enviado.size(); ++i) {
        g.copia.Recibe(base.Enviado[i]);
        g.bucle.TrasRecibir();
        g.HastaQuieta();
        if (g.copia.EnMarcha() && g.copia.Esperando().Que == Espera::Tipo::Tirada &&
            g.copia.Estado.Turno.JugadorActual == 1)
            break;
    }
    ASSERT_LT(i, base.Enviado.size()) << "seat 1 rolls in this game";
    const int numJugada = g.copia.Estado.Turno.NumJugada;
    // A click on the board, as a local player rolls; then a second one.
    g.Monitor.Clic(300, 300);
    g.bucle.Paso();
    g.Monitor.Clic(300, 300);
    g.bucle.Paso();
    ASSERT_FALSE(g.Enviadas.empty()) << "the click went to the host";
    EXPECT_EQ(g.Enviadas.front(), Orden::Tirada());
    EXPECT_EQ(g.copia.Esperando().Que, Espera::Tipo::Tirada) << "the copy waits for the host's roll";
    EXPECT_EQ(g.copia.Estado.Turno.NumJugada, numJugada);
}

namespace {

// The host's player browses with the recorder at the roll wait after 20
// records: on, a step back, an automatic rewind pressed again at its third
// look, off. Where the game stands after each press is kept.
class Grabando : public Anfitriona {
public:
    using Anfitriona::Anfitriona;
    struct Punto {
        int NumJugada;
        std::array<std::array<int, 5>, 5> Fichas;
        bool Encendida;
        bool operator==(const Punto&) const = default;
    };
    std::vector<Punto> TrasCada;
    std::optional<Orden> Ordena(ParGbl& e, const Espera& w) override {
        using B = BotonGrabadora;
        if (w.Que == Espera::Tipo::Automatico) return ++miradas_ == 3 ? std::optional(Orden::DeGrabadora(B::RetrocesoAutomatico)) : std::nullopt;
        if (w.Que == Espera::Tipo::Tirada && paso_ < 4 && (paso_ > 0 || e.Turno.NumJugada > 20)) {
            if (paso_ > 0) TrasCada.push_back({e.Turno.NumJugada, e.Tablero.PosicionFicha, e.Grabadora.GrabadoraEncendida});
            static constexpr B guion[] = {B::EncenderApagar, B::Retroceder, B::RetrocesoAutomatico, B::EncenderApagar};
            return Orden::DeGrabadora(guion[paso_++]);
        }
        if (w.Que == Espera::Tipo::Tirada && paso_ == 4) {
            TrasCada.push_back({e.Turno.NumJugada, e.Tablero.PosicionFicha, e.Grabadora.GrabadoraEncendida});
            ++paso_;
        }
        return Anfitriona::Ordena(e, w);
    }

private:
    std::size_t paso_ = 0;
    int miradas_ = 0;
};

}  // namespace

// On a guest's window the host's recorder is followed press by press, the
// automatic rewind step by step with its pauses and slides, and the status
// line says the recorder is the host's; switched off, the copy is back at
// the present and the game goes on to its end.
TEST(BucleInvitado, SigueLaGrabadoraDelAnfitrion) {
    ParGbl e;
    e.Config.TipoJugador = {0, Persona, Computadora, Computadora, Computadora};
    e.Config.PausaEntreJugadas = Encendido;
    e.Config.VelocidadJuego = 100;
    e.AplicaAjustes();
    Grabando base(11);
    red::InterfazEmisora emisora(base, [&](const red::Mensaje& m) {
        if (base.Unido) base.Enviado.push_back(m);
    });
    Aleatorio azar(11);
    Juego j{e, emisora, azar};
    PreparaPartida(j);
    Corre(j, EmpiezaPartida(j));
    ASSERT_TRUE(base.Unido);
    ASSERT_EQ(base.TrasCada.size(), 4u);
    EXPECT_LT(base.TrasCada[2].NumJugada, base.TrasCada[1].NumJugada) << "the rewind went back";
    EXPECT_GT(base.TrasCada[2].NumJugada, 1) << "and stopped before the start";

    Invitado g;
    std::vector<Grabando::Punto> suyos;
    bool pulsada = false;
    for (const red::Mensaje& m : base.Enviado) {
        g.copia.Recibe(m);
        g.bucle.TrasRecibir();
        g.HastaQuieta();
        ASSERT_FALSE(g.copia.Desfase);
        pulsada |= std::holds_alternative<red::CambioGrabadora>(m);
        if (pulsada && g.copia.EnMarcha() && g.copia.Esperando().Que == Espera::Tipo::Tirada) {
            pulsada = false;
            const ParGbl& c = g.copia.Estado;
            suyos.push_back({c.Turno.NumJugada, c.Tablero.PosicionFicha, c.Grabadora.GrabadoraEncendida});
            const std::string linea = g.mesa.Estado().Mostrado()[0];
            if (c.Grabadora.GrabadoraEncendida) EXPECT_EQ(linea, "El anfitrión repasa la partida con la grabadora");
            else EXPECT_NE(linea, "El anfitrión repasa la partida con la grabadora");
        }
    }
    ASSERT_EQ(suyos.size(), base.TrasCada.size());
    for (std::size_t i = 0; i < suyos.size(); ++i) EXPECT_EQ(suyos[i], base.TrasCada[i]) << "press " << i;
    EXPECT_FALSE(g.copia.EnMarcha()) << "the copy's game ended with the host's";
    EXPECT_EQ(g.copia.Estado.Tablero.FichasEnMeta, e.Tablero.FichasEnMeta);
    EXPECT_TRUE(g.Enviadas.empty());
}

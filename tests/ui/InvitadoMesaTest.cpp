// The main window of a guest of another computer's game, which plays seat
// 2: the board takes clicks and keys only at its own seat's turns, and what
// changes the game as a whole answers with the host's message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Acciones.h"
#include "core/Directo.h"
#include "tests/ui/FixtureMesa.h"
#include "ui/Mensajes.h"

using namespace parchis;
using namespace parchis::prueba;

namespace {

constexpr unsigned Asiento2 = 1u << 2;
const char* const Titulo = "Partida de otro ordenador";

struct MesaInvitada : MesaPrueba {
    MesaInvitada() {
        Ctx.AsientosInvitado = Asiento2;
        e.Config.TipoJugador.fill(Persona);
        mesa->MuestraPanelYLista(true);  // the recorder's panel shows
        // Notes each message and acknowledges it.
        pantalla.AlVaciarse = [this] {
            if (const auto* d = dynamic_cast<const Mensajes*>(escritorio.Cima())) {
                Titulos.push_back(d->Titulo);
                pantalla.Tecla(13);
            }
        };
    }
    void HastaLaMesa() {
        Corre(escritorio, [this] { return escritorio.Cima() == mesa.get(); });
    }
    void Pulsa(const std::string& control, double dx = 20, double dy = 20) {
        const Control& c = ControlLlamado(control);
        Clic(c.X + dx, c.Y + dy);
        HastaLaMesa();
    }
    std::vector<std::string> Titulos;
};

void EsperaJugadaDe(MesaPrueba& m, int jugador) {
    ParGbl& e = m.e;
    VaciaTablero(e.Tablero);
    e.Turno.PartidaEnCurso = true;
    e.Turno.JugadorActual = jugador;
    e.Turno.Cuenta = 5;
    e.Turno.Elegida.FichaMovible = {false, false, false, false, true};
    e.Turno.Elegida.Ficha = 4, e.Turno.Elegida.Origen = 0, e.Turno.Elegida.Destino = 5;
    AguardaJugada(m);
}

}  // namespace

TEST(MesaInvitada, TiraSoloEnElTurnoDeSuAsiento) {
    MesaInvitada m;
    EsperaTirada(m, 3);
    m.Clic(300, 300);
    m.Tecla('x');
    EXPECT_FALSE(m.partida.Toma()) << "another seat's roll is played at its own computer";
    m.Clic(300, 300, BotonDerecho);
    EXPECT_FALSE(m.mesa->ManoAbierta()) << "nor is its piece displaced here";

    EsperaTirada(m, 2);
    m.Clic(300, 300);
    EXPECT_EQ(m.partida.Toma(), Orden::Tirada());
    m.Tecla('x');
    EXPECT_EQ(m.partida.Toma(), Orden::Tirada()) << "any key, as a local player";
    EXPECT_TRUE(m.Titulos.empty());
}

TEST(MesaInvitada, MueveSoloLasFichasDeSuAsiento) {
    for (int jugador : {1, 2}) {
        MesaInvitada m;
        EsperaJugadaDe(m, jugador);
        const Posicion p = m.Centro(0, jugador, 4, 0);
        m.Clic(p.PosX, p.PosY);
        m.Tecla(' ');
        const Control& b5 = m.ControlLlamado("Pic_Boton(5)");
        m.Clic(b5.X + 20, b5.Y + 20);
        if (jugador == 1) {
            EXPECT_FALSE(m.partida.Toma()) << "a piece, a key and the tutor of another seat do nothing";
        } else {
            EXPECT_EQ(m.partida.Toma(), Orden::Jugada(4));
            AguardaJugada(m);
            m.Tecla(' ');
            EXPECT_EQ(m.partida.Toma(), Orden::Jugada()) << "the move choice's move";
            AguardaJugada(m);
            m.Clic(b5.X + 20, b5.Y + 20);
            EXPECT_EQ(m.partida.Toma(), Orden::DelTutor());
        }
        EXPECT_TRUE(m.Titulos.empty());
    }
}

TEST(MesaInvitada, LaPartidaEnteraEsDelAnfitrion) {
    MesaInvitada m;
    EsperaTirada(m, 2);
    m.e.Turno.NumJugada = 5;
    m.Pulsa("Pic_Boton(2)");
    EXPECT_FALSE(m.mandos->TomaNuevaPartida()) << "no new game";
    m.Pulsa("Pic_Boton(3)");
    EXPECT_EQ(m.escritorio.Cima(), m.mesa.get()) << "no settings window";
    // The recorder's buttons, each one: the message and no order.
    const Control& grabadora = m.ControlLlamado("Pic_Grabadora");
    ASSERT_EQ(grabadora.Zonas.size(), 6u);
    for (const Zona& z : grabadora.Zonas) {
        m.Pulsa("Pic_Grabadora", z.Clic.X + z.Clic.Ancho / 2.0, z.Clic.Y + z.Clic.Alto / 2.0);
        EXPECT_FALSE(m.partida.Toma());
    }
    EXPECT_EQ(m.Titulos, std::vector<std::string>(8, Titulo));
    EXPECT_FALSE(m.e.Grabadora.GrabadoraEncendida);
}

// With its orders going to the host, the guest's own copy of the game is
// given none: it plays the host's answer instead.
TEST(MesaInvitada, SusOrdenesVanAlAnfitrion) {
    MesaInvitada m;
    std::vector<Orden> enviadas;
    m.Ctx.AlAnfitrion = [&](const Orden& o) {
        enviadas.push_back(o);
        return true;
    };
    EsperaTirada(m, 3);
    m.Clic(300, 300);
    EXPECT_TRUE(enviadas.empty()) << "another seat's roll";
    EsperaTirada(m, 2);
    m.Clic(300, 300);
    EsperaJugadaDe(m, 2);
    const Posicion p = m.Centro(0, 2, 4, 0);
    m.Clic(p.PosX, p.PosY);
    m.Tecla(' ');
    const Control& b5 = m.ControlLlamado("Pic_Boton(5)");
    m.Clic(b5.X + 20, b5.Y + 20);
    EXPECT_EQ(enviadas, (std::vector<Orden>{Orden::Tirada(), Orden::Jugada(4), Orden::Jugada(), Orden::DelTutor()}));
    EXPECT_FALSE(m.partida.Toma()) << "nothing for the copy";
    // An order that does not fit the wait is not sent.
    m.partida.Aguarda(Espera::Tipo::Pausa);
    EXPECT_FALSE(m.Ctx.Ordena(Orden::Tirada()));
    EXPECT_EQ(enviadas.size(), 4u);
}

// The same window in a game of its own: the recorder's first button is
// an order again, and no message is shown.
TEST(MesaInvitada, SinAsientosEsLaMesaDeSiempre) {
    MesaInvitada m;
    m.Ctx.AsientosInvitado = 0;
    EsperaTirada(m, 3);
    m.e.Turno.NumJugada = 5;
    const Zona& z = m.ControlLlamado("Pic_Grabadora").Zonas[0];
    m.Pulsa("Pic_Grabadora", z.Clic.X + z.Clic.Ancho / 2.0, z.Clic.Y + z.Clic.Alto / 2.0);
    EXPECT_EQ(m.partida.Toma(), Orden::DeGrabadora(BotonGrabadora::EncenderApagar));
    m.Clic(300, 300);
    EXPECT_EQ(m.partida.Toma(), Orden::Tirada());
    EXPECT_TRUE(m.Titulos.empty());
}

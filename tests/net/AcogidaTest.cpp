// The host's guests as both hosts keep them (net/Acogida.h), looked at from
// the test's own thread on the loopback interface: the order the free seats
// are given in, the news of who comes, goes and comes back, the computer in
// a gone guest's seat and the settings as stored meanwhile, and an order
// kept while the game is at no wait it may be for.
#include <gtest/gtest.h>

#include <thread>

#include "net/Acogida.h"
#include "net/Invitado.h"
#include "tests/core/Fixture.h"
#include "tests/net/BucleLocal.h"
#include "tests/net/JugadorRemoto.h"

using namespace parchis;
using namespace parchis::red;
using namespace parchis::red::prueba;
using namespace std::chrono_literals;

namespace {

class Nada : public Interfaz {
public:
    bool Muestra() const override { return false; }
};

// The host's side: Azul (2) and Verde (4) are «Manual» seats offered from
// the last one, as the game's window offers them.
struct Casa {
    explicit Casa(std::array<bool, 5> remotos = {false, false, true, false, true}) {
        // A game at its first roll, Azul's: whole as a copy reads it.
        e = parchis::prueba::TableroNuevo();
        e.Turno.PartidaEnCurso = true;
        e.Turno.NumJugada = 1;
        e.Turno.JugadorActual = 2;
        e.Turno.TiraDado = true;
        e.Config.TipoJugador = {0, Computadora, Persona, Computadora, Persona};
        e.Config.NivelJugador = {0, 50, 30, 50, 40};
        OpcionesAnfitrion o;
        o.Direccion = "127.0.0.1";
        o.Puerto = 0;
        o.Codigo = CodigoBueno;
        std::string error;
        red = Anfitrion::Abre(o, [] {}, error);
        EXPECT_TRUE(red) << error;
        acogida = std::make_unique<Acogida>(e, *red, emisora, remotos, std::vector<int>{4, 3, 2, 1});
        acogida->AlCambiar = [this](const Novedad& n) { Novedades.push_back(n); };
    }
    ~Casa() {
        if (red) red->Termina();
    }
    // Looks at the host at wait `w` and at each guest until `listo` holds.
    template <class F>
    bool Hasta(const Espera& w, std::vector<JugadorRemoto*> invitados, F listo, bool soloLlegadas = true) {
        const auto fin = std::chrono::steady_clock::now() + Limite;
        while (!listo()) {
            if (std::chrono::steady_clock::now() > fin) return false;
            red->Espera(2ms);
            if (std::optional<Orden> o = acogida->Atiende(w, false, soloLlegadas)) Ordenes.push_back(*o);
            for (JugadorRemoto* j : invitados) j->Mira();
        }
        return true;
    }

    ParGbl e;
    Nada nada;
    InterfazEmisora emisora{nada, [this](const Mensaje& m) { red->EnviaATodos(m); }};
    std::unique_ptr<Anfitrion> red;
    std::unique_ptr<Acogida> acogida;
    std::vector<Novedad> Novedades;
    std::vector<Orden> Ordenes;
};

const Espera EnPausa{Espera::Tipo::Pausa, 15};
const Espera EnTirada{Espera::Tipo::Tirada, 1};
const Espera EnJugada{Espera::Tipo::Jugada};

}  // namespace

TEST(Acogida, AsientosEnSuOrdenNoticiasYElOrdenadorEnElAsientoDeQuienSeVa) {
    Casa casa;
    ASSERT_TRUE(casa.red);
    const unsigned short puerto = casa.red->Puerto();
    auto ana = std::make_unique<JugadorRemoto>(puerto, CodigoBueno, "Ana", 1);
    ASSERT_TRUE(casa.Hasta(EnPausa, {ana.get()}, [&] { return ana->Acogido; }));
    EXPECT_EQ(ana->Asientos, std::vector<int>{4}) << "the last free seat first";
    JugadorRemoto luis(puerto, CodigoBueno, "Luis", 2);
    ASSERT_TRUE(casa.Hasta(EnPausa, {ana.get(), &luis}, [&] { return luis.Acogido; }));
    EXPECT_EQ(luis.Asientos, std::vector<int>{2});
    JugadorRemoto eva(puerto, CodigoBueno, "Eva", 3);
    ASSERT_TRUE(casa.Hasta(EnPausa, {ana.get(), &luis, &eva}, [&] { return eva.Cerrada; }));
    EXPECT_EQ(eva.Por, Motivo::PartidaLlena);
    EXPECT_EQ(casa.acogida->AsientosOcupados(), (1u << 2) | (1u << 4));
    ASSERT_EQ(casa.Novedades.size(), 2u) << "a refused guest is no news";
    EXPECT_EQ(casa.Novedades[0].Que, Novedad::Tipo::Llega);
    EXPECT_EQ(casa.Novedades[0].Nombre, "Ana");
    EXPECT_EQ(casa.Novedades[0].Asientos, std::vector<int>{4});

    // Ana leaves: the computer plays Verde at level 80; the stored settings
    // still say «Manual» at its own level.
    const Saludo vuelta{VersionProtocolo, CodigoBueno, "Ana", ana->Partida, ana->Testigo};
    ana->red->Sale();
    ana.reset();
    ASSERT_TRUE(casa.Hasta(EnPausa, {&luis}, [&] { return casa.Novedades.size() == 3; }));
    EXPECT_EQ(casa.Novedades[2].Que, Novedad::Tipo::SeVa);
    EXPECT_EQ(casa.Novedades[2].Asientos, std::vector<int>{4});
    EXPECT_TRUE(casa.Novedades[2].Sustituido);
    EXPECT_EQ(casa.e.Config.TipoJugador[4], Computadora);
    EXPECT_EQ(casa.e.Config.NivelJugador[4], Acogida::NivelSustituto);
    EXPECT_TRUE(casa.acogida->Tomado(4));
    EXPECT_EQ(casa.acogida->AsientosOcupados(), 1u << 2);
    bool visto = false;
    casa.acogida->ConAjustesGuardados([&] {
        visto = true;
        EXPECT_EQ(casa.e.Config.TipoJugador[4], Persona);
        EXPECT_EQ(casa.e.Config.NivelJugador[4], 40);
        EXPECT_EQ(casa.e.Config.NivelJugador[2], 30);
    });
    EXPECT_TRUE(visto);
    EXPECT_EQ(casa.e.Config.TipoJugador[4], Computadora) << "taken again after";
    EXPECT_EQ(casa.e.Config.NivelJugador[4], Acogida::NivelSustituto);

    // She comes back with her token: her seat, as the settings had it.
    JugadorRemoto otra(puerto, CodigoBueno, "Ana", 4, vuelta);
    ASSERT_TRUE(casa.Hasta(EnPausa, {&luis, &otra}, [&] { return otra.Acogido; }));
    EXPECT_EQ(otra.Asientos, std::vector<int>{4});
    ASSERT_EQ(casa.Novedades.size(), 4u);
    EXPECT_EQ(casa.Novedades[3].Que, Novedad::Tipo::Vuelve);
    EXPECT_EQ(casa.e.Config.TipoJugador[4], Persona);
    EXPECT_EQ(casa.e.Config.NivelJugador[4], 40);
    EXPECT_FALSE(casa.acogida->Tomado(4));
}

TEST(Acogida, UnaOrdenEsperaAUnaEsperaQueLaAdmita) {
    Casa casa({false, false, true, false, false});
    ASSERT_TRUE(casa.red);
    OpcionesInvitado o;
    o.Direccion = "127.0.0.1";
    o.Puerto = casa.red->Puerto();
    o.Presentacion = Saludo{VersionProtocolo, CodigoBueno, "Luis", "", ""};
    Invitado luis(o, [] {});
    std::vector<EventoInvitado> recibido;
    const auto mira = [&] {
        for (EventoInvitado& ev : luis.Toma()) recibido.push_back(std::move(ev));
        return false;
    };
    const auto tiene = [&](auto pred) {
        return std::any_of(recibido.begin(), recibido.end(), pred);
    };
    // Let in and given the whole game at a roll wait.
    casa.emisora.Emite = true;
    ASSERT_TRUE(casa.Hasta(EnTirada, {}, [&] {
        mira();
        return tiene([](const EventoInvitado& ev) { return std::holds_alternative<PartidaEntera>(ev.M); });
    }));
    ASSERT_EQ(casa.acogida->AsientosOcupados(), 1u << 2);

    // Its roll comes while the game pauses: kept, neither refused nor given.
    OrdenRemota tira;
    tira.Que = OrdenRemota::Tipo::Tira;
    tira.Jugador = 2;
    tira.NumJugada = casa.e.Turno.NumJugada;
    luis.Envia(tira);
    ASSERT_TRUE(casa.Hasta(EnPausa, {}, [&] { return casa.acogida->HayEventos(); }));
    EXPECT_FALSE(casa.acogida->Atiende(EnPausa, false, true));
    EXPECT_TRUE(casa.acogida->HayEventos());
    EXPECT_TRUE(casa.Ordenes.empty());
    // At the roll wait it is the game's roll.
    const std::optional<Orden> dada = casa.acogida->Atiende(EnTirada);
    ASSERT_TRUE(dada);
    EXPECT_EQ(dada->Que, Orden::Tipo::Tira);
    EXPECT_FALSE(casa.acogida->HayEventos());

    // The same roll at a move wait is answered with its reason.
    luis.Envia(tira);
    ASSERT_TRUE(casa.Hasta(EnJugada, {}, [&] {
        mira();
        return tiene([](const EventoInvitado& ev) {
            const auto* r = std::get_if<Rechazo>(&ev.M);
            return r && r->Por == Motivo::FueraDeTurno;
        });
    }, false));
    EXPECT_TRUE(casa.Ordenes.empty());
    luis.Sale();
}

// An order named by a record the game has left is dropped: nothing is
// given to the game, nothing is answered, the game is as it was; the same
// order named by the game's record is the game's. While the recorder is on
// orders are kept, and checked once it is off.
TEST(Acogida, UnaOrdenDeUnaEsperaPasadaSeDejaSinRespuesta) {
    Casa casa({false, false, true, false, false});
    ASSERT_TRUE(casa.red);
    std::vector<std::string> registro;
    casa.acogida->Anota = [&](const std::string& l) { registro.push_back(l); };
    OpcionesInvitado o;
    o.Direccion = "127.0.0.1";
    o.Puerto = casa.red->Puerto();
    o.Presentacion = Saludo{VersionProtocolo, CodigoBueno, "Luis", "", ""};
    Invitado luis(o, [] {});
    std::vector<EventoInvitado> recibido;
    const auto mira = [&] {
        for (EventoInvitado& ev : luis.Toma()) recibido.push_back(std::move(ev));
        return false;
    };
    const auto rechazos = [&] {
        return std::count_if(recibido.begin(), recibido.end(),
                             [](const EventoInvitado& ev) { return std::holds_alternative<Rechazo>(ev.M); });
    };
    const auto anotadas = [&](const std::string& prefijo) {
        return std::count_if(registro.begin(), registro.end(),
                             [&](const std::string& l) { return l.rfind(prefijo, 0) == 0; });
    };
    casa.emisora.Emite = true;
    ASSERT_TRUE(casa.Hasta(EnTirada, {}, [&] {
        mira();
        return std::any_of(recibido.begin(), recibido.end(),
                           [](const EventoInvitado& ev) { return std::holds_alternative<PartidaEntera>(ev.M); });
    }));
    casa.e.Turno.NumJugada = 9;
    const ParGbl antes = casa.e;

    OrdenRemota tira;
    tira.Que = OrdenRemota::Tipo::Tira;
    tira.Jugador = 2;
    long dejadas = 0;
    for (int otra : {8, 10, 1}) {
        tira.NumJugada = otra;
        luis.Envia(tira);
        ++dejadas;
        ASSERT_TRUE(casa.Hasta(EnTirada, {}, [&] { return anotadas("{\"pasada\"") == dejadas; }, false))
            << "record " << otra;
    }
    ASSERT_EQ(anotadas("{\"pasada\""), 3);
    EXPECT_TRUE(casa.Ordenes.empty()) << "an order of a wait gone reached the game";
    EXPECT_EQ(casa.e.Turno.NumJugada, antes.Turno.NumJugada);
    EXPECT_EQ(casa.e.Tablero.PosicionFicha, antes.Tablero.PosicionFicha);
    EXPECT_EQ(casa.e.Turno.JugadorActual, antes.Turno.JugadorActual);

    // A refused order after them: its answer is the first the guest gets.
    OrdenRemota juega = tira;
    juega.Que = OrdenRemota::Tipo::Juega;
    juega.NumJugada = 9;
    luis.Envia(juega);
    ASSERT_TRUE(casa.Hasta(EnTirada, {}, [&] { return mira(), rechazos() == 1; }, false));
    EXPECT_EQ(std::get<Rechazo>(std::find_if(recibido.begin(), recibido.end(), [](const EventoInvitado& ev) {
                                    return std::holds_alternative<Rechazo>(ev.M);
                                })->M).Por,
              Motivo::FueraDeTurno);

    // The recorder on: the fresh roll is kept, neither given nor refused...
    casa.e.Grabadora.GrabadoraEncendida = true;
    casa.e.Grabadora.NumJugadaGrabadora = 9;
    tira.NumJugada = 9;
    luis.Envia(tira);
    ASSERT_TRUE(casa.Hasta(EnTirada, {}, [&] { return casa.acogida->HayEventos(); }, false));
    EXPECT_FALSE(casa.acogida->Atiende(EnTirada));
    EXPECT_TRUE(casa.acogida->HayEventos());
    // ...and given once it is off, at the same record.
    casa.e.Grabadora.GrabadoraEncendida = false;
    const std::optional<Orden> dada = casa.acogida->Atiende(EnTirada);
    ASSERT_TRUE(dada);
    EXPECT_EQ(dada->Que, Orden::Tipo::Tira);
    mira();
    EXPECT_EQ(rechazos(), 1);
    EXPECT_EQ(anotadas("{\"orden\""), 1);
    luis.Sale();
}

// Between games, at the game's window, a guest that leaves leaves its seat
// as stored: nobody waits for it, and whoever plays it next is the host's.
TEST(Acogida, SinPartidaElAsientoDeQuienSeVaQuedaComoEstaba) {
    Casa casa;
    ASSERT_TRUE(casa.red);
    casa.e.Turno.PartidaEnCurso = false;
    casa.acogida->SustituyeSinPartida = false;
    auto ana = std::make_unique<JugadorRemoto>(casa.red->Puerto(), CodigoBueno, "Ana", 1);
    ASSERT_TRUE(casa.Hasta(EnPausa, {ana.get()}, [&] { return ana->Acogido; }));
    ana->red->Sale();
    ana.reset();
    ASSERT_TRUE(casa.Hasta(EnPausa, {}, [&] { return casa.Novedades.size() == 2; }));
    EXPECT_EQ(casa.Novedades[1].Que, Novedad::Tipo::SeVa);
    EXPECT_FALSE(casa.Novedades[1].Sustituido);
    EXPECT_EQ(casa.e.Config.TipoJugador[4], Persona);
    EXPECT_EQ(casa.e.Config.NivelJugador[4], 40);
    EXPECT_FALSE(casa.acogida->Tomado(4));
    EXPECT_EQ(casa.acogida->AsientosOcupados(), 0u);
}

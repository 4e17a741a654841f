// The guest's own client, against the host and against a host written by
// hand.
#include "tests/net/BucleLocal.h"

using namespace parchis;
using namespace parchis::red;
using namespace parchis::red::prueba;
using namespace std::chrono_literals;

namespace {

// Pairs the host of the base fixture with real guest clients over loopback. A test provokes
// something at one end and reads the outcome at the other, with Siguiente for the host's events
// and Del for the guest's.
class RedConInvitado : public Red {
protected:
    // The callback captures the fixture, so the guest must not outlive it; a local of the test
    // body is destroyed first. The clock in r is handed over as a pointer, so tests declare it
    // before the guest.
    std::unique_ptr<Invitado> Une(const std::string& codigo, const Reloj* r = nullptr) {
        OpcionesInvitado o;
        o.Direccion = "127.0.0.1";
        o.Puerto = puerto;
        o.Presentacion = Saludo{VersionProtocolo, codigo, "Eva", "", ""};
        o.Tiempo = r;
        return std::make_unique<Invitado>(o, [this] { ++despertaresInvitado; });
    }
    // Blocks until the guest has an event. Limite bounds each wait, not the whole call, and
    // running out of it records a failure and returns a default event, so the test goes on to its
    // own checks.
    static EventoInvitado Del(Invitado& g) {
        for (;;) {
            if (!g.Espera(Limite)) {
                ADD_FAILURE() << "no event from the guest";
                return {};
            }
            // A wake-up with nothing to take leads to another wait.
            auto v = g.Toma();
            if (v.empty()) continue;
            // Toma empties the queue but just the front is returned, so a second event would be
            // lost. A test must read each event before it provokes the next.
            EXPECT_EQ(v.size(), 1u) << "one event at a time here";
            return v.front();
        }
    }
    // Atomic, so the callback may count on another thread while the test polls it.
    std::atomic<int> despertaresInvitado{0};
};

}  // namespace

TEST_F(RedConInvitado, SeUneJuegaYSale) {
    auto g = Une(CodigoBueno);
    const EventoAnfitrion llega = Siguiente();
    ASSERT_EQ(llega.Que, EventoAnfitrion::Tipo::Llega);
    EXPECT_EQ(llega.Presentacion.Nombre, "Eva");
    // Seat 3 is the one the guest plays for in its order below.
    const Bienvenida b{VersionProtocolo, host->IdPartida(), std::string(32, 'c'), {3}};
    host->Acoge(llega.Conexion, b);
    const EventoInvitado acogido = Del(*g);
    EXPECT_EQ(acogido.Que, EventoInvitado::Tipo::Acogido);
    EXPECT_EQ(acogido.M, Mensaje(b));
    // Polled, because the event can be taken before the callback has run.
    EXPECT_TRUE(Hasta([&] { return despertaresInvitado.load() >= 1; }));

    host->EnviaATodos(Tirada{3, 5, {2, 5}});
    const EventoInvitado tirada = Del(*g);
    EXPECT_EQ(tirada.Que, EventoInvitado::Tipo::Mensaje);
    EXPECT_EQ(tirada.M, Mensaje(Tirada{3, 5, {2, 5}}));

    g->Envia(OrdenRemota{OrdenRemota::Tipo::Juega, 3, 2});
    EXPECT_EQ(Siguiente().Orden, (OrdenRemota{OrdenRemota::Tipo::Juega, 3, 2}));
    g->Sale();
    // The guest that leaves also gets a closing event, with the same motive the host sees.
    EXPECT_EQ(Del(*g).Por, Motivo::InvitadoSale);
    const EventoAnfitrion fin = Siguiente();
    EXPECT_EQ(fin.Que, EventoAnfitrion::Tipo::SeVa);
    EXPECT_EQ(fin.Por, Motivo::InvitadoSale);
}

TEST_F(RedConInvitado, ElAnfitrionPuedeTardarEnAcogerlo) {
    RelojManual relojInvitado;
    auto g = Une(CodigoBueno, &relojInvitado);
    const EventoAnfitrion llega = Siguiente();
    // Nine seconds choosing its seats: the host's heartbeats come before
    // the welcome, and the guest takes them as such.
    Avanza(PlazoSilencio - 1s);
    relojInvitado.Avanza(PlazoSilencio - 1s);
    g->RevisaPlazos();
    host->Acoge(llega.Conexion, Bienvenida{VersionProtocolo, host->IdPartida(), std::string(32, 'c'), {2}});
    // Del returns the first event, so a heartbeat handed over as one would show up here in place
    // of the welcome.
    const EventoInvitado e = Del(*g);
    EXPECT_EQ(e.Que, EventoInvitado::Tipo::Acogido);
    EXPECT_EQ(e.Por, Motivo::Ninguno);
}

TEST_F(RedConInvitado, CadaFalloDelInvitadoEnUnMotivo) {
    auto g = Une("ACEF3477");
    const EventoInvitado e = Del(*g);
    EXPECT_EQ(e.Que, EventoInvitado::Tipo::Cerrada);
    EXPECT_EQ(e.Por, Motivo::CodigoErroneo);

    auto h = Une(CodigoBueno);
    // The next host event is taken to be h's arrival: the guest refused for its code must leave
    // none, or Acoge would get the wrong connection.
    host->Acoge(Siguiente().Conexion, Bienvenida{VersionProtocolo, host->IdPartida(), std::string(32, 'c'), {1}});
    EXPECT_EQ(Del(*h).Que, EventoInvitado::Tipo::Acogido);
    host->Termina();
    const EventoInvitado fin = Del(*h);
    EXPECT_EQ(fin.Que, EventoInvitado::Tipo::Cerrada);
    EXPECT_EQ(fin.Por, Motivo::AnfitrionTermina);

    // Nobody listens there any more.
    auto sinAnfitrion = Une(CodigoBueno);
    // A failed connection comes as an event, not from the constructor.
    const EventoInvitado nadie = Del(*sinAnfitrion);
    EXPECT_EQ(nadie.Por, Motivo::SinConexion);
    EXPECT_EQ(nadie.Detalle, "nadie espera partidas en ese puerto");
}

TEST_F(RedConInvitado, UnAnfitrionCalladoSeDaPorPerdido) {
    RelojManual relojInvitado;
    auto g = Une(CodigoBueno, &relojInvitado);
    host->Acoge(Siguiente().Conexion, Bienvenida{VersionProtocolo, host->IdPartida(), std::string(32, 'c'), {1}});
    EXPECT_EQ(Del(*g).Que, EventoInvitado::Tipo::Acogido);
    // Just the guest's clock moves, and reaching the limit exactly is enough to close; one second
    // less, as in the test above, is not.
    relojInvitado.Avanza(PlazoSilencio);
    g->RevisaPlazos();
    const EventoInvitado e = Del(*g);
    EXPECT_EQ(e.Que, EventoInvitado::Tipo::Cerrada);
    EXPECT_EQ(e.Por, Motivo::Silencio);
    EXPECT_EQ(Siguiente().Que, EventoAnfitrion::Tipo::SeVa);
}

// The guest's heartbeats, seen by a host written by hand.
TEST(Invitado, LateCadaDosSegundosTrasSerAcogido) {
    const int escucha = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so the system picks a free one and getsockname reads it back for the
    // guest.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(escucha, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(escucha, 1), 0);
    socklen_t largo = sizeof a;
    ::getsockname(escucha, reinterpret_cast<sockaddr*>(&a), &largo);

    RelojManual reloj;
    OpcionesInvitado o;
    o.Direccion = "127.0.0.1";
    o.Puerto = ntohs(a.sin_port);
    o.Presentacion = Saludo{VersionProtocolo, CodigoBueno, "Eva", "", ""};
    o.Tiempo = &reloj;
    Invitado g(o, {});
    const int fd = ::accept(escucha, nullptr, nullptr);
    ASSERT_GE(fd, 0);
    std::string leido;
    // TCP keeps no message limits, so leido holds what is left over between calls: after "a\nb"
    // the first call returns "a" and "b" waits for its newline. A timeout, a close or an error
    // gives an empty string.
    const auto linea = [&]() -> std::string {
        for (;;) {
            const auto fin = leido.find('\n');
            if (fin != std::string::npos) {
                std::string l = leido.substr(0, fin);
                leido.erase(0, fin + 1);
                return l;
            }
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20000) <= 0) return "";
            char b[4096];
            const ssize_t n = ::recv(fd, b, sizeof b, 0);
            if (n <= 0) return "";
            leido.append(b, static_cast<std::size_t>(n));
        }
    };
    const Lectura saludo = Decodifica(linea(), Origen::Invitado);
    ASSERT_TRUE(saludo.M && std::holds_alternative<Saludo>(*saludo.M));
    // While the host decides, the guest keeps the connection alive.
    reloj.Avanza(IntervaloLatido);
    g.RevisaPlazos();
    EXPECT_EQ(Decodifica(linea(), Origen::Invitado).M, Mensaje(Latido{})) << "before the welcome";
    // Codifica already ends the line with its newline, so the bytes go out as they are.
    const std::string b = Codifica(Bienvenida{VersionProtocolo, std::string(16, 'e'), std::string(32, 'f'), {2}});
    ASSERT_EQ(::send(fd, b.data(), b.size(), MSG_NOSIGNAL), static_cast<ssize_t>(b.size()));
    ASSERT_TRUE(g.Espera(Limite));
    EXPECT_EQ(g.Toma().at(0).Que, EventoInvitado::Tipo::Acogido);
    for (int i = 0; i < 3; ++i) {
        // The host sends nothing during these rounds, so together they must stay under
        // PlazoSilencio, or the guest would close for silence.
        reloj.Avanza(IntervaloLatido);
        g.RevisaPlazos();
        EXPECT_EQ(Decodifica(linea(), Origen::Invitado).M, Mensaje(Latido{})) << i;
    }
    // A message that no host sends ends it.
    const std::string malo = Codifica(OrdenRemota{OrdenRemota::Tipo::Tira, 1});
    ::send(fd, malo.data(), malo.size(), MSG_NOSIGNAL);
    ASSERT_TRUE(g.Espera(Limite));
    const auto v = g.Toma();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].Que, EventoInvitado::Tipo::Cerrada);
    // The line is well formed; what makes it invalid is its direction, since orders go from guest
    // to host.
    EXPECT_EQ(v[0].Por, Motivo::MensajeInvalido);
    ::close(fd);
    ::close(escucha);
}

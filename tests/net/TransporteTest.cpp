// The host and the guest on the loopback interface. The time rules run on a
// clock the tests move by hand; every wait for the network is for a thing
// that must happen, bounded so that a fault fails instead of hanging.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/Anfitrion.h"
#include "net/Codec.h"
#include "net/Invitado.h"

using namespace parchis;
using namespace parchis::red;
using namespace std::chrono_literals;

namespace {

// The host is opened with this code; the tests' wrong code, ACEF3477, differs in its last symbol
// only.
const std::string CodigoBueno = "ACEF3479";
constexpr auto Limite = 20s;  // only a fault waits this long

// A client that sends whatever bytes it is given: the hostile peer, or a
// well-behaved one written by hand.
class Crudo {
public:
    explicit Crudo(unsigned short puerto, int bufferRecepcion = 0) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // Must come before connect, because the receive window offered to the peer is settled
        // while the connection is made. A small buffer makes the host's sends stall sooner.
        if (bufferRecepcion > 0) ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &bufferRecepcion, sizeof bufferRecepcion);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(puerto);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A failure is only recorded, so that a test can expect it. Success means the system
        // completed the connection, perhaps before the host accepted it, which is why tests wait
        // on Pendientes before relying on it.
        conectado_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~Crudo() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    Crudo(const Crudo&) = delete;
    Crudo& operator=(const Crudo&) = delete;

    bool Conectado() const { return conectado_; }
    // False once the host has closed.
    bool Envia(std::string_view bytes) {
        while (!bytes.empty()) {
            // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to
            // a closed connection into an error; otherwise SIGPIPE would end the whole test
            // program.
            const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }
    // The encoded text already ends in a newline, so a message is a complete line.
    bool Envia(const Mensaje& m) { return Envia(Codifica(m)); }
    bool Saluda(const std::string& codigo = CodigoBueno, const std::string& nombre = "Ana") {
        return Envia(Saludo{VersionProtocolo, codigo, nombre, "", ""});
    }
    // The next line, or nothing when the host closed first.
    std::optional<std::string> Linea() {
        for (;;) {
            // One recv may bring half a line or several. What follows the newline stays in leido_
            // for the next call, so the buffer is searched before the socket is read.
            const auto fin = leido_.find('\n');
            if (fin != std::string::npos) {
                std::string l = leido_.substr(0, fin);
                leido_.erase(0, fin + 1);
                return l;
            }
            // Also gives nothing when Limite passes without data, not only on a close.
            if (!Recibe()) return std::nullopt;
        }
    }
    // The next message that is not a heartbeat.
    std::optional<Mensaje> Mensaje_() {
        while (auto l = Linea()) {
            Lectura r = Decodifica(*l, Origen::Anfitrion);
            // A line that does not decode as a host's message also gives nothing, so a caller
            // comparing with an expected message fails.
            if (!r.M) return std::nullopt;
            if (!std::holds_alternative<Latido>(*r.M)) return r.M;
        }
        return std::nullopt;
    }
    // Keeps the heartbeats that Mensaje_ skips, for the test that counts them.
    std::optional<Mensaje> Cualquiera() {
        auto l = Linea();
        if (!l) return std::nullopt;
        return Decodifica(*l, Origen::Anfitrion).M;
    }
    // The host's closing reason, then the end of the stream.
    std::optional<Motivo> Despedida() {
        // The closing reason must be the first message after any heartbeats. Something else still
        // unread, such as a roll, makes the result empty, as does a host that says goodbye but
        // leaves the stream open.
        const auto m = Mensaje_();
        if (!m || !std::holds_alternative<Cierre>(*m)) return std::nullopt;
        if (!Cerrado()) return std::nullopt;
        return std::get<Cierre>(*m).Por;
    }
    // The stream ends (whatever was still to come is read and dropped).
    bool Cerrado() {
        leido_.clear();
        while (Recibe()) leido_.clear();
        // Recibe returns false both at the end of the stream and when time runs out; only final_
        // tells them apart, so a host that merely goes quiet does not count as closed.
        return final_;
    }

private:
    bool Recibe() {
        pollfd p{fd_, POLLIN, 0};
        // Running out of time leaves final_ as it was. The bound is on each wait for data, not on
        // the whole reading of a line.
        if (::poll(&p, 1, static_cast<int>(std::chrono::milliseconds(Limite).count())) <= 0) return false;
        char b[65536];
        const ssize_t n = ::recv(fd_, b, sizeof b, 0);
        // Zero is an orderly end and a negative value an error, such as a reset by a host that
        // closed with our bytes unread. Both count as closed.
        if (n <= 0) {
            final_ = true;
            return false;
        }
        leido_.append(b, static_cast<std::size_t>(n));
        return true;
    }
    int fd_ = -1;
    bool conectado_ = false, final_ = false;
    std::string leido_;
};

// Waits for a state the host reaches on its own while this thread only sleeps. The condition is
// tested before the clock, so one that already holds returns at once.
template <class F>
bool Hasta(F condicion) {
    const auto fin = std::chrono::steady_clock::now() + Limite;
    while (!condicion()) {
        if (std::chrono::steady_clock::now() > fin) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Opens a fresh host for each test and gives it a manual clock. A test talks to it from both
// sides: as a client through Crudo, and as the game loop, by taking events with Siguiente and
// answering through host.
class Red : public ::testing::Test {
protected:
    void SetUp() override {
        OpcionesAnfitrion o;
        o.Direccion = "127.0.0.1";
        // Port 0 lets the system choose a free one, which Puerto gives back below; tests running
        // side by side do not collide.
        o.Puerto = 0;
        o.Codigo = CodigoBueno;
        o.Tiempo = &reloj;
        std::string error;
        host = Anfitrion::Abre(o, [this] { ++despertares; }, error);
        // Stops the set-up here if opening failed, since the next line uses the host.
        ASSERT_TRUE(host) << error;
        puerto = host->Puerto();
    }

    // The host's next event; fails the test after the limit.
    EventoAnfitrion Siguiente() {
        while (pendientes.empty()) {
            if (!host->Espera(Limite)) {
                ADD_FAILURE() << "no event from the host";
                return {};
            }
            // One Toma may give several events. They are queued in order and handed out one for
            // each call, so a test sees them singly however they were grouped.
            for (auto& e : host->Toma()) pendientes.push_back(std::move(e));
        }
        EventoAnfitrion e = std::move(pendientes.front());
        pendientes.erase(pendientes.begin());
        return e;
    }

    // A guest greeted and let in with seat `asiento`; gives its connection.
    int Acoge(Crudo& c, int asiento) {
        // Takes the next event as this client's arrival, so earlier events have to be consumed
        // first. The checks are EXPECT because a fatal gtest assertion needs a function that
        // returns void.
        EXPECT_TRUE(c.Saluda());
        const EventoAnfitrion e = Siguiente();
        EXPECT_EQ(e.Que, EventoAnfitrion::Tipo::Llega);
        host->Acoge(e.Conexion, Bienvenida{VersionProtocolo, host->IdPartida(), std::string(32, 'a'), {asiento}});
        // Reading the welcome here leaves the client's stream ready for what the test sends next.
        const auto b = c.Mensaje_();
        EXPECT_TRUE(b && std::holds_alternative<Bienvenida>(*b));
        return e.Conexion;
    }

    void Avanza(std::chrono::seconds s) {
        // The clock moves first and the deadlines are then checked at once, so the effect is due
        // when this returns. Moving the clock alone would leave the test waiting on the host's own
        // timing.
        reloj.Avanza(s);
        host->RevisaPlazos();
    }

    // Declared before host and so destroyed after it: the host keeps using this clock through the
    // pointer given in SetUp.
    RelojManual reloj;
    std::unique_ptr<Anfitrion> host;
    unsigned short puerto = 0;
    // Atomic, so that the wake-up callback may run on another thread than the test reading it.
    std::atomic<int> despertares{0};
    // Events already taken from the host but not yet asked for by the test.
    std::vector<EventoAnfitrion> pendientes;
};

}  // namespace

TEST_F(Red, UnInvitadoSaludaJuegaYSeVa) {
    Crudo c(puerto);
    ASSERT_TRUE(c.Conectado());
    ASSERT_TRUE(c.Envia(Saludo{VersionProtocolo, CodigoBueno, "Luis", "", ""}));
    const EventoAnfitrion llega = Siguiente();
    ASSERT_EQ(llega.Que, EventoAnfitrion::Tipo::Llega);
    EXPECT_EQ(llega.Presentacion.Nombre, "Luis");
    EXPECT_EQ(llega.Direccion, "127.0.0.1");
    EXPECT_TRUE(Hasta([&] { return despertares.load() >= 1; }));
    EXPECT_EQ(host->Invitados(), 1);

    // Nothing reaches a guest before it is let in.
    host->EnviaATodos(Tirada{1, 3});
    const Bienvenida b{VersionProtocolo, host->IdPartida(), std::string(32, 'b'), {2, 4}};
    host->Acoge(llega.Conexion, b);
    host->EnviaATodos(Tirada{2, 5});
    // The roll {1, 3} was sent before the welcome; had it reached this client or been kept for it,
    // it would come first here.
    EXPECT_EQ(c.Mensaje_(), Mensaje(b));
    EXPECT_EQ(c.Mensaje_(), Mensaje(Tirada{2, 5}));

    ASSERT_TRUE(c.Envia(OrdenRemota{OrdenRemota::Tipo::Juega, 2, 3}));
    const EventoAnfitrion orden = Siguiente();
    ASSERT_EQ(orden.Que, EventoAnfitrion::Tipo::Orden);
    EXPECT_EQ(orden.Orden, (OrdenRemota{OrdenRemota::Tipo::Juega, 2, 3}));
    EXPECT_EQ(orden.Conexion, llega.Conexion);

    // A refusal answers one order and leaves the connection open, as the guest's next order shows.
    host->Rechaza(llega.Conexion, Motivo::FueraDeTurno);
    EXPECT_EQ(c.Mensaje_(), Mensaje(Rechazo{Motivo::FueraDeTurno}));

    ASSERT_TRUE(c.Envia(OrdenRemota{OrdenRemota::Tipo::Sale}));
    const EventoAnfitrion fin = Siguiente();
    EXPECT_EQ(fin.Que, EventoAnfitrion::Tipo::SeVa);
    EXPECT_EQ(fin.Por, Motivo::InvitadoSale);
    EXPECT_TRUE(c.Cerrado());
    EXPECT_EQ(host->Invitados(), 0);
}

TEST_F(Red, CodigoErroneoYBloqueoDeUnMinuto) {
    for (int i = 1; i <= MaximoCodigosErroneos; ++i) {
        Crudo c(puerto);
        ASSERT_TRUE(c.Saluda("ACEF3477"));
        // Each try is a new connection, so the count goes by address. The try that reaches the
        // limit is already told of the block instead of the wrong code.
        EXPECT_EQ(c.Despedida(), i < MaximoCodigosErroneos ? Motivo::CodigoErroneo : Motivo::DireccionBloqueada) << i;
    }
    {
        // Refused at once, even with the right code.
        Crudo c(puerto);
        // The result is ignored because the host may close before the greeting is sent.
        c.Saluda();
        EXPECT_EQ(c.Despedida(), Motivo::DireccionBloqueada);
    }
    Avanza(DuracionBloqueo - 1s);
    {
        Crudo c(puerto);
        c.Saluda();
        EXPECT_EQ(c.Despedida(), Motivo::DireccionBloqueada);
    }
    // Completes exactly DuracionBloqueo, at which the block is over. The tries made during it did
    // not extend it, or the greeting below would be refused.
    Avanza(1s);
    Crudo c(puerto);
    // Takes the first event the host has given. Had any refused connection queued one, it would
    // come here instead of this arrival.
    Acoge(c, 1);
    EXPECT_TRUE(pendientes.empty()) << "no refused connection ever reached the loop";
}

TEST_F(Red, OtraVersionSeRechazaConSuMotivo) {
    Crudo c(puerto);
    // The code is right, so the version is what is refused. The line carries no name either, and
    // the reason is still the version.
    c.Envia("{\"t\":\"saludo\",\"version\":7,\"codigo\":\"ACEF3479\"}\n");
    EXPECT_EQ(c.Despedida(), Motivo::VersionDistinta);
}

TEST_F(Red, BasuraAntesDelSaludoCierra) {
    // In order: text that is no message, two real messages that are not a greeting, and a line one
    // byte too long. The last has no newline, so the limit has to act without waiting for the
    // line's end.
    struct Caso {
        std::string Bytes;
        Motivo Por;
    } casos[] = {
        {"hola\n", Motivo::MensajeInvalido},
        {"{\"t\":\"latido\"}\n", Motivo::MensajeInvalido},
        {"{\"t\":\"orden\",\"que\":\"tira\",\"jugador\":1}\n", Motivo::MensajeInvalido},
        {std::string(MaximoLineaInvitado + 1, 'x'), Motivo::LineaDemasiadoLarga},
    };
    for (const Caso& k : casos) {
        Crudo c(puerto);
        c.Envia(k.Bytes);
        EXPECT_EQ(c.Despedida(), k.Por) << k.Bytes.substr(0, 40);
    }
    EXPECT_EQ(host->Invitados(), 0);
}

TEST_F(Red, DiezMegasEnUnaLineaCierranSinCrecer) {
    Crudo c(puerto);
    Acoge(c, 1);
    const std::string trozo(64 * 1024, 'x');
    // 160 pieces of 64 KiB make 10 MiB. The loop normally stops earlier, when the host's close
    // makes Envia fail.
    for (int i = 0; i < 160 && c.Envia(trozo); ++i) {
    }
    const EventoAnfitrion e = Siguiente();
    EXPECT_EQ(e.Que, EventoAnfitrion::Tipo::SeVa);
    EXPECT_EQ(e.Por, Motivo::LineaDemasiadoLarga);
}

TEST_F(Red, LaBasuraRepetidaCierraLaConexion) {
    Crudo c(puerto);
    const int id = Acoge(c, 1);
    // One bad message fewer than the limit: each is answered with a refusal and the guest stays.
    for (int i = 1; i < MaximoMensajesInvalidos; ++i) {
        c.Envia("{\"t\":\"orden\",\"que\":\"tira\",\"jugador\":9}\n");
        EXPECT_EQ(c.Mensaje_(), Mensaje(Rechazo{Motivo::MensajeInvalido})) << i;
    }
    // A good order in between still goes through.
    c.Envia(OrdenRemota{OrdenRemota::Tipo::Tira, 1});
    // This is the first event since the arrival, so the bad messages were answered without
    // reaching the game loop.
    EXPECT_EQ(Siguiente().Orden, (OrdenRemota{OrdenRemota::Tipo::Tira, 1}));
    // A second greeting, and without its fields, is the bad message that reaches the limit. The
    // good order in between did not reset the count.
    c.Envia("{\"t\":\"saludo\"}\n");
    EXPECT_EQ(c.Despedida(), Motivo::DemasiadosInvalidos);
    const EventoAnfitrion e = Siguiente();
    EXPECT_EQ(e.Que, EventoAnfitrion::Tipo::SeVa);
    EXPECT_EQ(e.Conexion, id);
    EXPECT_EQ(e.Por, Motivo::DemasiadosInvalidos);
}

TEST_F(Red, UnaRiadaDeOrdenesNoLlenaLaMemoria) {
    Crudo c(puerto);
    Acoge(c, 1);
    // The loop takes nothing meanwhile: the queue stops at its bound.
    std::string muchas;
    for (std::size_t i = 0; i < 4 * MaximoEventosEnEspera; ++i) muchas += Codifica(OrdenRemota{OrdenRemota::Tipo::Tira, 1});
    c.Envia(muchas);
    // Waiting for the farewell before taking any event is what lets the queue fill up. Calling
    // Siguiente first would empty it and blur the count below.
    EXPECT_EQ(c.Despedida(), Motivo::DemasiadasOrdenes);
    std::size_t ordenes = 0;
    for (;;) {
        const EventoAnfitrion e = Siguiente();
        // The departure comes after the queued orders and is delivered though they had filled the
        // queue. If it were dropped, the game would keep waiting for a guest that is gone.
        if (e.Que != EventoAnfitrion::Tipo::Orden) {
            EXPECT_EQ(e.Por, Motivo::DemasiadasOrdenes);
            break;
        }
        ++ordenes;
    }
    EXPECT_EQ(ordenes, MaximoEventosEnEspera);
}

TEST_F(Red, TresInvitadosComoMucho) {
    Crudo a(puerto), b(puerto), c(puerto);
    Acoge(a, 1);
    Acoge(b, 2);
    Acoge(c, 3);
    Crudo d(puerto);
    d.Saluda();
    // The code is right and the connection is accepted; only the greeting of a fourth guest is
    // refused.
    EXPECT_EQ(d.Despedida(), Motivo::PartidaLlena);
    // One leaves: there is room again.
    a.Envia(OrdenRemota{OrdenRemota::Tipo::Sale});
    // The departure is awaited before the next client greets, so that its place is free by then.
    EXPECT_EQ(Siguiente().Que, EventoAnfitrion::Tipo::SeVa);
    Crudo e(puerto);
    Acoge(e, 1);
}

TEST_F(Red, PocasConexionesPendientesYUnaRafagaDeDoscientas) {
    std::vector<std::unique_ptr<Crudo>> esperando;
    // Held by pointer because Crudo cannot be copied, and kept alive because a closed client would
    // give up its place.
    for (int i = 0; i < MaximoPendientes; ++i) esperando.push_back(std::make_unique<Crudo>(puerto));
    // Connecting may finish before the host has accepted. Without this wait the next client could
    // still find a free place.
    ASSERT_TRUE(Hasta([&] { return host->Pendientes() == MaximoPendientes; }));
    {
        Crudo otra(puerto);
        EXPECT_TRUE(otra.Cerrado()) << "closed at once, without a word";
    }
    std::vector<std::unique_ptr<Crudo>> rafaga;
    for (int i = 0; i < 200; ++i) rafaga.push_back(std::make_unique<Crudo>(puerto));
    int cerradas = 0;
    // Adds one for each stream that ended; one that only stayed quiet until Limite adds nothing.
    for (auto& c : rafaga) cerradas += c->Cerrado();
    EXPECT_EQ(cerradas, 200);
    EXPECT_EQ(host->Pendientes(), MaximoPendientes);
    // The waiting ones are still there and may greet.
    Acoge(*esperando[0], 1);
    // A greeting moves a connection from the waiting ones to the guests, which frees a waiting
    // place.
    EXPECT_EQ(host->Pendientes(), MaximoPendientes - 1);
}

TEST_F(Red, QuienNoSaludaEnDiezSegundosSeVa) {
    Crudo a(puerto);
    ASSERT_TRUE(Hasta([&] { return host->Pendientes() == 1; }));
    Avanza(PlazoSaludo - 1s);
    Acoge(a, 1);  // still in time
    Crudo b(puerto);
    // Guest a has greeted, so the one pending is b. The host must know b before the clock moves,
    // because its time to greet starts when it is accepted, not with a's.
    ASSERT_TRUE(Hasta([&] { return host->Pendientes() == 1; }));
    Avanza(PlazoSaludo - 1s);
    a.Envia(Latido{});
    a.Envia(OrdenRemota{OrdenRemota::Tipo::Tira, 1});
    // Shows that the host has read what a sent at this moment, so a's silence starts again before
    // the last second passes.
    EXPECT_EQ(Siguiente().Que, EventoAnfitrion::Tipo::Orden);
    Avanza(1s);
    EXPECT_EQ(b.Despedida(), Motivo::SinSaludo);
    EXPECT_EQ(host->Invitados(), 1) << "a greeted guest that talks stays";
}

TEST_F(Red, LatidosCadaDosSegundosYSilencioDeDiez) {
    Crudo c(puerto);
    const int id = Acoge(c, 1);
    Avanza(IntervaloLatido);
    // Read with Cualquiera, since Mensaje_ would skip the very message under test.
    EXPECT_EQ(c.Cualquiera(), Mensaje(Latido{}));
    Avanza(IntervaloLatido);
    EXPECT_EQ(c.Cualquiera(), Mensaje(Latido{}));
    // A heartbeat of the guest keeps it: the order after it shows it was read.
    c.Envia(Latido{});
    c.Envia(OrdenRemota{OrdenRemota::Tipo::Tutor, 1});
    EXPECT_EQ(Siguiente().Que, EventoAnfitrion::Tipo::Orden);
    Avanza(PlazoSilencio - 1s);
    EXPECT_TRUE(pendientes.empty());
    c.Envia(OrdenRemota{OrdenRemota::Tipo::Tutor, 1});
    EXPECT_EQ(Siguiente().Que, EventoAnfitrion::Tipo::Orden) << "still there after 9 s";
    // Counted from the order just read: nine seconds were allowed above, and the full
    // PlazoSilencio closes the connection.
    Avanza(PlazoSilencio);
    const EventoAnfitrion e = Siguiente();
    EXPECT_EQ(e.Que, EventoAnfitrion::Tipo::SeVa);
    EXPECT_EQ(e.Conexion, id);
    EXPECT_EQ(e.Por, Motivo::Silencio);
    // The long steps of the clock also send heartbeats; Despedida passes over them to reach the
    // reason.
    EXPECT_EQ(c.Despedida(), Motivo::Silencio);
}

TEST_F(Red, UnByteCadaVezNoMantieneLaConexion) {
    Crudo c(puerto);
    const int id = Acoge(c, 1);
    const std::string orden = Codifica(OrdenRemota{OrdenRemota::Tipo::Tira, 1});
    // A byte a second, never a whole message in ten seconds.
    for (std::size_t i = 0; i + 1 < std::min<std::size_t>(orden.size(), PlazoSilencio.count()); ++i) {
        c.Envia(orden.substr(i, 1));
        Avanza(1s);
    }
    Avanza(1s);
    const EventoAnfitrion e = Siguiente();
    EXPECT_EQ(e.Que, EventoAnfitrion::Tipo::SeVa);
    EXPECT_EQ(e.Conexion, id);
    EXPECT_EQ(e.Por, Motivo::Silencio);
}

TEST_F(Red, UnLectorLentoSeCierraSinQueCrezcaLaCola) {
    // This client does not read after its welcome, so the host's data first fills the small buffer
    // and then the host's own queue.
    Crudo lento(puerto, 4096);
    Acoge(lento, 1);
    std::string texto;
    for (int p = 1; p <= 4; ++p) texto += "4,0,0,0,0,0,\"Ana\",50,1,1\r\n";
    texto += "\"\"\r\n0,0,1,#TRUE#,0,1,1,2,1,1,2,1,1,1,50\r\n";
    // Each line is 20 bytes, so the text is about 600 kB and the 64 copies sent below come to more
    // than 38 MB.
    for (int i = 0; i < 30000; ++i) texto += "\"115 51  0  50000\"\r\n";
    const Mensaje grande = PartidaEntera{texto, false, 0};
    // Far more than any socket buffer and the queue's bound together.
    for (int i = 0; i < 64; ++i) host->EnviaATodos(grande);
    // The clock is not moved in this test, so it is the amount waiting to be sent that closes the
    // connection, not a deadline.
    const EventoAnfitrion e = Siguiente();
    EXPECT_EQ(e.Que, EventoAnfitrion::Tipo::SeVa);
    EXPECT_EQ(e.Por, Motivo::EnvioAtascado);
}

TEST_F(Red, ElAnfitrionTerminaYCadaInvitadoLoSabe) {
    Crudo a(puerto), b(puerto);
    Acoge(a, 1);
    Acoge(b, 2);
    Crudo sinSaludo(puerto);
    // Makes sure the host has accepted the third client before it ends, so that client too is due
    // a farewell.
    ASSERT_TRUE(Hasta([&] { return host->Pendientes() == 1; }));
    host->Termina();
    EXPECT_EQ(a.Despedida(), Motivo::AnfitrionTermina);
    EXPECT_EQ(b.Despedida(), Motivo::AnfitrionTermina);
    EXPECT_EQ(sinSaludo.Despedida(), Motivo::AnfitrionTermina);
    EXPECT_EQ(host->Invitados(), 0);
    Crudo tarde(puerto);
    // The connection itself fails, unlike the clients turned away in other tests, which connect
    // and are then closed.
    EXPECT_FALSE(tarde.Conectado()) << "no longer listening";
}

// The guest's own client against the host.
namespace {

// Adds the real guest client to the fixture's host. A test plays both game loops: Siguiente gives
// the host's events and Del the guest's, each side with its own clock.
class RedConInvitado : public Red {
protected:
    std::unique_ptr<Invitado> Une(const std::string& codigo, const Reloj* r = nullptr) {
        OpcionesInvitado o;
        o.Direccion = "127.0.0.1";
        o.Puerto = puerto;
        o.Presentacion = Saludo{VersionProtocolo, codigo, "Eva", "", ""};
        // A clock passed here has to outlive the guest, so the tests declare it before the guest.
        o.Tiempo = r;
        // No error is returned from here: a refusal or a failed connection arrives later as an
        // event.
        return std::make_unique<Invitado>(o, [this] { ++despertaresInvitado; });
    }
    static EventoInvitado Del(Invitado& g) {
        for (;;) {
            if (!g.Espera(Limite)) {
                ADD_FAILURE() << "no event from the guest";
                return {};
            }
            auto v = g.Toma();
            // A wake-up that brings no event is not a failure; wait again.
            if (v.empty()) continue;
            // More than one event fails the test, and only the first is returned. Tests therefore
            // take each guest event before causing the next.
            EXPECT_EQ(v.size(), 1u) << "one event at a time here";
            return v.front();
        }
    }
    std::atomic<int> despertaresInvitado{0};
};

}  // namespace

TEST_F(RedConInvitado, SeUneJuegaYSale) {
    auto g = Une(CodigoBueno);
    const EventoAnfitrion llega = Siguiente();
    ASSERT_EQ(llega.Que, EventoAnfitrion::Tipo::Llega);
    EXPECT_EQ(llega.Presentacion.Nombre, "Eva");
    const Bienvenida b{VersionProtocolo, host->IdPartida(), std::string(32, 'c'), {3}};
    host->Acoge(llega.Conexion, b);
    const EventoInvitado acogido = Del(*g);
    EXPECT_EQ(acogido.Que, EventoInvitado::Tipo::Acogido);
    EXPECT_EQ(acogido.M, Mensaje(b));
    EXPECT_TRUE(Hasta([&] { return despertaresInvitado.load() >= 1; }));

    host->EnviaATodos(Tirada{3, 5});
    const EventoInvitado tirada = Del(*g);
    EXPECT_EQ(tirada.Que, EventoInvitado::Tipo::Mensaje);
    EXPECT_EQ(tirada.M, Mensaje(Tirada{3, 5}));

    g->Envia(OrdenRemota{OrdenRemota::Tipo::Juega, 3, 2});
    EXPECT_EQ(Siguiente().Orden, (OrdenRemota{OrdenRemota::Tipo::Juega, 3, 2}));
    g->Sale();
    // The guest that leaves gets its own closing event with the same reason the host sees.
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
    // The two clocks are separate, so each side has to be moved and checked. Both stop one second
    // short of giving the other up.
    relojInvitado.Avanza(PlazoSilencio - 1s);
    g->RevisaPlazos();
    host->Acoge(llega.Conexion, Bienvenida{VersionProtocolo, host->IdPartida(), std::string(32, 'c'), {2}});
    // Del allows a single event, so this also shows that the earlier heartbeats were not passed on
    // as events.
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
    // The refused guest left no event in the host, so the next one is the arrival of h.
    host->Acoge(Siguiente().Conexion, Bienvenida{VersionProtocolo, host->IdPartida(), std::string(32, 'c'), {1}});
    EXPECT_EQ(Del(*h).Que, EventoInvitado::Tipo::Acogido);
    host->Termina();
    const EventoInvitado fin = Del(*h);
    EXPECT_EQ(fin.Que, EventoInvitado::Tipo::Cerrada);
    EXPECT_EQ(fin.Por, Motivo::AnfitrionTermina);

    // Nobody listens there any more.
    auto sinAnfitrion = Une(CodigoBueno);
    // Termina closed the listening socket, so the connection is refused by the system and Detalle
    // carries a text for the failure.
    const EventoInvitado nadie = Del(*sinAnfitrion);
    EXPECT_EQ(nadie.Por, Motivo::SinConexion);
    EXPECT_FALSE(nadie.Detalle.empty());
}

TEST_F(RedConInvitado, UnAnfitrionCalladoSeDaPorPerdido) {
    RelojManual relojInvitado;
    auto g = Une(CodigoBueno, &relojInvitado);
    host->Acoge(Siguiente().Conexion, Bienvenida{VersionProtocolo, host->IdPartida(), std::string(32, 'c'), {1}});
    EXPECT_EQ(Del(*g).Que, EventoInvitado::Tipo::Acogido);
    // Only the guest's clock moves. The host's stands still, so no heartbeat falls due there and
    // the guest is the one that gives up.
    relojInvitado.Avanza(PlazoSilencio);
    g->RevisaPlazos();
    const EventoInvitado e = Del(*g);
    EXPECT_EQ(e.Que, EventoInvitado::Tipo::Cerrada);
    EXPECT_EQ(e.Por, Motivo::Silencio);
    // The host learns of it from the closed connection, as its own deadlines have not advanced.
    EXPECT_EQ(Siguiente().Que, EventoAnfitrion::Tipo::SeVa);
}

// The guest's heartbeats, seen by a host written by hand.
TEST(Invitado, LateCadaDosSegundosTrasSerAcogido) {
    // A plain listening socket stands in for the host, so each line the guest sends can be read as
    // it is. The port stays 0 in the zeroed address, the system chooses one, and getsockname gives
    // it back.
    const int escucha = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(escucha, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(escucha, 1), 0);
    // getsockname reads the room available from here and writes back the length used, so it must
    // be set beforehand.
    socklen_t largo = sizeof a;
    ::getsockname(escucha, reinterpret_cast<sockaddr*>(&a), &largo);

    RelojManual reloj;
    OpcionesInvitado o;
    o.Direccion = "127.0.0.1";
    o.Puerto = ntohs(a.sin_port);
    o.Presentacion = Saludo{VersionProtocolo, CodigoBueno, "Eva", "", ""};
    o.Tiempo = &reloj;
    // The socket is already listening, so the guest can connect at once; the backlog holds the
    // connection until accept takes it.
    Invitado g(o, {});
    const int fd = ::accept(escucha, nullptr, nullptr);
    ASSERT_GE(fd, 0);
    std::string leido;
    // Gives the guest's next line without its newline and keeps the rest in leido. An empty string
    // stands for a close, an error or 20 seconds without data.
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
    // Read as coming from a guest, the opposite origin from the one Crudo uses.
    const Lectura saludo = Decodifica(linea(), Origen::Invitado);
    ASSERT_TRUE(saludo.M && std::holds_alternative<Saludo>(*saludo.M));
    // While the host decides, the guest keeps the connection alive.
    reloj.Avanza(IntervaloLatido);
    g.RevisaPlazos();
    EXPECT_EQ(Decodifica(linea(), Origen::Invitado).M, Mensaje(Latido{})) << "before the welcome";
    const std::string b = Codifica(Bienvenida{VersionProtocolo, std::string(16, 'e'), std::string(32, 'f'), {2}});
    ASSERT_EQ(::send(fd, b.data(), b.size(), MSG_NOSIGNAL), static_cast<ssize_t>(b.size()));
    ASSERT_TRUE(g.Espera(Limite));
    EXPECT_EQ(g.Toma().at(0).Que, EventoInvitado::Tipo::Acogido);
    for (int i = 0; i < 3; ++i) {
        reloj.Avanza(IntervaloLatido);
        // One interval and one check give one heartbeat, which is read before the next step.
        g.RevisaPlazos();
        EXPECT_EQ(Decodifica(linea(), Origen::Invitado).M, Mensaje(Latido{})) << i;
    }
    // A message that no host sends ends it.
    const std::string malo = Codifica(OrdenRemota{OrdenRemota::Tipo::Tira, 1});
    ::send(fd, malo.data(), malo.size(), MSG_NOSIGNAL);
    // The order is well formed, but only a guest may send it. One such message is enough to close,
    // while the host allows several from a guest. The clock has not moved, so silence cannot be
    // the cause.
    ASSERT_TRUE(g.Espera(Limite));
    const auto v = g.Toma();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].Que, EventoInvitado::Tipo::Cerrada);
    EXPECT_EQ(v[0].Por, Motivo::MensajeInvalido);
    ::close(fd);
    ::close(escucha);
}

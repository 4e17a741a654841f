// The host on the loopback interface, against clients written by hand.
#include "tests/net/BucleLocal.h"

using namespace parchis;
using namespace parchis::red;
using namespace parchis::red::prueba;
using namespace std::chrono_literals;

// Follows one guest over a single connection from greeting to leaving, through the host's events
// and the messages the client reads.
TEST_F(Red, UnInvitadoSaludaJuegaYSeVa) {
    Crudo c(puerto);
    ASSERT_TRUE(c.Conectado());
    ASSERT_TRUE(c.Envia(Saludo{VersionProtocolo, CodigoBueno, "Luis", "", ""}));
    const EventoAnfitrion llega = Siguiente();
    ASSERT_EQ(llega.Que, EventoAnfitrion::Tipo::Llega);
    EXPECT_EQ(llega.Presentacion.Nombre, "Luis");
    EXPECT_EQ(llega.Direccion, "127.0.0.1");
    // Siguiente waits through Espera and not through the wake-up callback, so the callback's
    // counter gets a bounded wait of its own.
    EXPECT_TRUE(Hasta([&] { return despertares.load() >= 1; }));
    // A guest counts from its greeting on, before Acoge has let it in.
    EXPECT_EQ(host->Invitados(), 1);

    // Nothing reaches a guest before it is let in.
    host->EnviaATodos(Tirada{1, 3, {3}});
    const Bienvenida b{VersionProtocolo, host->IdPartida(), std::string(32, 'b'), {2, 4}};
    host->Acoge(llega.Conexion, b);
    // Differs from the roll sent before admission, so reading it right after the welcome proves
    // the first one was dropped and not held back for later.
    host->EnviaATodos(Tirada{2, 5, {4, 1, 5}});
    EXPECT_EQ(c.Mensaje_(), Mensaje(b));
    EXPECT_EQ(c.Mensaje_(), Mensaje(Tirada{2, 5, {4, 1, 5}}));

    ASSERT_TRUE(c.Envia(OrdenRemota{OrdenRemota::Tipo::Juega, 2, 3}));
    const EventoAnfitrion orden = Siguiente();
    ASSERT_EQ(orden.Que, EventoAnfitrion::Tipo::Orden);
    EXPECT_EQ(orden.Orden, (OrdenRemota{OrdenRemota::Tipo::Juega, 2, 3}));
    EXPECT_EQ(orden.Conexion, llega.Conexion);

    host->Rechaza(llega.Conexion, Motivo::FueraDeTurno);
    EXPECT_EQ(c.Mensaje_(), Mensaje(Rechazo{Motivo::FueraDeTurno}));

    ASSERT_TRUE(c.Envia(OrdenRemota{OrdenRemota::Tipo::Sale}));
    const EventoAnfitrion fin = Siguiente();
    EXPECT_EQ(fin.Que, EventoAnfitrion::Tipo::SeVa);
    EXPECT_EQ(fin.Por, Motivo::InvitadoSale);
    EXPECT_TRUE(c.Cerrado());
    EXPECT_EQ(host->Invitados(), 0);
}

// Each try is a new connection, so the count must belong to the address. Try number
// MaximoCodigosErroneos already gets DireccionBloqueada in place of CodigoErroneo.
TEST_F(Red, CodigoErroneoYBloqueoDeUnMinuto) {
    for (int i = 1; i <= MaximoCodigosErroneos; ++i) {
        Crudo c(puerto);
        // Well formed and one character away from CodigoBueno, so it fails as a wrong code and not
        // as an invalid message.
        ASSERT_TRUE(c.Saluda("ACEF3477"));
        EXPECT_EQ(c.Despedida(), i < MaximoCodigosErroneos ? Motivo::CodigoErroneo : Motivo::DireccionBloqueada) << i;
    }
    {
        // Refused at once, even with the right code.
        Crudo c(puerto);
        c.Saluda();
        EXPECT_EQ(c.Despedida(), Motivo::DireccionBloqueada);
    }
    Avanza(DuracionBloqueo - 1s);
    {
        Crudo c(puerto);
        c.Saluda();
        EXPECT_EQ(c.Despedida(), Motivo::DireccionBloqueada);
    }
    // Completes the block exactly: the address is free again at that moment, and the try made one
    // second earlier did not start the block afresh.
    Avanza(1s);
    Crudo c(puerto);
    Acoge(c, 1);
    EXPECT_TRUE(pendientes.empty()) << "no refused connection ever reached the loop";
}

// The line also lacks the name, game and token fields, so the version has to be judged before the
// rest of the greeting.
TEST_F(Red, OtraVersionSeRechazaConSuMotivo) {
    Crudo c(puerto);
    c.Envia("{\"t\":\"saludo\",\"version\":7,\"codigo\":\"ACEF3479\"}\n");
    EXPECT_EQ(c.Despedida(), Motivo::VersionDistinta);
}

// Before the greeting a single bad line ends the connection. The long case has no newline at all,
// so the host must count bytes and not wait for the line to finish.
TEST_F(Red, BasuraAntesDelSaludoCierra) {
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
    // 160 pieces of 65,536 bytes make 10,485,760 bytes without a newline. Envia gives false once
    // the host has closed, which ends the loop early.
    for (int i = 0; i < 160 && c.Envia(trozo); ++i) {
    }
    const EventoAnfitrion e = Siguiente();
    EXPECT_EQ(e.Que, EventoAnfitrion::Tipo::SeVa);
    EXPECT_EQ(e.Por, Motivo::LineaDemasiadoLarga);
}

TEST_F(Red, LaBasuraRepetidaCierraLaConexion) {
    Crudo c(puerto);
    const int id = Acoge(c, 1);
    // Stops one short of the limit, reading each refusal before sending the next line. The good
    // order that follows does not reset the count, since one more bad line closes the connection.
    for (int i = 1; i < MaximoMensajesInvalidos; ++i) {
        c.Envia("{\"t\":\"orden\",\"que\":\"tira\",\"jugador\":9}\n");
        EXPECT_EQ(c.Mensaje_(), Mensaje(Rechazo{Motivo::MensajeInvalido})) << i;
    }
    // A good order in between still goes through.
    c.Envia(OrdenRemota{OrdenRemota::Tipo::Tira, 1});
    EXPECT_EQ(Siguiente().Orden, (OrdenRemota{OrdenRemota::Tipo::Tira, 1}));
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
    // The result is ignored because the host may close before all of it has been sent.
    c.Envia(muchas);
    // Read before any call to Siguiente, because taking events would empty the queue and make room
    // for more orders.
    EXPECT_EQ(c.Despedida(), Motivo::DemasiadasOrdenes);
    std::size_t ordenes = 0;
    for (;;) {
        const EventoAnfitrion e = Siguiente();
        // The leaving event comes after the queued orders and is delivered even though they
        // already fill the bound.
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
    EXPECT_EQ(d.Despedida(), Motivo::PartidaLlena);
    // One leaves: there is room again.
    a.Envia(OrdenRemota{OrdenRemota::Tipo::Sale});
    // Waiting for this event makes sure the place is free before the next client greets.
    EXPECT_EQ(Siguiente().Que, EventoAnfitrion::Tipo::SeVa);
    Crudo e(puerto);
    Acoge(e, 1);
}

TEST_F(Red, PocasConexionesPendientesYUnaRafagaDeDoscientas) {
    std::vector<std::unique_ptr<Crudo>> esperando;
    for (int i = 0; i < MaximoPendientes; ++i) esperando.push_back(std::make_unique<Crudo>(puerto));
    // connect can succeed in the kernel before the host accepts, so the count is awaited before
    // the limit is tried.
    ASSERT_TRUE(Hasta([&] { return host->Pendientes() == MaximoPendientes; }));
    {
        Crudo otra(puerto);
        EXPECT_TRUE(otra.Cerrado()) << "closed at once, without a word";
    }
    std::vector<std::unique_ptr<Crudo>> rafaga;
    for (int i = 0; i < 200; ++i) rafaga.push_back(std::make_unique<Crudo>(puerto));
    int cerradas = 0;
    for (auto& c : rafaga) cerradas += c->Cerrado();
    EXPECT_EQ(cerradas, 200);
    EXPECT_EQ(host->Pendientes(), MaximoPendientes);
    // The waiting ones are still there and may greet.
    Acoge(*esperando[0], 1);
    EXPECT_EQ(host->Pendientes(), MaximoPendientes - 1);
}

TEST_F(Red, QuienNoSaludaEnDiezSegundosSeVa) {
    Crudo a(puerto);
    // The host must have taken the connection before the clock moves, or its greeting time would
    // start late.
    ASSERT_TRUE(Hasta([&] { return host->Pendientes() == 1; }));
    Avanza(PlazoSaludo - 1s);
    Acoge(a, 1);  // still in time
    Crudo b(puerto);
    ASSERT_TRUE(Hasta([&] { return host->Pendientes() == 1; }));
    Avanza(PlazoSaludo - 1s);
    a.Envia(Latido{});
    a.Envia(OrdenRemota{OrdenRemota::Tipo::Tira, 1});
    // Shows the host has read a's lines before the clock moves again, so the next second uses up
    // b's time and not a's.
    EXPECT_EQ(Siguiente().Que, EventoAnfitrion::Tipo::Orden);
    Avanza(1s);
    EXPECT_EQ(b.Despedida(), Motivo::SinSaludo);
    EXPECT_EQ(host->Invitados(), 1) << "a greeted guest that talks stays";
}

TEST_F(Red, LatidosCadaDosSegundosYSilencioDeDiez) {
    Crudo c(puerto);
    const int id = Acoge(c, 1);
    Avanza(IntervaloLatido);
    // Cualquiera is needed here because Mensaje_ skips heartbeats.
    EXPECT_EQ(c.Cualquiera(), Mensaje(Latido{}));
    Avanza(IntervaloLatido);
    EXPECT_EQ(c.Cualquiera(), Mensaje(Latido{}));
    // A heartbeat of the guest keeps it: the order after it shows it was read.
    c.Envia(Latido{});
    c.Envia(OrdenRemota{OrdenRemota::Tipo::Tutor, 1});
    EXPECT_EQ(Siguiente().Que, EventoAnfitrion::Tipo::Orden);
    Avanza(PlazoSilencio - 1s);
    EXPECT_TRUE(pendientes.empty());
    // Besides proving the guest is still in, this order starts its silence afresh, so the next
    // jump must be a whole PlazoSilencio.
    c.Envia(OrdenRemota{OrdenRemota::Tipo::Tutor, 1});
    EXPECT_EQ(Siguiente().Que, EventoAnfitrion::Tipo::Orden) << "still there after 9 s";
    Avanza(PlazoSilencio);
    const EventoAnfitrion e = Siguiente();
    EXPECT_EQ(e.Que, EventoAnfitrion::Tipo::SeVa);
    EXPECT_EQ(e.Conexion, id);
    EXPECT_EQ(e.Por, Motivo::Silencio);
    EXPECT_EQ(c.Despedida(), Motivo::Silencio);
}

TEST_F(Red, UnByteCadaVezNoMantieneLaConexion) {
    Crudo c(puerto);
    const int id = Acoge(c, 1);
    const std::string orden = Codifica(OrdenRemota{OrdenRemota::Tipo::Tira, 1});
    // A byte a second, never a whole message in ten seconds.
    for (std::size_t i = 0; i + 1 < std::min<std::size_t>(orden.size(), PlazoSilencio.count()); ++i) {
        // With a limit of ten seconds the loop sends nine bytes over nine seconds, and the step
        // after it completes the tenth. Comparing i + 1 with the size also keeps the order's final
        // newline from being sent.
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
    Crudo lento(puerto, 4096);
    Acoge(lento, 1);
    std::string texto;
    for (int p = 1; p <= 4; ++p) texto += "4,0,0,0,0,0,\"Ana\",50,1,1\r\n";
    texto += "\"\"\r\n0,0,1,#TRUE#,0,1,1,2,1,1,2,1,1,1,50\r\n";
    // Each record is 20 bytes, so the text passes 600,000 bytes and the 64 copies pass 38 million,
    // while EnviaATodos must return without waiting for the reader.
    for (int i = 0; i < 30000; ++i) texto += "\"115 51  0  50000\"\r\n";
    const Mensaje grande = PartidaEntera{texto, false, 0};
    // Far more than any socket buffer and the queue's bound together.
    for (int i = 0; i < 64; ++i) host->EnviaATodos(grande);
    const EventoAnfitrion e = Siguiente();
    EXPECT_EQ(e.Que, EventoAnfitrion::Tipo::SeVa);
    EXPECT_EQ(e.Por, Motivo::EnvioAtascado);
}

TEST_F(Red, ElAnfitrionTerminaYCadaInvitadoLoSabe) {
    Crudo a(puerto), b(puerto);
    Acoge(a, 1);
    Acoge(b, 2);
    Crudo sinSaludo(puerto);
    ASSERT_TRUE(Hasta([&] { return host->Pendientes() == 1; }));
    host->Termina();
    EXPECT_EQ(a.Despedida(), Motivo::AnfitrionTermina);
    EXPECT_EQ(b.Despedida(), Motivo::AnfitrionTermina);
    EXPECT_EQ(sinSaludo.Despedida(), Motivo::AnfitrionTermina);
    EXPECT_EQ(host->Invitados(), 0);
    Crudo tarde(puerto);
    EXPECT_FALSE(tarde.Conectado()) << "no longer listening";
}

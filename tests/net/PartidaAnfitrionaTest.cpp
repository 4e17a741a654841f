// A whole game on the loopback interface: a headless host whose computer
// seats play at their level and guests without a display that play the
// other seats through their copies; then the same with a hostile client
// beside them.
#include <gtest/gtest.h>

#include <thread>

#include "core/Estado.h"
#include "net/Codigo.h"
#include "net/PartidaAnfitriona.h"
#include "tests/net/BucleLocal.h"
#include "tests/net/JugadorRemoto.h"

using namespace parchis;
using namespace parchis::red;
using namespace parchis::red::prueba;
using namespace std::chrono_literals;

namespace {

// The host's game on its own thread, as the headless host runs it.
class Anfitriona {
public:
    explicit Anfitriona(std::array<bool, 5> remotos, uint64_t semilla = 7) : azar_(semilla) {
        for (int p = 1; p <= NumJugadores; ++p) {
            e.Config.TipoJugador[p] = remotos[static_cast<std::size_t>(p)] ? Persona : Computadora;
            e.Config.NivelJugador[p] = 50;
        }
        e.Config.PausaEntreJugadas = Encendido;
        e.AplicaAjustes();
        OpcionesAnfitrion o;
        o.Direccion = "127.0.0.1";
        o.Puerto = 0;
        o.Codigo = CodigoBueno;
        std::string error;
        red = Anfitrion::Abre(o, [] {}, error);
        EXPECT_TRUE(red) << error;
        partida = std::make_unique<PartidaAnfitriona>(e, azar_, PresupuestoMaestro{}, *red, remotos);
        partida->Anota = [this](const std::string& l) {
            std::lock_guard<std::mutex> g(m_);
            Registro.push_back(l);
        };
        partida->AlHistorico = [this](const std::string&, const std::vector<std::string>&, int) { ++Historicos; };
        hilo_ = std::thread([this] {
            Terminada = partida->Juega(parar);
            red->Termina();
            Acabo = true;
        });
    }
    ~Anfitriona() {
        parar = true;
        if (hilo_.joinable()) hilo_.join();
    }
    int Cuenta(const std::string& prefijo) {
        std::lock_guard<std::mutex> g(m_);
        return static_cast<int>(std::count_if(Registro.begin(), Registro.end(),
                                               [&](const std::string& l) { return l.rfind(prefijo, 0) == 0; }));
    }
    std::vector<std::string> Lineas() {
        std::lock_guard<std::mutex> g(m_);
        return Registro;
    }

    ParGbl e;
    std::unique_ptr<Anfitrion> red;
    std::unique_ptr<PartidaAnfitriona> partida;
    std::atomic<bool> parar{false}, Acabo{false};
    bool Terminada = false;
    std::atomic<int> Historicos{0};

private:
    Aleatorio azar_;
    std::mutex m_;
    std::vector<std::string> Registro;
    std::thread hilo_;
};

// Looks at every guest until `listo` holds, or fails after the limit.
template <class F>
bool Juegan(std::vector<JugadorRemoto*> jugadores, F listo) {
    const auto fin = std::chrono::steady_clock::now() + 60s;
    while (!listo()) {
        bool algo = false;
        for (JugadorRemoto* j : jugadores) algo |= j->Mira();
        if (std::chrono::steady_clock::now() > fin) return false;
        if (!algo) std::this_thread::sleep_for(1ms);
    }
    return true;
}

}  // namespace

TEST(PartidaAnfitriona, TresInvitadosJueganUnaPartidaEntera) {
    Anfitriona host({false, true, false, true, true});
    ASSERT_TRUE(host.red);
    const unsigned short puerto = host.red->Puerto();
    JugadorRemoto ana(puerto, CodigoBueno, "Ana", 1), luis(puerto, CodigoBueno, "Luis", 2);
    // The third guest comes once the game is on (it waits for the third
    // seat at its first turn): it gets the game whole.
    ASSERT_TRUE(Juegan({&ana, &luis}, [&] { return ana.Acogido && luis.Acogido; }));
    const auto hasta = std::chrono::steady_clock::now() + 300ms;
    Juegan({&ana, &luis}, [&] { return std::chrono::steady_clock::now() > hasta; });
    JugadorRemoto eva(puerto, CodigoBueno, "Eva", 3);
    ASSERT_TRUE(Juegan({&ana, &luis, &eva}, [&] { return host.Acabo.load(); })) << "the game ends";
    ASSERT_TRUE(Juegan({&ana, &luis, &eva}, [&] { return ana.Cerrada && luis.Cerrada && eva.Cerrada; }));
    EXPECT_TRUE(host.Terminada);
    EXPECT_EQ(host.Historicos.load(), 1) << "the host keeps the game in its history";

    std::set<int> asientos;
    for (JugadorRemoto* j : {&ana, &luis, &eva}) {
        SCOPED_TRACE(j == &ana ? "Ana" : j == &luis ? "Luis" : "Eva");
        EXPECT_EQ(j->Por, Motivo::AnfitrionTermina);
        ASSERT_EQ(j->Asientos.size(), 1u);
        asientos.insert(j->Asientos.front());
        EXPECT_FALSE(j->copia.Desfase);
        EXPECT_FALSE(j->copia.EnMarcha()) << "the copy's game ended with the host's";
        EXPECT_GT(j->Ordenes, 5);
        EXPECT_EQ(j->copia.Estado.Tablero.PosicionFicha, host.e.Tablero.PosicionFicha);
        EXPECT_EQ(j->copia.Estado.Tablero.FichasEnMeta, host.e.Tablero.FichasEnMeta);
        const int registros = host.Cuenta("{\"jugada\"");
        for (int i = 1; i <= registros; ++i)
            ASSERT_EQ(j->copia.Estado.Historial.Jugadas[static_cast<std::size_t>(i)],
                      host.e.Historial.Jugadas[static_cast<std::size_t>(i)])
                << i;
    }
    EXPECT_EQ(asientos, (std::set<int>{1, 3, 4}));
    EXPECT_EQ(eva.copia.Reconstrucciones, 1);
    EXPECT_GE(host.Cuenta("{\"orden\""), ana.Ordenes + luis.Ordenes + eva.Ordenes - ana.Rechazos - luis.Rechazos - eva.Rechazos);
}

// A client with the code that comes and goes again and again leaves no
// more than one token per seat behind.
TEST(PartidaAnfitriona, QuienEntraYSaleNoAmontonaTestigos) {
    Anfitriona host({false, false, true, false, true});
    ASSERT_TRUE(host.red);
    for (int i = 0; i < 30; ++i) {
        Crudo c(host.red->Puerto());
        ASSERT_TRUE(c.Saluda(CodigoBueno, "Va"));
        const auto b = c.Mensaje_();
        ASSERT_TRUE(b && std::holds_alternative<Bienvenida>(*b)) << i;
        ASSERT_TRUE(c.Envia(OrdenRemota{OrdenRemota::Tipo::Sale}));
        EXPECT_TRUE(c.Cerrado());
        ASSERT_TRUE(Hasta([&] { return host.Cuenta("{\"sale\"") == i + 1; }));
    }
    EXPECT_LE(host.partida->Testigos(), 2u) << "two guests' seats";
}

TEST(PartidaAnfitriona, UnCuartoInvitadoNoCabe) {
    Anfitriona host({false, false, true, false, false});
    ASSERT_TRUE(host.red);
    JugadorRemoto ana(host.red->Puerto(), CodigoBueno, "Ana", 1);
    ASSERT_TRUE(Juegan({&ana}, [&] { return ana.Acogido; }));
    JugadorRemoto otro(host.red->Puerto(), CodigoBueno, "Otro", 2);
    ASSERT_TRUE(Juegan({&ana, &otro}, [&] { return otro.Cerrada; }));
    EXPECT_EQ(otro.Por, Motivo::PartidaLlena) << "one guest's seat, and it is taken";
    EXPECT_FALSE(otro.Acogido);
}

TEST(PartidaAnfitriona, UnInvitadoQueVuelveConSuTestigoRecuperaSuAsiento) {
    Anfitriona host({false, true, false, true, false});
    ASSERT_TRUE(host.red);
    const unsigned short puerto = host.red->Puerto();
    auto ana = std::make_unique<JugadorRemoto>(puerto, CodigoBueno, "Ana", 1);
    JugadorRemoto luis(puerto, CodigoBueno, "Luis", 2);
    ASSERT_TRUE(Juegan({ana.get(), &luis}, [&] { return ana->Acogido && luis.Acogido && host.Cuenta("{\"jugada\"") >= 20; }));
    const std::vector<int> suyos = ana->Asientos;
    const Saludo vuelta{VersionProtocolo, CodigoBueno, "Ana", ana->Partida, ana->Testigo};
    // Luis stops playing for a while, so that the game is still on when
    // Ana comes back.
    luis.MaximoOrdenes = luis.Ordenes;
    ana.reset();  // gone without a word: the connection drops
    ASSERT_TRUE(Juegan({&luis}, [&] { return host.Cuenta("{\"sale\"") >= 1; }));
    // The computer plays her seat meanwhile, up to Luis's turn.
    ASSERT_TRUE(Juegan({&luis}, [&] { return luis.Plantado; }));
    EXPECT_EQ(host.Cuenta("{\"sustituye\":{\"jugador\":" + std::to_string(suyos.front())), 1);
    // A stranger's token is refused.
    JugadorRemoto falso(puerto, CodigoBueno, "X", 5, Saludo{VersionProtocolo, CodigoBueno, "X", vuelta.Partida, std::string(32, 'f')});
    ASSERT_TRUE(Juegan({&luis, &falso}, [&] { return falso.Cerrada; }));
    EXPECT_EQ(falso.Por, Motivo::TestigoDesconocido);
    JugadorRemoto otra(puerto, CodigoBueno, "Ana", 3, vuelta);
    ASSERT_TRUE(Juegan({&luis, &otra}, [&] { return otra.Acogido && otra.copia.EnMarcha(); }));
    EXPECT_EQ(host.Cuenta("{\"devuelve\":{\"jugador\":" + std::to_string(suyos.front())), 1);
    luis.MaximoOrdenes = 1 << 30;
    luis.Plantado = false;
    ASSERT_TRUE(Juegan({&luis, &otra}, [&] { return host.Acabo.load(); }));
    ASSERT_TRUE(Juegan({&luis, &otra}, [&] { return luis.Cerrada && otra.Cerrada; }));
    EXPECT_EQ(otra.Asientos, suyos);
    EXPECT_EQ(otra.Testigo, vuelta.Testigo);
    EXPECT_TRUE(host.Terminada);
    EXPECT_FALSE(otra.copia.Desfase);
    EXPECT_GT(otra.Ordenes, 0);
    EXPECT_EQ(otra.copia.Estado.Tablero.FichasEnMeta, host.e.Tablero.FichasEnMeta);
}

// While two guests play, a client does everything it should not: orders
// for other seats and out of its turn, garbage, a line of 10 MB, wrong
// codes, a burst of connections. Every order is refused with its reason,
// the rest is closed, and the game goes on to its end.
TEST(PartidaAnfitriona, UnClienteHostilNoParaLaPartida) {
    Anfitriona host({false, false, true, false, true});
    ASSERT_TRUE(host.red);
    const unsigned short puerto = host.red->Puerto();
    {
        // Greeted first, it holds seat 2 for a while.
        Crudo hostil(puerto);
        ASSERT_TRUE(hostil.Saluda(CodigoBueno, "Malo"));
        const auto b = hostil.Mensaje_();
        ASSERT_TRUE(b && std::holds_alternative<Bienvenida>(*b));
        ASSERT_EQ(std::get<Bienvenida>(*b).Asientos, std::vector<int>{2});
        // Its own orders name the record of the wait the game stops at (a
        // guest's roll, seat 2's or 4's, which nobody plays): found by a copy
        // of the game from what the host sends, as a guest's copy finds it.
        JugadorRemoto::Vista mudo;
        Replica copia(mudo);
        const auto parada = [&] {
            const int j = copia.Estado.Turno.JugadorActual;
            return copia.EnMarcha() && copia.Esperando().Que == Espera::Tipo::Tirada && (j == 2 || j == 4);
        };
        while (!parada()) {
            const auto m = hostil.Mensaje_();
            ASSERT_TRUE(m) << "the host closed before its game stopped at a guest's roll";
            copia.Recibe(*m);
        }
        const int n = copia.Estado.Turno.NumJugada;
        using T = OrdenRemota::Tipo;
        const Respuesta A = Respuesta::Aceptar;
        const struct {
            OrdenRemota O;
            std::set<Motivo> Vale;
        } ordenes[] = {
            {{T::Tira, 1, 0, 0, 0, A, n}, {Motivo::AsientoAjeno}},
            {{T::Juega, 3, 1, 0, 0, A, n}, {Motivo::AsientoAjeno}},
            {{T::Desplaza, 4, 1, 5, 30, A, n}, {Motivo::AsientoAjeno}},
            {{T::Tutor, 1, 0, 0, 0, A, n}, {Motivo::AsientoAjeno}},
            {{T::Juega, 2, 4, 0, 0, A, n}, {Motivo::FueraDeTurno}},
            {{T::Desplaza, 2, 1, 55, 60, A, n}, {Motivo::FueraDeTurno, Motivo::JugadaIlegal}},
            {{T::Responde, 0, 0, 0, 0, Respuesta::Si, n}, {Motivo::FueraDeTurno, Motivo::SoloAnfitrion}},
        };
        for (const auto& o : ordenes) {
            ASSERT_TRUE(hostil.Envia(o.O));
            std::optional<Mensaje> m;
            // Whole games, rolls and moves may come before the refusal.
            do m = hostil.Mensaje_();
            while (m && !std::holds_alternative<Rechazo>(*m));
            ASSERT_TRUE(m) << static_cast<int>(o.O.Que);
            EXPECT_TRUE(o.Vale.count(std::get<Rechazo>(*m).Por)) << static_cast<int>(o.O.Que) << " "
                                                                  << static_cast<int>(std::get<Rechazo>(*m).Por);
        }
        // Its own roll named by another record: dropped without an
        // answer (the refusal that comes next is the next order's).
        ASSERT_TRUE(hostil.Envia(OrdenRemota{T::Tira, 2, 0, 0, 0, A, n + 1}));
        ASSERT_TRUE(hostil.Envia(OrdenRemota{T::Juega, 2, 4, 0, 0, A, n}));
        {
            std::optional<Mensaje> m;
            do m = hostil.Mensaje_();
            while (m && !std::holds_alternative<Rechazo>(*m));
            ASSERT_TRUE(m);
            EXPECT_EQ(std::get<Rechazo>(*m).Por, Motivo::FueraDeTurno);
        }
        EXPECT_EQ(host.Cuenta("{\"pasada\""), 1);
        EXPECT_EQ(host.Cuenta("{\"orden\""), 0) << "no order of the hostile client was taken";
        // Fields out of range are not orders: three close the connection.
        for (int i = 0; i < 3; ++i) hostil.Envia(std::string("{\"t\":\"orden\",\"que\":\"juega\",\"jugador\":2,\"ficha\":9}\n"));
        EXPECT_TRUE(hostil.Cerrado());
    }
    // Garbage, a 10 MB line, ten wrong codes and 200 connections at once.
    {
        Crudo basura(puerto);
        basura.Envia(std::string("\x01\x02no es json\n"));
        EXPECT_TRUE(basura.Cerrado());
        Crudo largo(puerto);
        largo.Envia(std::string(10 << 20, 'x'));
        EXPECT_TRUE(largo.Cerrado());
        std::multiset<Motivo> codigos;
        for (int i = 0; i < 10; ++i) {
            Crudo c(puerto, 0, "127.0.0.2");
            c.Saluda("HHHHHHHH");
            if (const auto m = c.Despedida()) codigos.insert(*m);
        }
        EXPECT_EQ(codigos.count(Motivo::CodigoErroneo), 4u);
        EXPECT_EQ(codigos.count(Motivo::DireccionBloqueada), 6u) << "the fifth wrong code blocks the address";
        std::vector<std::unique_ptr<Crudo>> rafaga;
        for (int i = 0; i < 200; ++i) rafaga.push_back(std::make_unique<Crudo>(puerto));
    }
    JugadorRemoto ana(puerto, CodigoBueno, "Ana", 1), luis(puerto, CodigoBueno, "Luis", 2);
    ASSERT_TRUE(Juegan({&ana, &luis}, [&] { return host.Acabo.load(); }));
    ASSERT_TRUE(Juegan({&ana, &luis}, [&] { return ana.Cerrada && luis.Cerrada; }));
    EXPECT_TRUE(host.Terminada);
    for (JugadorRemoto* j : {&ana, &luis}) {
        EXPECT_TRUE(j->Acogido);
        EXPECT_FALSE(j->copia.Desfase);
        EXPECT_EQ(j->copia.Estado.Tablero.FichasEnMeta, host.e.Tablero.FichasEnMeta);
    }
    EXPECT_GE(host.Cuenta("{\"rechazo\""), 7);
}

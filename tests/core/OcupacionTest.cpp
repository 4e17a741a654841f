// The occupancy sets kept beside the board, and the rules that read them,
// against plain readings of the board square by square: on random
// positions, after every move of played games, and while those games are
// played backward as the recorder does.
#include <gtest/gtest.h>

#include <random>

#include "core/Comienzo.h"
#include "core/Directo.h"
#include "core/Ejecucion.h"
#include "core/InterfazAutomatica.h"
#include "core/Invariantes.h"
#include "core/Juego.h"
#include "core/Reglas.h"
#include "tests/core/Fixture.h"

using namespace parchis;
using namespace parchis::prueba;

namespace {

// The sets by their definitions, square by square.
Ocupacion OcupacionLlana(const ParGbl& e) {
    Ocupacion o;
    for (int s = 1; s <= 100; ++s) {
        const int w = (s - 1) / 64, bit = (s - 1) % 64;
        const int a = e.Tablero.Casilla[s][1], b = e.Tablero.Casilla[s][2];
        if (a != 0) o.EnUno[a / 10][w] |= uint64_t{1} << bit;
        if (b != 0) o.EnDos[b / 10][w] |= uint64_t{1} << bit;
        if (EsBarrera(e.Tablero, s)) o.Barreras[w] |= uint64_t{1} << bit;
    }
    return o;
}

// Pieces scattered along their paths, two to a square and now and then a
// third, so that barriers of every colour and crowded squares occur.
ParGbl PosicionAlAzar(std::mt19937& azar) {
    ParGbl e = TableroNuevo();
    for (int p = 1; p <= 4; ++p)
        for (int k = 1; k <= 4; ++k) {
            if (azar() % 5 == 0) continue;
            for (int intento = 0; intento < 10; ++intento) {
                const int s = Avanza(CasillaSalida[p], static_cast<int>(azar() % 72), p);
                const int maximo = azar() % 30 == 0 ? 3 : 2;
                if (s == CasillaMeta[p] || e.Tablero.Casilla[s][maximo] == 0) {
                    Pon(e, p, k, s);
                    break;
                }
            }
        }
    return e;
}

}  // namespace

TEST(Ocupacion, TableroVacioYPosicionesAlAzar) {
    ParGbl e = TableroNuevo();
    EXPECT_EQ(e.Tablero.Ocupada, OcupacionLlana(e));
    std::mt19937 azar(77);
    int conBarrera = 0;
    for (int n = 0; n < 3000; ++n) {
        e = PosicionAlAzar(azar);  // Pon keeps the sets square by square
        ASSERT_EQ(e.Tablero.Ocupada, OcupacionLlana(e)) << "position " << n;
        ASSERT_EQ(OcupacionDe(e.Tablero), e.Tablero.Ocupada) << "position " << n;
        conBarrera += Ocupacion::Lee(e.Tablero.Ocupada.Barreras) != 0;
    }
    EXPECT_GT(conBarrera, 300);
}

TEST(Ocupacion, RehaceTrasEscribirElTableroAMano) {
    ParGbl e = TableroNuevo();
    e.Tablero.Casilla[30] = {0, 11, 12, 0};
    e.Tablero.Casilla[40] = {0, 21, 0, 0};
    e.Tablero.Casilla[70] = {0, 13, 14, 0};
    EXPECT_FALSE(e.Tablero.Ocupada == OcupacionLlana(e));  // stale until rebuilt
    RehaceOcupacion(e.Tablero);
    EXPECT_EQ(e.Tablero.Ocupada, OcupacionLlana(e));
    e.Tablero.Casilla[30][2] = 0;
    ActualizaOcupacion(e.Tablero, 30);
    EXPECT_EQ(e.Tablero.Ocupada, OcupacionLlana(e));
}

// A set seen along each player's path: bit i is the path's square i.
TEST(Ocupacion, EnCaminoSigueElRecorridoDeCadaJugador) {
    std::mt19937_64 azar(80);
    for (int n = 0; n < 200; ++n) {
        const Conjunto c = ((Conjunto{azar()} << 64) | azar()) & ((Conjunto{1} << 100) - 1);
        for (int p = 1; p <= 4; ++p) {
            const Conjunto camino = EnCamino(c, p);
            int s = CasillaSalida[p] - 4;  // four track squares before the exit square lead to it
            for (int i = 0; i <= 75; ++i, s = Avanza(s, 1, p))
                ASSERT_EQ((camino >> i) & 1, (c >> (s - 1)) & 1) << "player " << p << " index " << i;
            ASSERT_EQ(camino >> 76, 0) << "player " << p;
        }
    }
}

TEST(Ocupacion, PuedeMoverIgualQueLaReglaPasoAPaso) {
    std::mt19937 azar(78);
    long long comprobados = 0, legales = 0;
    for (int n = 0; n < 400; ++n) {
        const ParGbl e = PosicionAlAzar(azar);
        for (int p = 1; p <= 4; ++p)
            for (int s = 0; s <= 100; ++s) {
                // The squares a piece of p can stand on or be asked about:
                // its path and the track squares before its exit square.
                if (s != 0 && detalle::Caminos.Indice[p][s] < 0) continue;
                for (int cuenta = 1; cuenta <= 24; ++cuenta) {
                    const bool v = PuedeMover(e, p, cuenta, s);
                    ASSERT_EQ(v, PuedeMoverLlano(e, p, cuenta, s))
                        << "position " << n << " player " << p << " square " << s << " count " << cuenta;
                    ++comprobados;
                    legales += v;
                }
            }
    }
    EXPECT_GT(legales, comprobados / 10);
    EXPECT_LT(legales, comprobados * 9 / 10);
}

namespace {

// Checks the sets after every executed record.
class Vigilante : public InterfazAutomatica {
public:
    int Comprobadas = 0;
    std::string Fallo;
    void JugadaEjecutada(const ParGbl& e) override {
        ++Comprobadas;
        if (Fallo.empty() && !(e.Tablero.Ocupada == OcupacionLlana(e)))
            Fallo = "record " + std::to_string(e.Turno.NumJugada) + " forward";
    }
    bool ConLista() const override { return false; }
    bool Muestra() const override { return false; }
};

}  // namespace

TEST(Ocupacion, AlDiaEnPartidasJugadasHaciaDelanteYHaciaAtras) {
    std::mt19937 azar(79);
    int capturas = 0;
    for (int partida = 0; partida < 160; ++partida) {
        ParGbl e;
        Ajustes& a = e.Config;
        a.NormaSalida = 1 + partida % 2;
        a.NormaCincoConCuatro = 1 + partida / 2 % 2;
        a.NormaCincoObligatorio = 1 + partida / 4 % 2;
        a.NormaSeisFuera = 1 + partida / 8 % 2;
        a.SentidoJuego = 1 + partida / 16 % 2;
        for (int p = 1; p <= 4; ++p) a.NivelJugador[p] = static_cast<int>(azar() % 101);
        e.AplicaAjustes();
        Aleatorio dado(1000 + partida);
        Vigilante ui;
        Juego j{e, ui, dado};
        PreparaPartida(j);
        Corre(j, EmpiezaPartida(j));
        ASSERT_EQ(ui.Fallo, "") << "game " << partida;
        ASSERT_GT(ui.Comprobadas, 50);

        // Back to the start, record by record, as the recorder rewinds.
        const int ultima = e.Historial.Jugadas.size() > 1 ? static_cast<int>(e.Historial.Jugadas.size()) - 1 : 0;
        int n = 1;
        while (n < ultima && e.Historial.Jugadas[n + 1].Jugador != 0) ++n;
        e.Turno.PartidaEnCurso = true;
        e.Grabadora.GrabadoraEncendida = true;
        for (e.Turno.NumJugada = n; e.Turno.NumJugada >= 1; --e.Turno.NumJugada) {
            capturas += e.Historial.Jugadas[e.Turno.NumJugada].Captura != 0;
            Corre(j, EjecutaJugada(j, ModoJugada::Atras));
            ASSERT_EQ(e.Tablero.Ocupada, OcupacionLlana(e)) << "game " << partida << " record " << e.Turno.NumJugada << " backward";
        }
        ASSERT_EQ(CompruebaInvariantes(e), "") << "game " << partida;
        for (int p = 1; p <= 4; ++p) ASSERT_EQ(e.Tablero.FichasEnEspera[p], 4) << "game " << partida;
    }
    EXPECT_GT(capturas, 100);
}

// Speed of the move choice, per call, at level 100 (every term on).
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "core/Comienzo.h"
#include "core/Directo.h"
#include "core/InterfazAutomatica.h"
#include "core/Juego.h"
#include "core/Reglas.h"

using namespace parchis;

namespace {

using Colocacion = std::vector<std::array<int, 3>>;  // player, piece, square

ParGbl Posicion(const Colocacion& fichas, int jugador, int dado) {
    ParGbl e;
    VaciaTablero(e.Tablero);
    e.AplicaAjustes();
    for (const auto& [p, k, s] : fichas) {
        e.Tablero.PosicionFicha[p][k] = s;
        --e.Tablero.FichasEnEspera[p];
        if (s == CasillaMeta[p]) {
            ++e.Tablero.FichasEnMeta[p];
            continue;
        }
        for (int i = 1; i <= 3; ++i)
            if (e.Tablero.Casilla[s][i] == 0) {
                e.Tablero.Casilla[s][i] = CodigoFicha(p, k);
                break;
            }
    }
    RehaceOcupacion(e.Tablero);
    e.Turno.JugadorActual = jugador;
    e.Turno.Dado = dado;
    e.Turno.Cuenta = dado == 6 && e.Tablero.FichasEnEspera[jugador] == 0 ? e.Turno.CuentaSeisFuera : dado;
    for (int p = 1; p <= 4; ++p) e.Config.NivelJugador[p] = 100;
    return e;
}

void Mide(benchmark::State& state, ParGbl e) {
    EleccionJugada filtro;
    if (FiltraJugadas(e, filtro)) {
        state.SkipWithError("the filter settles this position: nothing to score");
        return;
    }
    for (auto _ : state) {
        const EleccionJugada r = EligeJugada(e);
        benchmark::DoNotOptimize(r.Ficha);
    }
}

// Opening: two pieces out near the exit square, every player starting.
void BM_EligeJugada_Apertura(benchmark::State& state) {
    Mide(state, Posicion({{1, 1, 5}, {1, 2, 9}, {2, 1, 22}, {2, 2, 26}, {3, 1, 39}, {4, 1, 56}, {4, 2, 60}}, 1, 3));
}
BENCHMARK(BM_EligeJugada_Apertura);

// Mid-game: four pieces each side with captures within reach and threats behind.
void BM_EligeJugada_MedioJuegoConCapturas(benchmark::State& state) {
    Mide(state, Posicion({{1, 1, 10}, {1, 2, 30}, {1, 3, 47}, {1, 4, 60}, {2, 1, 13}, {2, 2, 33}, {2, 3, 50},
                          {3, 1, 7},  {3, 2, 27}, {3, 3, 45}, {4, 1, 57}, {4, 2, 63}, {4, 3, 2}},
                         1, 3));
}
BENCHMARK(BM_EligeJugada_MedioJuegoConCapturas);

// End game: pieces in the home columns or near the entry squares, one home.
void BM_EligeJugada_Final(benchmark::State& state) {
    Mide(state, Posicion({{1, 1, 70}, {1, 2, 66}, {1, 3, 76}, {1, 4, 60}, {2, 1, 80}, {2, 2, 15}, {2, 3, 10},
                          {2, 4, 84}, {3, 1, 88}, {3, 2, 30}, {4, 1, 96}, {4, 2, 48}, {4, 3, 45}},
                         1, 4));
}
BENCHMARK(BM_EligeJugada_Final);

// Keeps the board after every executed move of real games.
class Recolector : public InterfazAutomatica {
public:
    std::vector<ParGbl> Tableros;
    void JugadaEjecutada(const ParGbl& e) override {
        ParGbl copia;
        copia.Tablero = e.Tablero;
        copia.Config = e.Config;
        copia.AplicaAjustes();
        copia.Historial.Jugadas.clear();
        Tableros.push_back(copia);
    }
    bool ConLista() const override { return false; }
};

// Positions met in games at level 100, each player and throw that leaves a
// choice to score: the real mix of boards, so that the branch predictor
// cannot learn one position.
// A power of two, small enough for the boards to stay in the cache as one
// game's board does.
constexpr size_t Cuantas = 256;

const std::vector<ParGbl>& PosicionesDePartidas() {
    static const std::vector<ParGbl> posiciones = [] {
        std::vector<ParGbl> v;
        for (uint64_t semilla = 1; v.size() < Cuantas; ++semilla) {
            ParGbl e;
            for (int p = 1; p <= 4; ++p) e.Config.NivelJugador[p] = 100;
            e.AplicaAjustes();
            Aleatorio azar(semilla);
            Recolector ui;
            Juego j{e, ui, azar};
            PreparaPartida(j);
            Corre(j, EmpiezaPartida(j));
            // Every fifth board, with a player and a throw that vary along
            // the game, so that the whole game is sampled.
            for (size_t b = 0; b < ui.Tableros.size() && v.size() < Cuantas; b += 5) {
                ParGbl t = ui.Tableros[b];
                t.Turno.JugadorActual = 1 + static_cast<int>(b / 5 % 4);
                t.Turno.Dado = 1 + static_cast<int>(b / 20 % 6);
                t.Turno.Cuenta = t.Turno.Dado == 6 && t.Tablero.FichasEnEspera[t.Turno.JugadorActual] == 0 ? t.Turno.CuentaSeisFuera : t.Turno.Dado;
                t.Turno.JugadaExtra = 0;
                EleccionJugada r;
                if (!FiltraJugadas(t, r)) v.push_back(t);
            }
        }
        return v;
    }();
    return posiciones;
}

void BM_EligeJugada_MezclaDePartidas(benchmark::State& state) {
    std::vector<ParGbl> posiciones = PosicionesDePartidas();
    size_t i = 0;
    for (auto _ : state) {
        const EleccionJugada r = EligeJugada(posiciones[i]);
        i = (i + 1) & (posiciones.size() - 1);
        benchmark::DoNotOptimize(r.Ficha);
    }
}
BENCHMARK(BM_EligeJugada_MezclaDePartidas);

// The scoring alone on the same mix (the filter's share is the difference).
void BM_ValoraJugadas_MezclaDePartidas(benchmark::State& state) {
    std::vector<ParGbl> posiciones = PosicionesDePartidas();
    std::vector<EleccionJugada> filtradas(posiciones.size());
    for (size_t k = 0; k < posiciones.size(); ++k) FiltraJugadas(posiciones[k], filtradas[k]);
    size_t i = 0;
    for (auto _ : state) {
        EleccionJugada r = filtradas[i];
        ValoraJugadas(posiciones[i], r);
        i = (i + 1) & (posiciones.size() - 1);
        benchmark::DoNotOptimize(r.Ficha);
    }
}
BENCHMARK(BM_ValoraJugadas_MezclaDePartidas);

}  // namespace

// parchis-util aprende: learns the value of a position (core/ValorPosicion.h)
// from the engine's own games. Game g is played by four computer players
// whose levels come from its seed; every eighth roll of the die gives a
// position (as the Maestro's playouts stop, at a roll), labelled by who won
// the game. The weights maximise the conditional logit's likelihood of the
// winner among the active players with a small ridge, by Newton's method
// from zero; one game in five is held out to report the fit. The same
// arguments write the same file byte for byte, with any number of threads.
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "core/Comienzo.h"
#include "core/Directo.h"
#include "core/InterfazAutomatica.h"
#include "core/Juego.h"
#include "core/ValorPosicion.h"
#include "tools/Argumentos.h"
#include "tools/OpcionesPartida.h"

namespace parchis::util {

namespace {

constexpr int CadaTiradas = 8;
constexpr int PartesApartadas = 5;  // game g is held out when g % 5 == 4
constexpr double Cresta = 1.0;
constexpr int MaximoIteraciones = 30;
constexpr int N = NumRasgosValor;

// One game's positions: NumJugadores rows of features each, and its winner.
struct Partida {
    std::vector<float> Rasgos;
    int Ganador = 0;
    bool Apartada = false;
};

class InterfazMuestras : public InterfazAutomatica {
public:
    const ParGbl* Estado = nullptr;
    std::vector<float>* Rasgos = nullptr;
    int Tiradas = 0;
    void Tirada(int, int) override {
        if (++Tiradas % CadaTiradas != 0) return;
        const auto r = RasgosDe(*Estado);
        for (int p = 1; p <= NumJugadores; ++p) Rasgos->insert(Rasgos->end(), r[p].begin(), r[p].end());
    }
    bool ConLista() const override { return false; }
    bool Muestra() const override { return false; }
};

uint64_t Mezcla64(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

Partida JuegaUna(uint64_t semilla, long long g) {
    Partida r;
    r.Apartada = g % PartesApartadas == PartesApartadas - 1;
    ParGbl e;
    const uint64_t s = SemillaPartida(semilla, static_cast<uint64_t>(g));
    // Every level 0, 10, ..., 100 in every seat.
    for (int p = 1; p <= NumJugadores; ++p)
        e.Config.NivelJugador[p] = 10 * static_cast<int>(Mezcla64(s + static_cast<uint64_t>(p)) % 11);
    e.Config.PausaEntreJugadas = Apagado;
    e.AplicaAjustes();
    Aleatorio azar(s);
    InterfazMuestras ui;
    ui.Estado = &e;
    ui.Rasgos = &r.Rasgos;
    Juego j{e, ui, azar};
    PreparaPartida(j);
    Corre(j, EmpiezaPartida(j));
    r.Ganador = e.Tablero.FichasEnMeta[e.Turno.JugadorActual] == NumFichas ? e.Turno.JugadorActual : 0;
    if (r.Ganador == 0) r.Rasgos.clear();
    return r;
}

// The probabilities of the four players at one position.
std::array<double, NumJugadores> Probabilidades(const float* x, const std::array<double, N>& w) {
    std::array<double, NumJugadores> u{};
    double mayor = -1e300;
    for (int p = 0; p < NumJugadores; ++p) {
        for (int i = 0; i < N; ++i) u[p] += w[i] * x[p * N + i];
        mayor = std::max(mayor, u[p]);
    }
    double suma = 0;
    for (double& v : u) suma += v = std::exp(v - mayor);
    for (double& v : u) v /= suma;
    return u;
}

// Solves a x = b for a symmetric positive definite a (Cholesky).
std::array<double, N> Resuelve(std::array<std::array<double, N>, N> a, std::array<double, N> b) {
    for (int i = 0; i < N; ++i) {
        for (int k = 0; k < i; ++k) a[i][i] -= a[i][k] * a[i][k];
        a[i][i] = std::sqrt(a[i][i]);
        for (int j = i + 1; j < N; ++j) {
            for (int k = 0; k < i; ++k) a[j][i] -= a[j][k] * a[i][k];
            a[j][i] /= a[i][i];
        }
    }
    for (int i = 0; i < N; ++i) {
        for (int k = 0; k < i; ++k) b[i] -= a[i][k] * b[k];
        b[i] /= a[i][i];
    }
    for (int i = N - 1; i >= 0; --i) {
        for (int k = i + 1; k < N; ++k) b[i] -= a[k][i] * b[k];
        b[i] /= a[i][i];
    }
    return b;
}

struct Muestras {
    std::vector<float> Rasgos;  // NumJugadores * N per position
    std::vector<int8_t> Ganador;  // 0..3
    size_t Cuantas() const { return Ganador.size(); }
};

std::array<double, N> Ajusta(const Muestras& m, int& iteraciones) {
    std::array<double, N> w{};
    for (iteraciones = 1; iteraciones <= MaximoIteraciones; ++iteraciones) {
        std::array<double, N> gradiente{};
        std::array<std::array<double, N>, N> hessiana{};
        for (size_t i = 0; i < m.Cuantas(); ++i) {
            const float* x = &m.Rasgos[i * NumJugadores * N];
            const auto pr = Probabilidades(x, w);
            std::array<double, N> media{};
            for (int p = 0; p < NumJugadores; ++p)
                for (int a = 0; a < N; ++a) media[a] += pr[p] * x[p * N + a];
            for (int a = 0; a < N; ++a) gradiente[a] += x[m.Ganador[i] * N + a] - media[a];
            for (int p = 0; p < NumJugadores; ++p)
                for (int a = 0; a < N; ++a) {
                    const double da = x[p * N + a] - media[a];
                    if (da == 0) continue;
                    for (int b = 0; b <= a; ++b) hessiana[a][b] += pr[p] * da * (x[p * N + b] - media[b]);
                }
        }
        for (int a = 0; a < N; ++a) {
            gradiente[a] -= Cresta * w[a];
            hessiana[a][a] += Cresta;
            for (int b = 0; b < a; ++b) hessiana[b][a] = hessiana[a][b];
        }
        const auto paso = Resuelve(hessiana, gradiente);
        double mayor = 0;
        for (int a = 0; a < N; ++a) {
            w[a] += paso[a];
            mayor = std::max(mayor, std::fabs(paso[a]));
        }
        if (mayor < 1e-10) break;
    }
    return w;
}

const char* const NombreRasgo[N] = {
    "en espera", "en meta",        "tramo 1",      "tramo 2",         "tramo 3",  "tramo 4", "pasillo",
    "falta",     "falta al cuadrado", "amenazadas", "avance amenazado", "ataques", "barreras", "seguras",
    "orden 1",   "orden 2",        "orden 3",      "fuerte",          "corredor"};

std::string Fichero(const std::array<double, N>& w, long long partidas, uint64_t semilla) {
    std::string s = "// Made by `parchis-util aprende --partidas " + std::to_string(partidas) + " --semilla " +
                    std::to_string(semilla) +
                    " --salida core/PesosValor.h`;\n"
                    "// the test pesos_valor_reproducibles makes it again and compares. Do not edit.\n"
                    "#pragma once\n\n#include \"core/ValorPosicion.h\"\n\nnamespace parchis {\n\n"
                    "inline constexpr PesosValorPosicion PesosValor{\n";
    for (int a = 0; a < N; ++a) {
        char b[96];
        std::snprintf(b, sizeof b, "    %.9g,  // %s\n", w[a], NombreRasgo[a]);
        s += b;
    }
    return s + "};\n\n}  // namespace parchis\n";
}

int Aprende(const std::vector<std::string>& lista) {
    const Argumentos args(lista, {"--partidas", "--semilla", "--hilos", "--salida"});
    args.MaximoPosicionales(0);
    const long long n = args.Entero("--partidas", 0, 10000000, 10000);
    const auto semilla = static_cast<uint64_t>(args.Entero("--semilla", 0, INT64_MAX, 1));
    const unsigned nucleos = std::max(1u, std::thread::hardware_concurrency());
    const long long hilos = args.Entero("--hilos", 1, 1024, nucleos);
    const auto salida = args.Texto("--salida");

    std::vector<Partida> partidas(static_cast<size_t>(n));
    std::atomic<long long> siguiente{0};
    auto Trabaja = [&] {
        for (long long g; (g = siguiente++) < n;) partidas[g] = JuegaUna(semilla, g);
    };
    std::vector<std::thread> trabajadores;
    for (long long t = 1; t < std::min(hilos, n); ++t) trabajadores.emplace_back(Trabaja);
    Trabaja();
    for (auto& t : trabajadores) t.join();

    Muestras entrena, prueba;
    for (const Partida& p : partidas) {
        Muestras& m = p.Apartada ? prueba : entrena;
        m.Rasgos.insert(m.Rasgos.end(), p.Rasgos.begin(), p.Rasgos.end());
        m.Ganador.insert(m.Ganador.end(), p.Rasgos.size() / (NumJugadores * N), static_cast<int8_t>(p.Ganador - 1));
    }
    partidas.clear();
    int iteraciones = 0;
    const auto w = entrena.Cuantas() ? Ajusta(entrena, iteraciones) : std::array<double, N>{};

    // The fit on the held-out games: log-loss, how often the likeliest
    // player won, and predicted against observed share by tenths.
    double perdida = 0;
    long long aciertos = 0;
    std::array<double, 10> prevista{}, ganadas{};
    std::array<long long, 10> cuantas{};
    for (size_t i = 0; i < prueba.Cuantas(); ++i) {
        const auto pr = Probabilidades(&prueba.Rasgos[i * NumJugadores * N], w);
        perdida -= std::log(pr[prueba.Ganador[i]]);
        aciertos += std::max_element(pr.begin(), pr.end()) - pr.begin() == prueba.Ganador[i];
        for (int p = 0; p < NumJugadores; ++p) {
            const int d = std::min(9, static_cast<int>(pr[p] * 10));
            prevista[d] += pr[p];
            ganadas[d] += p == prueba.Ganador[i];
            ++cuantas[d];
        }
    }
    const double m = std::max<double>(1, static_cast<double>(prueba.Cuantas()));
    std::printf("{\"partidas\":%lld,\"semilla\":%llu,\"posiciones\":%zu,\"apartadas\":%zu,\"iteraciones\":%d,"
                "\"perdida_log\":%.5f,\"perdida_log_uniforme\":%.5f,\"aciertos\":%.5f,\"calibracion\":[",
                n, static_cast<unsigned long long>(semilla), entrena.Cuantas(), prueba.Cuantas(), iteraciones,
                perdida / m, std::log(double(NumJugadores)), aciertos / m);
    for (int d = 0; d < 10; ++d)
        std::printf("%s{\"decil\":%d,\"posiciones\":%lld,\"prevista\":%.4f,\"observada\":%.4f}", d ? "," : "", d,
                    cuantas[d], cuantas[d] ? prevista[d] / cuantas[d] : 0.0,
                    cuantas[d] ? ganadas[d] / cuantas[d] : 0.0);
    std::printf("],\"pesos\":[");
    for (int a = 0; a < N; ++a) std::printf("%s%.6g", a ? "," : "", w[a]);
    std::printf("]}\n");

    if (salida) {
        FILE* f = std::fopen(salida->c_str(), "wb");
        const std::string texto = Fichero(w, n, semilla);
        if (!f || std::fwrite(texto.data(), 1, texto.size(), f) != texto.size() || std::fclose(f) != 0) {
            std::fprintf(stderr, "aprende: no se puede escribir %s\n", Visible(*salida).c_str());
            return 1;
        }
    }
    return 0;
}

const RegistroSubcomando registro(
    "aprende", Aprende,
    {"[--partidas N] [--semilla S] [--hilos T] [--salida F]",
     "Aprende de partidas del ordenador el valor de una posición y escribe sus pesos.",
     "  --partidas N       las partidas jugadas, una de cada cinco apartada para medir (10000)\n"
     "  --semilla S        la semilla de las partidas (1)\n"
     "  --hilos T          hilos, de 1 a 1024 (los núcleos de la máquina); no cambia el resultado\n"
     "  --salida F         escribe los pesos en F como fuente de C++ (core/PesosValor.h)\n"});

}  // namespace

}  // namespace parchis::util

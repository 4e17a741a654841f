// parchis-util torneo: many computer games, their totals, speed and a
// fingerprint of every record played.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include "core/InterfazAutomatica.h"
#include "core/Invariantes.h"
#include "core/Juego.h"
#include "tools/OpcionesPartida.h"

namespace parchis::util {

namespace {

constexpr uint64_t HuellaInicial = 0xcbf29ce484222325ULL;

// Folds one value into the fingerprint (a multiply-xorshift step).
void Mezcla(uint64_t& h, int64_t v) {
    h = (h ^ static_cast<uint64_t>(v)) * 0x9E3779B97F4A7C15ULL;
    h ^= h >> 29;
}

class InterfazTorneo : public InterfazAutomatica {
public:
    explicit InterfazTorneo(bool verifica) : verifica_(verifica) {}
    uint64_t Huella = HuellaInicial;
    int Jugadas = 0, Puntos = 0;
    std::string Fallo;

    void JugadaEjecutada(const ParGbl& e) override {
        const RegistroJugada& r = e.Jugadas[e.NumJugada];
        Jugadas = e.NumJugada;
        // Every field of the record, packed into two words.
        Mezcla(Huella, int64_t(e.NumJugada) | int64_t(r.Jugador) << 16 | int64_t(r.JugadorTurno) << 24 |
                           int64_t(r.Dado) << 32 | int64_t(r.Cuenta) << 40 | int64_t(r.Ficha) << 48);
        Mezcla(Huella, int64_t(r.Desde) | int64_t(r.Hasta) << 8 | int64_t(r.Seises) << 16 |
                           int64_t(r.Manual) << 24 | int64_t(r.Captura) << 32 | int64_t(r.Reanudable) << 40);
        if (verifica_ && Fallo.empty()) {
            // Three pieces share a square only until a capture's return home.
            Fallo = CompruebaInvariantes(e, e.Captura != 0 && r.Captura == 0);
            if (Fallo.empty() && !(e.Ocupada == OcupacionDe(e))) Fallo = "la ocupación no sigue al tablero";
            if (!Fallo.empty()) {
                Fallo = "jugada " + std::to_string(e.NumJugada) + ": " + Fallo;
                const_cast<ParGbl&>(e).PartidaEnCurso = false;
            }
        }
    }
    void GrabaHistorico(const std::string&, const std::vector<std::string>&, int puntos) override { Puntos = puntos; }
    bool ConLista() const override { return false; }
    void AnimaDado(int, const std::array<int, 10>&) override {}

private:
    bool verifica_;
};

struct Resultado {
    int Ganador = 0, Puntos = 0, Jugadas = 0;
    uint64_t Huella = 0;
    std::string Fallo;
};

Resultado JuegaUna(const Ajustes& ajustes, uint64_t semilla, bool verifica) {
    ParGbl e;
    e.Config = ajustes;
    e.AplicaAjustes();
    Aleatorio azar(semilla);
    InterfazTorneo ui(verifica);
    Juego j{e, ui, azar};
    PreparaPartida(j);
    EmpiezaPartida(j);
    Resultado r;
    r.Ganador = e.FichasEnMeta[e.JugadorActual] == NumFichas ? e.JugadorActual : 0;
    r.Puntos = ui.Puntos;
    r.Jugadas = ui.Jugadas;
    r.Huella = ui.Huella;
    r.Fallo = ui.Fallo;
    return r;
}

int Torneo(const std::vector<std::string>& lista) {
    auto opciones = OpcionesDeJuego;
    opciones.insert({"--partidas", "--semilla", "--hilos"});
    const Argumentos args(lista, opciones, {"--verifica"});
    args.MaximoPosicionales(0);
    if (!args.Texto("--partidas")) throw ErrorArgumentos("falta --partidas");
    const long long n = args.Entero("--partidas", 1, 100000000, 0);
    const auto semilla = static_cast<uint64_t>(args.Entero("--semilla", 0, INT64_MAX, 1));
    const unsigned nucleos = std::max(1u, std::thread::hardware_concurrency());
    const long long hilos = args.Entero("--hilos", 1, 1024, nucleos);
    const bool verifica = args.Tiene("--verifica");
    Ajustes ajustes;
    LeeOpcionesDeJuego(args, ajustes);

    std::vector<Resultado> resultados(static_cast<size_t>(n));
    std::atomic<long long> siguiente{0};
    std::atomic<bool> fallo{false};
    const auto inicio = std::chrono::steady_clock::now();
    auto Trabaja = [&] {
        for (long long i; !fallo && (i = siguiente++) < n;) {
            resultados[i] = JuegaUna(ajustes, SemillaPartida(semilla, i), verifica);
            if (!resultados[i].Fallo.empty()) fallo = true;
        }
    };
    std::vector<std::thread> trabajadores;
    for (long long t = 1; t < std::min(hilos, n); ++t) trabajadores.emplace_back(Trabaja);
    Trabaja();
    for (auto& t : trabajadores) t.join();
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();

    for (long long i = 0; i < n; ++i)
        if (!resultados[i].Fallo.empty()) {
            std::fprintf(stderr, "partida %lld, %s\n", i, resultados[i].Fallo.c_str());
            return 1;
        }

    std::array<long long, 5> victorias{};
    long long puntos = 0, jugadas = 0;
    uint64_t huella = HuellaInicial;
    for (const Resultado& r : resultados) {
        ++victorias[r.Ganador];
        puntos += r.Puntos;
        jugadas += r.Jugadas;
        Mezcla(huella, static_cast<int64_t>(r.Huella));
    }
    std::printf(
        "{\"partidas\":%lld,\"victorias\":[%lld,%lld,%lld,%lld],\"puntos_medios\":%.4f,\"jugadas_medias\":%.4f,"
        "\"segundos\":%.4f,\"partidas_por_segundo\":%.1f,\"jugadas_por_segundo\":%.1f,\"huella\":\"%016llx\"}\n",
        n, victorias[1], victorias[2], victorias[3], victorias[4], double(puntos) / n, double(jugadas) / n, segundos,
        n / segundos, jugadas / segundos, static_cast<unsigned long long>(huella));
    return 0;
}

const RegistroSubcomando registro("torneo", Torneo,
                                  "--partidas N [--niveles ...] [--activos ...] [--normas ...] [--semilla S] "
                                  "[--hilos T] [--verifica]");

}  // namespace

}  // namespace parchis::util

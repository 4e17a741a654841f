// parchis-util fuerza: how strong each computer level plays. For every
// level 0, 10, ..., 100, games of that level against three level-50
// players, the tested player taking each seat in turn.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tools/Argumentos.h"
#include "tools/OpcionesPartida.h"
#include "tools/PartidaAutomatica.h"

namespace parchis::util {

namespace {

constexpr int NivelRival = 50;
constexpr int PasoNivel = 10;
constexpr int NumNiveles = 100 / PasoNivel + 1;

struct Nivel {
    int Valor = 0;
    long long Partidas = 0, Victorias = 0, PuntosGanadas = 0, Jugadas = 0;
};

// The 95 % Wilson score interval of a share of wins.
void Intervalo(long long victorias, long long n, double& desde, double& hasta) {
    const double z = 1.959963984540054, p = double(victorias) / n, z2n = z * z / n;
    const double centro = (p + z2n / 2) / (1 + z2n);
    const double margen = z * std::sqrt(p * (1 - p) / n + z2n / (4 * n)) / (1 + z2n);
    desde = std::max(0.0, centro - margen);
    hasta = std::min(1.0, centro + margen);
}

// A number with a decimal comma, for the table a person reads.
std::string ConComa(double v, int decimales) {
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", decimales, v);
    std::string s = b;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

void ImprimeTabla(const std::vector<Nivel>& niveles, long long total, double segundos, long long hilos) {
    std::printf("nivel  victorias  intervalo del 95 %%   puntos al ganar  jugadas por partida\n");
    for (const Nivel& n : niveles) {
        double desde, hasta;
        Intervalo(n.Victorias, n.Partidas, desde, hasta);
        const double puntos = n.Victorias ? n.PuntosGanadas / 100.0 / n.Victorias : 0;
        std::printf("%5d  %7s %%  %7s %% - %6s %%  %15s  %19s\n", n.Valor,
                    ConComa(100.0 * n.Victorias / n.Partidas, 1).c_str(), ConComa(100 * desde, 1).c_str(),
                    ConComa(100 * hasta, 1).c_str(), ConComa(puntos, 2).c_str(),
                    ConComa(double(n.Jugadas) / n.Partidas, 1).c_str());
    }
    std::printf("%lld partidas en %s s con %lld hilos\n", total, ConComa(segundos, 1).c_str(), hilos);
}

void ImprimeJson(const std::vector<Nivel>& niveles, long long porNivel, uint64_t semilla, double segundos,
                 long long hilos) {
    std::printf("{\"partidas_por_nivel\":%lld,\"semilla\":%llu,\"rivales\":%d,\"niveles\":[", porNivel,
                static_cast<unsigned long long>(semilla), NivelRival);
    for (size_t i = 0; i < niveles.size(); ++i) {
        const Nivel& n = niveles[i];
        double desde, hasta;
        Intervalo(n.Victorias, n.Partidas, desde, hasta);
        std::printf("%s{\"nivel\":%d,\"partidas\":%lld,\"victorias\":%lld,\"proporcion\":%.6f,"
                    "\"intervalo_95\":[%.6f,%.6f],\"puntos_medios_al_ganar\":%.4f,\"jugadas_medias\":%.4f}",
                    i ? "," : "", n.Valor, n.Partidas, n.Victorias, double(n.Victorias) / n.Partidas, desde, hasta,
                    n.Victorias ? n.PuntosGanadas / 100.0 / n.Victorias : 0.0, double(n.Jugadas) / n.Partidas);
    }
    std::printf("],\"segundos\":%.3f,\"hilos\":%lld}\n", segundos, hilos);
}

int Fuerza(const std::vector<std::string>& lista) {
    const Argumentos args(lista, {"--partidas", "--semilla", "--hilos", "--formato"});
    args.MaximoPosicionales(0);
    const long long porNivel = args.Entero("--partidas", 4, 10000000, 4000);
    if (porNivel % 4 != 0) throw ErrorArgumentos("--partidas debe ser múltiplo de 4 (una vuelta por los cuatro asientos)");
    const auto semilla = static_cast<uint64_t>(args.Entero("--semilla", 0, INT64_MAX, 1));
    const unsigned nucleos = std::max(1u, std::thread::hardware_concurrency());
    const long long hilos = args.Entero("--hilos", 1, 1024, nucleos);
    const std::string formato = args.Texto("--formato").value_or("tabla");
    if (formato != "tabla" && formato != "json") throw ErrorArgumentos("--formato es json o tabla: " + formato);

    // Game g plays level g / porNivel with the tested player in seat
    // 1 + g % 4, from its own seed; the totals are sums, so they do not
    // depend on which thread played which game.
    const long long total = porNivel * NumNiveles;
    const long long usados = std::min(hilos, total);
    std::vector<std::vector<Nivel>> porHilo(static_cast<size_t>(usados), std::vector<Nivel>(NumNiveles));
    std::atomic<long long> siguiente{0}, hechas{0};
    const auto inicio = std::chrono::steady_clock::now();
    auto Trabaja = [&](std::vector<Nivel>& niveles) {
        for (long long g; (g = siguiente++) < total; ++hechas) {
            const int asiento = 1 + static_cast<int>(g % 4);
            Nivel& n = niveles[g / porNivel];
            Ajustes ajustes;
            for (int p = 1; p <= NumJugadores; ++p) ajustes.NivelJugador[p] = NivelRival;
            ajustes.NivelJugador[asiento] = static_cast<int>(g / porNivel) * PasoNivel;
            const ResultadoPartida r = JuegaPartida(ajustes, SemillaPartida(semilla, g), false);
            ++n.Partidas;
            n.Jugadas += r.Jugadas;
            if (r.Ganador == asiento) {
                ++n.Victorias;
                n.PuntosGanadas += r.Puntos;
            }
        }
    };
    std::vector<std::thread> trabajadores;
    for (auto& niveles : porHilo) trabajadores.emplace_back(Trabaja, std::ref(niveles));
    if (isatty(STDERR_FILENO)) {
        while (hechas < total) {
            std::fprintf(stderr, "\rfuerza: %lld de %lld partidas", hechas.load(), total);
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        std::fprintf(stderr, "\r\033[K");
    }
    for (auto& t : trabajadores) t.join();
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();

    std::vector<Nivel> niveles(NumNiveles);
    for (int i = 0; i < NumNiveles; ++i) {
        niveles[i].Valor = i * PasoNivel;
        for (const auto& h : porHilo) {
            niveles[i].Partidas += h[i].Partidas;
            niveles[i].Victorias += h[i].Victorias;
            niveles[i].PuntosGanadas += h[i].PuntosGanadas;
            niveles[i].Jugadas += h[i].Jugadas;
        }
    }
    if (formato == "json") ImprimeJson(niveles, porNivel, semilla, segundos, usados);
    else ImprimeTabla(niveles, total, segundos, usados);
    return 0;
}

const RegistroSubcomando registro("fuerza", Fuerza, "[--partidas N] [--semilla S] [--hilos T] [--formato json|tabla]");

}  // namespace

}  // namespace parchis::util

// A guest without a display for the tests of parchis-util anfitrion:
// prueba_invitado PUERTO CODIGO NOMBRE SEMILLA [SEGUNDOS [ORDENES [sale]]]. It joins the host
// on 127.0.0.1, plays its seats until the host closes (a roll when its copy
// waits for one, a random movable piece; after ORDENES orders it stays
// without playing and says {"plantado":true}; with `sale`, it leaves once its
// copy's game has ended, as a player leaves a host that stays open) and
// prints one JSON line: the time from each of its orders to the host's
// answer (median and 99th percentile, in ms), its
// seats, its orders, whether its copy followed the host's and why it ended.
// Exit 0 when its copy ended the game with the host, 3 when the host ended
// first, 1 otherwise.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>
#include <string>
#include <thread>

#include "net/Codigo.h"
#include "tests/net/JugadorRemoto.h"

using namespace parchis;
using namespace parchis::red;

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "uso: prueba_invitado PUERTO CODIGO NOMBRE SEMILLA [SEGUNDOS [ORDENES [sale]]]\n");
        return 2;
    }
    const auto puerto = static_cast<unsigned short>(std::stoi(argv[1]));
    const double segundos = argc > 5 ? std::stod(argv[5]) : 120;
    prueba::JugadorRemoto j(puerto, NormalizaCodigo(argv[2]), argv[3], static_cast<uint32_t>(std::stoul(argv[4])));
    if (argc > 6) j.MaximoOrdenes = std::stoi(argv[6]);
    const bool saleAlAcabar = argc > 7 && std::string(argv[7]) == "sale";
    // Each order until what answers it: its roll, its move, or a refusal.
    std::vector<double> esperas;
    std::chrono::steady_clock::time_point enviada;
    bool pendiente = false;
    j.AlOrdenar = [&](const OrdenRemota&) {
        enviada = std::chrono::steady_clock::now();
        pendiente = true;
    };
    j.AlRecibir = [&](const Mensaje& m) {
        if (!pendiente || !(std::holds_alternative<Tirada>(m) || std::holds_alternative<JugadaHecha>(m) ||
                            std::holds_alternative<Rechazo>(m)))
            return;
        esperas.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - enviada).count());
        pendiente = false;
    };
    const auto fin = std::chrono::steady_clock::now() + std::chrono::duration<double>(segundos);
    bool empezada = false, dicho = false;
    while (!j.Cerrada && std::chrono::steady_clock::now() < fin) {
        if (!j.Mira()) j.red->Espera(std::chrono::milliseconds(50));
        empezada |= j.copia.EnMarcha();
        if (saleAlAcabar && empezada && !j.copia.EnMarcha() && !j.Cerrada) {
            j.red->Sale();
            j.Cerrada = true;
            j.Por = Motivo::InvitadoSale;
        }
        if (j.Plantado && !dicho) {
            std::printf("{\"plantado\":true}\n");
            std::fflush(stdout);
            dicho = true;
        }
    }
    const bool acabada = empezada && !j.copia.EnMarcha();
    std::string asientos;
    for (int a : j.Asientos) asientos += (asientos.empty() ? "" : ",") + std::to_string(a);
    std::sort(esperas.begin(), esperas.end());
    const auto cuantil = [&](double q) {
        return esperas.empty() ? 0.0 : esperas[std::min(esperas.size() - 1, static_cast<std::size_t>(q * static_cast<double>(esperas.size())))];
    };
    std::printf("{\"asientos\":[%s],\"ordenes\":%d,\"rechazos\":%d,\"desfase\":%s,\"acabada\":%s,\"motivo\":%d,"
                "\"jugadas\":%d,\"respuesta_ms\":{\"mediana\":%.2f,\"p99\":%.2f}}\n",
                asientos.c_str(), j.Ordenes, j.Rechazos, j.copia.Desfase ? "true" : "false", acabada ? "true" : "false",
                static_cast<int>(j.Por), j.copia.Estado.Turno.NumJugada, cuantil(0.5), cuantil(0.99));
    if (!j.Cerrada || j.copia.Desfase) return 1;
    return acabada ? 0 : 3;
}

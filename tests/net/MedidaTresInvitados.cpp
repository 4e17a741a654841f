// Figures of a whole game at a host of another process (the game's window,
// parchis --anfitrion): medida_tres_invitados PUERTO CODIGO [SEGUNDOS].
// Three guests without a display, each on its own thread, join the host on
// 127.0.0.1 and play their seats until their copies' game ends. For every
// move a guest orders, the time until the host's move has reached that
// guest, and until it has reached all three. Prints one JSON line.
//
// Without the pause between moves the host rolls by itself, so the orders
// are moves; each is matched to the host's move by the number it carries,
// the same at every guest.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

#include "net/Codigo.h"
#include "tests/net/JugadorRemoto.h"

using namespace parchis;
using namespace parchis::red;
using Reloj_ = std::chrono::steady_clock;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "uso: medida_tres_invitados PUERTO CODIGO [SEGUNDOS]\n");
        return 2;
    }
    const auto puerto = static_cast<unsigned short>(std::stoi(argv[1]));
    const std::string codigo = NormalizaCodigo(argv[2]);
    const double segundos = argc > 3 ? std::stod(argv[3]) : 300;

    std::mutex m;
    struct Pedida {
        int Invitado = 0;
        Reloj_::time_point Enviada;
        int Jugada = 0;  // the number of the host's move that answered it; 0 until it came
    };
    std::vector<Pedida> pedidas;
    // Each guest: when the host's move of each number came.
    std::array<std::map<int, Reloj_::time_point>, 3> llegadas;
    std::array<int, 3> pendiente{-1, -1, -1};  // the guest's order waiting for its move

    std::vector<std::unique_ptr<prueba::JugadorRemoto>> g;
    for (int i = 0; i < 3; ++i) {
        g.push_back(std::make_unique<prueba::JugadorRemoto>(puerto, codigo, "medida" + std::to_string(i + 1),
                                                             static_cast<uint32_t>(i + 1)));
        g.back()->AlOrdenar = [&, i](const OrdenRemota&) {
            std::lock_guard<std::mutex> l(m);
            pedidas.push_back({i, Reloj_::now(), 0});
            pendiente[static_cast<std::size_t>(i)] = static_cast<int>(pedidas.size()) - 1;
        };
        g.back()->AlRecibir = [&, i](const Mensaje& r) {
            const auto* j = std::get_if<JugadaHecha>(&r);
            if (!j) return;
            const auto ahora = Reloj_::now();
            std::lock_guard<std::mutex> l(m);
            llegadas[static_cast<std::size_t>(i)].emplace(j->NumJugada, ahora);
            // The first move after the order is its answer: the guest sent it
            // once it had taken everything before.
            int& p = pendiente[static_cast<std::size_t>(i)];
            if (p >= 0) {
                pedidas[static_cast<std::size_t>(p)].Jugada = j->NumJugada;
                p = -1;
            }
        };
    }
    std::vector<std::thread> hilos;
    for (auto& j : g)
        hilos.emplace_back([&j, segundos] {
            const auto fin = Reloj_::now() + std::chrono::duration<double>(segundos);
            bool empezada = false;
            while (!j->Cerrada && Reloj_::now() < fin) {
                if (!j->Mira()) j->red->Espera(std::chrono::milliseconds(100));
                empezada |= j->copia.EnMarcha();
                // The game over: it leaves, as a player leaves a host that stays open.
                if (empezada && !j->copia.EnMarcha()) {
                    j->red->Sale();
                    break;
                }
            }
        });
    for (auto& h : hilos) h.join();

    std::vector<double> propio, todos;
    for (const Pedida& p : pedidas) {
        if (p.Jugada == 0) continue;
        const auto ms = [&](Reloj_::time_point t) { return std::chrono::duration<double, std::milli>(t - p.Enviada).count(); };
        propio.push_back(ms(llegadas[static_cast<std::size_t>(p.Invitado)].at(p.Jugada)));
        double peor = 0;
        bool entera = true;
        for (const auto& l : llegadas) {
            const auto it = l.find(p.Jugada);
            if (it == l.end()) {
                entera = false;
                break;
            }
            peor = std::max(peor, ms(it->second));
        }
        if (entera) todos.push_back(peor);
    }
    const auto cuantil = [](std::vector<double> v, double q) {
        if (v.empty()) return 0.0;
        std::sort(v.begin(), v.end());
        return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
    };
    std::string asientos;
    for (auto& j : g)
        for (int a : j->Asientos) asientos += (asientos.empty() ? "" : ",") + std::to_string(a);
    const bool desfase = g[0]->copia.Desfase || g[1]->copia.Desfase || g[2]->copia.Desfase;
    std::printf("{\"asientos\":[%s],\"ordenes\":%zu,\"a_todos\":%zu,\"propio_ms\":{\"mediana\":%.2f,\"p99\":%.2f},"
                "\"todos_ms\":{\"mediana\":%.2f,\"p99\":%.2f,\"maximo\":%.2f},\"desfase\":%s}\n",
                asientos.c_str(), propio.size(), todos.size(), cuantil(propio, 0.5), cuantil(propio, 0.99),
                cuantil(todos, 0.5), cuantil(todos, 0.99), cuantil(todos, 1.0), desfase ? "true" : "false");
    return desfase || todos.empty() ? 1 : 0;
}

// A guest without a display for the loopback tests: its copy of the host's
// game (net/Replica.h) and, whenever the copy waits for one of its seats,
// the order a player would give (a roll, a random movable piece).
#pragma once

#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "net/Codec.h"
#include "net/Invitado.h"
#include "net/Replica.h"

namespace parchis::red::prueba {

class JugadorRemoto {
public:
    JugadorRemoto(unsigned short puerto, const std::string& codigo, const std::string& nombre, uint32_t semilla,
                  Saludo vuelta = {})
        : copia(vista), gen_(semilla) {
        OpcionesInvitado o;
        o.Direccion = "127.0.0.1";
        o.Puerto = puerto;
        o.Presentacion = vuelta.Testigo.empty() ? Saludo{VersionProtocolo, codigo, nombre, "", ""} : vuelta;
        red = std::make_unique<Invitado>(o, [] {});
    }

    class Vista : public Interfaz {
    public:
        bool Muestra() const override { return false; }
    } vista;
    Replica copia;
    std::unique_ptr<Invitado> red;
    std::vector<int> Asientos;
    std::string Testigo, Partida;
    bool Acogido = false, Cerrada = false;
    Motivo Por = Motivo::Ninguno;
    int Ordenes = 0, Rechazos = 0, Mensajes = 0;
    // Past this many orders it stays, with its heartbeats, but plays no more.
    int MaximoOrdenes = 1 << 30;
    // It would give an order now but has given its last.
    bool Plantado = false;
    std::multiset<Motivo> Motivos;
    // For measurements: each order as it is sent, each host message as it
    // comes, and the bytes of what came (heartbeats are not handed over).
    std::function<void(const OrdenRemota&)> AlOrdenar;
    std::function<void(const Mensaje&)> AlRecibir;
    std::size_t Bytes = 0;

    // Takes what the host sent and answers the copy's wait if it is one of
    // this guest's seats. True when anything happened.
    bool Mira() {
        bool algo = false;
        for (EventoInvitado& ev : red->Toma()) {
            algo = true;
            if (ev.Que != EventoInvitado::Tipo::Cerrada) {
                Bytes += Codifica(ev.M).size();
                if (AlRecibir) AlRecibir(ev.M);
            }
            switch (ev.Que) {
                case EventoInvitado::Tipo::Acogido: {
                    const auto& b = std::get<Bienvenida>(ev.M);
                    Asientos = b.Asientos;
                    Testigo = b.Testigo;
                    Partida = b.Partida;
                    Acogido = true;
                    break;
                }
                case EventoInvitado::Tipo::Mensaje:
                    ++Mensajes;
                    if (const auto* r = std::get_if<Rechazo>(&ev.M)) {
                        ++Rechazos;
                        Motivos.insert(r->Por);
                        marca_ = -1;  // asked again at the next look
                    } else {
                        copia.Recibe(ev.M);
                    }
                    break;
                case EventoInvitado::Tipo::Cerrada:
                    Cerrada = true;
                    Por = ev.Por;
                    break;
            }
        }
        Juega();
        return algo;
    }

private:
    void Juega() {
        if (Cerrada || !copia.EnMarcha() || copia.Desfase) return;
        const Espera& w = copia.Esperando();
        const ParGbl& e = copia.Estado;
        const int J = e.Turno.JugadorActual;
        if (std::find(Asientos.begin(), Asientos.end(), J) == Asientos.end()) return;
        const int marca = e.Turno.NumJugada * 4 + (w.Que == Espera::Tipo::Jugada ? 1 : 0) + copia.Reconstrucciones * 1000003;
        if (marca == marca_) return;
        // Without the pause between moves the host rolls by itself: its
        // copy waits for the roll the host sends.
        if (w.Que == Espera::Tipo::Tirada && copia.DelAnfitrion.PausaEntreJugadas != Encendido) return;
        if (Ordenes >= MaximoOrdenes) {
            Plantado = true;
            return;
        }
        OrdenRemota o;
        o.Jugador = J;
        o.NumJugada = e.Turno.NumJugada;  // the wait it answers
        if (w.Que == Espera::Tipo::Tirada) {
            o.Que = OrdenRemota::Tipo::Tira;
        } else if (w.Que == Espera::Tipo::Jugada) {
            std::vector<int> movibles;
            for (int f = 1; f <= NumFichas; ++f)
                if (e.Turno.Elegida.FichaMovible[f]) movibles.push_back(f);
            if (movibles.empty()) return;
            o.Que = OrdenRemota::Tipo::Juega;
            o.Ficha = movibles[std::uniform_int_distribution<std::size_t>(0, movibles.size() - 1)(gen_)];
        } else {
            return;
        }
        marca_ = marca;
        ++Ordenes;
        if (AlOrdenar) AlOrdenar(o);
        red->Envia(o);
    }

    std::mt19937 gen_;
    int marca_ = -1;
};

}  // namespace parchis::red::prueba

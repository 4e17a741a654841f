// Scripted dice and a recording interface for tests of the game flow.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/InterfazAutomatica.h"
#include "core/Juego.h"

namespace parchis::prueba {

// Each scripted roll ends on the given face: ten draws, each different from
// the one before, as LanzaDado makes them. After the script, seeded draws.
class DadoGuionado : public Aleatorio {
public:
    explicit DadoGuionado(std::vector<int> caras, uint64_t semilla = 7) : Aleatorio(semilla) {
        for (int c : caras) {
            const int a = c == 1 ? 2 : 1, b = c == 3 ? 4 : 3;
            for (int i = 0; i < 9; ++i) valores_.push_back(i % 2 ? b : a);
            valores_.push_back(c);
        }
    }
    double Rnd() override {
        if (valores_.empty()) return Aleatorio::Rnd();
        const int c = valores_.front();
        valores_.pop_front();
        return (c - 1) / 6.0 + 1 / 12.0;
    }
    bool Agotado() const { return valores_.empty(); }

private:
    std::deque<int> valores_;
};

struct MensajeVisto {
    std::string Titulo, Texto;
    int Lineas, Botones;
};

// Records what the core shows; can stop the game after a number of records.
class InterfazGrabada : public InterfazAutomatica {
public:
    std::vector<MensajeVisto> Mensajes;
    std::vector<std::string> Lineas;
    std::vector<RegistroJugada> Ejecutadas;
    std::vector<int> Sonidos;
    std::vector<int> Tiradas;  // player * 10 + face
    int EsperasDado = 0;
    bool RespuestaSi = true;
    // Called after each executed record; return false to abandon the game.
    std::function<bool(ParGbl&)> TrasJugada;
    ParGbl* Estado = nullptr;

    bool Mensaje(const std::string& t, const std::string& x, int l, int b) override {
        Mensajes.push_back({t, x, l, b});
        return b == 2 && RespuestaSi;
    }
    void TocaSonido(int clip) override { Sonidos.push_back(clip); }
    void AnotaLinea(int, const std::string& linea) override { Lineas.push_back(linea); }
    void Tirada(const ParGbl& e) override { Tiradas.push_back(e.JugadorActual * 10 + e.Dado); }
    void EsperaEventos(ParGbl& e) override {
        if (e.EsperaDado) ++EsperasDado;
        InterfazAutomatica::EsperaEventos(e);
    }
    void JugadaEjecutada(const ParGbl& e) override {
        Ejecutadas.push_back(e.Jugadas[e.NumJugada]);
        if (TrasJugada && Estado && !TrasJugada(*Estado)) Estado->PartidaEnCurso = false;
    }
};

// A game ready for the turn loop with `primero` to roll first.
inline void PreparaBucle(ParGbl& e, int primero) {
    e.AplicaAjustes();
    e.PartidaEnCurso = true;
    e.RepiteTurno = false;
    e.TiraDado = true;
    e.JugadorActual = primero;
    JugadorAnterior(e);
    e.NumJugada = 0;
}

}  // namespace parchis::prueba

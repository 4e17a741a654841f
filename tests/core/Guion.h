// Scripted dice and a game ready for the turn loop, for tests of the game flow.
#pragma once

#include <deque>
#include <vector>

#include "core/Juego.h"
#include "core/Turnos.h"
#include "tests/InterfazGrabada.h"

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

// A game ready for the turn loop with `primero` to roll first.
inline void PreparaBucle(ParGbl& e, int primero) {
    e.AplicaAjustes();
    e.Turno.PartidaEnCurso = true;
    e.Turno.RepiteTurno = false;
    e.Turno.TiraDado = true;
    e.Turno.JugadorActual = primero;
    JugadorAnterior(e.Turno, e.Config);
    e.Turno.NumJugada = 0;
}

}  // namespace parchis::prueba

// The recording interface of the tests: what the core and the file readers
// show (messages, the move list, sounds, rolls, executed moves), played
// headless. Can stop a game after a number of records.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Estado.h"
#include "core/InterfazAutomatica.h"

namespace parchis::prueba {

struct MensajeVisto {
    std::string Titulo, Texto;
    int Lineas, Botones;
};

class InterfazGrabada : public InterfazAutomatica {
public:
    std::vector<MensajeVisto> Mensajes;
    std::vector<std::string> Lineas;  // the move list, from its last heading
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
    void LimpiaLista(const std::string& cabecera) override {
        Lineas = {cabecera};
    }
    void AnotaLinea(int, const std::string& linea) override { Lineas.push_back(linea); }
    void Tirada(int jugador, int cara) override { Tiradas.push_back(jugador * 10 + cara); }
    std::optional<Orden> Ordena(ParGbl& e, const Espera& w) override {
        if (w.Que == Espera::Tipo::Tirada) ++EsperasDado;
        return InterfazAutomatica::Ordena(e, w);
    }
    void JugadaEjecutada(const ParGbl& e) override {
        Ejecutadas.push_back(e.Historial.Jugadas[e.Turno.NumJugada]);
        if (TrasJugada && Estado && !TrasJugada(*Estado)) Estado->Turno.PartidaEnCurso = false;
    }
};

}  // namespace parchis::prueba
